// The frame counter: counts the frames of every sprite sheet under the animation art folder and
// writes the frame-count module `data-a/animframes_data` that the client start-up loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desk/engine.h"
#include "table/table.h"

namespace pugi {
class xml_node;
}

namespace rpg::desk {

// A fault that stops a desk tool's run before it writes anything.
class DeskError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What get_dir_file calls for each sheet: the folder as listed ("./cloth/") and the file name.
using SheetFn = std::function<void(const std::string& folder, const std::string& name)>;

// For "./cloth/", "./weapon/", "./effect/" and "./pet/" of the working folder `art`, in that
// order: calls `func` for each regular file whose name ends in exactly ".plist" (names sorted
// bytewise), then prints ">" and the folder. A folder that does not exist lists nothing; one
// that cannot be listed throws DeskError. Entries that are no regular file are skipped with a
// warning on `warn`.
void get_dir_file(const std::filesystem::path& art, const SheetFn& func, const PrintLine& print,
                  std::ostream& warn);

// The number of direct children of `var` named `tag`; nothing when `var` is no element.
std::optional<int64_t> cnt(const pugi::xml_node& var, std::string_view tag);

// Loads the property list `dirname` + "/" + `name` under `art`, counts the "key" children of its
// frames dictionary (the second child of the first "dict") and stores the count in `animframes`
// under the sheet name (the file name less ".plist"). A sheet whose dictionary has no second
// element child gets no entry. A list that does not read or holds no "dict" throws DeskError.
void checkplistframe(Table& animframes, const std::filesystem::path& art, const std::string& dirname,
                     const std::string& name, std::ostream& warn);

// The counting run: every sheet of the four folders counted (a later folder's sheet replacing an
// earlier one of the same name), then `out` replaced with "animframes = " and the table as the
// table printer writes it. Nothing is written when the run stops.
DeskResult checkanimframe(const std::filesystem::path& art, const std::filesystem::path& out,
                          const PrintLine& print, std::ostream& warn);

}  // namespace rpg::desk
