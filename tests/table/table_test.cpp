#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "table/text.h"

#include "table/block_pool.h"
#include "table/env.h"
#include "table/table.h"

namespace rpg {
namespace {

TEST(Table, NumberAndTextKeysAreApart) {
  TableRef t = TableRef::make();
  t->set(129, Value("number"));
  t->set("129", Value("text"));
  EXPECT_EQ(t->get(129).as_string(), "number");
  EXPECT_EQ(t->get(Value(129.0)).as_string(), "number");
  EXPECT_EQ(t->get("129").as_string(), "text");
  EXPECT_EQ(t->size(), 2u);
}

TEST(Table, NilRemovesFalseIsStored) {
  TableRef t = TableRef::make();
  t->set("a", Value(false));
  ASSERT_TRUE(t->has("a"));
  EXPECT_FALSE(t->get("a").truthy());
  t->set("a", Value());
  EXPECT_FALSE(t->has("a"));
  EXPECT_EQ(t->size(), 0u);
  EXPECT_TRUE(Value(0).truthy());
  EXPECT_TRUE(Value("").truthy());
}

TEST(Table, LengthStopsAtFirstGapAndMaxIndexDoesNot) {
  TableRef t = TableRef::make();
  for (int i = 1; i <= 5; ++i) t->set(i, Value(i * 10));
  t->set(9, Value(90));
  EXPECT_EQ(t->length(), 5);
  EXPECT_EQ(t->max_index(), 9);
  t->set(3, Value());
  EXPECT_EQ(t->length(), 2);
  EXPECT_EQ(t->max_index(), 9);
  EXPECT_EQ(t->size(), 5u);
  // Filling the gap joins the positions after it again.
  t->set(3, Value(30));
  t->set(6, Value(60));
  t->set(7, Value(70));
  t->set(8, Value(80));
  EXPECT_EQ(t->length(), 9);
  // Keys filled from the top down end up reachable the same way.
  TableRef u = TableRef::make();
  for (int i = 10; i >= 1; --i) u->set(i, Value(i));
  EXPECT_EQ(u->length(), 10);
  EXPECT_EQ(u->get(7).as_number(), 7);
}

TEST(Table, SortedIterationToleratesRemoval) {
  TableRef t = TableRef::make();
  t->set("b", Value(1));
  t->set(2, Value(1));
  t->set("a", Value(1));
  t->set(-1, Value(1));
  t->set(1.5, Value(1));
  t->set(1, Value(1));
  std::vector<std::string> seen;
  t->for_each([&](const Value& k, const Value&) {
    seen.push_back(to_display(k));
    t->set(Value("b"), Value());  // removing a later member skips it
    t->set(k, Value());            // removing the current member is allowed
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"-1", "1", "1.5", "2", "a"}));
  EXPECT_TRUE(t->empty());
}

TEST(Table, SortedIterationReadsTheCurrentValueOfEveryLaterMember) {
  // The visitor changes later members, removes one and puts it back, and grows the table (its
  // slots move): each later member is visited with the value it holds by then, and keys added
  // during the walk are not visited.
  TableRef t = TableRef::make();
  for (const char* k : {"a", "b", "c", "d", "e"}) t->set(k, Value(1));
  std::string seen;
  t->for_each([&](const Value& k, const Value& v) {
    seen += to_display(k) + "=" + to_display(v) + " ";
    if (k.as_string() != "a") return;
    t->set("c", Value(10));
    t->set("d", Value());
    t->set("d", Value(20));
    for (int i = 0; i < 100; ++i) t->set(Value("z" + std::to_string(i)), Value(i));
    t->set("b", Value(5));
    t->set("e", Value(30));
  });
  EXPECT_EQ(seen, "a=1 b=5 c=10 d=20 e=30 ");
}

TEST(Table, ReferencesShareOneTable) {
  Env env;
  TableRef t = env.guarded("gdItems");
  t->set(1, Value("row"));
  EXPECT_EQ(env.guarded("gdItems"), t);  // init_table_safely keeps the table
  TableRef held = env.table("gdItems");
  env.set("gdItems", TableRef::make());  // assigning afresh replaces it for the Env only
  EXPECT_NE(env.table("gdItems"), held);
  EXPECT_EQ(held->get(1).as_string(), "row");
}

TEST(Table, BadKeysAreRefused) {
  TableRef t = TableRef::make();
  EXPECT_THROW(t->set(Value(), Value(1)), TableError);
  EXPECT_THROW(t->set(Value(std::nan("")), Value(1)), TableError);
  t->set(Value(-0.0), Value("zero"));
  EXPECT_EQ(t->get(Value(0)).as_string(), "zero");
  t->set(Value(1e300), Value("big"));
  EXPECT_EQ(t->get(Value(1e300)).as_string(), "big");
}

// Every NaN is a number, whatever its sign and payload bits (some of which look like other
// kinds of value to the storage): never equal to itself, never a key, kept as a value.
TEST(Table, EveryNaNIsANumberAndNeverAKey) {
  const uint64_t patterns[] = {0x7FF8000000000000ULL, 0xFFF8000000000000ULL, 0x7FF0000000000001ULL,
                               0xFFF9000000000000ULL, 0xFFF9000000000001ULL, 0xFFFA000000000001ULL,
                               0xFFFB000000001230ULL, 0xFFFC000000001230ULL, 0xFFFFFFFFFFFFFFFFULL};
  TableRef t = TableRef::make();
  for (uint64_t bits : patterns) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    const Value v(d);
    EXPECT_EQ(v.type(), Type::Number) << std::hex << bits;
    EXPECT_TRUE(v.is_number() && std::isnan(v.as_number())) << std::hex << bits;
    EXPECT_FALSE(v == v) << std::hex << bits;
    EXPECT_TRUE(v.truthy()) << std::hex << bits;
    EXPECT_THROW(t->set(v, Value(1)), TableError) << std::hex << bits;
    t->set("x", v);
    const Value back = t->get("x");
    EXPECT_TRUE(back.is_number() && std::isnan(back.as_number())) << std::hex << bits;
    EXPECT_EQ(to_display(back), "nan") << std::hex << bits;
  }
  EXPECT_EQ(t->size(), 1u);
}

