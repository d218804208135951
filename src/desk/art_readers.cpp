#include "desk/art_readers.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/loader.h"
#include "core/whole.h"
#include "desk/engine.h"
#include "table/env.h"
#include "table/text.h"

namespace rpg::desk {

namespace fs = std::filesystem;

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_alnum(char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// White space as the designers' scripts matched it: blank, TAB, line feed, vertical tab, form
// feed, carriage return.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads a file whole for a reader: nothing when it cannot be opened.
std::optional<std::string> read_whole(const fs::path& file) {
  try {
    return read_file(file);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The digits at s[i...], as an integer: nothing when there are none; `i` moves past them. A run
// no integer holds reads as nothing.
std::optional<int64_t> digits_at(std::string_view s, size_t& i) {
  const size_t from = i;
  while (i < s.size() && is_digit(s[i])) ++i;
  if (i == from) return std::nullopt;
  if (i - from > 15) return std::nullopt;  // beyond what a whole number holds exactly
  int64_t v = 0;
  for (size_t k = from; k < i; ++k) v = v * 10 + (s[k] - '0');
  if (!to_whole(static_cast<double>(v))) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::string_view> monster_image_anim(std::string_view name) {
  // Every start is a "g_", and the digits after one start never overlap another's, so the scan is
  // linear.
  for (size_t at = name.find("g_"); at != std::string_view::npos; at = name.find("g_", at + 1)) {
    size_t i = at + 2;
    while (i < name.size() && is_digit(name[i])) ++i;
    if (i == at + 2) continue;
    // "_", a state digit, any one byte, "png": the byte before "png" is any byte, not only a
    // dot, as the report always matched ("g_216_0xpng" counts as an image of g_216)
    if (i + 6 <= name.size() && name[i] == '_' && is_digit(name[i + 1]) && name.substr(i + 3, 3) == "png")
      return name.substr(at, i - at);
  }
  return std::nullopt;
}

bool checkmonster(const fs::path& art, const fs::path& content, const PrintLine& print, std::ostream& warn) {
  Env env;
  try {
    const fs::path module = content / "data" / "monster_data.lua";
    run_text(read_file(module), module.string(), env);
  } catch (const std::exception& e) {
    warn << "checkmonster: " << e.what() << "\n";
    return false;
  }
  bool ok = true;
  std::map<std::string, ArtUsage, std::less<>> usage;  // byte order of the names
  const Value monsters = env.get("gdMonsters");
  if (!monsters.is_table()) {
    warn << "checkmonster: data/monster_data defines no gdMonsters table\n";
    return false;
  }
  monsters.as_table().for_each([&](const Value& id, const Value& record) {
    const Value anim = record.is_table() ? record.as_table().get("anim") : Value();
    if (!anim.is_string()) {
      warn << "checkmonster: monster " << to_display(id) << " names no animation\n";
      ok = false;
      return;
    }
    ++usage[std::string(anim.as_string())].used;
  });
  std::vector<std::string> names;
  std::error_code ec;
  const fs::path cloth = art / "cloth";
  for (fs::directory_iterator it(cloth, ec), end; !ec && it != end; it.increment(ec))
    if (std::error_code kind; it->is_regular_file(kind)) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    const std::optional<std::string_view> anim = monster_image_anim(name);
    if (!anim) continue;
    auto entry = usage.find(*anim);
    if (entry == usage.end()) {
      if (print) print(tab_line({"file not used in monster: ", name, *anim}));
      continue;
    }
    const std::string path = "./cloth/" + name;
    std::error_code size_ec;
    const auto bytes = fs::file_size(art / "cloth" / name, size_ec);
    if (size_ec) {
      if (print) print(tab_line({path, "no attrbutes"}));
      continue;
    }
    entry->second.size += static_cast<int64_t>(bytes);
  }
  if (print) {
    print(std::string(42, '#'));
    for (const auto& [name, u] : usage)
      print(tab_line({name, std::to_string(u.used), std::to_string(u.size)}));
  }
  return ok;
}

std::optional<std::map<std::string, int64_t>> getFrametable(const fs::path& filename, const PrintLine& print) {
  const std::string name = filename.string();
  std::error_code ec;
  if (!fs::is_regular_file(filename, ec)) {
    if (print) print(tab_line({"Failed to load frame table, invalid sprite file: ", name}));
    return std::nullopt;
  }
  const std::optional<std::string> text = read_whole(filename);
  if (!text) {
    if (print) print(tab_line({"Failed to load sprite, not data: ", name}));
    return std::nullopt;
  }
  std::map<std::string, int64_t> frames;
  const std::string_view s = *text;
  int64_t place = 0;
  // FRAME is matched wherever it stands, also as the end of a longer word.
  for (size_t at = s.find("FRAME"); at != std::string_view::npos;) {
    size_t i = at + 5;
    const size_t spaces = i;
    while (i < s.size() && is_space(s[i])) ++i;
    if (i == spaces || i >= s.size() || s[i] != '"') {
      at = s.find("FRAME", at + 1);
      continue;
    }
    const size_t close = s.find('"', i + 1);
    if (close == std::string_view::npos) break;  // no closing quote: no later place can match
    frames[std::string(s.substr(i + 1, close - i - 1))] = place++;
    at = s.find("FRAME", close + 1);
  }
  return frames;
}

std::optional<PhysicalPoints> load_points_from_physical(const fs::path& filename, const PrintLine& print) {
  const std::string name = filename.string();
  auto say = [&](std::string_view what) {
    if (print) print(tab_line({what, name}));
  };
  std::error_code ec;
  if (!fs::is_regular_file(filename, ec)) {
    say("Failed to load phyical, invalid sprite file: ");
    return std::nullopt;
  }
  const std::optional<std::string> text = read_whole(filename);
  if (!text) {
    say("Failed to load phyical, not data: ");
    return std::nullopt;
  }
  const std::string_view s = *text;
  PhysicalPoints result;
  bool sized = false;
  for (size_t at = s.find("MAP_SIZE"); at != std::string_view::npos && !sized; at = s.find("MAP_SIZE", at + 1)) {
    size_t i = at + 8;
    const size_t a = i;
    while (i < s.size() && is_space(s[i])) ++i;
    if (i == a) continue;
    const std::optional<int64_t> w = digits_at(s, i);
    if (!w) continue;
    const size_t b = i;
    while (i < s.size() && is_space(s[i])) ++i;
    if (i == b) continue;
    const std::optional<int64_t> h = digits_at(s, i);
    if (!h) continue;
    result.width = *w;
    result.height = *h;
    sized = true;
  }
  if (!sized) {
    say("Failed to load phyical, not map size: ");
    return std::nullopt;
  }
  const size_t tiles = s.find("MAP_TILES");
  const size_t flags = tiles == std::string_view::npos ? tiles : s.find("MAP_FLAGS", tiles + 9);
  if (flags == std::string_view::npos) {
    say("Failed to load phyical, not data: ");
    return std::nullopt;
  }
  const std::string_view words = s.substr(tiles + 9, flags - tiles - 9);
  int64_t x = 0, y = 0;
  for (size_t i = 0; i < words.size();) {
    if (!is_alnum(words[i])) {
      ++i;
      continue;
    }
    const size_t from = i;
    while (i < words.size() && is_alnum(words[i])) ++i;
    const std::string_view word = words.substr(from, i - from);
    if (word.size() == 8 && word.starts_with("000") && word[3] >= '1' && word[3] <= '9' && word.ends_with("0000"))
      result.points[word[3] - '0'] = {x, y};
    // A width of 0 never wraps: every cell stays on row 0, as the reader always counted.
    if (++x == result.width) {
      x = 0;
      ++y;
    }
  }
  say("success to parse phyical layer: ");
  return result;
}

}  // namespace rpg::desk
