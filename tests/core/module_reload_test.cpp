// A module run is all or nothing: a reload or a start-up that fails, in a content text or in the
// step after it, leaves every global and every table they reach exactly as before, keeps the
// module's loaded state, and names the module and the place.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "client/startup/startup.h"
#include "core/loader.h"
#include "sim/client.h"
#include "table/text.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;

// Every global of the Env in the table notation, by name.
using Dump = std::map<std::string, std::string>;
Dump dump(const Env& env) {
  Dump out;
  for (const std::string& name : env.names()) out[name] = write_value(env.get(name));
  return out;
}

// The globals whose text differs between two dumps, or that only one of them has.
std::vector<std::string> changed(const Dump& before, const Dump& after) {
  std::vector<std::string> out;
  for (const auto& [name, text] : before)
    if (auto it = after.find(name); it == after.end() || it->second != text) out.push_back(name);
  for (const auto& [name, text] : after)
    if (!before.count(name)) out.push_back(name);
  return out;
}

class ModuleReloadTest : public ::testing::Test {
 protected:
  ModuleReloadTest() : root_(fs::temp_directory_path() / ("rpg-reload-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::copy(RPG_TEST_CONTENT, root_, fs::copy_options::recursive);
    items_ = read_file(item_file());
  }
  ~ModuleReloadTest() override { fs::remove_all(root_); }

  fs::path item_file() const { return root_ / "data/item_data.lua"; }
  void write_items(const std::string& tail) const {
    std::ofstream(item_file(), std::ios::binary | std::ios::trunc) << items_ << "\n" << tail << "\n";
  }

  fs::path root_;
  std::string items_;
};

// What the broken file adds, and the words the error must carry (module, then the place).
struct Broken {
  const char* tail;
  std::vector<std::string> said;
};
const Broken kBroken[] = {
    // The text reads cleanly; the step refuses the row.
    {"gdItems[1] = {name = 5}", {"data/item_data", "gdItems", "key 1", "'name'"}},
    // The text itself is refused when read, or half-way through its statements.
    {"gdItems[1] = {", {"data/item_data", "item_data.lua:"}},
    {"gdItems[2] = {name = 'x'}\nItemID = 7\nnot_there.x = 1", {"data/item_data", "item_data.lua:", "'not_there'"}},
};

void expect_says(const ModuleError& e, const std::vector<std::string>& said) {
  for (const std::string& s : said) EXPECT_NE(std::string(e.what()).find(s), std::string::npos) << e.what();
}

TEST_F(ModuleReloadTest, RefusedReloadLeavesEveryGlobalAsBefore) {
  sim::Client client(root_);
  client.start();
  const Dump before = dump(client.env());
  const TableRef items = client.env().table("gdItems");
  for (const Broken& b : kBroken) {
    SCOPED_TRACE(b.tail);
    write_items(b.tail);
    try {
      client::reload_script_data(client.layer(), Value("data/item_data"));
      ADD_FAILURE() << "the reload was accepted";
    } catch (const ModuleError& e) {
      expect_says(e, b.said);
    }
    EXPECT_EQ(changed(before, dump(client.env())), std::vector<std::string>{});
    EXPECT_EQ(client.env().table("gdItems"), items);  // the same table, its rows as they were
    EXPECT_TRUE(client.layer().loader().is_loaded("data/item_data"));
  }
  // Mended, the file reloads.
  write_items("gdItems[1] = {name = 'mended'}");
  client::reload_script_data(client.layer(), Value("data/item_data"));
  EXPECT_EQ(items->get(1).as_table().get("name"), Value("mended"));
}

TEST_F(ModuleReloadTest, FailedStartUpRunTwiceFindsTheSameState) {
  write_items(kBroken[0].tail);
  sim::Client client(root_);
  std::string first_error;
  try {
    client.start();
    FAIL() << "the start-up was accepted";
  } catch (const ModuleError& e) {
    expect_says(e, kBroken[0].said);
    first_error = e.what();
  }
  const Dump after_first = dump(client.env());
  EXPECT_FALSE(after_first.count("gdItems"));
  EXPECT_FALSE(client.layer().loader().is_loaded("data/item_data"));
  try {
    client.start();
    FAIL() << "the second start-up was accepted";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.what(), first_error);
  }
  EXPECT_EQ(changed(after_first, dump(client.env())), std::vector<std::string>{});
}

}  // namespace
}  // namespace rpg
