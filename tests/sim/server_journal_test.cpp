// The stand-in server's log and journal: the lines of entity events, whose text is written only
// when someone reads it, keep their place among the other lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/server_fixture.h"

namespace rpg::test {
namespace {

using sim::JournalEntry;

std::vector<std::string> log_texts(const sim::Server& s) {
  std::vector<std::string> out;
  for (const auto& e : s.journal().entries())
    if (e.kind == JournalEntry::Kind::Log) out.push_back(e.op + ": " + e.text);
  return out;
}

TEST(ServerJournal, EventLinesKeepTheirPlaceInTheLogAndJournal) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const std::string id = std::to_string(p.getID());
  const std::vector<std::string> before = f.server.info_lines();
  f.server.log_info("first");
  p.onEvent(1, 1, -12.5, 0, 3);
  f.server.log_error("second");
  p.onEvent(2, 7, 7.75, -0.25, 0);
  const std::vector<std::string> events = {"onEvent " + id + " group 1 event 1 -12.5 0 3",
                                           "onEvent " + id + " group 2 event 7 7.75 -0.25 0"};
  std::vector<std::string> info = f.server.info_lines();
  info.erase(info.begin(), info.begin() + static_cast<std::ptrdiff_t>(before.size()));
  EXPECT_EQ(info, (std::vector<std::string>{"first", events[0], events[1]}));
  const std::vector<std::string> journal = log_texts(f.server);
  ASSERT_GE(journal.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(journal.end() - 4, journal.end()),
            (std::vector<std::string>{"log.info: first", "log.info: " + events[0], "log.error: second",
                                      "log.info: " + events[1]}));

  // read again, and after a clear: nothing is written twice and nothing comes back
  EXPECT_EQ(log_texts(f.server), journal);
  p.onEvent(1, 1, 5, 0, 0);
  f.server.journal().clear();
  f.server.clear_log();
  EXPECT_TRUE(f.server.journal().entries().empty());
  EXPECT_TRUE(f.server.log().empty());

  // a listener is handed each line as it comes, event lines written out at once
  std::vector<std::string> heard;
  f.server.on_line([&](const sim::LogLine& l) { heard.push_back(l.text); });
  p.onEvent(1, 1, 5, 0, 0);
  f.server.log_info("third");
  EXPECT_EQ(heard, (std::vector<std::string>{"onEvent " + id + " group 1 event 1 5 0 0", "third"}));
}

}  // namespace
}  // namespace rpg::test
