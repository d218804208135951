/*
 * Turns loosely typed script Values into calls of the design title lookups and wraps the answers
 * back as Values. The getters that take an id first go through g_get_head_names_data, which finds
 * the record and logs a miss; title_id turns its result into a plain number. read_title and
 * read_slot then run the lookup passed to them as a lambda, and give the caller's default when an
 * argument or the lookup fails. Nothing is kept between calls, so repeating a call with an unknown
 * id logs again.
 */
#include "client/access/titles.h"

#include <optional>
#include <string>

#include "client/access/accessor_row.h"
#include "client/access/data_fault.h"
#include "client/client_layer.h"
#include "core/whole.h"
#include "design/titles/head_titles.h"

namespace rpg::client::common_fun {

namespace {

constexpr std::string_view kData = "g_get_head_names_data";

// The title id of a present record, or nothing (the miss logged once, by g_get_head_names_data).
std::optional<double> title_id(ClientLayer& layer, const Value& id) {
  // A miss comes back as the number 0, not nil, so the test is for a table. Passing it also proves
  // that the id is a number, which makes as_number valid below.
  if (!g_get_head_names_data(layer, id).is_table()) return std::nullopt;
  return id.as_number();
}

// A design title lookup with the record known to exist, its fault answered by `miss`.
template <class T, class F>
T read_title(ClientLayer& layer, const Value& id, T miss, F&& read) {
  // The type of `miss` fixes T, so the default and the lookup's answer share one type, here Value.
  const std::optional<double> t = title_id(layer, id);
  if (!t) return miss;
  return read_or_miss(layer.host(), kData, miss, [&] { return read(*t); });
}

// A slot lookup: job and gender must be whole numbers.
template <class T, class F>
T read_slot(ClientLayer& layer, const Value& id, const Value& job, const Value& gender, T miss, F&& read) {
  // The record is looked up before job and gender are judged, so an unknown id is logged even when
  // those are unusable too.
  const std::optional<double> t = title_id(layer, id);
  const std::optional<int64_t> career = to_whole(job), sex = to_whole(gender);
  if (!t || !career || !sex) return miss;
  return read_or_miss(layer.host(), kData, miss, [&] { return read(*t, *career, *sex); });
}

}  // namespace

Value g_get_head_names_data(ClientLayer& layer, const Value& id) {
  // Only a number names a title (the design lookups take one); a row of another kind is missing.
  const TableRef rec = id.is_number() ? find_record(layer.env(), "gdHeadTitle", id) : TableRef();
  if (rec) return Value(rec);
  layer.host().log_error(std::string(kData) + ", unknown id:" + to_display(id));
  return Value(0);
}

Value g_get_head_names_int_data(ClientLayer& layer, const Value& id, const Value& key) {
  // A key that is no text can match no field, yet the call still passes through read_title so that
  // an unknown id is logged as it is for a text key.
  if (!key.is_string()) return read_title(layer, id, Value(0), [](double) { return Value(0); });
  return read_title(layer, id, Value(0),
                    [&](double t) { return Value(design::title_number(layer, t, key.as_string())); });
}

Value g_get_head_names_str_data(ClientLayer& layer, const Value& id, const Value& key) {
  if (!key.is_string()) return read_title(layer, id, Value(""), [](double) { return Value(""); });
  return read_title(layer, id, Value(""),
                    [&](double t) { return Value(design::title_text(layer, t, key.as_string())); });
}

Value g_get_head_names_title(ClientLayer& layer, const Value& id, const Value& job, const Value& gender) {
  return read_slot(layer, id, job, gender, Value(""),
                   [&](double t, int64_t c, int64_t g) { return Value(design::title_name(layer, t, c, g)); });
}

Value g_get_head_names_show_title(ClientLayer& layer, const Value& id, const Value& job, const Value& gender) {
  return read_slot(layer, id, job, gender, Value(""),
                   [&](double t, int64_t c, int64_t g) { return Value(design::title_show(layer, t, c, g)); });
}

Value g_get_head_names_geneid(ClientLayer& layer, const Value& id, const Value& job, const Value& gender) {
  return read_slot(layer, id, job, gender, Value(0),
                   [&](double t, int64_t c, int64_t g) { return Value(design::title_gene(layer, t, c, g)); });
}

Value g_get_head_names_attrstring(ClientLayer& layer, const Value& id, const Value& key) {
  const std::optional<int64_t> index = to_whole(key);
  // The index is tested inside the lambda, after the record check, for the same reason: a bad
  // index on an unknown id still logs the id.
  return read_title(layer, id, Value(""), [&](double t) {
    return index ? Value(design::title_attrstring(layer, t, *index)) : Value("");
  });
}

Value g_get_head_names_add_prop_count(ClientLayer& layer, const Value& id) {
  return read_title(layer, id, Value(0),
                    [&](double t) { return Value(design::title_attrstring_count(layer, t)); });
}

// Takes no id, so it bypasses title_id and needs only the Env.
Value g_get_head_names_count(ClientLayer& layer) { return Value(design::title_count(layer.env())); }

}  // namespace rpg::client::common_fun
