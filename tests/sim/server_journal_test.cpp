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

// Lines that come in a row wait together until they are read: each keeps its text, its place and
// the ledger's length when it came, past a change of the ledger, past the end of a block of the
// store, and when the log is read while the journal still waits.
TEST(ServerJournal, LinesInARowKeepTheirTextPlaceAndLedgerLength) {
  ServerFixture f;
  sim::SimEntity& p = f.server.add_player();
  const std::string id = std::to_string(p.getID());
  f.server.journal().clear();
  f.server.clear_log();
  std::vector<std::string> lines;
  std::vector<size_t> ledger;
  const auto came = [&](std::string line) {
    lines.push_back(std::move(line));
    ledger.push_back(f.server.journal().ledger().size());
  };
  const auto hit = [&](int i) {
    p.onEvent(1, 2, -i, 0, 0);
    came("onEvent " + id + " group 1 event 2 -" + std::to_string(i) + " 0 0");
  };
  const auto text = [&](int i) {
    f.server.log_info("text " + std::to_string(i));
    came("text " + std::to_string(i));
  };
  for (int i = 1; i <= 1500; ++i) hit(i);
  text(1);
  text(2);
  p.addGold(5);
  hit(1501);
  text(3);
  EXPECT_EQ(f.server.info_lines(), lines);
  hit(1502);
  text(4);
  hit(1503);
  hit(1504);
  text(5);
  p.addGold(7);
  text(6);
  EXPECT_EQ(f.server.info_lines(), lines);
  std::vector<std::string> journal;
  std::vector<size_t> journal_ledger;
  for (const auto& e : f.server.journal().entries())
    if (e.kind == JournalEntry::Kind::Log && e.op == "log.info") {
      journal.push_back(e.text);
      journal_ledger.push_back(e.ledger_at);
    }
  EXPECT_EQ(journal, lines);
  EXPECT_EQ(journal_ledger, ledger);
}

}  // namespace
}  // namespace rpg::test
