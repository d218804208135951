// The export printer: key order by weights, the inline and block forms, and texts that always
// read back.
#include "table/table_printer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/text.h"

namespace rpg {
namespace {

struct Printed {
  std::string text;
  std::vector<std::string> lines;  // what went through print
};

Printed print_value(const Value& v, Table* weights = nullptr) {
  Printed p;
  output_table(v, p.text, "", false, weights, [&](std::string_view line) { p.lines.emplace_back(line); });
  return p;
}

Printed print_text(std::string_view table_text, Table* weights = nullptr) {
  return print_value(parse_value(table_text, "case"), weights);
}

TEST(TablePrinter, KeyOrderAndForms) {
  struct Case {
    const char* table;
    const char* printed;
  };
  const Case cases[] = {
      {"{[-1] = 1, a = 2, [1] = 3, id = 4, name = 5}", "{id=4,name=5,[-1]=1,a=2,[1]=3,}\n"},
      {"{[10] = 1, [9] = 2}", "{[9]=2,[10]=1,}\n"},
      {"{b9 = 1, b10 = 2}", "{b10=2,b9=1,}\n"},
      {"{}", "{}\n"},
      {"{select = {}}", "{\n\tselect= {},\n}\n"},
      {"{id = 1, name = '物品强化成功', path = 'effect/ei_001'}", "{id=1,name=\"物品强化成功\",path=\"effect/ei_001\",}\n"},
      {"{x = 0.5, y = 30, z = true, w = false, v = -3}", "{v=-3,w=false,x=0.5,y=30,z=true,}\n"},
      // a record of the content tables: a list field nests inline records three TABs in
      {"{id = -1, name = 'n', kind = 2, text = {{a = 1}, {a = 2}}}",
       "{\n\tid=-1,\n\tname=\"n\",\n\tkind=2,\n\ttext= {\n\t\t\t[1]= {a=1,},\n\t\t\t[2]= {a=2,},\n\t\t},\n}\n"},
      // twelve keys: one entry per line
      {"{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}",
       "{\n\t[1]=1,\n\t[2]=2,\n\t[3]=3,\n\t[4]=4,\n\t[5]=5,\n\t[6]=6,\n\t[7]=7,\n\t[8]=8,\n\t[9]=9,\n\t[10]=10,\n\t[11]=11,\n\t[12]=12,\n}\n"},
      // a text key that is not a name is bracketed and quoted
      {"{['role.action.idle'] = '6666666', ['end'] = 1}", "{[\"end\"]=1,[\"role.action.idle\"]=\"6666666\",}\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    Printed p = print_text(c.table);
    EXPECT_EQ(p.text, c.printed);
    EXPECT_TRUE(p.lines.empty());
    // what is printed reads back as the table
    EXPECT_TRUE(deep_equal(parse_value(p.text, "printed"), parse_value(c.table, "case")));
  }
}

TEST(TablePrinter, WeightsApplyAtTheTopLevelOnly) {
  TableRef weights = TableRef::make();
  weights->set("level", Value(-5));
  Printed p = print_text("{b = 1, level = 2, name = 3, id = 4, sub = {b = 1, level = 2}}", weights.get());
  EXPECT_EQ(p.text, "{\n\tid=4,\n\tname=3,\n\tlevel=2,\n\tb=1,\n\tsub= {b=1,level=2,},\n}\n");
  // the defaults were entered where the caller's table lacked them
  EXPECT_EQ(weights->get("id"), Value(-999));
  EXPECT_EQ(weights->get("name"), Value(-998));

  TableRef own = TableRef::make();
  own->set("id", Value(5));
  EXPECT_TRUE(compare_func(Value("name"), Value("id"), own.get()));  // id keeps the caller's weight
  EXPECT_EQ(own->get("id"), Value(5));
  EXPECT_EQ(own->get("name"), Value(-998));
  EXPECT_TRUE(compare_func(Value("id"), Value("name")));
  EXPECT_TRUE(compare_func(Value(-1), Value("a")));
  EXPECT_TRUE(compare_func(Value("a"), Value(1)));
  EXPECT_FALSE(compare_func(Value("a"), Value("a")));
}

TEST(TablePrinter, NotATablePrintsItsMessageAndWritesNothing) {
  for (const Value& v : {Value(), Value(1), Value("t"), Value(false)}) {
    Printed p = print_value(v);
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(p.lines, std::vector<std::string>{"Invalid table to output!"});
  }
}

TEST(TablePrinter, TextsAreEscapedSoThatTheyReadBack) {
  struct Case {
    std::string text;     // the value's bytes
    const char* printed;  // between the key's "=" and the ","
    std::string read;     // what the printed module reads back
  };
  const Case cases[] = {
      {"a\\nb", "\"a\\nb\"", "a\nb"},                    // a known escape is kept as written
      {"say \"hi\"", "\"say \\\"hi\\\"\"", "say \"hi\""},
      {"a\\\"b", "\"a\\\"b\"", "a\"b"},                  // an escaped quote stays as it is
      {"l1\nl2\rl3", "\"l1\\nl2\\rl3\"", "l1\nl2\rl3"},
      {"c:\\dir\\", "\"c:\\\\dir\\\\\"", "c:\\dir\\"},   // no known escape: the backslash is doubled
      {"\\q\\065\\x41\\u{4e2d}", "\"\\\\q\\065\\x41\\u{4e2d}\"", "\\qAA中"},
      {"\\999", "\"\\\\999\"", "\\999"},
      {"\"quoted\"", "\"quoted\"", "quoted"},            // already quoted: no quotes added
      {"\"a\"b\"", "\"a\\\"b\"", "a\"b"},
      {"\"", "\"\\\"\"", "\""},
      {"", "\"\"", ""},
      {"tab\tx", "\"tab\tx\"", "tab\tx"},                  // other bytes as they are
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TableRef t = TableRef::make();
    t->set("v", Value(c.text));
    Printed p = print_value(Value(t));
    EXPECT_EQ(p.text, std::string("{v=") + c.printed + ",}\n");
    Value back = parse_value(p.text, "printed");
    ASSERT_TRUE(back.is_table());
    EXPECT_EQ(back.as_table().get("v"), Value(c.read));
  }
}

}  // namespace
}  // namespace rpg
