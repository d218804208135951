// The NPC page, shop, quest, spider prize and VIP checks on a small content: clean as it stands,
// and each fault planted in it is reported as exactly its own lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/finding_matchers.h"

namespace rpg::tools {
namespace {

// Page 1 opens its sub-page 12, which links back up to 1; quest 1 is an NPC quest, quest 2 (a
// special quest) a monster quest depending on quest 1.
constexpr const char* kCleanNpc = R"(
  gdItems = {[10] = {name = "a"}}
  gdGenes = {[50] = {id = 50}}
  gdMonsters = {[1] = {id = 1}}
  gdShops = {[1] = {id = 1, items = {{sid = 10}}}}
  gdShopname = {["杂货"] = 1}
  gdQuests = {[1] = {id = 1, npc_src = 1, npc_tgt = 12, type = 1, target_datax = 1, reward = {{type = 10}}},
              [2] = {id = 2, npc_src = 1, npc_tgt = 1, depend = 1, type = 3, target_datax = 1}}
  gdReward = {[1] = {reward = {{type = 10}}}}
  gdSpecialQuest = {[2] = true}
  gdSpiderParts = {[1] = {{sid = 10}, {sid = 0}, nextitem = 1}}
  gdSpiderPackages = {[1] = {{sid = 10}}}
  gdSpiderRewardEx = {[1] = {{itemid = 10}}}
  gdVIP = {[1] = {buffid = 50}}
  gdMemberCard = {[1] = {buff = 50, buyReward = {{iid = 10}}, dayReward = {{iid = 10}}}}
  gdNPC = {[1] = {id = 1, nFunction = {{ntype = 7, nfunc = "12"}}},
           [12] = {id = 12, nFunction = {{ntype = 7, nfunc = "1"}, {ntype = 1, nfunc = "x"}}}}
)";

// Joins three checks over one content: items handed out by shops, quests and prizes, then the page
// links, then the references of quests and VIP cards. The fixture has to satisfy the three
// together, so a record added for one of them must not name something that another finds missing.
std::string npc_lines(const Content& content) {
  return format_findings(check_npc_shop_items(content)) + format_findings(check_npc_links(content)) +
         format_findings(check_npc_quest_refs(content));
}

// Page links are judged twice, by the two ids and by the record. Page 13 counts as a sub-page of 1
// though nothing defines it, so a link to it gives the missing record line alone; 23 is not below
// 1 and has no record, so it gives two lines. Page 30 linking to 1 gives one line, as page 1
// exists but is no ancestor of 30.
TEST(NpcCheck, EachFaultIsItsOwnLine) {
  // Some rows differ in one detail to show where a rule starts. A quest's depend of 0 means no
  // dependency and is silent, while 4 is looked up and missing. A target_datax of 2 is sought
  // among the NPC pages for quest 1 (type 1) and among the monsters for quest 2 (type 3). A link's
  // nfunc must be a text holding a whole page id, so the number 12 and the text "1x" are both
  // refused. The fixture's entry of ntype 1 with nfunc "x" is clean, because it is not a page
  // link.
  const Edit edits[] = {
      {"", ""},
      {"gdQuests[2].depend = 0", ""},
      {"gdShops[1].id = 2", "data/shops_data.lua: gdShops[1]: id 2 differs from its key\n"},
      {"gdShops[1].items[1].sid = 11", "data/shops_data.lua: gdShops[1].items[1]: item 11 has no gdItems record\n"},
      {"gdShops[1].items = 5", "data/shops_data.lua: gdShops[1]: items is not a list\n"},
      {"gdShops[1].items[2] = 3", "data/shops_data.lua: gdShops[1].items[2]: not a record\n"},
      {"gdShops[2] = 3", "data/shops_data.lua: gdShops[2]: not a record\n"},
      {"gdShopname['空'] = 4", "data/shops_data.lua: gdShopname[\"空\"]: shop 4 has no gdShops record\n"},
      {"gdShopname = nil", "data/shops_data.lua: gdShopname: the table is missing\n"},
      {"gdQuests[1].reward[1].type = 11",
       "data/quest_data.lua: gdQuests[1].reward[1]: item 11 has no gdItems record\n"},
      {"gdReward[1].reward[1].type = 'x'",
       "data/quest_data_ex.lua: gdReward[1].reward[1]: item id is not a whole number (x)\n"},
      {"gdSpiderParts[1][2] = 5", "data/sprider_data.lua: gdSpiderParts[1][2]: not a prize row\n"},
      {"gdSpiderPackages[1][1].sid = 11",
       "data/sprider_data.lua: gdSpiderPackages[1][1]: item 11 has no gdItems record\n"},
      {"gdSpiderParts[1].nextitem = 2",
       "data/sprider_data.lua: gdSpiderParts[1].nextitem: prize list 2 has no gdSpiderRewardEx record\n"},
      {"gdSpiderRewardEx[1][2] = 1", "data/sprider_data.lua: gdSpiderRewardEx[1][2]: not an entry\n"},
      {"gdMemberCard[1].dayReward[1].iid = 11",
       "data/vip_data.lua: gdMemberCard[1].dayReward[1]: item 11 has no gdItems record\n"},
      {"gdNPC[1].id = 3", "data/npc_data.lua: gdNPC[1]: id 3 differs from its key\n"},
      {"gdNPC[1].nFunction = nil", "data/npc_data.lua: gdNPC[1]: nFunction is not a list\n"},
      {"gdNPC[1].nFunction[1].nfunc = 12",
       "data/npc_data.lua: gdNPC[1].nFunction[1]: a page link's nfunc is not a text (12)\n"},
      {"gdNPC[1].nFunction[1].nfunc = '1x'",
       "data/npc_data.lua: gdNPC[1].nFunction[1]: page link \"1x\" is not a page id\n"},
      {"gdNPC[1].nFunction[1].nfunc = '13'",
       "data/npc_data.lua: gdNPC[1].nFunction[1]: linked page 13 has no gdNPC record\n"},
      {"gdNPC[1].nFunction[1].nfunc = '23'",
       "data/npc_data.lua: gdNPC[1].nFunction[1]: page link 23 is neither a sub-page nor an ancestor of 1\n"
       "data/npc_data.lua: gdNPC[1].nFunction[1]: linked page 23 has no gdNPC record\n"},
      {"gdNPC[30] = {id = 30, nFunction = {{ntype = 7, nfunc = '1'}}}",
       "data/npc_data.lua: gdNPC[30].nFunction[1]: page link 1 is neither a sub-page nor an ancestor of 30\n"},
      {"gdQuests[1].id = 3", "data/quest_data.lua: gdQuests[1]: id 3 differs from its key\n"},
      {"gdQuests[1].npc_tgt = 13", "data/quest_data.lua: gdQuests[1].npc_tgt: NPC page 13 has no gdNPC record\n"},
      {"gdQuests[2].depend = 4", "data/quest_data.lua: gdQuests[2].depend: quest 4 has no gdQuests record\n"},
      {"gdQuests[1].target_datax = 2",
       "data/quest_data.lua: gdQuests[1].target_datax: NPC page 2 has no gdNPC record\n"},
      {"gdQuests[2].target_datax = 2",
       "data/quest_data.lua: gdQuests[2].target_datax: monster 2 has no gdMonsters record\n"},
      {"gdSpecialQuest[3] = true", "data/quest_data_ex.lua: gdSpecialQuest[3]: quest 3 has no gdQuests record\n"},
      {"gdVIP[1].buffid = 51", "data/vip_data.lua: gdVIP[1].buffid: buff gene 51 has no gdGenes record\n"},
      {"gdMemberCard[1].buff = nil",
       "data/vip_data.lua: gdMemberCard[1].buff: buff gene id is not a whole number (nil)\n"},
  };
  // The prize row with sid 0 in gdSpiderParts is part of the clean content, so the empty edit also
  // shows that 0 there is not looked up as an item.
  expect_edits(kCleanNpc, edits, npc_lines);
}

// A handler is matched to an entry by ntype 4 together with its number in numid, so spoiling
// either one gives the same line.
TEST(NpcCheck, EachRegisteredHandlerHasAnEntryTheServerAnswers) {
  // The entry sits under key 2 with nothing at key 1, so nFunction is not a gapless list here, and
  // that alone is no fault for this check.
  constexpr const char* kPages = R"(
    gdNPC = {[5] = {id = 5, nFunction = {[2] = {ntype = 4, numid = 2, nfunc = 2}}}}
  )";
  // Page 5 with the single handler 2. The number in the expected key, nFunction[2], is this
  // handler's, which is why the line can still name it when the whole nFunction table is gone.
  const std::vector<NpcPageHandlers> pages = {{5, {2}}};
  // A missing page is reported once, as a page without a record, and the lines for its handlers
  // are left out. A page that exists but has no nFunction is treated like one whose entry is
  // missing.
  const Edit edits[] = {
      {"", ""},
      {"gdNPC[5].nFunction[2].ntype = 7", "data/npc_data.lua: gdNPC[5].nFunction[2]: no entry of ntype 4 for handler 2\n"},
      {"gdNPC[5].nFunction[2].numid = 3", "data/npc_data.lua: gdNPC[5].nFunction[2]: no entry of ntype 4 for handler 2\n"},
      {"gdNPC[5].nFunction = nil", "data/npc_data.lua: gdNPC[5].nFunction[2]: no entry of ntype 4 for handler 2\n"},
      {"gdNPC[5] = nil", "data/npc_data.lua: gdNPC[5]: the page has handlers but no record\n"},
  };
  expect_edits(kPages, edits, [&](const Content& c) { return format_findings(check_npc_handlers(c, pages)); });
}

