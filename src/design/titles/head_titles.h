// Lookups over the head titles gdHeadTitle (data/headtitile_data) as the client's title
// accessors read them: a record (an id without one is logged as an error), a numeric field (0
// when absent), a text field ("" when absent), the per-career-and-gender slots, the effect lines
// and the number of titles.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/layer.h"

namespace rpg::design {

// Slot of the six-slot lists: 2 x (career - 1) + gender (1 warrior male ... 6 taoist female).
constexpr int64_t title_slot(int64_t career, int64_t gender) { return 2 * (career - 1) + gender; }

// The record of a title, or null when gdHeadTitle has none (or is not loaded).
const Table* find_title(const Env& env, double id);
// The same, logging an id without a record as an error: "g_get_head_names_data, unknown id:"
// and the id.
const Table* lookup_title(Layer& layer, double id);

// A numeric field, 0 when the record or the field is absent; a DataError for another type.
double title_number(Layer& layer, double id, std::string_view field);
// A text field, "" when the record or the field is absent; a DataError for another type.
std::string title_text(Layer& layer, double id, std::string_view field);

// `title`, `showtitle` and `geneid` of a career and gender ("" or 0 when absent).
std::string title_name(Layer& layer, double id, int64_t career, int64_t gender);
std::string title_show(Layer& layer, double id, int64_t career, int64_t gender);
int64_t title_gene(Layer& layer, double id, int64_t career, int64_t gender);

// One effect line by its index from 1 ("" when absent), and the number of effect lines.
std::string title_attrstring(Layer& layer, double id, int64_t index);
int64_t title_attrstring_count(Layer& layer, double id);

// The number of titles: the length of gdHeadTitle (the highest id only while ids have no gap).
int64_t title_count(const Env& env);

}  // namespace rpg::design
