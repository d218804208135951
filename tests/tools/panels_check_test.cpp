// The pet, guild and activity panel checks on a small broken content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "table/text.h"
#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

using ::testing::Contains;

// The file is part of a finding and cannot be guessed from the table's name: the sub-panel options
// come from the options file, their texts from the combined server file, and the world boss tables
// from the event file.
constexpr const char* kPetFile = "data/pet_data.lua";
constexpr const char* kGuildFile = "data/guild_data.lua";
constexpr const char* kOptionsFile = "data/options_data.lua";
constexpr const char* kTextFile = "data/combinedserver_data.lua";
constexpr const char* kEventFile = "data/event_data.lua";

// A small broken content: each fault is reported with its file and key.
TEST(PanelsCheck, FaultsAreReportedByFileAndKey) {
  // One content serves three checks in turn, and each sees its own share of the faults. The
  // expected counts depend on that split: the pet with the wrong id and the missing egg item gives
  // one finding in the first check and another in the second.
  Env env;
  run_text(R"(
    gdItems = {[38000] = {name = "egg"}, [40048] = {name = "box"}}
    gdGenes = {[70001] = {id = 70001}}
    gdPets = {[10000] = {id = 10000, eggid = 38000}, [10001] = {id = 10002, eggid = 38001}}
    gdGuildJobReward = {[0] = {job = 0, reward = 40048}, [1] = {job = 1, reward = "40048"}}
    gdGuildTanxian = {items = {[1] = {probability = 10, [40053] = {probability = 100}}}}
    gdGuildGuanghuan = {[1] = {gene_id = 70001}, [2] = {gene_id = 70002}}
    gdCombinedSvrOptions2 = {
      [1] = {id = 1, ctrlid = 20416, tag = 1},
      [2] = {id = 2, ctrlid = 20416, tag = 2},
      [3] = {id = 3, ctrlid = 20417, tag = 3},
    }
    gdActivityText = {
      [1] = {childinterface = "a", textintroduce = "b", activitystarttime = "2014/11/25 10:00", activityendtime = "2014/11/20 11:00"},
      [2] = {childinterface = "a", textintroduce = "b", activitystarttime = "2014/11/20 11:00", activityendtime = "2014/11/25 10:00"},
    }
    gdEventData = {[5000] = {id = 5000, openworldid = 20416}, [5100] = {id = 5100, openworldid = 20410},
                   [6000] = {id = 6000, openworldid = 20417}}
  )", "fixture", env);

  // The number of findings is checked beside the matchers because Contains passes whatever else is
  // in the list. Four findings and four different matches together mean that nothing more was
  // reported.
  Findings refs = check_pet_guild_refs(Content(env));
  EXPECT_EQ(refs.size(), 4u) << format_findings(refs);
  EXPECT_THAT(refs, Contains(finding(kPetFile, "gdPets[10001].eggid", "item 38001 has no gdItems record")));
  // Item 40048 exists, so the fault is the type alone: the reward is written as a text, where job
  // 0 has the same id as a number.
  EXPECT_THAT(refs, Contains(finding(kGuildFile, "gdGuildJobReward[1].reward", "not a whole number")));
  // The ids in this table are keys, not values. The entry mixes them with the plain field
  // `probability`, which must not be taken for an item.
  EXPECT_THAT(refs, Contains(finding(kGuildFile, "gdGuildTanxian.items[1][40053]", "item 40053")));
  EXPECT_THAT(refs, Contains(finding(kGuildFile, "gdGuildGuanghuan[2].gene_id", "gene 70002")));

  Findings panels = check_panels_and_keys(Content(env));
  EXPECT_EQ(panels.size(), 5u) << format_findings(panels);
  EXPECT_THAT(panels, Contains(finding(kPetFile, "gdPets[10001].id", "differs from the key")));
  // Options 1 and 2 share ctrlid 20416, and the finding goes to the second of them.
  EXPECT_THAT(panels, Contains(finding(kOptionsFile, "gdCombinedSvrOptions2[2].ctrlid", "two sub-panels")));
  // Event 6000 does open 20417, but it does not count as an operations activity, whereas event
  // 5000 does for 20416. The event's id matters here, not just its openworldid.
  EXPECT_THAT(panels, Contains(finding(kOptionsFile, "gdCombinedSvrOptions2[3].ctrlid", "no operations activity")));
  // There are three options and two texts, so the finding names the row that would have to be
  // added.
  EXPECT_THAT(panels, Contains(finding(kTextFile, "gdActivityText[3]", "no text record")));
  // Row 1 ends days before it starts. Row 2 has the same two times the other way round and is
  // silent.
  EXPECT_THAT(panels, Contains(finding(kTextFile, "gdActivityText[1]", "ends before it starts")));

  // Looks in the opposite direction to the ctrlid findings above: from an event to the options.
  // Event 5000 opens 20416, which has options, while no option carries the 20410 of event 5100.
  Findings events = check_activity_events(Content(env));
  // Stops the test if the count is wrong, after printing what was found.
  ASSERT_EQ(events.size(), 1u) << format_findings(events);
  EXPECT_THAT(events, Contains(finding(kEventFile, "gdEventData[5100].openworldid", "open-id 20410 has no sub-panel")));
}

