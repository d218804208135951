/*
 * Checks the desk engine from its text helpers up to its work on real files. Tables are written
 * out as value lists, single CSV lines are split into fields, whole files are handed on in
 * batches, and spreadsheets are exported through an external program. The file tests run in a
 * scratch working folder, and a generated shell script plays the exporter, so the arguments it
 * receives and the ways it can fail are under the test's control.
 */
#include "desk/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_scratch.h"
#include "table/text.h"

namespace rpg::desk {
namespace {

using test::DeskScratch;

TEST(DeskValueList, WritesValuesInKeyOrderAndTheClosingTheCommaChooses) {
  TableRef t = TableRef::make();
  t->set(1, Value(1));
  t->set(2, Value("a"));
  t->set(3, Value(true));
  t->set(4, Value(TableRef::make()));  // passed over without a separator
  struct Case {
    Value comma;
    std::string tabs, want;
  };
  // The comma argument picks the ending: nil closes the statement, 0 leaves a separator for a
  // following value, 1 closes with a separator after the given tabs, 2 closes two brackets, and 7
  // adds nothing.
  const std::vector<Case> cases = {
      {Value(), "", "1, \"a\", true);\n"},   {Value(0), "", "1, \"a\", true, "},
      {Value(1), "\t", "1, \"a\", true\t), "}, {Value(2), "", "1, \"a\", true));\n"},
      {Value(7), "", "1, \"a\", true"},
  };
  for (const Case& c : cases) {
    std::string f;
    output_java_table(Value(t), f, c.comma, c.tabs, nullptr, {});
    EXPECT_EQ(f, c.want) << to_display(c.comma);
  }
  TableRef keyed = TableRef::make();
  keyed->set("b", Value("x\"y"));
  keyed->set("name", Value("n"));
  keyed->set(-1, Value(0.5));
  std::string f;
  output_java_table(Value(keyed), f, Value(), "", nullptr, {});
  EXPECT_EQ(f, "\"n\", 0.5, \"x\\\"y\");\n");  // name, [-1], b; quotes as the table printer writes them

  // A value that is not a table leaves the output string untouched and is reported only through
  // the printer.
  std::vector<std::string> lines;
  std::string none;
  output_java_table(Value(3), none, Value(), "", nullptr, [&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(lines, std::vector<std::string>{"Invalid table to output!"});
}

TEST(DeskLineSplit, FieldsFollowTheQuoteAndEmptyRules) {
  struct Case {
    std::string line;
    std::vector<Value> fields;
  };
  // An empty unquoted field becomes the number 0, while a quoted empty one stays an empty text. A
  // trailing comma therefore adds a 0 field, and an empty line still gives one field.
  const std::vector<Case> cases = {
      {R"(a,"b,c","")", {Value("a"), Value("b,c"), Value("")}},
      {"a,,b", {Value("a"), Value(0), Value("b")}},
      {"a,", {Value("a"), Value(0)}},
      {"", {Value(0)}},
      {R"("say ""hi""",12)", {Value("say \"\"hi\"\""), Value("12")}},  // doubled quotes stay; numbers stay texts
      {R"(x"y,z"w,v)", {Value("x\"y,z\"w"), Value("v")}},                // a comma inside quotes mid-field
  };
  for (const Case& c : cases) {
    Table obj;
    handle_line(obj, c.line, Value(5));
    const Value got = obj.get(5);
    ASSERT_TRUE(got.is_table()) << c.line;
    EXPECT_EQ(got.as_table().size(), c.fields.size()) << c.line;
    for (size_t i = 0; i < c.fields.size(); ++i)
      EXPECT_EQ(got.as_table().get(static_cast<int64_t>(i + 1)), c.fields[i]) << c.line << " field " << i + 1;
  }
}

class DeskReader : public DeskScratch {
 protected:
  // Batches are kept as table references, so the checks after the run read the very tables that
  // were handed on.
  struct Run {
    bool ok = false;
    std::vector<TableRef> batches;
    std::vector<std::string> lines;
  };
  Run run(const std::string& file, int64_t start, int64_t step) {
    Run r;
    r.ok = handle_file(root_ / file, start, step, [&](const TableRef& b) { r.batches.push_back(b); },
                       [&](std::string_view l) { r.lines.emplace_back(l); });
    return r;
  }
};

TEST_F(DeskReader, BatchesFromTheStartRecordAndOnceMoreAtTheEnd) {
  std::string csv = "id,name\n";
  // The header is record 1, so item i is record i + 1, and starting at 2 leaves 250 records:
  // batches of 100, 100 and 50. Each batch numbers its own records from 1, which is why item 250
  // is found at 50 in the third.
  for (int i = 1; i <= 250; ++i) csv += std::to_string(i) + ",n" + std::to_string(i) + "\r\n";
  write("items.csv", csv);
  Run r = run("items.csv", 2, 100);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.batches.size(), 3u);
  EXPECT_EQ(r.batches[0]->size(), 100u);
  EXPECT_EQ(r.batches[1]->size(), 100u);
  EXPECT_EQ(r.batches[2]->size(), 50u);
  EXPECT_EQ(r.batches[0]->get(1).as_table().get(1), Value("1"));
  EXPECT_EQ(r.batches[2]->get(50).as_table().get(2), Value("n250"));  // the CR is dropped
  EXPECT_EQ(r.lines.front(), std::string("Handling file :\t") + (root_ / "items.csv").string() + "\t2\t100");

  // With no record left after the header, the closing call still happens and passes an empty
  // batch.
  write("header.csv", "id,name\n");
  Run h = run("header.csv", 2, 100);
  ASSERT_EQ(h.batches.size(), 1u);
  EXPECT_EQ(h.batches[0]->size(), 0u);
}

TEST_F(DeskReader, QuotedLineBreaksJoinAndAnUnclosedQuoteIsReported) {
  // The line break inside the quotes is dropped without a space. The single printed line is the
  // opening message, so joining lines is not reported as a problem.
  write("two.csv", "1,\"first\npart\",x\n2,b\n");
  Run r = run("two.csv", 1, 10);
  ASSERT_EQ(r.batches.size(), 1u);
  ASSERT_EQ(r.batches[0]->size(), 2u);
  EXPECT_EQ(r.batches[0]->get(1).as_table().get(2), Value("firstpart"));
  EXPECT_EQ(r.batches[0]->get(1).as_table().get(3), Value("x"));
  EXPECT_EQ(r.lines.size(), 1u);

  write("open.csv", "1,a\n2,\"never\n3,c\n4,d\n");
  Run o = run("open.csv", 1, 10);
  ASSERT_EQ(o.batches.size(), 1u);
  EXPECT_EQ(o.batches[0]->size(), 1u);  // record 2 and every line after its quote are lost
  ASSERT_EQ(o.lines.size(), 2u);
  EXPECT_NE(o.lines[1].find("record 2"), std::string::npos) << o.lines[1];
  EXPECT_NE(o.lines[1].find("line 2"), std::string::npos) << o.lines[1];
}

TEST_F(DeskReader, RefusalsHandNothingOn) {
  const std::string missing = (root_ / "none.csv").string();
  Run r = run("none.csv", 1, 10);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.lines, std::vector<std::string>{"Failed to open file:\t" + missing});

  // The file exists here, so the refusal comes from the arguments alone. The reason is the only
  // line printed: the opening message does not appear before these checks have passed.
  write("a.csv", "1\n");
  const std::string a = (root_ / "a.csv").string();
  std::vector<std::string> lines;
  EXPECT_FALSE(handle_file(root_ / "a.csv", 1, 10, BatchFn{}, [&](std::string_view l) { lines.emplace_back(l); }));
  EXPECT_EQ(lines, std::vector<std::string>{"Failed to handle file:\t" + a + "\t invalid call back function"});
  Run zero = run("a.csv", 1, 0);
  EXPECT_FALSE(zero.ok);
  EXPECT_TRUE(zero.batches.empty());
  EXPECT_EQ(zero.lines, std::vector<std::string>{"Failed to handle file:\t" + a + "\t invalid batch size"});
}

class DeskExport : public DeskScratch {
 protected:
  // A stand-in exporter: logs its arguments one per line into args.log, then writes `files` CSV
  // files into the folder it was given, then exits with `status`.
  std::string exporter(int files, int status) {
    const std::string path = (root_ / "exporter.sh").string();
    // The script joins its second argument and the file name directly, so the folder must arrive
    // with its trailing slash. The log is appended to, so it has to be read before a second run
    // adds to it.
    write("exporter.sh", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + (root_ / "args.log").string() +
                             "\"; done\ni=1\nwhile [ $i -le " + std::to_string(files) +
                             " ]; do echo x > \"$2$i.csv\"; i=$((i+1)); done\nexit " + std::to_string(status) + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }
};

TEST_F(DeskExport, TheExporterGetsThePathsAsSingleArgumentsAndEveryFailureIsReported) {
  // The spaces, quotes and shell characters in this name would split it or run touch if a shell
  // ever read it. The log must show it as one unchanged line, and no file named pwned may appear.
  const std::string sheet = "my book; $(touch pwned) & \"x\".xlsx";
  write(sheet, "not really a spreadsheet");
  DeskResult ok = export_csv(sheet, 2, {exporter(2, 0)});
  ASSERT_TRUE(ok.ok) << ok.error;
  EXPECT_EQ(ok.files, (std::vector<std::string>{"1.csv", "2.csv"}));
  EXPECT_EQ(read("args.log"), (root_ / sheet).string() + "\n" + (root_ / "tmp").string() + "/\n2\n");
  EXPECT_FALSE(std::filesystem::exists(root_ / "pwned"));

  struct Case {
    int files, status;
    std::string want;
  };
  for (const Case& c : std::vector<Case>{{0, 3, "exited with status 3"}, {1, 0, "1 CSV files"}}) {
    // Without this, 1.csv and 2.csv from the successful run would still be there when the files
    // are counted.
    std::filesystem::remove_all(root_ / "tmp");
    DeskResult r = export_csv(sheet, 2, {exporter(c.files, c.status)});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.want), std::string::npos) << r.error;
  }
  // Refused in turn: a program that cannot be started, sheet counts just outside 1 to 1000, and a
  // spreadsheet that does not exist.
  EXPECT_FALSE(export_csv(sheet, 2, {"/no/such/exporter"}).ok);
  EXPECT_FALSE(export_csv(sheet, 0, {exporter(1, 0)}).ok);
  EXPECT_FALSE(export_csv(sheet, 1001, {exporter(1, 0)}).ok);
  EXPECT_FALSE(export_csv("missing.xlsx", 1, {exporter(1, 0)}).ok);
}

TEST_F(DeskExport, AFolderNamedTmpIsMadeAndRemovedButALinkIsNeverFollowed) {
  write("book.xlsx", "x");
  write("elsewhere/keep.txt", "keep");
  std::filesystem::create_directory_symlink(root_ / "elsewhere", root_ / "tmp");
  DeskResult linked = export_csv("book.xlsx", 1, {exporter(1, 0)});
  EXPECT_FALSE(linked.ok);
  EXPECT_FALSE(std::filesystem::exists(root_ / "args.log"));  // refused before anything ran
  EXPECT_FALSE(clear_csv().ok);
  EXPECT_EQ(read("elsewhere/keep.txt"), "keep");
  // Removing a link deletes the link itself, not the folder it points to, so the next case starts
  // with the name free.
  std::filesystem::remove(root_ / "tmp");

  write("tmp", "a file");
  EXPECT_FALSE(export_csv("book.xlsx", 1, {exporter(1, 0)}).ok);
  std::filesystem::remove(root_ / "tmp");

  ASSERT_TRUE(export_csv("book.xlsx", 1, {exporter(1, 0)}).ok);
  EXPECT_TRUE(clear_csv().ok);
  EXPECT_FALSE(std::filesystem::exists(root_ / "tmp"));
  EXPECT_TRUE(clear_csv().ok);  // nothing to do
}

}  // namespace
}  // namespace rpg::desk
