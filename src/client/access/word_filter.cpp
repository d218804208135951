/*
 * Masks listed words in a text with stars and reports whether any was found. g_get_string_permit
 * carries the text from one word to the next, so a later word is searched in the already masked
 * text; star_count sets the length of each mask.
 */
#include "client/access/word_filter.h"

namespace rpg::client {

int64_t star_count(std::string_view word) {
  int64_t pending = 0, characters = 0;
  for (char ch : word) {
    auto b = static_cast<unsigned char>(ch);
    if (b >= 128) {
      if (++pending == 3) {
        ++characters;
        pending = 0;
      }
    } else if (b != 0 && pending != 0) {
      ++characters;
      pending = 0;
    }
  }
  // Never negative, as each counted character used up at least two bytes; the cast to size_t
  // relies on this. A three-byte character plus "a" gives 4 - 2 = 2.
  return static_cast<int64_t>(word.size()) - 2 * characters;
}

PermitResult g_get_string_permit(const Env& env, const Value& text) {
  if (!text.is_string()) return {"", true};
  PermitResult out{std::string(text.as_string()), true};
  TableRef words = env.table("gdFilter");
  if (!words) return out;
  std::string next;
  const int64_t n = words->length();
  for (int64_t i = 1; i <= n; ++i) {
    const Value w = words->get(i);
    // An empty word would match at every position without moving `from` on, and the loop below
    // would not end.
    if (!w.is_string() || w.as_string().empty()) continue;
    const std::string_view word = w.as_string();
    size_t at = out.text.find(word);
    if (at == std::string::npos) continue;
    // Rebuild the text once per word that occurs: the parts between occurrences and the stars.
    const auto stars = static_cast<size_t>(star_count(word));
    next.clear();
    size_t from = 0;
    do {
      next.append(out.text, from, at - from);
      next.append(stars, '*');
      from = at + word.size();
      at = out.text.find(word, from);
    } while (at != std::string::npos);
    next.append(out.text, from);
    out.text.swap(next);
    out.permitted = false;
  }
  return out;
}

}  // namespace rpg::client