// The activity panel's tab rows: what each names must exist, view-6 numbers are time rows, and
// no boss shares an id with an event.
TEST(PanelsCheck, EventPanelRowsNameRecords) {
  // Good and bad entries stand side by side in most of the lists, so the count of nine also shows
  // that the good ones stay silent: gdEventAllDay and gdMapBoss name existing records and add
  // nothing.
  Env env;
  run_text(R"(
    gdEventData = {[1] = {id = 1}, [2] = {id = 2}}
    gdMonsters = {[10] = {id = 10}}
    gdMaps = {[3] = {id = 3}}
    gdEventTime = {{id = 1}, {id = 5}}
    gdEventPVP = {2, 3, "1"}
    gdEventInstance = {1, 6}
    gdEventAllDay = {2}
    gdEventWeek = {{eid = 1}, {}}
    gdWorldMonEvent = {[2] = {boss = {min = 10}, refresh = {id = 3}}, [700] = {boss = {min = 11}, refresh = {id = 4}}}
    gdWorldBoss = {700, 701}
    gdMapBoss = {2}
  )", "fixture", env);
  Findings f = check_event_panels(Content(env));
  EXPECT_EQ(f.size(), 9u) << format_findings(f);
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdEventTime[2].id", "event 5 has no gdEventData record")));
  // The numbers in gdEventPVP are positions in gdEventTime, not event ids. That table has two
  // rows, so 2 is accepted, even though row 2 itself names the missing event 5, and 3 is past the
  // end.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdEventPVP[2]", "time row 3 is not a row of gdEventTime")));
  // Row 1 exists, but "1" is a text and is not converted to a number.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdEventPVP[3]", "not a row of gdEventTime")));
  // Unlike the PVP list, this one holds event ids directly: 1 has a record and 6 has none.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdEventInstance[2]", "event 6")));
  // The second row is an empty table, so its eid is nil, which is reported as a wrong value and
  // not skipped.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdEventWeek[2].eid", "not a whole number")));
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdWorldBoss[2]", "boss 701 has no gdWorldMonEvent record")));
  // Key 2 is used in gdEventData as well as in gdWorldMonEvent. Its monster and map exist, so the
  // shared id is its one fault.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdWorldMonEvent[2]", "boss id is also an event id")));
  // Boss 700 passes as an entry of gdWorldBoss because it has a record; that record's own fields
  // are then checked separately, and both its monster and its map are missing.
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdWorldMonEvent[700].boss.min", "monster 11")));
  EXPECT_THAT(f, Contains(finding(kEventFile, "gdWorldMonEvent[700].refresh.id", "map 4")));
}

}  // namespace
}  // namespace rpg::tools
