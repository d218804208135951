// The layout accessors over the layout modules of a started stand-in client.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/layout/layout.h"
#include "client/startup/startup.h"
#include "sim/client.h"
#include "table/text.h"

namespace rpg {
namespace {

using Values = std::vector<Value>;
using client::ClientLayer;

// Every accessor, its entry as a list of values in the order it answers them, and its defaults.
struct Accessor {
  // The section name inside a layout table, such as "label" in layout_chat; accessor() looks rows
  // up by it.
  const char* name;
  // Takes the client layer, then the module and the key as Values, so that tests can also pass nil
  // or a number for either.
  std::function<Values(ClientLayer&, const Value&, const Value&)> read;
  // What read must answer for an absent entry, with the same length and order as its result.
  Values defaults;
};

// Turns an accessor that returns a struct into one that returns a list. RPG_READ(get_layout_point,
// x, y) unpacks the result into x and y and returns Values{x, y}. The names are only local, but
// their number must match the struct's members or the code doesn't compile, and they can't be l, m
// or k, which are the lambda's parameters.
#define RPG_READ(fn, ...)                                            \
  [](ClientLayer& l, const Value& m, const Value& k) {               \
    auto [__VA_ARGS__] = client::fn(l, m, k);                        \
    return Values{__VA_ARGS__};                                      \
  }

const std::vector<Accessor>& accessors() {
  // Built once, on the first call. Defaults are not simply zeros: text colours start at 255,
  // anchors at 0.5 and a label's alignment at 1, while a plain color entry starts at 0, 0, 0.
  static const std::vector<Accessor> all = {
      {"int", RPG_READ(get_layout_int, v), {0}},
      {"float", RPG_READ(get_layout_float, v), {0}},
      {"str", RPG_READ(get_layout_string, v), {""}},
      {"point", RPG_READ(get_layout_point, x, y), {0, 0}},
      {"size", RPG_READ(get_layout_size, w, h), {0, 0}},
      {"color", RPG_READ(get_layout_color, r, g, b), {0, 0, 0}},
      {"rect", RPG_READ(get_layout_rect, x, y, w, h), {0, 0, 0, 0}},
      {"sprite", RPG_READ(get_layout_sprite, path, fx, fy, ax, ay, x, y),
       {"", 0, 0, 0.5, 0.5, 0, 0}},
      {"menuItemImg", RPG_READ(get_layout_menu_item_img, norm, sel, dis, fx, fy, ax, ay, x, y),
       {"", "", "", 0, 0, 0.5, 0.5, 0, 0}},
      {"menuItemFont",
       RPG_READ(get_layout_menu_item_font, text, font, size, r, g, b, ax, ay, x, y),
       {"", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
      {"label", RPG_READ(get_layout_label, text, font, size, align, w, h, r, g, b, ax, ay, x, y),
       {"", "", 0, 1, 0, 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
      {"scaleSprite", RPG_READ(get_layout_scale_sprite, path, w, h, ax, ay, x, y),
       {"", 0, 0, 0.5, 0.5, 0, 0}},
      {"editBox",
       RPG_READ(get_layout_edit_box, path, lenmax, text, font, size, r, g, b, w, h, ax, ay, x, y),
       {"", 0, "", "", 0, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"menuItemLabelImg",
       RPG_READ(get_layout_menu_item_label_image, norm, sel, dis, text, font, size, r, g, b, w, h,
                ax, ay, x, y),
       {"", "", "", "", "", 0, 255, 255, 255, 0, 0, 0.5, 0.5, 0, 0}},
      {"checkBox",
       RPG_READ(get_layout_check_box, norm, sel, dis, flag, text, font, size, r, g, b, ax, ay, x,
                y),
       {"", "", "", "", "", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
      {"comboBox",
       RPG_READ(get_layout_combo_box, norm, sel, flag, font, size, r, g, b, ax, ay, x, y),
       {"", "", "", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
  };
  return all;
}

#undef RPG_READ

// The reference stays valid after the return because the list is static.
const Accessor& accessor(std::string_view section) {
  for (const auto& a : accessors())
    if (a.name == section) return a;
  // A misspelt section in a test row fails loudly here instead of passing as an entry full of
  // defaults.
  throw std::invalid_argument(std::string(section));
}

// gtest builds a new fixture for each test, so each one starts its own client and edits to its
// tables don't reach the next test.
class Layouts : public ::testing::Test {
 protected:
  void SetUp() override { c.start(); }
  Values read(std::string_view section, const Value& module, const Value& key) {
    return accessor(section).read(c.layer(), module, key);
  }
  sim::Client c{RPG_TEST_CONTENT};
};

TEST_F(Layouts, AbsentEntriesGiveEveryDefaultSilently) {
  // Module "test" reads the global layout_test. The fixture covers three shapes of absence: label
  // is an empty section, int is a number where a section table belongs, and the other sections are
  // missing.
  run_text("layout_test = { label = {}, int = 5 }", "fixture", c.env());
  // Drops what start-up logged, so that the check at the end sees only what the reads below add.
  c.clear_log();
  for (const auto& a : accessors()) {
    // In turn: an empty name, an unknown module, a shipped module without this key, the fixture,
    // nil and a number.
    for (const Value& module : {Value(""), Value("nowhere"), Value("chat"), Value("test"),
                                Value(), Value(3)}) {
      EXPECT_EQ(a.read(c.layer(), module, Value("noSuchKey")), a.defaults) << a.name;
    }
    // Here the module exists and the key is nil, which must also give the defaults.
    EXPECT_EQ(a.read(c.layer(), Value("test"), Value()), a.defaults) << a.name;
  }
  EXPECT_TRUE(c.log().empty());
  EXPECT_TRUE(c.notes().empty());
}

TEST_F(Layouts, OnlyAbsenceBecomesADefault) {
  // Each field falls back separately, and zero or "" counts as present: ok keeps r = 0 while g and
  // b become 255, and member keeps ax = 0 instead of 0.5. Fields that an accessor doesn't answer
  // are ignored, such as w and h in peidaibtn or dis and text in pick.
  run_text(R"(
    layout_test = {
      int = { count = "7", zero = 0 },
      str = { empty = "" },
      label = {
        member = { ax = 0, ay = 0.5 },
        portalName = { ax = 0, ay = 1, font = "Arial", size = 16 },
      },
      color = { red = { r = 200 } },
      menuItemImg = { peidaibtn = { norm = "a.png", sel = "b.png", dis = "c.png", w = 90, h = 40 } },
      menuItemFont = { ok = { text = "确定", r = 0 } },
      comboBox = { pick = { norm = "n", sel = "s", flag = "f", dis = "d", text = "t" } },
    }
  )", "fixture", c.env());
  struct Case {
    const char* section;
    const char* key;
    Values expected;
  } cases[] = {
      {"int", "count", {"7"}},  // a text comes back as text
      {"int", "zero", {0}},
      {"str", "empty", {""}},
      {"label", "member", {"", "", 0, 1, 0, 0, 255, 255, 255, 0, 0.5, 0, 0}},
      {"label", "portalName", {"", "Arial", 16, 1, 0, 0, 255, 255, 255, 0, 1, 0, 0}},
      {"color", "red", {200, 0, 0}},
      {"color", "none", {0, 0, 0}},
      {"menuItemImg", "peidaibtn", {"a.png", "b.png", "c.png", 0, 0, 0.5, 0.5, 0, 0}},
      {"menuItemFont", "ok", {"确定", "", 0, 0, 255, 255, 0.5, 0.5, 0, 0}},
      {"comboBox", "pick", {"n", "s", "f", "", 0, 255, 255, 255, 0.5, 0.5, 0, 0}},
  };
  for (const auto& cs : cases)
    EXPECT_EQ(read(cs.section, "test", cs.key), cs.expected) << cs.section << " " << cs.key;
  // The path is followed one key at a time from layout_test. A stored 0 comes back as 0, not as
  // nil.
  EXPECT_EQ(client::get_layout_data(c.layer(), "test", {"label", "member", "ax"}), Value(0));
  // The path goes one step beyond the text "7", which has no members, so the answer is nil.
  EXPECT_EQ(client::get_layout_data(c.layer(), "test", {"int", "count", "x"}), Value());
  // An empty path takes no step and gives the module's table itself.
  EXPECT_EQ(client::get_layout_data(c.layer(), "test", {}), c.env().get("layout_test"));
}

TEST_F(Layouts, AReloadReplacesEveryLayoutTable) {
  Value before = c.env().get("layout_notification");
  // Marks the old table through a second handle to it. If the reload kept that table, the has()
  // check below would find the mark.
  before.as_table().set("added", Value(1));
  // Replaces the whole str section with an empty table before the text is added to it.
  c.env().get("layout_chat").as_table().set("str", Value(TableRef::make()));
  c.env().get("layout_chat").as_table().get("str").as_table().set("hello", Value("run time"));
  // Shows that the run-time text is visible and gets the entry read once before the reload, so the
  // empty answer afterwards can only come from the reload.
  EXPECT_EQ(read("str", "chat", "hello"), (Values{"run time"}));
  client::reload_client_data(c.layer());
  EXPECT_NE(c.env().get("layout_notification"), before);
  EXPECT_FALSE(c.env().get("layout_notification").as_table().has("added"));
  EXPECT_EQ(read("str", "chat", "hello"), (Values{""}));  // the first call after sees the reload
  // After the reload the shipped values must be readable again, not just the run-time ones gone.
  EXPECT_EQ(read("int", "notification", "topNoteFontSize"), (Values{18}));
}

TEST_F(Layouts, TheNoteLayoutHoldsItsNineteenEntries) {
  // A key is unique only within its section: noteAreaLowerRight is both a point and a size, with
  // different values.
  struct Case {
    const char* section;
    const char* key;
    Values expected;
  } cases[] = {
      {"float", "topNoteMovePerTime", {0.01}},
      {"int", "topNoteOx", {50}},
      {"int", "topNoteMaxWith", {420}},
      {"int", "topNoteFontSize", {18}},
      {"label", "normalNote", {"", "Arial", 18, 1, 0, 0, 0, 228, 255, 0.5, 0.5, 0, 0}},
      {"label", "trivialNote", {"", "Arial", 18, 1, 0, 0, 0, 255, 0, 0.5, 0.5, 0, 0}},
      {"point", "noteAreaLowerRight", {380, 80}},
      {"size", "noteAreaLowerRight", {250, 100}},
      {"size", "noteAreaMidRight", {700, 240}},
      {"point", "noteAreaTop", {400, 400}},
      {"size", "noteBaseAreaTop", {545, 10}},
      {"point", "noteAreaTopAnimL", {160, 405}},
      {"point", "noteAreaTopAnimR", {650, 405}},
      {"point", "offset", {0, -25}},
      {"point", "start", {0, 0}},
      {"scaleSprite", "topNoteBoard", {"bg_tishi_001.png", 720, 42, 0.5, 0.5, 0, 0}},
      {"str", "intoPeaceArea", {"您已经进入了安全区"}},
      {"str", "outPeaceArea", {"您已经离开了安全区"}},
      {"str", "touchAnim", {"data-a/animation/effect/anim_click"}},
  };
  // Counts the entries of every section and compares the total with the number of rows, so an
  // entry added to the layout needs a row here. The count also covers what the values can't: the
  // point start is {0, 0}, the same as its default, so if it vanished only the total, 18 against
  // 19, would show it.
  size_t held = 0;
  const Table& layout = c.env().get("layout_notification").as_table();
  for (const Value& section : layout.sorted_keys())
    held += layout.get(section).as_table().sorted_keys().size();
  EXPECT_EQ(held, std::size(cases));
  for (const auto& cs : cases)
    EXPECT_EQ(read(cs.section, "notification", cs.key), cs.expected) << cs.section << " " << cs.key;
}

}  // namespace
}  // namespace rpg
