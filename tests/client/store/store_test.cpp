// The shared store and its file form, on a started stand-in client.
#include "client/store/game_module_fun.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "client/store/store_file.h"
#include "sim/client.h"
#include "table/text.h"

namespace rpg {
namespace {

namespace gmf = client::game_module_fun;

// Every test gets a freshly started client, so store contents and globals don't carry over from
// one test to the next.
class Store : public ::testing::Test {
 protected:
  void SetUp() override { c.start(); }
  client::ClientLayer& l() { return c.layer(); }
  sim::Client c{RPG_TEST_CONTENT};
};

// Reads in binary so that line ends and control bytes compare exactly. A file that can't be opened
// gives an empty text, the same as an empty file.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A folder of its own per test, removed afterwards.
struct TempDir {
  // The process id separates parallel runs and the counter separates folders within one run.
  // Anything left under the same name is removed first, because the tests compare the complete
  // list of files.
  TempDir() {
    path = std::filesystem::temp_directory_path() /
           ("rpg_store_" + std::to_string(::getpid()) + "_" + std::to_string(++count));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
  static inline int count = 0;
};

// The names in a folder, sorted.
std::vector<std::string> names_in(const std::filesystem::path& dir) {
  // Directory order is unspecified; sorting lets callers compare with a fixed list.
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Runs `check` in a child process without privileges when this one has them (permissions do not
// stop a privileged user); the child's answer, or nullopt when it could not run.
std::optional<bool> unprivileged(const std::function<bool()>& check) {
  // Without root rights the check can run right here, and no child is needed.
  if (::geteuid() != 0) return check();
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  // The child reports through its exit code: 1 for true, 0 for false, 2 if it could not drop its
  // rights. It leaves with _exit, so destructors and exit handlers don't run a second time and the
  // parent's temporary folder is not deleted under it.
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group has to change first: once the user id is given up, the process may no longer
    // change its group.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(2);
    ::_exit(check() ? 1 : 0);
  }
  int status = 0;
  // A child that was killed by a signal or returned 2 has given no answer, and that must not be
  // read as false.
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

TEST_F(Store, EdgeCasesOfTheOperations) {
  const Value nan = std::numeric_limits<double>::quiet_NaN();
  // Dots in a key become underscores, so "a.b" and "a_b" reach the same entry. The same holds for
  // sub-module names and text ids further down, but not for module names.
  gmf::set_data(l(), "m", "a.b", 5);
  EXPECT_EQ(gmf::get_data(l(), "m", "a.b"), Value(5));
  EXPECT_EQ(gmf::get_data(l(), "m", "a_b"), Value(5));
  EXPECT_EQ(gmf::get_data(l(), "m.x", "a_b"), Value());  // module names are taken as they are
  gmf::set_data(l(), "m.x", "k", 1);
  EXPECT_EQ(gmf::get_data(l(), "m.x", "k"), Value(1));
  EXPECT_EQ(gmf::get_data(l(), "m_x", "k"), Value());

  // false, nil and bad keys leave the earlier value
  for (const Value& v : {Value(false), Value()}) gmf::set_data(l(), "m", "a_b", v);
  EXPECT_EQ(gmf::get_data(l(), "m", "a.b"), Value(5));
  for (const Value& bad : {Value(true), Value(TableRef::make()), nan, Value()}) {
    gmf::set_data(l(), "m", bad, 1);
    // The bad value is used as an id here, one level deeper than in the call above, and must be
    // refused there as well.
    gmf::set_sub_data(l(), "m", "s", bad, "k", 1);
    EXPECT_EQ(gmf::get_data(l(), "m", bad), Value());
    EXPECT_EQ(gmf::get_sub_data(l(), "m", "s", bad, "k"), Value());
    gmf::set_data(l(), bad, "k", 1);  // a module name that is not a text
    EXPECT_EQ(gmf::get_size(l(), bad), 0);
  }
  // Only a_b is counted. The refused set_sub_data calls must not leave an empty "s" behind in the
  // module.
  EXPECT_EQ(gmf::get_size(l(), "m"), 1);

  // numbers are never rewritten; 1 and 1.0 are one id; a text id is not a number id
  gmf::set_sub_data(l(), "task", "current_task_list", 1.5, "state", 2);
  // The text "1.5" is stored as "1_5" while the number 1.5 stays a number, so the two writes make
  // separate entries and neither overwrites the other.
  gmf::set_sub_data(l(), "task", "current_task_list", "1.5", "state", 3);
  EXPECT_EQ(gmf::get_sub_data(l(), "task", "current_task_list", 1.5, "state"), Value(2));
  EXPECT_EQ(gmf::get_sub_data(l(), "task", "current_task_list", "1_5", "state"), Value(3));

  // set_sub_data makes the module; get_size counts the sub-module
  gmf::set_sub_data(l(), "fresh", "s.t", 10, "k", "v");
  gmf::set_sub_data(l(), "fresh", "s_t", 3, "k", "v");
  gmf::set_sub_data(l(), "fresh", "s_t", "b", "k", "v");
  // "s.t" and "s_t" are one sub-module, hence a size of 1, and it holds the three ids 10, 3 and
  // "b".
  EXPECT_EQ(gmf::get_size(l(), "fresh"), 1);
  EXPECT_EQ(gmf::get_sub_size(l(), "fresh", "s.t"), 3);
  // Numbers come first in numeric order, then texts, and each id is followed by a bar, the last
  // one too. Sorted as text, 10 would have come before 3.
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "fresh", "s.t"), "3|10|b|");
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "fresh", "none"), "");
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "none", "none"), "");
  // 3000000000 is beyond a signed 32-bit integer and must still be listed in full, without an
  // exponent.
  gmf::set_sub_data(l(), "fresh", "big", 3000000000.0, "k", 1);
  gmf::set_sub_data(l(), "fresh", "big", 0.1, "k", 1);
  EXPECT_EQ(gmf::get_sub_id_vector(l(), "fresh", "big"), "0.1|3000000000|");

  // clear_sub_data rewrites its id too
  gmf::set_sub_data(l(), "fresh", "r", "a.b", "k", 1);
  gmf::clear_sub_data(l(), "fresh", "r", "a.b");
  EXPECT_EQ(gmf::get_sub_size(l(), "fresh", "r"), 0);
  // Cleared under one spelling and read under the other, so both calls have to rewrite the name
  // alike.
  gmf::clear_sub_all(l(), "fresh", "s.t");
  EXPECT_EQ(gmf::get_sub_size(l(), "fresh", "s_t"), 0);
  gmf::clear_module(l(), "fresh");
  EXPECT_EQ(gmf::get_size(l(), "fresh"), 0);

  // a level holding a non-table stays as it is
  gmf::set_data(l(), "flat", "s", 7);
  gmf::set_sub_data(l(), "flat", "s", 1, "k", 1);
  EXPECT_EQ(gmf::get_data(l(), "flat", "s"), Value(7));
  EXPECT_EQ(gmf::get_sub_data(l(), "flat", "s", 1, "k"), Value());
  EXPECT_EQ(gmf::get_sub_size(l(), "flat", "s"), 0);
}

