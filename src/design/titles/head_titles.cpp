/*
 * Reads fields of head title records from gdHeadTitle and turns absent data into 0 or an empty
 * text. The field accessors go through lookup_title, which logs an id without a record, while
 * find_title and title_count take only an Env and log nothing themselves. The career-and-gender
 * accessors first compute a slot, then fetch that element of a list field through list_element,
 * and element_text or to_whole checks its type. Absent data is thus tolerated, but data of the
 * wrong type throws a DataError.
 */
#include "design/titles/head_titles.h"

#include "core/record.h"
#include "core/whole.h"
#include "design/design_lookup.h"

namespace rpg::design {

namespace {

constexpr std::string_view kWhere = "data/headtitile_data gdHeadTitle";

// Element `index` of the list field `field` of a title: null when the record, the list or the
// element is absent; a DataError when the field is not a list.
const Value* list_element(Layer& layer, double id, std::string_view field, int64_t index) {
  // An unknown id is logged here, once per accessor call, so callers can treat null as plain
  // absence.
  const Table* rec = lookup_title(layer, id);
  if (!rec) return nullptr;
  const Table* list = RecordReader(kWhere, Value(id), *rec).subtable_or_null(field);
  return list ? list->find(index) : nullptr;
}

// Null means absent and gives an empty text; the id, field and index serve only the error message.
std::string element_text(const Value* v, double id, std::string_view field, int64_t index) {
  if (!v) return {};
  if (!v->is_string())
    throw DataError(std::string(kWhere) + ", key " + number_to_text(id) + ", field '" +
                    std::string(field) + "'[" + std::to_string(index) + "]: expected a text, got a " +
                    type_name(v->type()));
  return std::string(v->as_string());
}

}  // namespace

const Table* find_title(const Env& env, double id) {
  const Value titles = env.get("gdHeadTitle");  // the table keeps the row alive
  return titles.is_table() ? find_row_in(titles.as_table(), Value(id), kWhere) : nullptr;
}

const Table* lookup_title(Layer& layer, double id) {
  const Table* rec = find_title(layer.env(), id);
  if (!rec) layer.host().log_error("g_get_head_names_data, unknown id:" + number_to_text(id));
  return rec;
}

double title_number(Layer& layer, double id, std::string_view field) {
  const Table* rec = lookup_title(layer, id);
  return rec ? RecordReader(kWhere, Value(id), *rec).number_or(field, 0) : 0;
}

std::string title_text(Layer& layer, double id, std::string_view field) {
  const Table* rec = lookup_title(layer, id);
  return rec ? std::string(RecordReader(kWhere, Value(id), *rec).text_or(field, "")) : std::string();
}

std::string title_name(Layer& layer, double id, int64_t career, int64_t gender) {
  // Career 2 with gender 1 gives 2 x 1 + 1 = slot 3.
  const int64_t slot = title_slot(career, gender);
  return element_text(list_element(layer, id, "title", slot), id, "title", slot);
}

std::string title_show(Layer& layer, double id, int64_t career, int64_t gender) {
  const int64_t slot = title_slot(career, gender);
  return element_text(list_element(layer, id, "showtitle", slot), id, "showtitle", slot);
}

int64_t title_gene(Layer& layer, double id, int64_t career, int64_t gender) {
  const int64_t slot = title_slot(career, gender);
  const Value* v = list_element(layer, id, "geneid", slot);
  if (!v) return 0;
  // A geneid that to_whole cannot take throws below instead of passing for the 0 of an absent one.
  if (std::optional<int64_t> n = to_whole(*v)) return *n;
  throw DataError(std::string(kWhere) + ", key " + number_to_text(id) + ", field 'geneid'[" +
                  std::to_string(slot) + "]: expected a whole number in range, got " + to_display(*v));
}

std::string title_attrstring(Layer& layer, double id, int64_t index) {
  return element_text(list_element(layer, id, "attrstring", index), id, "attrstring", index);
}

int64_t title_attrstring_count(Layer& layer, double id) {
  const Table* rec = lookup_title(layer, id);
  if (!rec) return 0;
  const Table* list = RecordReader(kWhere, Value(id), *rec).subtable_or_null("attrstring");
  // Indexes from 1 up to this length are the ones to pass to title_attrstring.
  return list ? list->length() : 0;
}

int64_t title_count(const Env& env) {
  const Value titles = env.get("gdHeadTitle");
  return titles.is_table() ? titles.as_table().length() : 0;
}

}  // namespace rpg::design
