// The change log: an undo puts back, in place, every table and global changed since the log
// opened, as it was then; nested logs hand what they saved to the log around them.
#include "table/change_log.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "table/text.h"

namespace rpg {
namespace {

// Every global of the Env in the table notation, by name.
std::map<std::string, std::string> dump(const Env& env) {
  std::map<std::string, std::string> out;
  for (const std::string& name : env.names()) out[name] = write_value(env.get(name));
  return out;
}

struct NoHook : StrictHook {
  void absent_read(const Value&) const override {}
  void absent_write(const Value&) const override {}
};

constexpr const char* kSeed =
    "rows = {{name = 'a', lvl = 1}, {name = 'b'}}\nlist = {1, 2, 3}\ngone = 5\nstrict = {k = 1}\n";

TEST(ChangeLog, UndoPutsBackTablesInPlaceAndGlobals) {
  Env env;
  run_text(kSeed, "seed.lua", env);
  auto hook = std::make_shared<NoHook>();
  env.table("strict")->set_strict(hook);
  const auto before = dump(env);
  const TableRef rows = env.table("rows"), row = rows->get(1).table_ref(), list = env.table("list");
  TableRef fresh;
  {
    ChangeLog log(env);
    row->set("name", Value("changed"));
    row->set("name", Value("twice"));  // the image saved by the first change is the one kept
    row->set("lvl", Value());
    rows->set(3, Value(env.make_table()));
    list->set(2, Value(20));  // the fast path of an existing position
    list->set_strict(hook);
    list->append(Value(4));
    env.table("strict")->set_strict(nullptr);
    env.table("strict")->set("k", Value(2));
    env.set("gone", Value());
    env.set("added", Value(1));
    env.set("rows", Value(7));
    fresh = env.make_table();
    fresh->set("x", Value(1));
    env.set("fresh", fresh);
    log.undo();
  }
  EXPECT_EQ(dump(env), before);
  EXPECT_EQ(env.table("rows"), rows);  // the same tables, their members as they were
  EXPECT_EQ(rows->get(1).table_ref(), row);
  EXPECT_FALSE(list->is_strict());
  EXPECT_TRUE(env.table("strict")->is_strict());
  EXPECT_EQ(fresh->get("x"), Value(1));  // made during the log: left to its holder
  // The undo is no change of a later log: a log opened now saves the restored state.
  {
    ChangeLog log(env);
    row->set("name", Value("again"));
    log.undo();
  }
  EXPECT_EQ(row->get("name"), Value("a"));
}

TEST(ChangeLog, NestedLogsKeepTheOlderImage) {
  struct Case {
    bool inner_undone, outer_undone;
    const char* name_after;  // rows[1].name
    bool inner_global;       // `inner` is set
  } cases[] = {
      {false, true, "a", false},       // the outer undo also takes back what the inner kept
      {true, false, "outer", false},   // the inner undo takes back only its own changes
      {false, false, "inner", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.inner_undone << c.outer_undone);
    Env env;
    run_text(kSeed, "seed.lua", env);
    const auto before = dump(env);
    const TableRef row = env.table("rows")->get(1).table_ref(), list = env.table("list");
    {
      ChangeLog outer(env);
      row->set("name", Value("outer"));
      {
        ChangeLog inner(env);
        row->set("name", Value("inner"));  // saved by both: the outer keeps its own image
        list->set(1, Value(10));           // saved by the inner alone
        env.set("inner", Value(true));
        env.set("gone", Value());
        if (c.inner_undone) inner.undo();
      }
      if (c.outer_undone) outer.undo();
    }
    EXPECT_EQ(row->get("name"), Value(c.name_after));
    EXPECT_EQ(env.has("inner"), c.inner_global);
    if (c.outer_undone) {
      EXPECT_EQ(dump(env), before);
    }
    if (c.inner_undone) {
      EXPECT_EQ(list->get(1), Value(1));
      EXPECT_EQ(env.get("gone"), Value(5));
    }
  }
}

TEST(ChangeLog, RefusedChunkInsideALogTakesBackOnlyItself) {
  Env env;
  run_text(kSeed, "seed.lua", env);
  const auto before = dump(env);
  const TableRef row = env.table("rows")->get(1).table_ref();
  ChangeLog log(env);
  row->set("name", Value("kept"));
  EXPECT_THROW(run_text("rows[1].name = 'text'\nlist[1] = 9\nadded = 1\nnot_there.x = 1", "t.lua", env),
               TextError);
  EXPECT_EQ(row->get("name"), Value("kept"));
  EXPECT_EQ(env.table("list")->get(1), Value(1));
  EXPECT_FALSE(env.has("added"));
  log.undo();
  EXPECT_EQ(dump(env), before);
}

}  // namespace
}  // namespace rpg
