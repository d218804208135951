#include "client/access/vip.h"

#include <string>

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/client_layer.h"
#include "core/whole.h"
#include "design/vip/vip.h"

namespace rpg::client::common_fun {

Value g_get_vip_data(ClientLayer& layer, const Value& vip_level, const Value& key) {
  const std::optional<int64_t> level = to_whole(vip_level);
  if (!level) {
    layer.host().log_error("g_get_vip_data, unknown vipLevel:" + to_display(vip_level));
    return Value(0);
  }
  // A key that is no text names no privilege (the empty name, which no record holds); the level's
  // miss is still logged by the lookup.
  const std::string_view name = key.is_string() ? key.as_string() : std::string_view();
  return Value(read_or_miss(layer.host(), "g_get_vip_data", 0.0,
                            [&] { return design::g_get_vip_data(layer.env(), layer.host(), *level, name); }));
}

Value g_get_vip_desc(ClientLayer& layer, const Value& vip_level) {
  const std::optional<int64_t> level = to_whole(vip_level);
  if (!level) return Value("");
  return Value(read_or_miss(layer.host(), "g_get_vip_desc", std::string(),
                            [&] { return design::g_get_vip_desc(layer.env(), *level); }));
}

Value g_get_clear_cd_cost(ClientLayer& layer, const Value& cd_id) {
  return field_or(find_record(layer.env(), "gdCoolDownData", cd_id), "cleangold", 0);
}

}  // namespace rpg::client::common_fun
