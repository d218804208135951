/*
 * Checks the item catalogue of data/item_data against the loaded module, against small tables run
 * from text in a bare Env, and against broken module files written to a scratch directory. Lookups
 * go through design::find_item, whose result tests false for an unknown sid and whose accessors
 * read the row's fields on demand, so a field of the wrong type raises a DataError at the accessor
 * and not at the lookup. The load check raises faults of the same wording earlier, while the
 * module loads. Each test builds its own data, so edits to tables do not carry over to another
 * test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/record.h"
#include "design/items/items.h"
#include "design/scratch_content.h"
#include "support/content_fixture.h"
#include "support/data_error.h"
#include "table/text.h"

namespace rpg {
namespace {

using design::EquipOperation;
using test::ClientData;
using test::ScratchContent;

TEST(ItemData, CurrenciesMoneyPilesAndNamedEquipment) {
  ClientData data({"data/item_data"});
  const Env& env = data.env();
  const std::array<std::pair<int64_t, const char*>, 4> shown = {
      {{2, "金币"}, {3, "元宝"}, {4, "礼券"}, {6, "真元"}}};
  for (auto [sid, name] : shown) {
    auto item = design::find_item(env, sid);
    // ASSERT ends the test on a failed lookup, because the next line dereferences the item.
    ASSERT_TRUE(item) << sid;
    EXPECT_EQ(item->name(), name) << sid;
  }
  EXPECT_TRUE(design::find_item(env, 1));
  EXPECT_FALSE(design::find_item(env, 5));  // no currency 5

  // Three money piles, each with its own icon.
  std::string small(design::find_item(env, 9)->icon()), middle(design::find_item(env, 10)->icon()),
      large(design::find_item(env, 11)->icon());
  EXPECT_FALSE(small.empty());
  EXPECT_NE(small, middle);
  EXPECT_NE(middle, large);

  // The kind has to be read from the row, as neighbouring sids do not share it: 70001 is cloth and
  // 70002 a weapon.
  EXPECT_EQ(design::find_item(env, 70000)->type(), design::ItemType_Equip_Cloth);
  EXPECT_EQ(design::find_item(env, 70001)->type(), design::ItemType_Equip_Cloth);
  EXPECT_EQ(design::find_item(env, 70000)->anim(), "m_001");
  EXPECT_EQ(design::find_item(env, 70002)->type(), design::ItemType_Equip_Weapon);
  EXPECT_EQ(design::find_item(env, 70002)->anim(), "w_001");
  EXPECT_EQ(design::find_item(env, 80000)->type(), design::ItemType_Equip_Wings);
  EXPECT_EQ(design::find_item(env, 80000)->anim(), "c_000");
  // Both ends of the range count, so eight tools are checked.
  for (int64_t sid = 70167; sid <= 70174; ++sid) {
    auto tool = design::find_item(env, sid);
    ASSERT_TRUE(tool) << sid;
    EXPECT_NE(tool->skillid(), 0) << sid;  // a mining tool grants its skill while worn
  }
}

TEST(ItemData, MissingFieldsReadAsZeroAndEmpty) {
  ClientData data({"data/item_data"});
  // Whole numbers default to 0, texts to "" and the attribute list to empty, so a caller cannot
  // tell an absent field from one that holds such a value.
  auto money = design::find_item(data.env(), 2);
  ASSERT_TRUE(money);
  EXPECT_EQ(money->req_level(), 0);
  EXPECT_EQ(money->skillid(), 0);
  EXPECT_EQ(money->anim(), "");
  EXPECT_EQ(money->anim2(), "");
  EXPECT_EQ(money->datas(), "");
  EXPECT_TRUE(money->attr().empty());
  // A weapon without anim2 (the female art then is anim).
  EXPECT_EQ(design::find_item(data.env(), 70002)->anim2(), "");
  // An absent row is not the same as a row of defaults: the lookup itself tests false.
  EXPECT_FALSE(design::find_item(data.env(), 123456));
}

TEST(ItemData, OperationFlagsByKind) {
  ClientData data({"data/item_data"});
  // qh jd sj ql zy dz fm, as the improvement table gives them; kind 15 is our own row.
  const std::array<std::array<int, 7>, 15> flags = {{
      {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1},
      {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1},
      {1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 0, 1, 1, 1}, {1, 0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0, 0},
      {0, 0, 1, 1, 1, 0, 0}, {0, 0, 0, 0, 1, 0, 0}, {0, 0, 1, 0, 1, 0, 0},
  }};
  // Kinds count from 1 and operations from 0, hence the kind - 1 in the index. Kind 13 with
  // operation 3 reads flags[12][3], which is 1, the only row that allows ql. Each row has seven
  // columns, so a new operation needs a new column here before kEquipOperationCount grows.
  for (int64_t kind = 1; kind <= 15; ++kind)
    for (int op = 0; op < design::kEquipOperationCount; ++op)
      EXPECT_EQ(design::item_operation_allowed(data.env(), kind, *design::equip_operation(op)),
                flags[static_cast<size_t>(kind - 1)][static_cast<size_t>(op)] == 1)
          << "kind " << kind << " operation " << op;

  // Kinds 0 and 16 lie just outside the table. Every kind from 1 to 15 allows zy, so false here
  // can only come from the kind being unlisted.
  EXPECT_FALSE(design::item_operation_allowed(data.env(), 0, EquipOperation::zy));
  EXPECT_FALSE(design::item_operation_allowed(data.env(), 16, EquipOperation::zy));
  // Indexes outside 0 to 6 give an empty result, while the loop above may dereference because it
  // stays below the count.
  EXPECT_FALSE(design::equip_operation(-1));
  EXPECT_FALSE(design::equip_operation(7));
  EXPECT_EQ(design::equip_operation_key(EquipOperation::qh), "qh");
  EXPECT_EQ(design::equip_operation_key(EquipOperation::fm), "fm");

  // The module's kind constants are the ones the C++ code uses.
  const std::array<std::pair<const char*, int64_t>, 4> kinds = {{{"ItemType_Equip_Weapon", 1},
                                                               {"ItemType_Equip_Wings", 11},
                                                               {"ItemType_Equip_Magic_Weapon", 13},
                                                               {"ItemType_Equip_Foot", 15}}};
  // A constant renumbered on one side only, in the module or in the C++ code, fails here.
  for (auto [name, value] : kinds) EXPECT_EQ(data.env().get(name), Value(value)) << name;
}

TEST(ItemData, AttributeEntries) {
  // No module is loaded: find_item reads gdItems from the Env it is given, so a hand-written table
  // is enough.
  Env env;
  run_text(R"(gdItems = {[7] = {attr = {
      {type = 5, min = 1, max = 3},
      {type = 1, data = 100, min = 7, max = 9},
      {data = 4},
      {type = 13, min = 2},
  }}})",
           "attr", env);
  auto attr = design::find_item(env, 7)->attr();
  ASSERT_EQ(attr.size(), 3u);  // the entry without type is skipped
  EXPECT_TRUE(attr[0].is_range);
  EXPECT_EQ(attr[0].type, 5);
  EXPECT_EQ(attr[0].min, 1);
  EXPECT_EQ(attr[0].max, 3);
  EXPECT_FALSE(attr[1].is_range);  // data wins over min and max
  EXPECT_EQ(attr[1].data, 100);
  // This is the fourth entry of the text, moved up to index 2 by the skipped one. A min alone
  // already makes a range, and the absent max reads as 0, so a reader of the list cannot rely on
  // min <= max: here they are 2 and 0.
  EXPECT_TRUE(attr[2].is_range);
  EXPECT_EQ(attr[2].min, 2);
  EXPECT_EQ(attr[2].max, 0);
}

TEST(ItemData, WrongFieldTypesNameModuleKeyAndField) {
  Env env;
  run_text(R"(gdItems = {[7] = {name = 3, req_level = "10", attr = {{type = 5, min = 1}, {type = "x"}}},
                         [8] = {req_level = 2.5, stack = "99"}, [9] = "not a record"}
              gdItemOperaByCate = {[1] = {qh = "1"}})",
           "bad", env);
  // The lookup succeeds although several fields of row 7 are wrong, since each field is checked
  // only when its accessor reads it.
  auto seven = design::find_item(env, 7);
  EXPECT_EQ(test::data_error_message([&] { seven->name(); }),
            "data/item_data gdItems, key 7, field 'name': expected a text, got a number");
  // A text of digits is not converted to a number. The same holds for stack = "99" and for the
  // operation flag "1" below.
  EXPECT_EQ(test::data_error_message([&] { seven->req_level(); }),
            "data/item_data gdItems, key 7, field 'req_level': expected a whole number, got a string");
  // The first entry is sound, so key 2 in the message is the position of the broken entry in the
  // list.
  EXPECT_EQ(test::data_error_message([&] { seven->attr(); }),
            "data/item_data gdItems, key 7, field 'attr' entry, key 2, field 'type': expected a number, got a string");
  // 2.5 has the right type but is not whole, so the message gives the value instead of the type
  // name.
  EXPECT_EQ(test::data_error_message([&] { design::find_item(env, 8)->req_level(); }),
            "data/item_data gdItems, key 8, field 'req_level': expected a whole number, got 2.5");
  EXPECT_EQ(test::data_error_message([&] { design::find_item(env, 8)->stack(); }),
            "data/item_data gdItems, key 8, field 'stack': expected a whole number, got a string");
  // A row that is not a table fails at the lookup itself, unlike an absent row, which only tests
  // false.
  EXPECT_THROW(design::find_item(env, 9), DataError);
  EXPECT_EQ(test::data_error_message([&] { design::item_operation_allowed(env, 1, EquipOperation::qh); }),
            "data/item_data gdItemOperaByCate, key 1, field 'qh': expected a whole number, got a string");

  // The module's own load check refuses such a file, naming the same place.
  ScratchContent dir("items-bad");
  // The first line of the module has to come first: storing a row needs gdItems to be a table
  // already.
  dir.write("data/item_data", "gdItems = init_table_safely(gdItems)\ngdItems[70002] = {name = \"木剑\", skillid = \"2020\"}\n");
  // The module path stands twice, once in front for the module that failed to load and once in the
  // fault's own text.
  EXPECT_EQ(dir.load_failure("data/item_data"),
            "data/item_data: data/item_data gdItems, key 70002, field 'skillid': expected a whole number, got a string");
}

// The load check reports the first fault: of the rows, the one first in key order (whatever
// order the catalogue stores them in); of a row's fields, the texts, then the whole numbers in
// their order, then the attribute list.
TEST(ItemData, LoadCheckReportsTheFirstFaultInKeyAndFieldOrder) {
  const std::string head = "gdItems = init_table_safely(gdItems)\n";
  // Each case puts the rows next to the one fault expected. In the first, icon, datas, stack, cate
  // and attr are all wrong: icon wins because texts come before whole numbers and attr, and
  // because icon is read before datas. In the second, suite_id is reported ahead of stack. The
  // order in which the row's text names the fields plays no part.
  const std::pair<std::string, std::string> cases[] = {
      {"gdItems[1] = {attr = 1, stack = 2.5, cate = true, datas = 4, icon = 5}",
       "gdItems, key 1, field 'icon': expected a text, got a number"},
      {"gdItems[1] = {attr = 1, stack = 2.5, suite_id = \"x\", datas = \"ok\"}",
       "gdItems, key 1, field 'suite_id': expected a whole number, got a string"},
      {"gdItems[1] = {attr = {{type = \"x\"}}, name = \"ok\", stack = 3}",
       "gdItems, key 1, field 'attr' entry, key 1, field 'type': expected a number, got a string"},
      // Positions first in storage, then the hash part, where -5 and 0.5 sort before them.
      {"gdItems[1] = {} gdItems[2] = {name = 2} gdItems[90001] = {cate = \"x\"} gdItems[-5] = {icon = 1}",
       "gdItems, key -5, field 'icon': expected a text, got a number"},
      {"gdItems[3] = {type = 0.5} gdItems[0.5] = {} gdItems[\"x\"] = {}",
       "gdItems, key 0.5: the key must be a whole number"},
      {"gdItems[1] = {} gdItems[2] = {} gdItems[70001] = 7 gdItems[70002] = {name = 1}",
       "gdItems, key 70001: expected a record table, got a number"},
  };
  for (const auto& [rows, fault] : cases) {
    ScratchContent dir("items-first-fault");
    dir.write("data/item_data", head + rows + "\n");
    EXPECT_EQ(dir.load_failure("data/item_data"), "data/item_data: data/item_data " + fault) << rows;
  }
}

// A broken attribute list stops the load with the fault the list's reader reports, whichever row
// holds it among sound ones.
TEST(ItemData, LoadCheckReportsTheFirstFaultOfAnAttributeList) {
  std::string head = "gdItems = init_table_safely(gdItems)\n";
  // Fifty sound rows surround the broken one: six come before row 7 and 43 after it, so the check
  // has to pass good rows and still name the right key.
  for (int i = 1; i <= 50; ++i)
    head += "gdItems[" + std::to_string(i) + "] = {name = \"n\", attr = {{type = 5, min = 1, max = 2}}}\n";
  const std::string where = "gdItems, key 7, field 'attr'";
  // The fault strings start with their own separator because there are two forms: ", entry 2" when
  // the entry itself is not a table, and " entry, key 1, field ..." when a field inside it is
  // wrong. In the last case the first entry has no type and is skipped before its wrong data is
  // read, so the fault named is that of entry 2.
  const std::pair<std::string, std::string> cases[] = {
      {"{{type = 1, data = 2}, 5}", ", entry 2: expected an attribute entry table, got a number"},
      {"{{type = 1.5, data = 2}}", " entry, key 1, field 'type': expected a whole number, got 1.5"},
      {"{{typetable = 3, data = 2}}", " entry, key 1, field 'typetable': expected a table, got a number"},
      {"{{typetable = {1, 2.5}, data = 2}}",
       " entry, key 1, field 'typetable': member 2 is not a whole number in range"},
      {"{{type = 5, data = \"x\", min = 1}}", " entry, key 1, field 'data': expected a number, got a string"},
      {"{{type = 5, min = 1, max = true}}", " entry, key 1, field 'max': expected a number, got a boolean"},
      {"{{data = \"x\"}, {type = 5}}",
       " entry, key 2, field 'data': missing (an entry holds data, or min and max)"},
  };
  for (const auto& [list, fault] : cases) {
    ScratchContent dir("items-attr-fault");
    // This runs after the loop's rows are in place and replaces only the attr of row 7, whose name
    // stays sound.
    dir.write("data/item_data", head + "gdItems[7].attr = " + list + "\n");
    EXPECT_EQ(dir.load_failure("data/item_data"), "data/item_data: data/item_data " + where + fault) << list;
  }
}

// An attribute entry that is a strict table reads its absent `isstone` through the table's hook
// once per load check, and a hook that fails stops the check.
TEST(ItemData, LoadCheckRunsAStrictEntrysHookOnce) {
  ClientData data({"data/item_data"});
  TableRef entry = TableRef::make();
  // Type and data are set before the table is made strict, which leaves isstone as the absent
  // field that the check asks for.
  entry->set("type", Value(5));
  entry->set("data", Value(1));
  disableTableNewIndexing(*entry, data.layer().host());
  TableRef list = TableRef::make();
  list->append(Value(entry));
  // The entry goes into a row of the already loaded catalogue, and the check is then called
  // directly, since a reload would run the module again and rewrite its rows.
  data.env().table("gdItems")->get(2).as_table().set("attr", Value(list));

  design::step_item_data(data.layer());
  EXPECT_EQ(data.client().output_lines().back(), "###try to access index: \tisstone");
  // The count also covers the load done when ClientData was built, so 1 shows that this load made
  // no such call and that no second absent field of the entry, such as min, went through the hook.
  EXPECT_EQ(data.client().index_forbidden_calls(), 1);
  // From here on the hook raises an error, which reaches the caller of the check as a ScriptError.
  data.client().set_index_forbidden(sim::IndexForbidden::Fail);
  EXPECT_THROW(design::step_item_data(data.layer()), ScriptError);
}

TEST(ItemData, ReloadKeepsTheTablesRewritesRowsAndReplacesItemID) {
  ClientData data({"data/item_data"});
  Env& env = data.env();
  // These references are taken before the reload, to be compared with what the globals name
  // afterwards.
  TableRef items = env.table("gdItems");
  TableRef opera = env.table("gdItemOperaByCate");
  TableRef attr = env.table("gdItemAttr");
  TableRef upgrade = env.table("gdItemUpgrade");
  TableRef suite = env.table("gdItemSuite");
  TableRef ids = env.table("ItemID");
  ASSERT_TRUE(items && opera && attr && upgrade && suite && ids);
  EXPECT_TRUE(attr->empty() && upgrade->empty() && suite->empty() && ids->empty());

  // Three edits with three outcomes: a changed field of a row the module writes is undone, a row
  // it does not write is kept, and an entry in ItemID is lost together with its table.
  items->get(2).as_table().set("name", Value("changed"));
  items->set(99999, Value(TableRef::make()));  // a row nobody rewrites
  ids->set(1, Value(1));

  data.reload("data/item_data");
  EXPECT_EQ(env.table("gdItems"), items);
  EXPECT_EQ(env.table("gdItemOperaByCate"), opera);
  EXPECT_EQ(env.table("gdItemAttr"), attr);
  EXPECT_EQ(env.table("gdItemUpgrade"), upgrade);
  EXPECT_EQ(env.table("gdItemSuite"), suite);
  EXPECT_EQ(design::find_item(env, 2)->name(), "金币");
  EXPECT_TRUE(items->has(Value(99999)));
  TableRef fresh_ids = env.table("ItemID");
  ASSERT_TRUE(fresh_ids);
  // Code that kept a reference to ItemID still holds the old table after a reload and has to fetch
  // the global again, whereas a reference to gdItems stays current.
  EXPECT_NE(fresh_ids, ids);
  EXPECT_TRUE(fresh_ids->empty());
}

}  // namespace
}  // namespace rpg
