#include "client/access/skills.h"

#include <string>

#include "client/client_layer.h"
#include "design/design_lookup.h"

namespace rpg::client {

Value g_get_skill_name(ClientLayer& layer, const Value& id) {
  TableRef row = design::find_row(layer.env(), "data/skill_data", "gdSkills", id);
  if (!row) {
    if (!(id.is_number() && id.as_number() == 6020))
      layer.host().log_error("cb_get_skill_data, unknown skillID:" + to_display(id));
    return Value("");
  }
  Value name = row->get("name");
  return name.is_string() ? name : Value(name.is_number() ? number_to_text(name.as_number()) : "");
}

}  // namespace rpg::client