TEST_F(Store, TablesAreHeldByReferenceAndLoadModuleAliasesTheGlobal) {
  TableRef t = c.env().make_table();
  gmf::set_data(l(), "hero", "skill_list", Value(t));
  // Changed after it was stored: the store must show the new entry, which a copy taken by set_data
  // would not.
  t->set(110, true);
  EXPECT_EQ(gmf::get_data(l(), "hero", "skill_list").table_ptr(), t.get());
  EXPECT_EQ(gmf::get_data(l(), "hero", "skill_list").as_table().get(110), Value(true));

  // Loading a global that doesn't exist is harmless and leaves the module empty.
  gmf::load_module(l(), "noSuchGlobal");
  EXPECT_EQ(gmf::get_size(l(), "noSuchGlobal"), 0);
  TableRef g = c.env().make_table();
  c.env().set("userData", Value(g));
  gmf::load_module(l(), "userData");
  // The write goes through the store but is read from the global's own table, which shows that
  // both names lead to one table.
  gmf::set_data(l(), "userData", "x", 1);
  EXPECT_EQ(g->get("x"), Value(1));
}

TEST_F(Store, PairsAndSpaces) {
  TableRef t = c.env().make_table();
  // Inserted out of order and with mixed key types, so that the result 3, 10, b comes from
  // sorting: numbers by value, then texts.
  t->set("b", 1);
  t->set(10, 2);
  t->set(3, 3);
  std::string order;
  for (const auto& [k, v] : gmf::pairs_by_keys(Value(t))) order += to_display(k) + ",";
  EXPECT_EQ(order, "3,10,b,");
  EXPECT_TRUE(gmf::pairs_by_keys(Value(5)).empty());

  // A whole number n from 1 to 1024 gives n tabs. Everything else gives an empty text: nil, zero,
  // negatives, fractions, numbers above the limit, and a digit in text form such as "2".
  struct Case {
    Value n;
    std::string want;
  } cases[] = {{Value(), ""},  {Value(0), ""},    {Value(2), "\t\t"}, {Value(-1), ""},
               {Value(1.5), ""}, {Value(1025), ""}, {Value("2"), ""}};
  for (const auto& cs : cases) EXPECT_EQ(gmf::get_space_string(cs.n), cs.want) << to_display(cs.n);
  // 1024 is the largest accepted count; 1025 in the table above already yields nothing.
  EXPECT_EQ(gmf::get_space_string(1024).size(), 1024u);
}

