/*
 * Checks the NPC page accessors, the caption lookup by type and function, the placeholder filler
 * and the sub-page id rule against the gdNPC table. The cf:: accessors work through the client
 * layer and log a missing page, while the design:: functions take the environment or plain values
 * and answer with an optional, a bool, a string or a data error. Googletest builds a new fixture,
 * and with it a new ClientData, for each test, so a test may add pages or edit them in place. A
 * test that ends with an empty error_lines check needs its earlier lookups to have stayed quiet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/record.h"
#include "client/access/npc_pages.h"
#include "design/npc/npc_pages.h"
#include "support/data_error.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

namespace cf = client::common_fun;

class NpcPages : public ::testing::Test {
 protected:
  // Constructed with the fixture, so the design pages are already loaded when a test body adds or
  // edits pages.
  test::ClientData data{{"data/npc_data"}};
  Env& env() { return data.env(); }
  client::ClientLayer& layer() { return data.layer(); }
  // Looks the table up by name at each call, so after a reload it yields the new table. The result
  // is dereferenced unchecked: gdNPC has to exist.
  Table& pages() { return *env().table("gdNPC"); }

  // A nil caption leaves the key out altogether, which is how an entry without a caption is made.
  // nfunc is a Value because entries hold it both as a number and as text, and the lookups tell
  // 129 from "129".
  static TableRef menu_entry(const Value& caption, int64_t ntype, const Value& nfunc, int64_t numid) {
    TableRef e = TableRef::make();
    if (!caption.is_nil()) e->set("caption", caption);
    e->set("ntype", ntype);
    e->set("nfunc", nfunc);
    e->set("numid", numid);
    e->set("show", 1);
    return e;
  }
  // A page whose menu holds only the given entries at the given positions.
  void add_page(int64_t id, std::string_view name, std::vector<std::pair<int64_t, TableRef>> menu) {
    TableRef page = TableRef::make();
    page->set("id", id);
    page->set("name", name);
    TableRef f = TableRef::make();
    // Entries go to their stated positions and are not appended, so a menu given as 4 and 21 keeps
    // its empty positions in between.
    for (auto& [pos, e] : menu) f->set(pos, Value(e));
    page->set("nFunction", Value(f));
    pages().set(id, Value(page));
  }
};

TEST_F(NpcPages, GivenPagesReadAsStated) {
  struct Want {
    int64_t id;
    const char* name;
    const char* anim;
    int64_t lvl;
    int64_t lines;
    int64_t entries;
  };
  // The last two numbers are the count of text lines and of menu entries; pages 39 and 42 have no
  // entries and must still hold a table under nFunction.
  const Want want[] = {{39, "隔离管理员", "npc_057", 50, 3, 0}, {40, "合成测试", "npc_064", 70, 1, 2},
                       {41, "强化测试", "npc_057", 70, 1, 4},   {42, "物品测试", "npc_057", 70, 1, 0},
                       {43, "套装测试", "npc_057", 70, 1, 8}};
  for (const Want& w : want) {
    SCOPED_TRACE(w.id);
    TableRef page = cf::cb_get_npc_data(layer(), Value(w.id)).table_ref();
    // Has to be an ASSERT, since the lines after it dereference the page.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get("id"), Value(w.id));
    EXPECT_EQ(cf::cb_get_npc_name(layer(), Value(w.id)), Value(w.name));
    EXPECT_EQ(page->get("anim"), Value(w.anim));
    EXPECT_EQ(page->get("lvl"), Value(w.lvl));
    EXPECT_EQ(cf::g_get_npc_hide_in_world_map_flag(layer(), Value(w.id)), Value(0));
    const Table& text = page->get("text").as_table();
    EXPECT_EQ(text.length(), w.lines);
    for (int64_t i = 1; i <= text.length(); ++i)
      EXPECT_EQ(text.get(i).as_table().get("color"), Value("w"));
    EXPECT_TRUE(page->get("nFunction").is_table());  // an empty list where there is no menu
    EXPECT_EQ(cf::g_get_npc_function_count(layer(), Value(w.id)), Value(w.entries));
    // Covers positions 1 to the expected count, so the menus have no gaps. On these test pages the
    // entry at position n also carries n as its nfunc and numid.
    for (int64_t n = 1; n <= w.entries; ++n) {
      const Table& e = page->get("nFunction").as_table().get(n).as_table();
      EXPECT_EQ(e.get("ntype"), Value(design::kMenuServerHandler));
      EXPECT_EQ(e.get("nfunc"), Value(n));
      EXPECT_EQ(e.get("numid"), Value(n));
      EXPECT_EQ(e.get("show"), Value(1));
    }
  }
  EXPECT_EQ(cf::g_get_npc_function_caption(layer(), Value(40), Value(1)), Value("1级灵珠X10"));
  // Page 40 has two entries, so position 3 is past the end. That reads as an empty caption and is
  // not an error, as the empty log on the next line confirms.
  EXPECT_EQ(cf::g_get_npc_function_caption(layer(), Value(40), Value(3)), Value(""));
  EXPECT_TRUE(data.client().error_lines().empty());
}

TEST_F(NpcPages, MissingPageIsLoggedAndReadsEmpty) {
  const Value id(9999);
  EXPECT_TRUE(cf::cb_get_npc_data(layer(), id).is_nil());
  EXPECT_EQ(cf::cb_get_npc_name(layer(), id), Value(""));
  EXPECT_EQ(cf::g_get_npc_function_count(layer(), id), Value(0));
  EXPECT_EQ(cf::g_get_npc_function_caption(layer(), id, Value(1)), Value(""));
  EXPECT_EQ(cf::g_get_npc_hide_in_world_map_flag(layer(), id), Value(0));
  EXPECT_EQ(cf::g_get_portal_npc_flag(layer(), id), Value(0));
  // One line for each of the six calls above: every one of these accessors goes through the logged
  // lookup, and a repeated miss is logged again.
  EXPECT_EQ(data.client().error_lines(),
            std::vector<std::string>(6, "cb_get_npc_data, unknown nid:9999"));
}

TEST_F(NpcPages, PortalIsTheExactName) {
  add_page(90001, design::kPortalNpcName, {});
  // The trailing space counts: the name is compared as stored, without trimming, and the flag
  // stays 0.
  add_page(90002, "传送石 ", {});
  EXPECT_EQ(cf::g_get_portal_npc_flag(layer(), Value(90001)), Value(1));
  EXPECT_EQ(cf::g_get_portal_npc_flag(layer(), Value(90002)), Value(0));
  EXPECT_EQ(cf::g_get_portal_npc_flag(layer(), Value(39)), Value(0));
}

TEST_F(NpcPages, CaptionByTypeAndFunction) {
  using design::npc_caption_by_type;
  // A sub-page link names its page as text; the number does not match it.
  EXPECT_EQ(npc_caption_by_type(env(), 126, design::kMenuOpenPage, Value("1261")), "初级试炼");
  EXPECT_EQ(npc_caption_by_type(env(), 126, design::kMenuOpenPage, Value(1261)), std::nullopt);
  EXPECT_EQ(npc_caption_by_type(env(), 43, design::kMenuServerHandler, Value(8)), "王者套装");
  // Type and function must both match. Page 43 does have function 8, but as a server handler and
  // not as a page link.
  EXPECT_EQ(npc_caption_by_type(env(), 43, design::kMenuOpenPage, Value(8)), std::nullopt);
  EXPECT_EQ(npc_caption_by_type(env(), 39, 4, Value(1)), std::nullopt);   // no menu entries
  EXPECT_EQ(npc_caption_by_type(env(), 9999, 4, Value(1)), std::nullopt);  // no page, not logged

  // Position 1 empty: positions 1 to 20 are walked, so an entry at 4 is found and one at 21 not.
  add_page(90003, "旧版", {{4, menu_entry(Value(), 7, Value("129"), 4)},
                           {21, menu_entry(Value("远"), 4, Value(21), 21)}});
  // An empty string means the entry was found without a caption, while nullopt means no entry
  // matched; callers can tell the two apart.
  EXPECT_EQ(npc_caption_by_type(env(), 90003, 7, Value("129")), "");  // found, without a caption
  EXPECT_EQ(npc_caption_by_type(env(), 90003, 4, Value(21)), std::nullopt);
  // The count is the list's length from position 1. With that position empty it is 0, although the
  // lookup above found an entry at 4.
  EXPECT_EQ(cf::g_get_npc_function_count(layer(), Value(90003)), Value(0));
  // With position 1 present the walk stops at the list's length.
  add_page(90004, "连续", {{1, menu_entry(Value("一"), 4, Value(1), 1)},
                           {3, menu_entry(Value("三"), 4, Value(3), 3)}});
  EXPECT_EQ(npc_caption_by_type(env(), 90004, 4, Value(1)), "一");
  // Position 2 is empty, so the length is 1 and the entry at 3 is not reached, unlike the entry at
  // 4 on page 90003.
  EXPECT_EQ(npc_caption_by_type(env(), 90004, 4, Value(3)), std::nullopt);
  EXPECT_TRUE(data.client().error_lines().empty());
}

TEST_F(NpcPages, PlaceholdersAreFilledInOnePass) {
  using design::fill_page_placeholders;
  const std::vector<Value> none;
  // With no values given, a caption's own X10 stays as plain text.
  EXPECT_EQ(fill_page_placeholders("1级灵珠X10", none), "1级灵珠X10");
  const std::vector<Value> two = {Value("1/3"), Value(2000)};
  // X1 takes the first value and X2 the second, numbers are written as text, and a marker may
  // occur more than once.
  EXPECT_EQ(fill_page_placeholders("副本(X1) X2金币 X1", two), "副本(1/3) 2000金币 1/3");
  EXPECT_EQ(fill_page_placeholders("X3", two), "X3");  // a number past the values stays
  const std::vector<Value> odd = {Value("X2"), Value(0.5)};
  EXPECT_EQ(fill_page_placeholders("X1", odd), "X2");  // inserted text is not scanned again
  const std::vector<Value> one = {Value(7)};
  EXPECT_EQ(fill_page_placeholders("X10", one), "X10");  // the whole digit run names the value
  // X01 stays because of its leading zero. In XX1 the first X has no digits and is kept, and X1
  // becomes 7, giving X7. X0 names no value, as counting starts at 1, and the very long digit run
  // stays as it is.
  EXPECT_EQ(fill_page_placeholders("X01 XX1 X1X1 X0 X99999999999999999999", one), "X01 X7 77 X0 X99999999999999999999");
}

TEST_F(NpcPages, SubPageIdsAreTheParentIdFollowedByOneOrTwoDigits) {
  struct Case {
    int64_t parent, child;
    bool sub;
  };
  // One appended digit must not be 0 and two must not be 00: 126 gives 1261 but neither 1260 nor
  // 12600, while 58 gives 5801, whose digits are 01. Three more digits, as in 126111, are too
  // many. A page is not its own sub-page, parent 0 has none, and a negative child is refused.
  const Case cases[] = {
      {126, 1261, true},   {126, 1265, true},    {1261, 12611, true}, {129, 1294, true},
      {58, 5801, true},    {58, 5802, true},     {58, 5899, true},    {126, 1260, false},
      {126, 12600, false}, {126, 1271, false},   {126, 126, false},   {126, 126111, false},
      {126, 12, false},    {1261, 1262, false},  {0, 5, false},       {5, -51, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(design::is_sub_page_id(c.parent, c.child), c.sub) << c.parent << " " << c.child;
}

TEST_F(NpcPages, AccessorsAnswerFieldsAsStoredAndTheCaptionScanRefusesWrongTypes) {
  TableRef page = cf::cb_get_npc_data(layer(), Value(39)).table_ref();
  // The handle refers to the stored page and not to a copy, so the accessor sees this change on
  // its next read.
  page->set("name", 5);
  EXPECT_EQ(cf::cb_get_npc_name(layer(), Value(39)), Value(5));
  page->set("nFunction", "none");
  // A menu that is not a table counts as an empty one for the accessors, without a data error.
  EXPECT_EQ(cf::g_get_npc_function_count(layer(), Value(39)), Value(0));
  EXPECT_EQ(cf::g_get_npc_function_caption(layer(), Value(39), Value(1)), Value(""));
  pages().set(90005, 1);
  EXPECT_TRUE(cf::cb_get_npc_data(layer(), Value(90005)).is_nil());  // a row that is no record is missing
  add_page(90006, "坏", {{1, menu_entry(Value(3), 4, Value(1), 1)}});
  // The caption scan is strict where the accessors are lenient: the number 3 as a caption raises a
  // data error that names the page's path and the key.
  test::expect_data_error([&] { design::npc_caption_by_type(env(), 90006, 4, Value(1)); },
                          {"gdNPC[90006].nFunction", "'caption'"});
}

TEST_F(NpcPages, ReloadReplacesThePageTable) {
  // Holding a TableRef keeps the old table alive past the reload, which the last check relies on.
  TableRef before = env().table("gdNPC");
  add_page(90007, "临时", {});
  // Changes a field of a loaded page besides adding a page, so the test shows that the reload
  // drops both kinds of change.
  before->get(39).as_table().set("lvl", 1);
  data.reload("data/npc_data");
  TableRef after = env().table("gdNPC");
  EXPECT_NE(after, before);
  EXPECT_FALSE(after->has(Value(90007)));
  EXPECT_EQ(after->get(39).as_table().get("lvl"), Value(50));
  EXPECT_TRUE(before->has(Value(90007)));  // holders of the old table keep it
}

}  // namespace
}  // namespace rpg