TEST(Table, NumberKeysSpreadOverTheSlots) {
  // Fractions and numbers past 2^53 have zero low bits; their hashes must still differ there.
  struct Case {
    const char* what;
    double (*key)(int);
  } cases[] = {
      {"i + 0.5", [](int i) { return i + 0.5; }},
      {"i / 4", [](int i) { return i / 4.0; }},
      {"1e16 + 2i", [](int i) { return 1e16 + 2.0 * i; }},
      {"-i * 2^60", [](int i) { return -std::ldexp(static_cast<double>(i + 1), 60); }},
  };
  for (const auto& c : cases) {
    std::set<size_t> low;
    for (int i = 0; i < 1024; ++i) low.insert(Value(c.key(i)).hash() & 1023);
    EXPECT_GT(low.size(), 512u) << c.what;
  }
}

TEST(Table, TextsStayEqualAcrossEnvsAndAfterOneIsGone) {
  const std::string long_text(detail::kInternLimit + 10, 'x');
  std::string text = "a = {name = 'sword', [\"";
  text.append(long_text).append("\"] = 'long key', note = '").append(long_text).append("'}");
  auto b = std::make_unique<Env>();
  {
    Env a;
    run_text(text, "a.lua", a);
    run_text(text, "b.lua", *b);
    EXPECT_EQ(a.table("a")->get("name"), b->table("a")->get("name"));
    EXPECT_EQ(a.table("a")->get("note"), b->table("a")->get("note"));
  }
  const Table& tb = *b->table("a");
  for (const Value& key : {Value("name"), Value(long_text)}) EXPECT_TRUE(tb.has(key)) << key.string_or("?");
  EXPECT_EQ(tb.get("name"), Value("sword"));
  EXPECT_EQ(tb.get(std::string_view(long_text)).as_string(), "long key");
  EXPECT_EQ(tb.get("note"), Value(long_text));
  b.reset();
  EXPECT_EQ(Value("sword").as_string(), "sword");  // made afresh once every holder is gone
}

// Texts longer than the pool's blocks are mapped apart (a Value holds 48 bits of their address);
// they key, compare and free as the others do.
TEST(Table, TextsPastThePoolsBlocksAreHeldLikeOthers) {
  for (size_t n : {detail::kPoolLimit - 32, detail::kPoolLimit + 1, 3 * detail::kPoolLimit}) {
    const std::string bytes(n, 'q');
    TableRef t = TableRef::make();
    t->set(Value(bytes), Value::plain_text(bytes));
    const Value* v = t->find(Value::plain_text(bytes));
    ASSERT_NE(v, nullptr) << n;
    ASSERT_TRUE(v->is_string());
    EXPECT_EQ(v->as_string(), bytes);
    EXPECT_EQ(*v, Value(bytes));
  }
}