TEST_F(Store, TheSettingsFileIsWrittenByteForByte) {
  TempDir dir;
  auto path = (dir.path / "userData.lua").string();
  // The id is a number, so it is written as [1001], while text keys that are valid names are
  // written bare. Each level adds one tab and nested tables end with a comma, unlike the outermost
  // one.
  gmf::set_sub_data(l(), "userData", "data_depend_pid", 1001, "already_enter_game", 1);
  ASSERT_TRUE(gmf::save_module(l(), "userData", path));
  EXPECT_EQ(read_file(path),
            "userData = init_table_safely(userData)\n"
            "userData = {\n"
            "\tdata_depend_pid = {\n"
            "\t\t[1001] = {\n"
            "\t\t\talready_enter_game = 1,\n"
            "\t\t},\n"
            "\t},\n"
            "}\n");
  // a missing module: the head line alone
  ASSERT_TRUE(gmf::save_module(l(), "absentModule", path));
  // This save reuses the same path, so the longer text from before must be gone completely.
  EXPECT_EQ(read_file(path), "absentModule = init_table_safely(absentModule)\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(Store, TextsAndAwkwardKeysRoundTrip) {
  TempDir dir;
  auto path = (dir.path / "userData.lua").string();
  // The third text contains a zero byte. Its length of 5 is passed explicitly because a plain
  // literal would be cut off at that byte.
  const std::string texts[] = {"say \"hi\"", "two\nlines\r\n", std::string("c\x01\x7f\0z", 5),
                               "back\\slash", "中文"};
  // Most of these can't stand as a bare key: a leading digit, a blank, a reserved word, an empty
  // text, non-ASCII letters. "init_table_safely" could, but it is also the function named in the
  // head line.
  const std::string keys[] = {"1x", "a b", "end", "", "名字", "init_table_safely", "x.y"};
  for (size_t i = 0; i < std::size(texts); ++i) gmf::set_sub_data(l(), "userData", "t", 1, i + 1, texts[i]);
  // Key and value start from the same text, but only the key is subject to rewriting: "x.y" is
  // stored under x_y with the value "x.y".
  for (const auto& k : keys) gmf::set_sub_data(l(), "userData", "k", 1, k, k);
  gmf::set_sub_data(l(), "userData", "n", 1, "half", 0.1);
  gmf::set_sub_data(l(), "userData", "n", 1, "yes", true);
  ASSERT_TRUE(gmf::save_module(l(), "userData", path));
  std::string file = read_file(path);
  EXPECT_NE(file.find("[\"1x\"] = \"1x\","), std::string::npos);
  EXPECT_NE(file.find("[\"end\"] = "), std::string::npos);
  EXPECT_NE(file.find("[\"\"] = \"\","), std::string::npos);

  // The order counts: the module is emptied first so old values can't satisfy the checks, then the
  // file sets the global, and load_module brings that global into the store.
  gmf::clear_module(l(), "userData");
  client::run_store_file(l(), file, path, "userData");
  gmf::load_module(l(), "userData");
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(gmf::get_sub_data(l(), "userData", "t", 1, i + 1), Value(texts[i])) << i;
  for (const auto& k : keys) {
    // Looks the entry up by the key as the store spells it, while the expected value stays the
    // original text.
    std::string stored = client::store_key_text(k);
    EXPECT_EQ(gmf::get_sub_data(l(), "userData", "k", 1, stored), Value(k)) << k;
  }
  EXPECT_EQ(gmf::get_sub_data(l(), "userData", "n", 1, "half"), Value(0.1));
  EXPECT_EQ(gmf::get_sub_data(l(), "userData", "n", 1, "yes"), Value(true));
  // running the file again rewrites the loaded module in place
  client::run_store_file(l(), file, path, "userData");
}

TEST_F(Store, UnwritableModulesRefuseAndKeepTheOldFile) {
  TempDir dir;
  auto path = (dir.path / "m.lua").string();
  { std::ofstream(path) << "old"; }
  TableRef self = c.env().make_table();
  // A table that contains itself would send a plain recursive writer round without end.
  self->set("me", Value(self));
  c.env().set("selfish", Value(self));
  gmf::load_module(l(), "selfish");
  // NaN is refused as a key but accepted as a value, so it is the save that has to turn it down.
  gmf::set_data(l(), "nan", "x", std::numeric_limits<double>::quiet_NaN());
  TableRef deep = c.env().make_table();
  TableRef at = deep;
  // Builds a chain of tables one level longer than the text depth limit, with `at` pointing to the
  // innermost table so far.
  for (int i = 0; i < kTextDepthLimit + 1; ++i) {
    TableRef next = c.env().make_table();
    at->set("d", Value(next));
    at = next;
  }
  gmf::set_data(l(), "deep", "d", Value(deep));
  gmf::set_data(l(), "a b", "x", 1);
  // "a b" and "end" fail because of the name, which could not be written as a global. "end" was
  // never filled, yet it is refused although an absent module with a usable name saves its head
  // line.
  for (const char* name : {"selfish", "nan", "deep", "a b", "end"}) {
    EXPECT_FALSE(gmf::save_module(l(), name, path)) << name;
    EXPECT_EQ(read_file(path), "old") << name;
  }
  // The parent folder "no" doesn't exist, and the save must not report success or create it.
  EXPECT_FALSE(gmf::save_module(l(), "m", (dir.path / "no" / "dir.lua").string()));
  EXPECT_FALSE(gmf::write_table("t", Value(self), path));
  EXPECT_EQ(read_file(path), "old");
  // One entry in the folder means that none of the refused saves left a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

// Fails after writing `budget` bytes.
class FailingWriter : public client::FileWriter {
 public:
  explicit FailingWriter(size_t budget) : budget_(budget) {}
  // Really writes the first bytes through the base class and then reports failure if the data was
  // longer than the budget. The code under test thus has a partly filled file to clean up, as with
  // a full disk.
  bool write(int fd, std::string_view data) const override {
    return client::FileWriter::write(fd, data.substr(0, budget_)) && data.size() <= budget_;
  }

 private:
  size_t budget_;
};

TEST(StoreFile, AFailedReplaceLeavesTheOldFileAndNoTemporary) {
  TempDir dir;
  auto path = dir.path / "f.lua";
  { std::ofstream(path) << "old bytes"; }
  { std::ofstream(path.string() + ".tmp") << "stale from a crash"; }
  // the stale file is not the save's own: it stays, and no temporary of the save is left
  const std::vector<std::string> after = {"f.lua", "f.lua.tmp"};
  // The new text has 10 bytes, so 0, 3 and 9 stop the write before it starts, in the middle and
  // one byte short of the end.
  for (size_t budget : {size_t{0}, size_t{3}, size_t{9}}) {
    EXPECT_FALSE(client::replace_file(path, "new bytes!", FailingWriter(budget)));
    EXPECT_EQ(read_file(path), "old bytes");
    EXPECT_EQ(names_in(dir.path), after);
  }
  // With the default writer the replacement succeeds even though the name ending in .tmp is taken
  // by the stale file.
  EXPECT_TRUE(client::replace_file(path, "new bytes!"));
  EXPECT_EQ(read_file(path), "new bytes!");
  EXPECT_EQ(names_in(dir.path), after);
  EXPECT_EQ(read_file(path.string() + ".tmp"), "stale from a crash");
}

TEST(StoreFile, TheTemporaryIsFreshAndNeverFollowsALink) {
  TempDir dir;
  auto path = dir.path / "f.lua";
  { std::ofstream(dir.path / "elsewhere") << "not the store's"; }
  // The link sits at the path plus ".tmp". A save that opened that name for its temporary would
  // write through the link into "elsewhere".
  std::filesystem::create_symlink(dir.path / "elsewhere", path.string() + ".tmp");
  // Repeated saves show that each finds a free temporary name and that earlier ones leave nothing
  // in the way.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(client::replace_file(path, "new bytes " + std::to_string(i)));
    EXPECT_EQ(read_file(path), "new bytes " + std::to_string(i));
  }
  EXPECT_EQ(read_file(dir.path / "elsewhere"), "not the store's");
  EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"elsewhere", "f.lua", "f.lua.tmp"}));
}

