/*
 * Cuts marked-up text into coloured pieces and picks name colours from fixed rows. Splitting and
 * reading are two calls that share the layer's `rich_pieces`: the count call refills the list, and
 * the data call then reads it one piece at a time. A new split therefore replaces the pieces an
 * earlier caller may still be reading. The two colour functions at the end keep no state.
 */
#include "client/access/rich_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "client/access/accessor_row.h"
#include "client/client_layer.h"
#include "core/whole.h"

namespace rpg::client::common_fun {

namespace {

struct Rgb {
  int r, g, b;
};

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// Unlisted letters share black with 'c'. The splitter has already made sure that the character is
// an ASCII letter.
Rgb letter_colour(char letter) {
  switch (letter) {
    case 'r': return {255, 0, 0};
    case 'g': return {0, 255, 0};
    case 'b': return {0, 150, 255};
    case 'j': return {253, 168, 35};
    case 'y': return {246, 255, 0};
    case 'o': return {255, 127, 0};
    case 'w': return {255, 255, 255};
    case 's': return {60, 108, 172};
    case 'c': return {0, 0, 0};
    case 'h': return {90, 90, 90};
    default: return kBlack;
  }
}

bool ascii_letter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_alnum(unsigned char c) { return ascii_letter(c) || (c >= '0' && c <= '9'); }
bool pattern_char(char c) { return std::string_view("^$()%.[]*+-?").find(c) != std::string_view::npos; }

// The literal bytes a delimiter in pattern form stands for, or nothing when it is absent, empty
// or holds a pattern character without its "%" (or "%" before a letter or digit, a class).
std::optional<std::string> literal_of(const Value& delimiter) {
  if (!delimiter.is_string() || delimiter.as_string().empty()) return std::nullopt;
  const std::string_view p = delimiter.as_string();
  std::string out;
  for (size_t i = 0; i < p.size(); ++i) {
    if (p[i] == '%') {
      // The end-of-text test comes first, so a trailing "%" is refused without reading past the
      // end. For "%[" the "%" is dropped and "[" is kept.
      if (i + 1 == p.size() || ascii_alnum(static_cast<unsigned char>(p[i + 1]))) return std::nullopt;
      out += p[++i];
    } else if (pattern_char(p[i])) {
      return std::nullopt;
    } else {
      out += p[i];
    }
  }
  return out;
}

// With "[" and "]", "ab[gcd]e" opens a run at 2, finds its letter at 3 and closes at 6. That gives
// white "ab", green "cd" and, from position 7, white "e".
void split(std::string_view s, const std::optional<std::string>& left, const std::optional<std::string>& right,
           std::vector<AccessState::RichPiece>& pieces) {
  size_t plain_from = 0;  // where the plain text after the last run starts
  if (left && right) {
    size_t pos = 0;
    while (pos < s.size()) {
      const size_t letter = pos + left->size();
      // The bounds test must stand before the letter test, because a delimiter at the very end has
      // no letter behind it.
      if (s.compare(pos, left->size(), *left) != 0 || letter >= s.size() ||
          !ascii_letter(static_cast<unsigned char>(s[letter]))) {
        ++pos;
        continue;
      }
      // The search starts right behind the letter, so "[g]" is a valid run with an empty text.
      const size_t close = s.find(*right, letter + 1);
      if (close == std::string_view::npos) break;  // no closing delimiter further on: no more runs
      // The test is on the position, not on whether plain text exists, so adjoining runs get an
      // empty white piece between them: "[ga][rb]" makes four pieces, "a", "", "b" and "".
      if (pos != 0) pieces.push_back({std::string(s.substr(plain_from, pos - plain_from))});
      const Rgb c = letter_colour(s[letter]);
      pieces.push_back({std::string(s.substr(letter + 1, close - letter - 1)), c.r, c.g, c.b});
      pos = plain_from = close + right->size();
    }
  }
  // This is added even when nothing is left, so a split has at least one piece, also for an empty
  // text.
  pieces.push_back({std::string(s.substr(plain_from))});
}

}  // namespace

Value g_init_rich_string_count(ClientLayer& layer, const Value& text, const Value& left, const Value& right) {
  std::vector<AccessState::RichPiece>& pieces = layer.access().rich_pieces;
  pieces.clear();
  split(text.is_string() ? text.as_string() : std::string_view(), literal_of(left), literal_of(right), pieces);
  return Value(static_cast<double>(pieces.size()));
}

RichPieceAnswer g_get_rich_string_data(ClientLayer& layer, const Value& index) {
  const std::vector<AccessState::RichPiece>& pieces = layer.access().rich_pieces;
  const std::optional<int64_t> i = to_whole(index);
  // Values below 1 are ruled out before the cast to unsigned, which would turn a negative index
  // into a huge one.
  if (!i || *i < 1 || static_cast<uint64_t>(*i) > pieces.size()) return {"", 0, 0, 0};
  const AccessState::RichPiece& p = pieces[static_cast<size_t>(*i - 1)];
  return {Value(p.text), p.r, p.g, p.b};
}

RichPieceAnswer g_get_reborn_str_and_color(ClientLayer&, const Value& reborn) {
  static constexpr std::array<Rgb, 9> kRows = {{{0, 255, 0},
                                                {0, 128, 255},
                                                {242, 0, 193},
                                                {255, 102, 0},
                                                {255, 0, 0},
                                                {0, 255, 255},
                                                {128, 128, 0},
                                                {128, 0, 255},
                                                {255, 204, 0}}};
  const double count = compared_size(reborn);
  if (count <= 0) return {"", 255, 255, 255};
  // Capping comes before the row lookup, while the text keeps the real count: 12 reads "[12转]" in
  // the colour of row 9. A count of 2.5 has no row and falls to white.
  const std::optional<int64_t> row = to_whole(count > 9 ? 9.0 : count);
  const Rgb c = row ? kRows[static_cast<size_t>(*row - 1)] : kWhite;
  return {Value("[" + to_display(reborn) + "转]"), c.r, c.g, c.b};
}

Colour g_get_dog_name_color(ClientLayer&, const Value& level) {
  static constexpr std::array<Rgb, 7> kRows = {
      {{0, 255, 255}, {0, 128, 255}, {138, 215, 245}, {60, 180, 240}, {120, 140, 250}, {0, 120, 215}, {20, 70, 220}}};
  const std::optional<int64_t> n = to_whole(level);
  // The range test guards the array: level 1 reads kRows[0] and level 7 reads kRows[6].
  const Rgb c = n && *n >= 1 && *n <= 7 ? kRows[static_cast<size_t>(*n - 1)] : kWhite;
  return {c.r, c.g, c.b};
}

}  // namespace rpg::client::common_fun
