// The three definition modules on a host: what each puts into the Env, the locks by host, and
// the silence of a second run, on the stand-in client and on the server layer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defs/ids.h"
#include "server/hooks/server_layer.h"
#include "sim/client.h"
#include "sim/server.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

constexpr const char* kServerModules[] = {"data/definition", "data/script_definition", "data/opcode_definition"};

// A server layer that has loaded the definition modules of the game server.
struct ServerIds {
  sim::Server host;
  server::ServerLayer layer{host, RPG_TEST_CONTENT};
  ServerIds() {
    for (auto path : kServerModules) layer.loader().require(path, layer);
  }
  TableRef table(std::string_view name) { return layer.env().table(name); }
  void reload(std::string_view path) { layer.loader().reload(path, layer); }
};

std::vector<std::string> print_of(std::string_view prefix, std::string_view key) {
  return {std::string(prefix) + "\t" + std::string(key)};
}

TEST(DefinitionModules, ResultAndReasonCodesByHost) {
  test::ClientData client({});
  ServerIds server;
  const Table& client_errors = client.table("Error");
  TableRef server_errors = server.table("Error");

  EXPECT_EQ(client_errors.get("Success"), Value(0));
  EXPECT_EQ(server_errors->get("Success"), Value(0));
  EXPECT_EQ(server_errors->get("goldbowltodayhasget"), Value(11012));
  EXPECT_EQ(server.table("Opcode")->get("KV_gift"), Value(10160));
  EXPECT_EQ(server.table("Opcode")->get("op_fkqg"), Value(10400));
  server.table("Opcode")->for_each([](const Value& key, const Value& v) {
    EXPECT_NE(v, Value(10016)) << to_display(key);
  });

  // The client never loads the server block, and its tables stay open: an unknown code is
  // simply absent.
  EXPECT_FALSE(client_errors.is_strict());
  EXPECT_FALSE(client.table("Opcode").is_strict());
  EXPECT_TRUE(client_errors.get("goldbowltodayhasget").is_nil());
  EXPECT_TRUE(client.table("Opcode").get("KV_gift").is_nil());
  EXPECT_TRUE(client.client().output_lines().empty());
  EXPECT_EQ(client.client().index_forbidden_calls(), 0);
}

TEST(DefinitionModules, EachTableHoldsItsListForTheHost) {
  ServerIds server;
  test::ClientData client({});
  // Loading assigns only while the tables are open: not a word on either host.
  EXPECT_TRUE(server.host.output_lines().empty());
  EXPECT_TRUE(client.client().output_lines().empty());
  for (Vocabulary v : kVocabularies) {
    SCOPED_TRACE(std::string(global_name(v)));
    TableRef on_server = server.table(global_name(v));
    TableRef on_client = client.env().table(global_name(v));
    ASSERT_TRUE(on_server && on_client);
    bool server_only = v == Vocabulary::Error || v == Vocabulary::Opcode;
    size_t client_count = 0;
    for (const IdEntry& e : entries(v)) {
      const Value* s = on_server->find(e.name);
      ASSERT_NE(s, nullptr) << e.name;
      EXPECT_EQ(*s, Value(e.value)) << e.name;
      if (e.layer == IdLayer::Server) {
        EXPECT_EQ(on_client->find(e.name), nullptr) << e.name;
      } else {
        ++client_count;
        EXPECT_EQ(on_client->raw_get(Value(e.name)), Value(e.value)) << e.name;
      }
    }
    EXPECT_EQ(on_server->size(), entries(v).size());
    EXPECT_EQ(on_client->size(), client_count);
    EXPECT_EQ(on_server->is_strict(), v != Vocabulary::EntityProp);
    EXPECT_EQ(on_client->is_strict(), v != Vocabulary::EntityProp && !server_only);
  }
  // The enumerations name the same numbers as the tables.
  EXPECT_EQ(server.table("Error")->get("Item_BagisFull"), Value(value_of(Error::Item_BagisFull)));
  EXPECT_EQ(server.table("FuncProp")->get("FKQG"), Value(value_of(FuncProp::FKQG)));
  EXPECT_EQ(server.table("WorldProp")->get("FKQG"), Value(value_of(WorldProp::FKQG)));
}