TEST(StoreFile, AFileThatCannotBeOpenedForWritingIsLeftAsItIs) {
  TempDir dir;
  auto path = dir.path / "f.lua";
  { std::ofstream(path) << "old bytes"; }
  // Read-only for everyone. In a writable folder a rename could still replace such a file, so the
  // refusal has to come from checking the file itself.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  // the folder stays writable for whoever runs the save
  std::filesystem::permissions(dir.path, std::filesystem::perms::all);
  // Under root the check runs as user 65534. Giving the file to that user makes it the owner, so
  // the missing write permission is what stops it and not foreign ownership.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
  }
  const std::optional<bool> saved = unprivileged([&] { return client::replace_file(path, "new bytes"); });
  // An empty answer means the check could not run; it has to end the test before the value is
  // read.
  ASSERT_TRUE(saved.has_value());
  EXPECT_FALSE(*saved);
  EXPECT_EQ(read_file(path), "old bytes");
  EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"f.lua"}));
}

// Design tables, handler tables and the store itself stay what they are, also after
// load_module put them into the store by name.
TEST_F(Store, AStoreFileNeverRewritesAGlobalLoadedByName) {
  TempDir dir;
  // One design table, one handler table and the store's own table. Each file is written in the
  // regular form with a matching head line, so the refusal depends on which global is named.
  for (const char* global : {"gdItems", "hvnotification", "gdhalvek"}) {
    SCOPED_TRACE(global);
    { std::ofstream(dir.path / (std::string(global) + ".lua")) << global << " = init_table_safely(" << global << ")\n" << global << " = {}\n"; }
    gmf::load_module(l(), global);
    // Taken after load_module, so the comparison covers exactly what the restore attempt does to
    // the global.
    const Value before = c.env().get(global);
    EXPECT_FALSE(c.restore_modules(dir.path, {global}));
    EXPECT_EQ(c.env().get(global), before);
    ASSERT_FALSE(c.error_lines().empty());
    EXPECT_NE(c.error_lines().back().find("may not replace the global"), std::string::npos) << c.error_lines().back();
  }
  // a module the store made is restored as before
  gmf::set_data(l(), "userData", "x", 1);
  ASSERT_TRUE(gmf::save_module(l(), "userData", (dir.path / "userData.lua").string()));
  // Emptied before the restore, so the value 1 read at the end can only come from the file. No
  // load_module call is needed here: restore_modules itself makes the data reachable through the
  // store.
  gmf::clear_module(l(), "userData");
  EXPECT_TRUE(c.restore_modules(dir.path, {"userData"}));
  EXPECT_EQ(gmf::get_data(l(), "userData", "x"), Value(1));
}

