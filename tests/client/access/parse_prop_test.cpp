// The generic table readers by name, over a small fixture: each reader's found and miss answers
// (how many values, 0 or absent), its developer output and error lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/access/started_client.h"

namespace rpg {
namespace {

struct ReadCase {
  std::string_view name;
  std::vector<Value> args;
  // The complete list of returned values. Its length matters: {0} and {0, 0} are different
  // answers, and a nil counts as a value.
  std::vector<Value> answers;
  std::vector<std::string> output = {};  // print lines
  // Leaving this or the output out is a check too: the reader must then print or log nothing.
  std::vector<std::string> errors = {};
};

// Each test lists reads of the small pp tables as ReadCase rows and hands them to expect_reads,
// which runs every reader by name and compares its answers, prints and errors.
class ParseProp : public test::StartedClient {
 protected:
  void SetUp() override {
    // The base has to start the client first, because apply() below runs its script in that
    // client's environment.
    StartedClient::SetUp();
    // The gaps and odd values carry the tests. ppAttr skips position 2, ppPortals jumps from 1 to
    // 4, the first ppMenu list starts at 4, and ppGhost has a row at key 1000000000. ppSize and pp
    // hold false members, and ppMenu stores both "129" and 129. Filling a gap or changing a type
    // changes what the cases prove.
    apply(R"(
      pp = {
        [1] = {isactive = false, name = "one", flag = false,
               sub = {[2] = {k = 5, f = false, x = "x"}}, list = {{type = 1, data = 7, min = 3}}},
        [2] = 12,
        s = "text",
      }
      ppAttr = {[1] = {attr = {{type = 4, min = 10, max = 20}, [3] = {type = 5, data = 9}}}}
      ppSize = {1, 2, 3, a = 1, b = 2, c = false}
      ppText = "not a table"
      ppGhost = {
        [1] = {id = 101, boss = {{id = 7, posx = 1, posy = 2}}},
        [3] = {id = 103, boss = {{id = 9, posx = 5, posy = 6}, {id = 7, posx = 3, posy = 4}}},
        [1000000000] = {id = 999, boss = {{id = 8, posx = 0, posy = 0}}},
      }
      ppNear = {[1] = {{id = 5, posx = 3, posy = 4}, {id = 6, posx = 0, posy = 0}, {id = 5, posx = 3, posy = 0}}}
      ppPortals = {[1] = {portals = {{id = 2, srcx = 1, srcy = 2, tgtx = 3, tgty = 4},
                                     [4] = {id = 3, srcx = 5, srcy = 6, tgtx = 7, tgty = 8}}},
                   [2] = {name = "no portals"}}
      ppMenu = {[1] = {nFunction = {[4] = {ntype = 7, nfunc = "129", caption = "text func"},
                                    [6] = {ntype = 7, nfunc = 129, caption = "number func"}}},
                [2] = {nFunction = {{ntype = 1, nfunc = 3, caption = "first"}, {ntype = 1, nfunc = 3, caption = "second"}}}}
      ppMerge = {[1] = {{sid = 500}, {sid = 600}}}
      ppMergeItems = {[500] = {{id = 0}, {id = 41}}, [600] = {{id = 42}}}
    )");
  }
  void expect_reads(std::span<const ReadCase> cases) {
    for (const ReadCase& c : cases) {
      const client::EntryRow* row = client::find_entry(c.name);
      // A fatal failure returns from this helper only: the remaining cases of the list are
      // skipped, but the calling test goes on.
      ASSERT_NE(row, nullptr) << c.name;
      // Cleared before each read, so the lines compared below belong to this case alone.
      client.clear_log();
      // Builds the call as text, name and arguments, so that a failure tells which case of the
      // list it belongs to.
      std::string shown(c.name);
      for (const Value& a : c.args) shown += " " + to_display(a);
      EXPECT_EQ(row->call(client.layer(), client::EntryArgs(c.args)), c.answers) << shown;
      EXPECT_EQ(client.output_lines(), c.output) << shown;
      EXPECT_EQ(client.error_lines(), c.errors) << shown;
    }
  }
};

// Printed as ordinary output and not as an error. Some readers miss silently, so each case states
// whether this line is expected.
const std::vector<std::string> kNoData = {"no data"};

TEST_F(ParseProp, PathReadersFoundAndMissed) {
  const Value nil;
  // The readers differ in how they miss. An absent last member gives 0 from get_prop, get_sub_prop
  // and get_prop_merge, but nil from get_prop_by_key, get_prop_tips, get_prop_pet,
  // get_prop_subprop and getProp_merge. A false value becomes 0 in get_prop, while get_prop_tips
  // returns it as false. When an earlier step is missing, get_prop stays silent and get_sub_prop
  // prints "no data". get_prop_pet returns one value when its path is found but two zeros when a
  // step is missing.
  const ReadCase cases[] = {
      {"get_prop", {"pp", 1, "name"}, {"one"}},
      {"get_prop", {"pp", 1, "isactive"}, {0}},         // false counts as missing
      {"get_prop", {"pp", 2, "x"}, {0}},                // stepping into a number
      {"get_prop", {"pp", "1"}, {0}},                   // the text "1" is not 1
      {"get_prop", {"no_such_table"}, {0}},
      {"get_prop", {"ppSize"}, {env().get("ppSize")}},  // the table itself
      {"get_prop", {"ppText"}, {0}},                    // a global that is no table
      {"get_prop_by_key", {"ppText", 1}, {Value()}, kNoData},
      {"get_prop", {"pp", 1, "sub", 2, "k"}, {5}},
      {"get_prop_by_key", {"pp", "s"}, {"text"}},
      {"get_prop_by_key", {"pp", "absent"}, {nil}},
      {"get_prop_by_key", {"no_such_table", 1}, {nil}, kNoData},
      {"get_sub_prop", {"pp", 1, "sub", 2, "k"}, {5}},
      {"get_sub_prop", {"pp", 1, "sub", 2, "absent"}, {0}},
      {"get_sub_prop", {"pp", 1, "sub", 3, "k"}, {0}, kNoData},
      {"get_prop_tips", {"pp", 1, "sub", 2, "absent"}, {nil}},
      {"get_prop_tips", {"pp", 1, "sub", 2, "f"}, {false}},
      {"get_prop_tips", {"pp", 9, "sub", 2, "k"}, {0}, kNoData},
      {"get_prop_merge", {"pp", 1, "nolist", "k"}, {0}, kNoData},
      {"get_prop_merge", {"ppMerge", 1, 2, "sid"}, {600}},
      {"get_prop_merge", {"ppMerge", 1, 2, "absent"}, {0}},
      {"get_prop_pet", {"pp", 1, "sub", 2}, {Value(env().get("pp").as_table().get(1).as_table().get("sub").as_table().get(2))}},
      {"get_prop_pet", {"pp", 1, "sub", "absent"}, {nil}},
      {"get_prop_pet", {"pp", 1, "nosub", "k"}, {0, 0}, kNoData},
      {"get_prop_subprop", {"pp", 1, "sub", 2, "k", "absent"}, {5, nil}},
      {"get_prop_subprop", {"no_such_table", 1, "sub", 2, "k", "x"}, {0, 0}, kNoData},
      {"getProp_merge", {"ppMerge", 1, 2, "sid", "absent"}, {600, nil}},
      {"getProp_merge", {"ppMerge", 1, 3, "sid", "x"}, {0, 0}, kNoData},  // past the length
      {"checkExist", {"pp", 1}, {1}},
      {"checkExist", {"pp", 9}, {0}},
      {"checkExist", {"no_such_table", 1}, {0}},
  };
  expect_reads(cases);
}

TEST_F(ParseProp, SizesAttributesAndMonsterLists) {
  // ppSize has six members, and without the false one its size is 5. The second attribute sits at
  // position 3 and has only data, so 9 answers for both min and max. Map 0 in getProp_Ghostpos
  // searches all rows: monster 7 is in rows 1 and 3, and row 1 wins with (1, 2). In the tie at 17,
  // the squared distances 25 and 9 are both 8 away.
  const ReadCase cases[] = {
      {"get_prop_size", {"ppSize"}, {5}, {"get_prop_end:"}},  // the false member is not counted
      {"get_prop_size", {"pp", 1, "sub"}, {1}, {"get_prop_end:"}},
      {"get_prop_size", {"pp", 1, "name"}, {0}, kNoData},     // ends at no table
      {"get_prop_size", {"pp", 7}, {0}, kNoData},
      {"get_prop_size", {"no_such_table"}, {0}},
      // {type, min, max} against {type, data}: the n-th present element, gaps skipped.
      {"get_prop_ItemInfo", {"ppAttr", 1, "attr", 1, "min", "max", "type"}, {10, 20, 4}},
      {"get_prop_ItemInfo", {"ppAttr", 1, "attr", 2, "min", "max", "type"}, {9, 9, 5}},
      {"get_prop_ItemInfo", {"ppAttr", 1, "attr", 3, "min", "max", "type"}, {0, 0, 0}, kNoData},
      {"check_monsterinmap", {"ppGhost", 1, "boss", 7}, {1}},
      {"check_monsterinmap", {"ppGhost", 3, "boss", 8}, {0}},
      {"check_monsterinmap", {"ppGhost", 1, "nolist", 7}, {0}},
      {"getProp_GhostMapID", {"ppGhost", 7, "boss"}, {101}},
      {"getProp_GhostMapID", {"ppGhost", 9, "boss"}, {103}},
      {"getProp_GhostMapID", {"ppGhost", 8, "boss"}, {999}},  // a row at key 1e9 is still reached
      {"getProp_GhostMapID", {"ppGhost", 4, "boss"}, {0}, kNoData},
      {"getProp_Ghostpos", {"ppGhost", 0, 7, "boss"}, {1, 2}},   // first in row order
      {"getProp_Ghostpos", {"ppGhost", 3, 7, "boss"}, {3, 4}},   // within that map only
      {"getProp_Ghostpos", {"ppGhost", 3, 9, "boss"}, {5, 6}},   // its list's first element
      {"getProp_Ghostpos", {"ppGhost", 1, 9, "boss"}, {0, 0}, kNoData},
      // Squared distances 25 and 9 on map 5: 25 matches the first exactly, 16 is nearer to 9.
      {"getprop_getnearestPos", {"ppNear", 1, 5, 25}, {3, 4}},
      {"getprop_getnearestPos", {"ppNear", 1, 5, 16}, {3, 0}},
      {"getprop_getnearestPos", {"ppNear", 1, 5, 17}, {3, 4}},  // equally near: the first stays
      {"getprop_getnearestPos", {"ppNear", 1, 4, 0}, {0, 0}, kNoData},
  };
  expect_reads(cases);
}

TEST_F(ParseProp, PortalsMenusMergesAndRecycling) {
  // Row 1 has portals at positions 1 and 4, so the count is 2 and portal 2 is the one at position
  // 4, answered as id, source and target. The error line tells a missing row from a row without
  // portals, and a missing table logs no error. getProp_mergefindtgt takes each sid of the merge
  // row and searches that sid's item list: 42 is under 600, so 600 is the answer.
  const ReadCase cases[] = {
      {"getProp_MapConnCount", {"ppPortals", 1}, {2}},
      {"getProp_MapConnCount", {"ppPortals", 2}, {0}, kNoData, {"no portals count"}},
      {"getProp_MapConnCount", {"ppPortals", 3}, {0}, kNoData, {"no unit count"}},
      {"getProp_MapConnCount", {"no_such_table", 1}, {0}, kNoData},
      {"getProp_Map", {"ppPortals", 1, 2}, {3, 5, 6, 7, 8}},  // the second present portal
      {"getProp_Map", {"ppPortals", 1, 3}, {0, 0, 0, 0, 0}, kNoData, {"no portals data"}},
      {"getProp_Map", {"ppPortals", 2, 1}, {0, 0, 0, 0, 0}, kNoData, {"no portals data"}},
      {"getProp_Map", {"ppPortals", 3, 1}, {0, 0, 0, 0, 0}, kNoData, {"no unit data"}},
      {"getProp_Map", {"no_such_table", 1, 1}, {0, 0, 0, 0, 0}, kNoData},
      // A list whose first positions are empty is scanned 1 to 20; "129" is not 129.
      {"getProp_NPCfunc", {"ppMenu", 1, "nFunction", 7, "129"}, {"text func"}},
      {"getProp_NPCfunc", {"ppMenu", 1, "nFunction", 7, 129}, {"number func"}},
      {"getProp_NPCfunc", {"ppMenu", 1, "nFunction", 8, 129}, {0}},
      {"getProp_NPCfunc", {"ppMenu", 2, "nFunction", 1, 3}, {"first"}},
      {"getProp_NPCfunc", {"ppMenu", 3, "nFunction", 1, 3}, {0}},
      {"getProp_mergefindsrc", {"ppMerge", 1, 600}, {true}},
      {"getProp_mergefindsrc", {"ppMerge", 1, 700}, {false}},
      {"getProp_mergefindtgt", {"ppMerge", 1, "ppMergeItems", 42}, {600}},
      {"getProp_mergefindtgt", {"ppMerge", 1, "ppMergeItems", 41}, {500}},
      {"getProp_mergefindtgt", {"ppMerge", 1, "ppMergeItems", 0}, {0}},  // item 0 never matches
      {"getProp_mergefindtgt", {"ppMerge", 1, "no_such_table", 42}, {0}},
  };
  expect_reads(cases);

  // The required level 45 is what places this item in the band expected below.
  apply("gdItems[90045] = {id = 90045, name = 'band test', suite_id = 0, req_level = 45}");
  const ReadCase spider[] = {
      {"get_prop_spider", {90045}, {2}},  // the band of levels 41 to 46
      {"get_prop_spider", {"90045"}, {0}},  // a text finds no item: level 0, below every band
  };
  expect_reads(spider);
  // Emptied only after the reads above, which need the loaded bands. The same item then answers 0
  // and leaves an error line in place of a print.
  apply("gdSpiderParts = {}");
  const ReadCase empty[] = {{"get_prop_spider", {90045}, {0}, {}, {"allcnt = 0"}}};
  expect_reads(empty);
}

TEST_F(ParseProp, StartSetIdFeedsEveryKeyThenTheEnd) {
  client.clear_records();
  call("startSetId", {"ppSize"});
  std::vector<std::string> got;
  // setIdEnd comes without arguments, so args[0] may be read only after the empty check.
  for (const sim::SetterCall& c : client.setter_calls())
    got.push_back(c.name + (c.args.empty() ? "" : " " + to_display(c.args[0])));
  // The list positions come first, then the named keys. Key c is sent although its value is false,
  // whereas get_prop_size does not count it.
  EXPECT_EQ(got, (std::vector<std::string>{"setId 1", "setId 2", "setId 3", "setId a", "setId b", "setId c",
                                           "setIdEnd"}));
  client.clear_records();
  call("startSetId", {"no_such_table"});
  // A missing table still sends the end call, so the receiving side always gets its closing signal
  // here, just with no ids before it.
  ASSERT_EQ(client.setter_calls().size(), 1u);
  EXPECT_EQ(client.setter_calls()[0].name, "setIdEnd");
}

TEST_F(ParseProp, ALockedTableIsReadRaw) {
  // A locked id table named by a caller: no guard print, no index_forbidden.
  client.clear_log();
  // None of the cases lists output or errors, so expect_reads itself checks that reading an absent
  // member of the locked table stays silent. The present member shows that the table really is
  // being read.
  const ReadCase cases[] = {
      {"get_prop", {"FuncProp", "no_such_member"}, {0}},
      {"get_prop", {"FuncProp", "team_call"}, {1}},
      {"checkExist", {"FuncProp", "no_such_member"}, {0}},
  };
  expect_reads(cases);
}

}  // namespace
}  // namespace rpg
