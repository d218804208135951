// The module loader over a table of its own layer: each module runs once until forgotten, its
// content file before its step, and a failure names the module and leaves it unloaded.
#include "core/loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "table/text.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;

class NullHost final : public Host {
 public:
  void log_info(std::string_view) override {}
  void log_error(std::string_view) override {}
  void output(std::string_view) override {}
  void index_forbidden() override {}
  int64_t now_ms() const override { return 0; }
  void seed_random(uint64_t) override {}
  int64_t random_int(int64_t) override { return 1; }
  double random_real() override { return 0; }
};

// A layer with a journal of the steps that ran.
class TestLayer : public Layer {
 public:
  explicit TestLayer(Host& host) : Layer(host) {}
  std::vector<std::string> ran;
};

void step_counts(TestLayer& l) {
  // Runs after the content file: sees what it set.
  l.ran.push_back("counts:" + std::to_string(static_cast<int64_t>(l.env().get("n").as_number())));
}
void step_throws(TestLayer& l) {
  l.ran.push_back("throws");
  throw ScriptError("bad row");
}
void step_shared(Layer& l) { l.env().set("shared", Value(true)); }
// Rewrites a row that existed before the run in place, then fails.
void step_rewrites(TestLayer& l) {
  Table& row = l.env().table("rows")->get(1).as_table();
  row.set("name", Value("step"));
  row.set("extra", Value(1));
  l.env().set("made", Value(l.env().make_table()));
  throw ScriptError("refused row");
}

using Row = ModuleRow<TestLayer>;
constexpr Row kRows[] = {
    {"data/counted", true, step_counts},
    {"data/throws", false, step_throws},
    {"data/shared", false, Row::layer_step<step_shared>},
    {"data/no_file", true, nullptr},
    {"data/folder", true, nullptr},
    {"data/loop", true, nullptr},
    {"data/locked", true, nullptr},
    {"data/rewrites", true, step_rewrites},
    {"data/pipe", true, nullptr},
    {"data/zero", true, nullptr},
};

class ModuleLoaderTest : public ::testing::Test {
 protected:
  ModuleLoaderTest() : root_(fs::temp_directory_path() / ("rpg-loader-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_ / "data");
    std::ofstream(root_ / "data/counted.lua") << "n = 3\n";
    // Content files that are there but cannot be read.
    fs::create_directories(root_ / "data/folder.lua");
    fs::create_symlink("loop.lua", root_ / "data/loop.lua");
    std::ofstream(root_ / "data/locked.lua") << "n = 4\n";
    fs::permissions(root_ / "data/locked.lua", fs::perms::none);
    // Files that would never end: a pipe no one writes to, and a link to an endless device.
    has_pipe_ = ::mkfifo((root_ / "data/pipe.lua").c_str(), 0600) == 0;
    fs::create_symlink("/dev/zero", root_ / "data/zero.lua");
    std::ofstream(root_ / "data/rewrites.lua") << "rows[2] = {name = 'text'}\nn = 9\n";
  }
  ~ModuleLoaderTest() override { fs::remove_all(root_); }

  fs::path root_;
  bool has_pipe_ = false;
  NullHost host_;
  TestLayer layer_{host_};
  ModuleLoader<Row> loader_{kRows, root_};
};

TEST_F(ModuleLoaderTest, RunsContentThenStepOnceUntilForgotten) {
  EXPECT_TRUE(loader_.require("data/counted", layer_));
  EXPECT_FALSE(loader_.require("data/counted", layer_));
  layer_.env().set("n", Value(5));
  loader_.reload("data/counted", layer_);  // the file sets n again before the step reads it
  EXPECT_EQ(layer_.ran, (std::vector<std::string>{"counts:3", "counts:3"}));
  EXPECT_TRUE(loader_.require("data/shared", layer_));
  EXPECT_TRUE(layer_.env().get("shared").truthy());
  EXPECT_EQ(loader_.loaded_count(), 2u);
}

TEST_F(ModuleLoaderTest, FailuresNameTheModuleAndLeaveItUnloaded) {
  struct Case {
    const char* path;
    std::string reason_start;
  };
  const Case cases[] = {
      {"data/throws", "bad row"},
      {"data/no_file", "module not found: no content file "},
      {"data/absent", "module not found"},
      {"data/folder", "the content file cannot be read: " + (root_ / "data/folder.lua").string() + " is a folder"},
      {"data/loop", "the content file cannot be read: cannot open " + (root_ / "data/loop.lua").string() + ": "},
      {"data/locked", "the content file cannot be read: cannot open " + (root_ / "data/locked.lua").string() + ": "},
      {"data/pipe", "the content file cannot be read: " + (root_ / "data/pipe.lua").string() + " is a pipe"},
      {"data/zero", "the content file cannot be read: " + (root_ / "data/zero.lua").string() + " is a character device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Permissions do not stop a privileged user.
    if (std::string_view(c.path) == "data/locked" && ::geteuid() == 0) continue;
    if (std::string_view(c.path) == "data/pipe" && !has_pipe_) continue;  // the system makes no pipes here
    try {
      loader_.require(c.path, layer_);
      ADD_FAILURE() << "no error";
    } catch (const ModuleError& e) {
      EXPECT_EQ(e.path(), c.path);
      EXPECT_EQ(e.reason().substr(0, c.reason_start.size()), c.reason_start);
    }
    EXPECT_FALSE(loader_.is_loaded(c.path));
  }
  // A failed module runs again on the next require.
  EXPECT_THROW(loader_.require("data/throws", layer_), ModuleError);
  EXPECT_EQ(layer_.ran, (std::vector<std::string>{"throws", "throws"}));
}

TEST_F(ModuleLoaderTest, AFailedStepLeavesRowsItRewroteInPlaceAsBefore) {
  run_text("rows = {{name = 'a'}}\nn = 1\n", "seed.lua", layer_.env());
  const TableRef rows = layer_.env().table("rows"), row = rows->get(1).table_ref();
  EXPECT_THROW(loader_.require("data/rewrites", layer_), ModuleError);
  EXPECT_EQ(layer_.env().table("rows"), rows);
  EXPECT_EQ(rows->get(1).table_ref(), row);
  EXPECT_EQ(write_value(layer_.env().get("rows"), {false}), "{{name=\"a\"}}");
  EXPECT_EQ(layer_.env().get("n"), Value(1));
  EXPECT_FALSE(layer_.env().has("made"));
  EXPECT_FALSE(loader_.is_loaded("data/rewrites"));
}

}  // namespace
}  // namespace rpg