// A store file that is a pipe or a link to an endless device is refused at once, by name.
TEST_F(Store, RestoreReadsRegularFilesOnly) {
  TempDir dir;
  // Reading this device to its end would never finish, and opening a pipe that has no writer would
  // block. The type must therefore be checked before either happens; otherwise the test hangs
  // instead of failing.
  std::filesystem::create_symlink("/dev/zero", dir.path / "zero.lua");
  struct Case {
    const char* name;
    const char* what;
  } cases[] = {{"zero", "is a character device"}, {"pipe", "is a pipe"}};
  const bool has_pipe = ::mkfifo((dir.path / "pipe.lua").c_str(), 0600) == 0;
  for (const Case& cs : cases) {
    SCOPED_TRACE(cs.name);
    if (std::string_view(cs.name) == "pipe" && !has_pipe) continue;  // the system makes no pipes here
    EXPECT_FALSE(c.restore_modules(dir.path, {cs.name}));
    EXPECT_FALSE(c.env().has(cs.name));
    ASSERT_FALSE(c.error_lines().empty());
    const std::string line = c.error_lines().back();
    // The message has to contain the full path as well as the kind of file, so the entry can be
    // found from the log alone.
    EXPECT_NE(line.find((dir.path / (std::string(cs.name) + ".lua")).string()), std::string::npos) << line;
    EXPECT_NE(line.find(cs.what), std::string::npos) << line;
  }
}