TEST(DefinitionModules, LockedTablesRefuseAbsentMembers) {
  ServerIds server;
  for (const char* name : {"SceneProp", "ItemProp", "WorldProp", "GuildProp", "FuncProp", "Error", "Opcode"}) {
    SCOPED_TRACE(name);
    Table& t = *server.table(name);
    size_t size = t.size();
    int calls = server.host.index_forbidden_calls();
    server.host.clear_log();

    EXPECT_TRUE(t.get("no_such_member").is_nil());
    EXPECT_EQ(server.host.output_lines(), print_of("###try to access index: ", "no_such_member"));
    EXPECT_EQ(server.host.index_forbidden_calls(), calls + 1);

    server.host.clear_log();
    t.set("new_member", Value(7));
    EXPECT_EQ(server.host.output_lines(), print_of("###try to add new index: ", "new_member"));
    EXPECT_EQ(server.host.index_forbidden_calls(), calls + 2);
    EXPECT_EQ(t.find("new_member"), nullptr);
    EXPECT_EQ(t.size(), size);
  }

  // Members that exist read and overwrite as usual, without a word.
  server.host.clear_log();
  Table& scene = *server.table("SceneProp");
  EXPECT_EQ(scene.get("tnzc_flag_id"), Value(1235));
  scene.set("tnzc_flag_id", Value(1235));
  EXPECT_TRUE(server.host.output_lines().empty());

  // A host whose index_forbidden stops the script: the read fails right after the print.
  server.host.set_index_forbidden(sim::IndexForbidden::Fail);
  EXPECT_THROW(server.table("Error")->get("Item_BagIsFull"), ScriptError);
  EXPECT_EQ(server.host.output_lines(), print_of("###try to access index: ", "Item_BagIsFull"));
}

TEST(DefinitionModules, EntityPropStaysOpen) {
  ServerIds server;
  Table& entity = *server.table("EntityProp");
  server.host.clear_log();
  EXPECT_TRUE(entity.get("attr_not_there").is_nil());
  entity.set("attr_added_later", Value(4242));
  EXPECT_EQ(entity.get("attr_added_later"), Value(4242));
  EXPECT_TRUE(server.host.output_lines().empty());
  EXPECT_EQ(server.host.index_forbidden_calls(), 0);
  // Equal numbers in separate key spaces do not meet.
  EXPECT_EQ(entity.get("attr_tdbk_gene"), Value(1001));
  EXPECT_EQ(server.table("SceneProp")->get("tnzc_faction_b"), Value(1001));
}

TEST(DefinitionModules, SecondRunsAreSilentAndLockAgain) {
  ServerIds server;
  auto all_tables = [&] {
    std::vector<TableRef> ts;
    for (Vocabulary v : kVocabularies) ts.push_back(server.table(global_name(v)));
    return ts;
  };
  std::vector<TableRef> before = all_tables();
  server.host.clear_log();

  // Again without data/definition: every table is kept, its members assigned again in place.
  for (auto path : {"data/script_definition", "data/opcode_definition"}) {
    server.reload(path);
  }
  EXPECT_EQ(all_tables(), before);
  EXPECT_TRUE(server.host.output_lines().empty());
  EXPECT_EQ(server.host.index_forbidden_calls(), 0);

  // A reload from the start: data/definition builds fresh bases, the others fill and lock them.
  TableRef old_error = server.table("Error");
  for (auto path : kServerModules) {
    server.reload(path);
  }
  EXPECT_TRUE(server.host.output_lines().empty());
  EXPECT_EQ(server.host.index_forbidden_calls(), 0);
  EXPECT_NE(server.table("Error"), old_error);
  EXPECT_EQ(old_error->raw_get(Value("goldbowltodayhasget")), Value(11012));  // holders keep theirs
  EXPECT_EQ(server.table("Error")->get("goldbowltodayhasget"), Value(11012));
  EXPECT_EQ(server.table("FuncProp"), before.back());  // no base: the guard keeps it
  for (const char* name : {"SceneProp", "ItemProp", "WorldProp", "GuildProp", "FuncProp", "Error", "Opcode"})
    EXPECT_TRUE(server.table(name)->is_strict()) << name;
  EXPECT_FALSE(server.table("EntityProp")->is_strict());
  EXPECT_EQ(server.table("EntityProp")->get("gcz_insist_time"), Value(1308));

  // The client's reload: the same, without the server block.
  test::ClientData client({});
  client.reload("data/definition");
  client.reload("data/script_definition");
  EXPECT_TRUE(client.client().output_lines().empty());
  EXPECT_TRUE(client.table("SceneProp").is_strict());
  EXPECT_FALSE(client.table("Error").is_strict());
}

