/*
 * Runs short chunks of the table notation through run_text, parse_value and check_saved_table, and
 * tables back through write_value, comparing what comes out with what was meant. run_text applies
 * statements to an Env, so its tests look at the globals afterwards; a refused chunk has to raise
 * TextError with file, line and column and leave the Env as it stood. parse_value and write_value
 * are joined by round_trip, and deep_equal judges the result by content, since reading back makes
 * new tables. The writer signals what it cannot express with TableError, the readers signal bad
 * text with TextError.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "table/text.h"

namespace rpg {
namespace {

TEST(TableText, ReadsTheNotation) {
  Env env;
  // The raw string hands the backslashes to the reader untouched, so the escapes below are decoded
  // by the notation and not by C++.
  run_text(R"(
    -- a comment
    --[==[ a long
            comment ]==]
    gdItems = init_table_safely(gdItems)
    gdItems[1] = { id = 1, name = "经验", ["odd key"] = 0x10, [-2] = -1.5e2, list = {1, 2, 3,}; }
    gdItems.count = 1
    gdItems[1].flags = { true, false, nil, 'q\'"\\\n\t\065\x42\u{4E2D}' }
    Alias = gdItems
    Long = [[
first
second]]
  )", "t.lua", env);
  TableRef items = env.table("gdItems");
  ASSERT_TRUE(items);
  EXPECT_EQ(env.table("Alias"), items);  // a bare name is the current value of that global
  const Table& row = items->get(1).as_table();
  EXPECT_EQ(row.get("name").as_string(), "经验");
  // 0x10 is hexadecimal, so the field holds 16; a bracketed text key may contain a space.
  EXPECT_EQ(row.get("odd key").as_number(), 16);
  EXPECT_EQ(row.get(-2).as_number(), -150);
  EXPECT_EQ(row.get("list").as_table().length(), 3);
  const Table& flags = row.get("flags").as_table();
  EXPECT_TRUE(flags.get(1).as_bool());
  EXPECT_FALSE(flags.get(2).as_bool());
  // The nil takes position 3 without storing a member, which is why the text after it is found at
  // 4 and not at 3.
  EXPECT_FALSE(flags.has(3));
  EXPECT_EQ(flags.get(4).as_string(), std::string("q'\"\\\n\tAB\xE4\xB8\xAD"));
  // The line break directly after the opening [[ is dropped, while the one between the two words
  // is kept.
  EXPECT_EQ(env.get("Long").as_string(), "first\nsecond");
}

TEST(TableText, ConstructorFieldsLandAsAssignedInOrder) {
  // Keyed fields are stored first, in order, then the positions: a later key wins over an
  // earlier equal one, a position over an equal bracketed key, and a nil position leaves a gap.
  struct Case {
    const char* fields;
    const char* members;  // key=value; in key order
    // The length counts from 1 up to the first gap, so {nil, 'q'} holds one member at 2 and still
    // has length 0.
    int64_t length;
  };
  // For "[1] = 'a', 'b'" the keyed field stores 'a' at 1, then the first position overwrites it
  // with 'b'. In the case with [-0] and [0] both are the key 0, so the later value 2 stays.
  const Case cases[] = {
      {"1, nil, 3", "1=1;3=3;", 1},
      {"[1] = 'a', 'b'", "1=b;", 1},
      {"[2] = 'x', 'p'", "1=p;2=x;", 2},
      {"'p', 'q', [3] = 'r'", "1=p;2=q;3=r;", 3},
      {"a = 1, a = nil", "", 0},
      {"a = nil, a = 2", "a=2;", 0},
      {"a = 1, 'p', a = 3, [true] = 1", "1=p;a=3;true=1;", 1},
      {"[-0] = 1, [0] = 2, 'p'", "0=2;1=p;", 1},
      {"nil, 'q'", "2=q;", 0},
  };
  for (const Case& c : cases) {
    Env env;
    run_text(std::string("T = {") + c.fields + "}", "t.lua", env);
    const Table& t = *env.table("T");
    std::string members;
    // for_each visits in sorted order, numbers before texts before booleans, so the joined text
    // can be compared exactly whatever order the fields were stored in.
    t.for_each([&](const Value& k, const Value& v) { members += to_display(k) + "=" + to_display(v) + ";"; });
    EXPECT_EQ(members, c.members) << c.fields;
    EXPECT_EQ(t.length(), c.length) << c.fields;
  }
}

// Texts read as values are kept apart from the interned keys; they must still be the same keys
// and the same values wherever they meet one.
TEST(TableText, ValueTextsEqualKeysOfTheSameBytes) {
  Env env;
  run_text("R = {icon = 'icon', ['name'] = 'long value text past the interned length, 45 bytes'}\n"
           "C = {icon = 'icon'}\nB = {icon = 1}",
           "t.lua", env);
  const Table& r = *env.table("R");
  // The TableRef returned here is a temporary; the reference stays usable because the global B
  // goes on holding the table. A statement that assigned B afresh would end that.
  Table& b = *env.table("B");
  EXPECT_EQ(r.get("icon"), Value("icon"));
  EXPECT_EQ(r.get("icon"), env.table("C")->get("icon"));
  b.set(r.get("icon"), Value(2));  // the value text as a key finds the field name
  b.set(r.get("name"), Value(3));
  // Two members: the set through the value text replaced icon = 1 instead of adding a second
  // "icon", and only the long text is new.
  EXPECT_EQ(b.size(), 2u);
  EXPECT_EQ(b.get("icon").as_number(), 2);
  EXPECT_EQ(b.get("long value text past the interned length, 45 bytes").as_number(), 3);
  // Here the long key comes from the reader's bracketed form, and it has to find the member stored
  // above under the value text, so that 3 becomes 4.
  run_text("B['long value text past the interned length, 45 bytes'] = 4", "t.lua", env);
  EXPECT_EQ(b.get(r.get("name")).as_number(), 4);
}

TEST(TableText, ReloadBehaviourIsStatedByTheFile) {
  Env env;
  const char* text = "Kept = init_table_safely(Kept)\nKept[1] = 'row'\nFresh = { 'row' }\n";
  run_text(text, "m.lua", env);
  // Holding the old Fresh keeps it alive over the second run, so the table made then cannot land
  // at the same address and pass for the old one.
  TableRef kept = env.table("Kept"), fresh = env.table("Fresh");
  kept->set(2, Value("added at run time"));
  run_text(text, "m.lua", env);
  EXPECT_EQ(env.table("Kept"), kept);
  // The second run writes only position 1 of the kept table, so the row added at 2 survives.
  EXPECT_EQ(kept->get(2).as_string(), "added at run time");
  EXPECT_NE(env.table("Fresh"), fresh);
}

TEST(TableText, MalformedChunksAreRefusedWithPositionAndNothingApplied) {
  struct Case {
    const char* text;
    int line, column;
    const char* message_part;
  } cases[] = {
      {"a = 1\nb = {1, 2\nc = 3", 3, 1, "expected ',' or '}'"},
      {"a = 1\n  b = = 2", 2, 7, "expected a value"},
      {"a = \"open", 1, 5, "unfinished string"},
      {"a = 12ab", 1, 5, "malformed number"},
      {"a = 'bad \\q escape'", 1, 10, "invalid escape"},
      {"a = f(1)", 1, 6, ""},
      {"x.y = 1", 1, 3, "attempt to index global 'x'"},
      {"t = {}\nt[nil] = 1", 2, 3, "table index is nil"},
      {"a = --[[ never closed", 1, 5, "unfinished long"},
      {"local a = 1", 1, 1, "expected a statement"},
      {"a = 1 @", 1, 7, "unexpected character '@'"},
  };
  for (const auto& c : cases) {
    Env env;
    env.set("keep", Value("old"));
    try {
      // The leading statement is valid, so there is something to take back when the rest is
      // refused. It also moves the case's text down one line, hence the line + 1 below, while
      // columns stay as listed.
      run_text(std::string("keep = 'new'\n") + c.text, "bad.lua", env);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      EXPECT_EQ(e.file(), "bad.lua");
      EXPECT_EQ(e.line(), c.line + 1) << c.text << " -> " << e.what();
      EXPECT_EQ(e.column(), c.column) << c.text << " -> " << e.what();
      EXPECT_NE(e.message().find(c.message_part), std::string::npos) << e.what();
    }
    EXPECT_EQ(env.get("keep").as_string(), "old") << c.text;  // nothing of it applied
    // Only "keep" may remain: globals that a case sets before its fault, such as a or t, must be
    // gone again.
    EXPECT_EQ(env.size(), 1u) << c.text;
  }
}

TEST(TableText, FailedStatementUndoesEarlierWritesIntoExistingTables) {
  Env env;
  run_text("T = { a = 1 }", "a.lua", env);
  TableRef t = env.table("T");
  // The first two statements write into the table t refers to, and the third binds T to a new one,
  // whose absent c makes the fourth fail. The undo therefore has to restore both the binding of T
  // and the members of the old table.
  EXPECT_THROW(run_text("T.a = 2\nT.b = 3\nT = {}\nT.c.d = 4", "b.lua", env), TextError);
  EXPECT_EQ(env.table("T"), t);
  EXPECT_EQ(t->get("a").as_number(), 1);
  EXPECT_FALSE(t->has("b"));
}

// What an Env holds, to compare before and after a refused chunk: every global's value (tables by
// identity) and its written text (tables by content).
struct Snapshot {
  std::vector<std::string> names;
  // Tables in here are held, not copied: a later change to their members would show in both
  // snapshots, so only the texts can reveal it. Holding them also keeps a replaced table's address
  // from being used again.
  std::vector<Value> values;
  std::vector<std::string> texts;
  explicit Snapshot(const Env& env) : names(env.names()) {
    for (const auto& n : names) {
      values.push_back(env.get(n));
      // write_value throws on a cycle or a NaN, so a snapshot can only be taken of an Env without
      // them.
      texts.push_back(write_value(values.back()));
    }
  }
  friend bool operator==(const Snapshot& a, const Snapshot& b) {
    return a.names == b.names && a.values == b.values && a.texts == b.texts;
  }
};

TEST(TableText, ChunkRefusedHalfWayLeavesTheEnvExactlyAsBefore) {
  // Each chunk applies statements (into new and existing tables, replacing and removing) before
  // a statement is refused or the notation breaks further on.
  const char* chunks[] = {
      "T.a = 2\nT.list[3] = 3\nK = {}\nT.b.c = 1",
      "T.a = 2\nU[1] = nil\nV = 1\nT.x = {1, 2, 3}\nW = {",
      "K[2] = 'y'\nT = 5\nT.z = 1",
      "T.list = {7, 8}\nT.list = {[nil] = 1}",
      "K.new = {1}; T.a = K.new; U = nil X = 'x' @",
      "T.a = {T, U, K}\nT.list.deep = {{{}}}\nT.list[1].x = 1",
  };
  for (const char* chunk : chunks) {
    Env env;
    // U is reachable both as a global and as T.list, so a write through either path that is not
    // undone changes the text of two globals.
    run_text("U = {1, 2}\nT = {a = 1, list = U}\nK = init_table_safely(K)\nK[1] = 'x'", "seed", env);
    Snapshot before(env);
    EXPECT_THROW(run_text(chunk, "bad.lua", env), TextError) << chunk;
    // The last chunk puts T inside its own member a; were that cycle left behind, taking the
    // second snapshot would throw instead of comparing.
    EXPECT_TRUE(Snapshot(env) == before) << chunk;
  }
}

struct CountingHook : StrictHook {
  // The hook's methods are const, so the counters must be mutable to be raised from them.
  mutable int reads = 0, writes = 0;
  void absent_read(const Value&) const override { ++reads; }
  void absent_write(const Value&) const override { ++writes; }
};

TEST(TableText, AFaultOfTheNotationWinsOverAnEarlierRefusedStatementAndRunsNoHook) {
  Env env;
  TableRef strict = env.guarded("S");
  auto hook = std::make_shared<CountingHook>();
  strict->set_strict(hook);
  struct Case {
    const char* text;
    int line;
    int hook_calls;
  } cases[] = {
      {"x.y = 1\nz = = 2", 2, 0},          // the syntax error, not the refused index
      {"S.absent = 1\nz = = 2", 2, 0},     // no hook for a chunk that cannot be read
      {"S.absent.deeper = 1\n@", 2, 0},
      {"S.absent.deeper = 1", 1, 1},       // readable: the read runs the hook, then the refusal
  };
  for (const auto& c : cases) {
    // The Env, the strict table and the hook are shared by the cases, so the counts start from
    // zero for each one.
    hook->reads = hook->writes = 0;
    try {
      run_text(c.text, "s.lua", env);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
    }
    // In the last case reading S.absent counts one read and gives nil; indexing that nil is
    // refused before any write, so the sum is 1.
    EXPECT_EQ(hook->reads + hook->writes, c.hook_calls) << c.text;
    EXPECT_TRUE(strict->empty());
  }
  run_text("S.absent = 1", "s.lua", env);  // readable: the write runs the hook and stores nothing
  EXPECT_EQ(hook->writes, 1);
  EXPECT_TRUE(strict->empty());
}

Value round_trip(const Value& v, const WriteOptions& opts) {
  return parse_value(write_value(v, opts), "written");
}

TEST(TableText, WriterRoundTripsHostileTexts) {
  std::string all_bytes;
  // The counter is an int because a char could not reach 256 to end the loop.
  for (int b = 0; b < 256; ++b) all_bytes.push_back(static_cast<char>(b));
  TableRef t = TableRef::make();
  t->set(1, Value(all_bytes));
  t->set(2, Value("quote \" apostrophe ' backslash \\ ]] ]==] -- not a comment"));
  t->set(3, Value("\r\n\n\r line breaks \0 nul"));
  // The literal is split so that C++ does not take the 9 as a further hexadecimal digit. The
  // writer faces the same trap: a digit following an escaped byte must not be read back as part of
  // the escape.
  t->set(4, Value("9 after an escape: \x01" "9"));
  // A reserved word cannot stand as a bare field name, so this key has to be written in the
  // bracketed form to read back.
  t->set("end", Value("reserved word as key"));
  t->set("with space", Value(1));
  t->set("名字", Value(2));
  t->set("", Value(3));
  t->set(Value(0.1), Value(1e300));
  t->set(Value(-7), Value(-0.5));
  t->set(Value(3000000000.0), Value(std::ldexp(1.0, 60)));
  t->set(Value(true), Value(false));
  TableRef nested = TableRef::make();
  nested->set(2, Value(2));  // a gap at 1
  nested->set("inner", TableRef::make());
  t->set("nested", nested);
  // Infinity has to survive the round trip, unlike NaN, which the writer refuses.
  t->set("inf", Value(HUGE_VAL));
  for (bool pretty : {true, false}) {
    WriteOptions opts;
    opts.pretty = pretty;
    Value back = round_trip(Value(t), opts);
    EXPECT_TRUE(deep_equal(back, Value(t))) << write_value(Value(t), opts);
  }
  EXPECT_EQ(parse_value(quote_text(all_bytes), "q").as_string(), all_bytes);
}

TEST(TableText, WriterRefusesWhatCannotReadBack) {
  TableRef t = TableRef::make();
  t->set("self", t);
  EXPECT_THROW(write_value(Value(t)), TableError);
  // Taking the self reference out first leaves NaN as the only reason for the second refusal, and
  // it breaks the cycle that would keep the table alive.
  t->set("self", Value());
  t->set("nan", Value(std::nan("")));
  EXPECT_THROW(write_value(Value(t)), TableError);
}

// Builds a chain of that many tables, each holding the next at position 1, and returns the
// outermost. The loop starts at 1 because the root already counts: nested(3) adds two tables, and
// the innermost stays empty.
TableRef nested(int levels) {
  TableRef root = TableRef::make(), t = root;
  for (int i = 1; i < levels; ++i) {
    TableRef next = TableRef::make();
    t->set(1, next);
    t = next;
  }
  return root;
}

TEST(TableText, WriterAndReaderShareOneDepthLimit) {
  // The outermost table is at depth 0, so limit + 1 tables put the innermost exactly at the limit.
  TableRef deepest = nested(kTextDepthLimit + 1);  // the innermost table at the limit
  Value back = round_trip(Value(deepest), {});
  EXPECT_TRUE(deep_equal(back, Value(deepest)));
  for (int levels : {kTextDepthLimit + 2, 100000}) {
    EXPECT_THROW(write_value(Value(nested(levels))), TableError) << levels;
  }
  // One pair of braces more than the deepest chain that reads back above.
  std::string too_deep = std::string(kTextDepthLimit + 2, '{') + std::string(kTextDepthLimit + 2, '}');
  EXPECT_THROW(parse_value(too_deep, "deep"), TextError);
}

// Only tables count toward the depth: the members of the innermost table at the limit read
// back, whatever they are; one table more is refused by writer and reader alike.
TEST(TableText, MembersOfATableAtTheDepthLimitReadBack) {
  TableRef root = nested(kTextDepthLimit + 1), at = root;
  while (at->get(1).is_table()) at = at->get(1).table_ref();
  // Position 1 of the innermost table is where the walk ended, so it is free for a plain value; a
  // number, a text and a boolean are tried under a position, a name and a fraction key.
  at->set(1, 7);
  at->set("name", "text");
  at->set(2.5, true);
  EXPECT_TRUE(deep_equal(round_trip(Value(root), {}), Value(root)));
  EXPECT_TRUE(deep_equal(round_trip(Value(root), {.pretty = false}), Value(root)));
  const int tables = kTextDepthLimit + 1;
  const std::string at_limit = std::string(tables, '{') + "1, [2] = -3, x = \"y\"" + std::string(tables, '}');
  EXPECT_NO_THROW(parse_value(at_limit, "deep"));
  const std::string past = std::string(tables + 1, '{') + "1" + std::string(tables + 1, '}');
  EXPECT_THROW(parse_value(past, "deep"), TextError);
  TableRef more = TableRef::make();
  // Even an empty table counts: as a member of the innermost one it lies one past the limit.
  at->set(3, more);
  EXPECT_THROW(write_value(Value(root)), TableError);
}

TEST(TableText, WriterRefusesSharingThatWouldExplode) {
  // Each level holds the one below twice: 2^40 copies as text.
  TableRef t = TableRef::make();
  for (int i = 0; i < 40; ++i) {
    TableRef up = TableRef::make();
    up->set(1, t);
    up->set(2, t);
    t = up;
  }
  EXPECT_THROW(write_value(Value(t)), TableError);
  // Sharing that stays small is written out at each place.
  TableRef shared = TableRef::make();
  shared->set("x", Value(1));
  TableRef pair = TableRef::make();
  pair->set("a", shared);
  pair->set("b", shared);
  // The shared table is written twice, so reading this text back would give two separate tables
  // with equal members.
  EXPECT_EQ(write_value(Value(pair), {.pretty = false}), "{a={x=1},b={x=1}}");
}

TEST(TableText, NamesOnlyWhereStatementsAllowThem) {
  // In a constructor a bare name is accepted only as a field's key, before "="; as a value it is
  // refused here, though run_text reads it as a global.
  EXPECT_THROW(parse_value("{ x }", "v"), TextError);
  EXPECT_EQ(parse_value("{ x = 1 }", "v").as_table().get("x").as_number(), 1);
  EXPECT_TRUE(is_plain_name("gdItems"));
  EXPECT_FALSE(is_plain_name("end"));
  EXPECT_FALSE(is_plain_name("1a"));
  EXPECT_FALSE(is_plain_name("a-b"));
}

TEST(TableText, SavedTableFormTakesOnlyItsHeadAndOneTableOfLiterals) {
  const std::string head = "d = init_table_safely(d)\n";
  // The elements must have one type for the braced list to be deduced, so the last literal is
  // wrapped in std::string.
  for (const std::string& ok :
       {head, head + "d = {}\n", head + "d = { a = 1, [2] = { 'x', true }, [\"b c\"] = -3 };",
        std::string("-- saved\nd = init_table_safely(d);\n")}) {
    EXPECT_NO_THROW(check_saved_table(ok, "s.lua", "d")) << ok;
  }
  struct Case {
    std::string text;
    int line, column;
    const char* message_part;
  } refused[] = {
      {"", 1, 1, "head line"},
      {"d = {}\n", 1, 5, "head line"},
      {"d = init_table_safely(e)\n", 1, 23, "head line"},
      {"e = init_table_safely(e)\n", 1, 1, "may only assign 'd'"},
      {head + "e = {}\n", 2, 1, "may only assign 'd'"},
      {head + "d = e\n", 2, 5, "expected a table"},
      {head + "d = { x = e }\n", 2, 11, "names are not allowed"},
      {head + "d = { e }\n", 2, 7, "names are not allowed"},
      {head + "d = { x = init_table_safely(d) }\n", 2, 11, "names are not allowed"},
      {head + "d.x = 1\n", 2, 2, "index path"},
      {head + "d[1] = 1\n", 2, 2, "index path"},
      {head + "d = 5\n", 2, 5, "expected a table"},
      {head + "d = {}\nd = {}\n", 3, 1, "no statement"},
      {head + "d = {\n", 3, 1, "expected a value"},
      {head + "os.exit()\n", 2, 1, "may only assign 'd'"},
  };
  for (const auto& c : refused) {
    try {
      check_saved_table(c.text, "s.lua", "d");
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const TextError& e) {
      EXPECT_EQ(e.file(), "s.lua");
      EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
      EXPECT_EQ(e.column(), c.column) << c.text << " -> " << e.what();
      EXPECT_NE(e.message().find(c.message_part), std::string::npos) << e.what();
    }
  }
  for (const char* name : {"end", "init_table_safely", "", "a.b"})
    EXPECT_THROW(check_saved_table("x = 1", "s.lua", name), TextError) << name;
}

}  // namespace
}  // namespace rpg