TEST_F(Store, HeadBodyAndWriteTable) {
  std::ostringstream out;
  TableRef t = c.env().make_table();
  t->set("k", "v");
  // A nil name falls back to gdTable, in the head here and in the body below; a nil depth counts
  // as 0.
  gmf::write_table_head(Value(), &out);
  EXPECT_TRUE(gmf::write_table_body(Value(), Value(t), &out, Value()));
  // Depth 2 indents the table by two tabs and closes it with a comma, as an entry inside another
  // table. At depth 0 the closing brace stands alone.
  EXPECT_TRUE(gmf::write_table_body("x", Value(t), &out, 2));
  EXPECT_EQ(out.str(), "gdTable = init_table_safely(gdTable)\ngdTable = {\n\tk = \"v\",\n}\n"
                       "\t\tx = {\n\t\t\tk = \"v\",\n\t\t},\n");
  // With no stream the head is silently skipped, and the body reports false.
  gmf::write_table_head("n", nullptr);
  EXPECT_FALSE(gmf::write_table_body("n", Value(t), nullptr, 0));
  EXPECT_FALSE(gmf::write_table_body("n", Value(), &out, 0));
  // The depth follows the limits of get_space_string: whole numbers up to 1024. Zero is valid here
  // and means no indent.
  for (const Value& d : {Value(-1), Value(0.5), Value(1025)})
    EXPECT_FALSE(gmf::write_table_body("n", Value(t), &out, d));

  TempDir dir;
  auto path = (dir.path / "t.lua").string();
  // write_table puts head and body together, so the file equals the first part of the stream
  // output above.
  ASSERT_TRUE(gmf::write_table(Value(), Value(t), path));
  EXPECT_EQ(read_file(path), "gdTable = init_table_safely(gdTable)\ngdTable = {\n\tk = \"v\",\n}\n");
}

TEST_F(Store, AStoreFileStaysData) {
  const char* name = "userData";
  // Each text breaks one rule of the format: the module's own head line, then at most one
  // assignment of a literal table to that same name. `why` names the broken rule when a check
  // fails.
  struct Case {
    const char* why;
    std::string text;
  } refused[] = {
      {"no head line", "userData = {}\n"},
      {"another global", "userData = init_table_safely(userData)\ngdItems = {}\n"},
      {"head of another", "gdItems = init_table_safely(gdItems)\n"},
      {"bare-name alias", "userData = init_table_safely(userData)\nuserData = gdItems\n"},
      {"name inside", "userData = init_table_safely(userData)\nuserData = { x = gdhalvek }\n"},
      {"index path", "userData = init_table_safely(userData)\nuserData.x = 1\n"},
      {"second statement",
       "userData = init_table_safely(userData)\nuserData = {}\nuserData = {}\n"},
      {"not a table", "userData = init_table_safely(userData)\nuserData = 5\n"},
      {"not table text", "userData = init_table_safely(userData)\nos.exit()\n"},
  };
  for (const auto& cs : refused) {
    // Several texts begin with a valid head line, so a reader that ran statements as it went would
    // already have created the global before throwing.
    EXPECT_THROW(client::run_store_file(l(), cs.text, "f.lua", name), TextError) << cs.why;
    EXPECT_FALSE(c.env().has(name)) << cs.why;  // nothing applied
  }
  try {
    client::run_store_file(l(), "userData = init_table_safely(userData)\nuserData = { a = b }\n",
                           "f.lua", name);
    FAIL();
  } catch (const TextError& e) {
    EXPECT_EQ(e.file(), "f.lua");
    EXPECT_EQ(e.line(), 2);
    // Lines and columns count from 1. In "userData = { a = b }" the brace is at column 12, a at 14
    // and b at 18, so the error points at the name used as a value.
    EXPECT_EQ(e.column(), 18);
  }
  // design tables, handler tables and the store are never rewritten
  for (const char* global : {"gdItems", "hvnotification", "gdhalvek", "layout_chat"}) {
    // The text has the proper form, a matching head line and one table, so the refusal rests on
    // the global's name alone.
    std::string text = std::string(global) + " = init_table_safely(" + global + ")\n" + global +
                       " = {}\n";
    Value before = c.env().get(global);
    EXPECT_THROW(client::run_store_file(l(), text, "f.lua", global), TextError) << global;
    EXPECT_EQ(c.env().get(global), before) << global;
  }
}

}  // namespace
}  // namespace rpg
