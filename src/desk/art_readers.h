// The art usage report and the two readers of sprite and map files on the designers' desk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "table/table.h"
#include "table/table_printer.h"

namespace rpg::desk {

// The animation name of a monster image: the first place of `name` holding "g_", digits, "_",
// a digit, any one byte and "png" gives "g_" with the digits; nothing when no place does.
std::optional<std::string_view> monster_image_anim(std::string_view name);

// The usage of one monster animation.
struct ArtUsage {
  int64_t used = 0;  // monster records naming it
  int64_t size = 0;  // bytes of its images in the cloth folder
};

// The art usage report: `gdMonsters` of `data/monster_data` under `content` run into an Env of its
// own, each record counted under its `anim`, the images of `art`/cloth added to their animation
// (or warned of), a line of 42 "#", then name, used and size per animation in byte order, all
// through `print`. A record without a text `anim` is named on `warn` and skipped; the answer is
// then false, as it is when the monster module does not read.
bool checkmonster(const std::filesystem::path& art, const std::filesystem::path& content, const PrintLine& print,
                  std::ostream& warn);

// The frame index of a sprite description file: each place where FRAME is followed by white
// space and a double-quoted name enters the name with the number of places before it (a name met
// twice keeps its later position). Nothing, with the message printed, when the file does not read.
std::optional<std::map<std::string, int64_t>> getFrametable(const std::filesystem::path& filename,
                                                              const PrintLine& print);

struct PhysicalPoints {
  std::map<int64_t, std::pair<int64_t, int64_t>> points;  // point 1..9 -> cell {x, y}
  int64_t width = 0;
  int64_t height = 0;
};

// The marker points of a map's physical layer file: its size from the first "MAP_SIZE" with two
// whole numbers, the tile words between "MAP_TILES" and "MAP_FLAGS" walked row by row, the words
// "00010000" to "00090000" marking points 1 to 9 (a later cell replacing an earlier one). Nothing,
// with the message printed, when the file does not read or lacks either part.
std::optional<PhysicalPoints> load_points_from_physical(const std::filesystem::path& filename,
                                                          const PrintLine& print);

}  // namespace rpg::desk
