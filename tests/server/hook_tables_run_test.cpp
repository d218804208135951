// A module run is all or nothing for the server layer's hook tables too: a run that fails, in a
// design row its step refuses or anywhere after its registrations, leaves every hook table with
// the same entries under the same keys (and every global as it was), whichever module it is.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "core/loader.h"
#include "core/record.h"
#include "server/hooks/server_layer.h"
#include "sim/server.h"
#include "support/content_copy.h"
#include "table/text.h"

namespace rpg {
namespace {

using server::ServerModule;

// Every key of every hook table with the entry object under it, and the stand-alone members
// (a hook by the type of what it holds, the record by its table).
using Image = std::map<std::string, std::string>;
std::string address(const void* p) {
  std::ostringstream s;
  s << p;
  return s.str();
}
template <class Fn>
std::string held(const server::LoneHook<Fn>& hook) {
  return hook ? hook.get().target_type().name() : "empty";
}
Image image(const server::HookTables& t) {
  Image out;
  t.for_each_table([&](const auto& table) {
    const std::string name(table.name());
    for (int64_t id : table.ids()) out[name + "[" + std::to_string(id) + "]"] = address(table.find(id));
    if constexpr (std::remove_cvref_t<decltype(table)>::kNamed)
      for (const std::string& key : table.names()) out[name + "." + key] = address(table.find(std::string_view(key)));
  });
  out["gdSkillExtension.posioncloud"] = held(t.gdSkillExtension.posioncloud);
  out["gdSkillExtension.fakeSkillData"] = address(t.gdSkillExtension.fakeSkillData.get().get());
  out["gdChatRules.chatIsAllowed"] = held(t.gdChatRules.chatIsAllowed);
  out["Scene.gcz_add_chariot"] = held(t.scene_table.gcz_add_chariot);
  return out;
}
// The keys alone.
std::vector<std::string> keys(const Image& i) {
  std::vector<std::string> out;
  for (const auto& [k, v] : i) out.push_back(k);
  return out;
}

// Every global of the Env in the table notation, by name.
std::map<std::string, std::string> globals(const Env& env) {
  std::map<std::string, std::string> out;
  for (const std::string& name : env.names()) out[name] = write_value(env.get(name));
  return out;
}

// The step a wrapping row runs before it fails (one at a time: the rows are plain functions).
ServerModule::Step g_inner = nullptr;
void run_then_fail(server::ServerLayer& layer) {
  if (g_inner) g_inner(layer);
  throw DataError("refused after the step");
}

// The real layer loaded from the shipped content.
struct Loaded {
  Loaded() : layer(server, RPG_TEST_CONTENT) { layer.load(); }
  sim::Server server;
  server::ServerLayer layer;
};

// The example of the fault: a step that empties the item table, adds one entry and throws.
TEST(HookTablesInARun, AStepThatClearsAddsAndThrowsLeavesTheTableWhole) {
  Loaded l;
  const Image before = image(l.layer.hooks());
  const size_t items = l.layer.hooks().gdItemExtension.size();
  ASSERT_GT(items, 100u);
  static constexpr ServerModule kRows[] = {{"test/clears_adds_throws", false, [](server::ServerLayer& layer) {
                                              layer.hooks().gdItemExtension.clear();
                                              layer.hooks().gdItemExtension.add(1);
                                              throw DataError("half way");
                                            }}};
  ModuleLoader<ServerModule> loader(kRows, RPG_TEST_CONTENT);
  EXPECT_THROW(loader.require("test/clears_adds_throws", l.layer), ModuleError);
  EXPECT_EQ(l.layer.hooks().gdItemExtension.size(), items);
  EXPECT_EQ(image(l.layer.hooks()), before);
}

// Each module of the server's table, run whole and then failed: whatever it cleared, replaced,
// added or edited in place stands as before, and so does every global.
TEST(HookTablesInARun, EveryModuleRunThatFailsChangesNoTable) {
  Loaded l;
  const Image before = image(l.layer.hooks());
  const auto env_before = globals(l.layer.env());
  for (const ServerModule& row : server::server_modules()) {
    SCOPED_TRACE(std::string(row.path));
    g_inner = row.step;
    const ServerModule wrapped[] = {{row.path, row.has_content, run_then_fail}};
    ModuleLoader<ServerModule> loader(wrapped, RPG_TEST_CONTENT);
    EXPECT_THROW(loader.require(row.path, l.layer), ModuleError);
    EXPECT_EQ(image(l.layer.hooks()), before);
    EXPECT_EQ(globals(l.layer.env()), env_before);
  }
  g_inner = nullptr;
}

// The rule modules that read design rows while they register, each given a row it refuses (a
// name it looks up near the end of its step): its reload fails and leaves every table as before;
// so does a reload of all server modules in order, which stops there. The modules reloaded before
// it rebuilt their tables (same keys, new entries).
TEST(HookTablesInARun, ARuleModuleRefusingARowChangesNoTable) {
  struct Case {
    const char* design;  // the module whose file loses the row
    const char* line;
    const char* rule;  // the module that refuses it
    const char* said;
    const char* table;  // the table it fills
  };
  const Case cases[] = {
      {"data/maps_data", "MapID.bkdk = nil", "data/map_extension_data", "'bkdk'", "gdMapExtension["},
      {"data/event_data", "gdEventAbbr.xrboss = nil", "data/event_extension_data", "'xrboss'", "gdEventExtension["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    test::ContentCopy copy("rpg-hook-run");
    sim::Server server;
    server::ServerLayer layer(server, copy.root());
    layer.load();
    const Image before = image(layer.hooks());
    copy.append(c.design, c.line);
    layer.loader().reload(c.design, layer);
    const auto env_before = globals(layer.env());
    try {
      layer.loader().reload(c.rule, layer);
      ADD_FAILURE() << "the reload was accepted";
    } catch (const ModuleError& e) {
      EXPECT_EQ(e.path(), c.rule);
      EXPECT_NE(e.reason().find(c.said), std::string::npos) << e.reason();
    }
    EXPECT_EQ(image(layer.hooks()), before);
    EXPECT_EQ(globals(layer.env()), env_before);

    // All server modules again, in table order: the load stops at the same module.
    std::string stopped;
    for (const ServerModule& row : server::server_modules()) {
      try {
        layer.loader().reload(row.path, layer);
      } catch (const ModuleError& e) {
        stopped = e.path();
        break;
      }
    }
    EXPECT_EQ(stopped, c.rule);
    const Image after = image(layer.hooks());
    EXPECT_EQ(keys(after), keys(before));
    for (const auto& [key, entry] : before) {
      if (key.rfind(c.table, 0) == 0) {
        EXPECT_EQ(after.at(key), entry) << key;
      }
    }
  }
}

}  // namespace
}  // namespace rpg