// The events whose entry count a dungeon page shows need a record with the entries a day.
TEST(NpcCheck, CountedEventsHaveTheirDailyEntries) {
  // An abbreviation is resolved in two steps: EID turns jwxg into 407, and gdEventData[407] must
  // then have a name and a whole datax.
  constexpr const char* kEvents = R"(
    EID = {jwxg = 407, mjfy = 108}
    gdEventData = {[407] = {id = 407, name = "初级试炼", datax = 2}, [108] = {id = 108, name = "魔君封印", datax = 2}}
  )";
  const std::vector<std::string> counted = {"jwxg", "mjfy"};
  // The steps stop at the first one that fails. Without EID.mjfy there is no id to look up, so the
  // line is keyed by the abbreviation and nothing is said about record 108. Without record 407 its
  // name and datax are not reported as well. A datax of 1.5 gets the same line as an absent one,
  // since entries are counted in whole numbers.
  const Edit edits[] = {
      {"", ""},
      {"gdEventData[407] = nil",
       "data/event_data.lua: gdEventData[407]: event 407 of jwxg has no record (a dungeon page counts its entries)\n"},
      {"gdEventData[108].datax = nil",
       "data/event_data.lua: gdEventData[108].datax: no whole datax (a dungeon page counts its entries against it)\n"},
      {"gdEventData[108].datax = 1.5",
       "data/event_data.lua: gdEventData[108].datax: no whole datax (a dungeon page counts its entries against it)\n"},
      {"gdEventData[407].name = nil", "data/event_data.lua: gdEventData[407].name: no name\n"},
      {"EID.mjfy = nil",
       "data/event_data.lua: gdEventAbbr[\"mjfy\"]: event mjfy is no EID member (a dungeon page counts its entries)\n"},
  };
  expect_edits(kEvents, edits, [&](const Content& c) { return format_findings(check_counted_events(c, counted)); });
}

}  // namespace
}  // namespace rpg::tools
