/*
 * Counts the frames named in each sprite sheet's property list and writes the counts as one table
 * module. get_dir_file walks the folders and calls back for each sheet, checkplistframe uses cnt
 * to add that sheet's count to the shared table, and checkanimframe writes the file only after the
 * whole walk. A DeskError thrown on the way ends the walk and becomes the error in
 * checkanimframe's result.
 */
#include "desk/frame_counter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <vector>

#include "client/store/store_file.h"

namespace rpg::desk {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSheetFolders[] = {"./cloth/", "./weapon/", "./effect/", "./pet/"};
constexpr std::string_view kSheetSuffix = ".plist";

}  // namespace

void get_dir_file(const fs::path& art, const SheetFn& func, const PrintLine& print, std::ostream& warn) {
  for (std::string_view folder : kSheetFolders) {
    const fs::path dir = art / folder;
    std::error_code ec;
    std::vector<std::string> names;
    // The entry itself is tested, so a dangling link counts as present and then fails to list,
    // where following it would pass it off as a missing folder.
    if (fs::exists(fs::symlink_status(dir, ec))) {
      fs::directory_iterator it(dir, ec);
      for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        // The type check has its own error code: a fault there skips one entry, while a fault in
        // ec ends the listing.
        std::error_code kind;
        const std::string file = it->path().filename().string();
        if (it->is_regular_file(kind)) names.push_back(file);
        else warn << "checkanimframe: skipped " << folder << file << ": not a regular file\n";
      }
      // Covers both opening the folder and stepping through it, and comes before func has seen any
      // name of this folder.
      if (ec) throw DeskError("cannot list " + dir.string() + ": " + ec.message());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
      if (name.size() >= kSheetSuffix.size() && name.ends_with(kSheetSuffix)) func(std::string(folder), name);
    if (print) print(">" + std::string(folder));
  }
}

std::optional<int64_t> cnt(const pugi::xml_node& var, std::string_view tag) {
  if (var.type() != pugi::node_element) return std::nullopt;
  int64_t n = 0;
  // Keys nested deeper are not counted: a dictionary with the keys a and b, whose values are
  // dictionaries with keys of their own, gives 2.
  for (pugi::xml_node child = var.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element && tag == child.name()) ++n;
  return n;
}

void checkplistframe(Table& animframes, const fs::path& art, const std::string& dirname, const std::string& name,
                     std::ostream& warn) {
  // The folder already ends in "/": the path holds two slashes in a row, as the tool always
  // built it.
  const fs::path file = art / (dirname + "/" + name);
  pugi::xml_document doc;
  // The default parse keeps elements and non-blank text only, and expands no DTD or external
  // entity.
  const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
  if (!parsed) throw DeskError("cannot read " + file.string() + ": " + parsed.description());
  // The search goes depth first in document order, so an outer dict is found before those inside
  // it.
  const pugi::xml_node dict = doc.find_node(
      [](const pugi::xml_node& n) { return n.type() == pugi::node_element && std::strcmp(n.name(), "dict") == 0; });
  if (!dict) throw DeskError(file.string() + " holds no dict element");
  // The frames dictionary is taken by position, the value after the first key, whatever that key
  // says; a key other than "frames" is only warned of.
  const pugi::xml_node first = dict.first_child();
  if (first && (std::strcmp(first.name(), "key") != 0 || std::strcmp(first.child_value(), "frames") != 0))
    warn << "checkanimframe: " << file.string() << ": the first key of the top dictionary is not \"frames\"\n";
  const pugi::xml_node frames = first ? first.next_sibling() : pugi::xml_node();
  const std::optional<int64_t> count = frames ? cnt(frames, "key") : std::nullopt;
  // No entry is made when there is no second child or it is text. An element without keys does get
  // an entry, with 0.
  if (!count) return;
  // The name must end in the suffix, as get_dir_file ensures; a shorter one would make the
  // subtraction wrap. For "hero.plist", 10 - 6 keeps the 4 characters "hero".
  animframes.set(std::string_view(name).substr(0, name.size() - kSheetSuffix.size()),
                 Value(static_cast<double>(*count)));
}

DeskResult checkanimframe(const fs::path& art, const fs::path& out, const PrintLine& print, std::ostream& warn) {
  DeskResult result;
  TableRef animframes = TableRef::make();
  try {
    get_dir_file(
        art, [&](const std::string& folder, const std::string& name) { checkplistframe(*animframes, art, folder, name, warn); },
        print, warn);
  } catch (const DeskError& e) {
    result.error = std::string("checkanimframe: ") + e.what();
    return result;
  }
  std::string text = "animframes = ";
  output_table(Value(animframes), text, "", false, nullptr, print);
  // Reached only when every sheet was read, so a stopped run leaves the former module in place.
  if (!client::replace_file(out, text)) {
    result.error = "checkanimframe: cannot write " + out.string();
    return result;
  }
  result.ok = true;
  result.files.push_back(out.string());
  return result;
}

}  // namespace rpg::desk