// A text key made outside the intern set and an interned one of the same bytes are one key,
// whichever of the two the table holds and whichever the lookup gives.
TEST(Table, PlainAndInternedTextKeysAreOneKey) {
  for (bool plain_stored : {true, false}) {
    TableRef t = TableRef::make();
    for (const char* other : {"a", "b", "c", "d", "e"}) t->set(other, Value(0));  // probes that pass other keys
    const Value interned("type"), plain = Value::plain_text("type");
    t->set(plain_stored ? plain : interned, Value(1));
    const Value& probe = plain_stored ? interned : plain;
    ASSERT_NE(t->find(probe), nullptr);
    EXPECT_EQ(*t->find(probe), Value(1));
    EXPECT_EQ(t->get("type"), Value(1));
    t->set(probe, Value(2));
    EXPECT_EQ(t->size(), 6u);
    EXPECT_EQ(t->get(plain_stored ? interned : plain), Value(2));
    EXPECT_EQ(t->find(Value::plain_text("typf")), nullptr);
  }
}

// Parts of up to eight slots may be full: every lookup form finds each key wherever its probe
// starts and wraps, and an absent key stops after one round. A part emptied by removal finds
// nothing and takes keys again.
TEST(Table, TextLookupsInFullAndEmptiedParts) {
  for (size_t n : {1u, 2u, 4u, 8u}) {
    TableRef t = TableRef::make();
    t->reserve(0, n);
    std::vector<std::string> keys;
    for (size_t i = 0; i < n; ++i) keys.push_back("key" + std::to_string(i));
    for (size_t i = 0; i < n; ++i) t->set(std::string_view(keys[i]), Value(static_cast<double>(i)));
    for (size_t i = 0; i < n; ++i) {
      const Value want(static_cast<double>(i));
      ASSERT_NE(t->find(std::string_view(keys[i])), nullptr) << n << " " << keys[i];
      EXPECT_EQ(*t->find(std::string_view(keys[i])), want);
      EXPECT_EQ(*t->find(Value(keys[i])), want);
      EXPECT_EQ(*t->find(Value::plain_text(keys[i])), want);
    }
    for (const char* absent : {"key9", "other", ""}) {
      EXPECT_EQ(t->find(std::string_view(absent)), nullptr) << n << " " << absent;
      EXPECT_EQ(t->find(Value(absent)), nullptr) << n << " " << absent;
      EXPECT_EQ(t->find(Value::plain_text(absent)), nullptr) << n << " " << absent;
    }
    for (const std::string& k : keys) t->set(std::string_view(k), Value());
    EXPECT_EQ(t->size(), 0u);
    EXPECT_EQ(t->find("key0"), nullptr);
    EXPECT_EQ(t->find(Value("key0")), nullptr);
    t->set("key0", Value(true));
    EXPECT_EQ(t->get("key0"), Value(true));
  }
}

TEST(Table, ReserveWithWrongCountsStillHoldsEverything) {
  struct Case {
    size_t narr, nhash;
  } cases[] = {{0, 0}, {1, 1}, {100, 100}, {5000, 3}};
  for (const auto& c : cases) {
    TableRef t = TableRef::make();
    t->reserve(c.narr, c.nhash);
    for (int i = 1; i <= 20; ++i) {
      char key[8];
      std::snprintf(key, sizeof key, "k%d", i);
      t->set(i, Value(i));
      t->set(key, Value(-i));
    }
    t->set("k3", Value());
    t->set(20, Value());
    EXPECT_EQ(t->size(), 38u) << c.narr;
    EXPECT_EQ(t->length(), 19) << c.narr;
    EXPECT_EQ(t->get("k20").as_number(), -20) << c.narr;
    EXPECT_FALSE(t->has("k3")) << c.narr;
  }
}

TEST(NumberText, WholeNumbersHaveNoPointOthersFourteenDigits) {
  struct Case {
    double in;
    const char* text;
  } cases[] = {{10, "10"},           {-3, "-3"},          {3000000000.0, "3000000000"},
               {0.5, "0.5"},         {2917464.06, "2917464.06"}, {1.0 / 3, "0.33333333333333"},
               {1e20, "100000000000000000000"}, {-0.0, "0"}, {1e-7, "1e-07"}};
  for (const auto& c : cases) EXPECT_EQ(number_to_text(c.in), c.text) << c.in;
  EXPECT_EQ(std::stod(number_to_exact_text(0.1 + 0.2)), 0.1 + 0.2);
}