TEST(DefinitionModules, GuardsKeepTablesAndItemPropMustExist) {
  // Tables that exist before the module keep their members; a global that is not a table is
  // replaced by one.
  sim::Client host;
  TableRef scene = TableRef::make();
  scene->set("kept_from_before", Value(5));
  host.env().set("SceneProp", scene);
  host.env().set("FuncProp", Value(3));
  host.env().set("ItemProp", TableRef::make());
  host.layer().require("data/script_definition");
  EXPECT_EQ(host.env().table("SceneProp"), scene);
  EXPECT_EQ(scene->get("kept_from_before"), Value(5));
  EXPECT_EQ(scene->get("lyt_wave"), Value(1112));
  ASSERT_TRUE(host.env().table("FuncProp"));
  EXPECT_EQ(host.env().table("FuncProp")->get("MSQG"), Value(22));

  // Without the generated base there is no ItemProp: the module fails, and the tables it had
  // made before failing are gone with it.
  sim::Client bare;
  try {
    bare.layer().require("data/script_definition");
    FAIL() << "data/script_definition ran without ItemProp";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.path(), "data/script_definition");
    EXPECT_NE(e.reason().find("ItemProp"), std::string::npos) << e.reason();
  }
  EXPECT_FALSE(bare.env().has("SceneProp"));
  EXPECT_FALSE(bare.layer().loader().is_loaded("data/script_definition"));

  // The server block needs the bases it adds to.
  sim::Server server;
  server::ServerLayer no_base(server, RPG_TEST_CONTENT);
  try {
    no_base.loader().require("data/opcode_definition", no_base);
    FAIL() << "data/opcode_definition ran without the bases";
  } catch (const ModuleError& e) {
    EXPECT_EQ(e.path(), "data/opcode_definition");
    EXPECT_NE(e.reason().find("data/definition must be loaded"), std::string::npos) << e.reason();
  }
}

TEST(DefinitionModules, HorseEquipmentSlotsNameEntityProperties) {
  test::ClientData client({});
  const Table& horse = client.table("TableHorseEquipIDToAttrID");
  const Table& entity = client.table("EntityProp");
  ASSERT_EQ(horse.size(), 4u);
  std::vector<Value> ids;
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    Value row = horse.get(n);
    ASSERT_TRUE(row.is_table());
    std::string slot = "attr_horse_equip" + std::to_string(n);
    EXPECT_EQ(row.as_table().get("EquipID"), Value(n));
    EXPECT_EQ(row.as_table().get("Level"), entity.get(std::string_view(slot + "_level")));
    EXPECT_EQ(row.as_table().get("Exp"), entity.get(std::string_view(slot + "_exp")));
    EXPECT_EQ(row.as_table().size(), 3u);
    ids.push_back(row.as_table().get("Level"));
    ids.push_back(row.as_table().get("Exp"));
  }
  for (size_t i = 0; i < ids.size(); ++i) {
    EXPECT_TRUE(ids[i].is_number());
    for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
  }
}

}  // namespace
}  // namespace rpg
