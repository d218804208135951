// The client layer over a host of its own, with no stand-in behind it: an embedding client gets
// its modules, start-up lists and `data_list` from the layer alone.
#include "client/client_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/startup/startup.h"

namespace rpg {
namespace {

// The least native client: keeps its info lines, fixed clock, no randomness to speak of.
class BareClient final : public client::NativeClient {
 public:
  // The loader's success lines land here, one for each module loaded during start-up. The first
  // test compares both their order and their number with the loader, so nothing else may be logged
  // as info.
  void log_info(std::string_view text) override { info.emplace_back(text); }
  // Errors, plain output and forbidden index reads share one list, so a single check that `errors`
  // is empty covers the three channels.
  void log_error(std::string_view text) override { errors.emplace_back(text); }
  void output(std::string_view line) override { errors.emplace_back(line); }
  void index_forbidden() override { errors.emplace_back("index_forbidden"); }
  // Fixed so that the seed can be checked exactly: 1700000000000 ms divided by 1000 is the
  // 1700000000 expected in `seed`.
  int64_t now_ms() const override { return 1700000000000; }
  void seed_random(uint64_t s) override { seed = s; }
  int64_t random_int(int64_t) override { return 1; }
  double random_real() override { return 0; }
  void dispatcher(const Value&) override {}
  void send(const Value&, const Value&, const Value&, const Value&, const Value&,
            const Value&) override {}
  void addNote(const Value&, const Value&) override {}
  Value getItemSID(const Value&) override { return {}; }
  void setMapInfo(const Value&, const Value&, const Value&) override {}
  void setMapIcon(const Value&, const Value&, const Value&, const Value&, const Value&) override {}
  void setMapPortal(const Value&, const Value&, const Value&, const Value&, const Value&,
                    const Value&, const Value&, const Value&) override {}
  void setNPCInfo(const Value&, const Value&, const Value&, const Value&) override {}
  void setId(const Value&) override {}
  void setIdEnd() override {}
  void addPetSkill(const Value&, const Value&, const Value&) override {}

  std::vector<std::string> info, errors;
  // Differs from the expected seed, so a start-up that skipped `seed_random` would show.
  uint64_t seed = 0;
};

TEST(ClientLayer, StartsOnAHostThatIsNoStandIn) {
  BareClient host;
  client::ClientLayer layer(host, RPG_TEST_CONTENT);
  ASSERT_TRUE(layer.require("script/main"));
  EXPECT_FALSE(layer.require("script/main"));  // loaded once
  client::main_initialize(layer);

  ASSERT_FALSE(host.info.empty());
  EXPECT_EQ(host.info.front(), "Success to load layout<layout>");
  EXPECT_EQ(host.info.back(), "Success to load __record<functions>");
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(host.seed, 1700000000u);
  // The direct `require` of `script/main` leaves no info line, hence the one extra module in the
  // loader's count.
  EXPECT_EQ(layer.loader().loaded_count(), host.info.size() + 1);  // and script/main

  // `data_list` names exactly the modules the data pass loaded, in its order.
  const Table& list = *layer.env().table("data_list");
  std::vector<std::string> data_lines;
  for (int64_t i = 1; i <= list.length(); ++i) {
    std::string name(list.get(i).as_string());
    EXPECT_TRUE(layer.loader().is_loaded("data/" + name)) << name;
    data_lines.push_back("Success to load " + name);
  }
  auto first = std::find(host.info.begin(), host.info.end(), data_lines.front());
  // Without the first data line there is no run to compare, so the test stops before `std::equal`
  // reads from `first`.
  ASSERT_NE(first, host.info.end());
  // The data modules must form one unbroken run in the log. Two swapped names or a foreign line in
  // between fail here, while lines before and after the run are free.
  EXPECT_TRUE(std::equal(data_lines.begin(), data_lines.end(), first));
}

TEST(ClientLayer, ServerOnlyModulesAreNotTheClients) {
  BareClient host;
  client::ClientLayer layer(host, RPG_TEST_CONTENT);
  for (const char* path : {"data/opcode_definition", "data/bag_data", "data/maps_block", "data/dog_data"}) {
    try {
      layer.require(path);
      // Reached when `require` returns instead of throwing; without it a module that loads would
      // pass unnoticed.
      ADD_FAILURE() << path << " loaded on the client";
    } catch (const ModuleError& e) {
      // Both path and reason are compared, so a module that was found but failed in another way
      // does not pass as absent.
      EXPECT_EQ(e.path(), path);
      EXPECT_EQ(e.reason(), "module not found");
    }
  }
}

}  // namespace
}  // namespace rpg