// The teardown counts the holders among the Env's own tables apart from those outside: a table
// held from outside keeps the holders it has among what stays, and loses those among what goes.
TEST(Env, TablesThatStayKeepTheirHoldersAmongWhatStays) {
  TableRef a, b;
  {
    Env env;
    run_text("a = {} b = {a = a} a.b = b c = {a, a} c.c = c", "t.lua", env);
    a = env.table("a");
    b = env.table("b");
  }
  EXPECT_EQ(a->ref_count(), 2u);  // this TableRef and b.a; c went with the Env
  EXPECT_EQ(b->ref_count(), 2u);  // this TableRef and a.b
  EXPECT_FALSE(a->owned());
  EXPECT_EQ(a->get("b").table_ref(), b);
  EXPECT_EQ(b->get("a").table_ref(), a);
  b->set("a", Value());
  EXPECT_EQ(a->ref_count(), 1u);
  a->set("b", Value());
  EXPECT_EQ(b->ref_count(), 1u);
}

// A strict table may be read and dropped on another thread than the one that made it strict.
TEST(Env, AStrictTableKeepsItsHookOnAnotherThread) {
  struct Counting : StrictHook {
    explicit Counting(int& r, bool& f) : reads(r), freed(f) {}
    ~Counting() override { freed = true; }
    void absent_read(const Value&) const override { ++reads; }
    void absent_write(const Value&) const override {}
    int& reads;
    bool& freed;
  };
  int reads = 0;
  bool freed = false;
  TableRef t = TableRef::make();
  std::thread([&] { t->set_strict(std::make_shared<Counting>(reads, freed)); }).join();
  std::thread([&] {
    EXPECT_TRUE(t->get("absent").is_nil());
    EXPECT_EQ(reads, 1);
    t = TableRef();
  }).join();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// Tells when the table it is installed on is freed (the table drops its hook then).
struct FreedFlag : StrictHook {
  explicit FreedFlag(bool& f) : freed(f) {}
  ~FreedFlag() override { freed = true; }
  void absent_read(const Value&) const override {}
  void absent_write(const Value&) const override {}
  bool& freed;
};

TEST(Env, TeardownFreesCyclesDroppedWhileTheEnvLived) {
  struct Case {
    const char* text;
    const char* watched;  // global holding the table to watch before the last statement
    const char* last;     // the statement that drops it
  } cases[] = {
      {"a = {} a.self = a", "a", "a = 1"},
      {"a = {} b = {a} a.b = b", "b", "b = nil a = nil"},
      {"a = {x = {}} a.x.up = a", "a", "a = false"},
  };
  for (const auto& c : cases) {
    bool freed = false;
    {
      Env env;
      run_text(c.text, "t.lua", env);
      env.table(c.watched)->set_strict(std::make_shared<FreedFlag>(freed));
      run_text(c.last, "t.lua", env);
      EXPECT_FALSE(freed) << c.text;  // a cycle keeps it while the Env lives
    }
    EXPECT_TRUE(freed) << c.text;
  }
}

TEST(Env, LongChainsOfNestedTablesFreeWithoutDeepRecursion) {
  bool freed = false;
  {
    Env env;
    TableRef root = TableRef::make();
    root->set_strict(std::make_shared<FreedFlag>(freed));
    TableRef t = root;
    for (int i = 0; i < 200000; ++i) {
      TableRef next = TableRef::make();
      t->raw_set(Value(1), next);
      t = next;
    }
    env.set("root", root);
  }
  EXPECT_TRUE(freed);
}

TEST(Env, CyclesDieWithTheEnvButOutsideHoldersKeepTheirTables) {
  TableRef held;
  {
    Env env;
    TableRef a = TableRef::make(), b = TableRef::make();
    a->set("b", b);
    b->set("a", a);
    a->set("self", a);
    env.set("A", a);
    held = TableRef::make();
    held->set("x", Value(1));
    held->set("loop", held);
    env.set("Held", held);
  }
  EXPECT_EQ(held->get("x").as_number(), 1);  // still held from outside: intact
  EXPECT_EQ(held->get("loop").table_ref(), held);
  held->set("loop", Value());
}

TEST(Env, TeardownLeavesWhatOthersHoldIntact) {
  // A table of another Env, and one held from outside, reached from a cycle of this Env.
  Env other;
  TableRef theirs = other.make_table();
  theirs->set("x", Value(1));
  TableRef held = TableRef::make();
  held->set("y", Value(2));
  {
    Env env;
    run_text("a = {} a.self = a b = {a}", "t.lua", env);
    env.table("a")->set("theirs", theirs);
    env.table("a")->set("held", held);
    env.set("direct", theirs);
  }
  EXPECT_EQ(theirs->ref_count(), 1u);  // only this TableRef: the dead Env let go of its holds
  EXPECT_TRUE(theirs->owned());        // still the other Env's to free
  EXPECT_EQ(theirs->get("x"), Value(1));
  EXPECT_EQ(held->ref_count(), 1u);
  EXPECT_EQ(held->get("y"), Value(2));
}

}  // namespace
}  // namespace rpg
