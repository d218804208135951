#include <gtest/gtest.h>

#include "core/host.h"
#include "sim/client.h"

namespace rpg {
namespace {

TEST(StrictTable, PresentMembersBehaveAndAbsentOnesReachIndexForbidden) {
  sim::Client host;
  TableRef t = TableRef::make();
  t->set("a", Value(1));
  t->set("b", Value(2));
  disableTableNewIndexing(*t, host);

  t->set("a", Value(10));  // an existing member is overwritten silently
  EXPECT_EQ(t->get("a").as_number(), 10);
  EXPECT_TRUE(host.output_lines().empty());
  EXPECT_EQ(host.index_forbidden_calls(), 0);

  t->set("b", Value());  // nil removes it ...
  EXPECT_FALSE(t->has("b"));
  EXPECT_TRUE(t->get("b").is_nil());  // ... and a later read prints
  t->set("c", Value(3));              // a new member is refused
  EXPECT_FALSE(t->has("c"));
  t->set(7, Value(3));
  EXPECT_EQ(host.output_lines(), (std::vector<std::string>{"###try to access index: \tb",
                                                           "###try to add new index: \tc",
                                                           "###try to add new index: \t7"}));
  EXPECT_EQ(host.index_forbidden_calls(), 3);
  EXPECT_EQ(host.error_lines(), (std::vector<std::string>(3, "index_forbidden")));

  // A host whose index_forbidden fails stops the script right after the print.
  host.set_index_forbidden(sim::IndexForbidden::Fail);
  EXPECT_THROW(t->get("d"), ScriptError);
  EXPECT_EQ(host.output_lines().back(), "###try to access index: \td");
  EXPECT_THROW(t->set("d", Value(1)), ScriptError);
  EXPECT_FALSE(t->has("d"));
}

TEST(StrictTable, InitTableSafelyKeepsTablesOnly) {
  TableRef t = TableRef::make();
  t->set(1, Value("kept"));
  EXPECT_EQ(init_table_safely(Value(t)), t);
  for (const Value& v : {Value(), Value(false), Value(0), Value("t")}) {
    TableRef fresh = init_table_safely(v);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->empty());
  }
}

}  // namespace
}  // namespace rpg
