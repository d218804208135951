// The id lists themselves: the values the hosts and the client rely on, the key spaces the
// chosen values keep to, and the lookups by name and by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "defs/ids.h"

namespace rpg {
namespace {

using Members = std::vector<std::pair<std::string_view, int32_t>>;

// Pairs come out in the order entries() yields them, so a later EXPECT_EQ against a literal list
// fixes the names, the numbers and the order at once. The pairs hold views of the names, not
// copies, so they are good only while the text behind them lives.
Members members_of(Vocabulary v, IdLayer layer) {
  Members out;
  for (const IdEntry& e : entries(v))
    if (e.layer == layer) out.emplace_back(e.name, e.value);
  return out;
}

// Property ids of a list, without the host's value names that share their numbers.
bool is_value_name(Vocabulary v, std::string_view name) {
  // substr(0, n) clamps to the length of the name, so a name shorter than the prefix compares
  // unequal and does not throw.
  auto starts = [&](std::string_view p) { return name.substr(0, p.size()) == p; };
  // The uniqueness test and the item range test both use this answer to leave names out. A new
  // family of value names has to be added here, or its numbers are reported there as repeats of
  // the properties they share.
  switch (v) {
    // "pk_" does not cover "pks_": in pks_white the third character is s, not the underscore, so
    // both prefixes are listed.
    case Vocabulary::EntityProp:
      return starts("ett_") || starts("gst_") || starts("pk_") || starts("pks_") || starts("emm_") ||
             starts("eot_");
    case Vocabulary::GuildProp: return starts("post_");
    // Whole names are compared because the real item properties begin with "Item_" as well; a
    // prefix test would drop all of them from the checks.
    case Vocabulary::ItemProp: return name == "Item_Has_bind" || name == "Item_Max";
    // In the other lists nothing counts as a value name, so every entry there has to hold a number
    // of its own.
    default: return false;
  }
}

// Whole lists are compared, so adding, removing, renaming, renumbering or moving one of these
// members fails until the literal here is changed in the same way.
TEST(IdVocabularies, ServerBlocksAndFunctionMessagesAreExactlyTheHostsOwn) {
  // Numbers are unique only within one vocabulary: 10000 is guildnotinhhmnhs here and buy_rose
  // among the opcodes below. A bare number therefore says nothing without its list.
  const Members error_server = {
      {"guildnotinhhmnhs", 10000}, {"guildgirlNotReach", 10001}, {"guildhhmnhsisOpen", 10002},
      {"invalidguildbuildid", 10010}, {"guildisbuilding", 10011}, {"guildBuildnotOpen", 10012},
      {"guildBuildLvlMax", 10013}, {"guildNotEnoughtMoney", 10014}, {"guildHasApplyGcz", 10015},
      {"guildGczBuffHasOn", 10016}, {"guildGczNotApply", 10017}, {"guildPrayBuyMax", 10018},
      {"guildCanNotApplyGcz", 10019}, {"lvlnotenough40", 10100}, {"lvlnotenough42", 10101},
      {"lvlnotenough44", 10102}, {"lvlnotenough46", 10103}, {"lvlnotenough48", 10104},
      {"lvlnotenough49", 10105}, {"lvlnotenough50", 10106}, {"PlayerStateGood", 11001},
      {"ItemRepairSome", 11002}, {"NeedUseIt", 11003}, {"hasgetgoldbowl", 11010},
      {"bowlnoneedrmv", 11011}, {"goldbowltodayhasget", 11012}};
  // The gaps belong to the expectation. 10016 and 10109 are held by no server opcode, and a new
  // member placed on one of them makes the comparison fail.
  const Members opcode_server = {
      {"buy_rose", 10000}, {"teleport", 10001}, {"event_ysjdc", 10002}, {"event_hhzdz", 10003},
      {"gcz_job_reward", 10004}, {"springbrother", 10005}, {"gcz_zszl_open", 10006},
      {"InstanceCntAdd", 10007}, {"qifuxianziscene", 10008}, {"qifuxianziguild", 10009},
      {"BundlingItem", 10010}, {"Exchangejysf", 10011}, {"mobaixuanshang", 10012},
      {"mobaiczreward", 10013}, {"mhxglayerreward", 10014}, {"fcdjf", 10015}, {"guildmnhs", 10017},
      {"mailGift", 10018}, {"ArenaFight", 10019}, {"GuildReward", 10020}, {"ArenaReward", 10021},
      {"WeekFlee", 10022}, {"RechargeOnce", 10023}, {"NSFightLvl", 10100}, {"NSFightPet", 10101},
      {"NSFightStone", 10102}, {"NSLogin", 10103}, {"ClearRedName", 10104}, {"gcz_period_exp", 10105},
      {"lyt_monster_exp", 10106}, {"gcz_week_gold", 10107}, {"LootItemBind", 10108},
      {"lingshi_split", 10110}, {"gcz_repairewall", 10111}, {"buyGoldBowl", 10120},
      {"useLuckyCircle", 10121}, {"use_xinfu_jingyanx_dalibao", 10122},
      {"use_lingshi_daijing_card", 10123}, {"use_hunshi_daijin_card", 10124},
      {"use_pet_daijin_card", 10125}, {"use_fashion_daijin_card", 10126},
      {"Op_Treasure_hunt_free", 10130}, {"op_summer", 10140}, {"op_plant", 10150}, {"KV_gift", 10160},
      {"op_feedback_shop", 10170}, {"op_dailyact_finish", 10180}, {"op_change_pet_best_attr", 10190},
      {"op_improve_pet_advance_attr", 10200}, {"op_dog_to_max_lvl", 10210}, {"op_add_roll_cnt", 10220},
      {"op_spider_throw_item_rmv_req", 10230}, {"op_guild_finish_building", 10241},
      {"op_guild_prayto_guangong", 10242}, {"op_guild_add_guangong_cnt", 10243},
      {"op_guild_open_welfare", 10244}, {"Op_Guild_GuildCrossGCZ", 10245}, {"op_msqg", 10300},
      {"op_fkqg", 10400}};
  // These ids run from 1 to 23 without a gap. A name may recur in another list with another
  // number: NSLogin is 7 here and 10103 among the opcodes.
  const Members func = {
      {"team_call", 1},      {"player_setting", 2}, {"item_use", 3},       {"player_relive", 4},
      {"kick_from_guild", 5}, {"gift_reward", 6},   {"NSLogin", 7},        {"findback_item", 8},
      {"guild_call", 9},     {"recharge_once", 10}, {"CaiShenLanLu", 11},  {"BoothNote", 12},
      {"offlineExp", 13},    {"dailyReward", 14},   {"goldbowl", 15},      {"changeItem", 16},
      {"maildata", 17},      {"luckycircle", 18},   {"repayreward", 19},   {"rename", 20},
      {"bind_item", 21},     {"MSQG", 22},          {"FKQG", 23}};
  EXPECT_EQ(members_of(Vocabulary::Error, IdLayer::Server), error_server);
  EXPECT_EQ(members_of(Vocabulary::Opcode, IdLayer::Server), opcode_server);
  EXPECT_EQ(members_of(Vocabulary::FuncProp, IdLayer::Script), func);
  // members_of drops entries of other layers, so the comparison above cannot see them. Equal sizes
  // prove that the list has no entry outside the Script layer.
  EXPECT_EQ(entries(Vocabulary::FuncProp).size(), func.size());
}

TEST(IdVocabularies, GeneralResultCodesKeepTheServersNumbers) {
  // Numbers absent from this list, such as 9, 21 and 26, must stay unused in the Base layer. A
  // member that takes one of them appears in up_to_120 and breaks the equality.
  const Members general = {
      {"Success", 0}, {"Unknown", 1}, {"Script", 2}, {"NotImplemented", 3}, {"Player_is_OffLine", 4},
      {"Name_Exist", 5}, {"PasswardError", 6}, {"AccountNotExist", 7}, {"AccountIsFreeze", 8},
      {"InvalidParam", 10}, {"InvalidEntity", 11}, {"InvalidCate", 12}, {"InvalidType", 13},
      {"InvalidItem", 14}, {"InvalidMgr", 15}, {"InvalidScene", 16}, {"InvalidStaticID", 17},
      {"InvalidStaticData", 18}, {"InvalidItemMgr", 19}, {"NotEnoughCondition", 20},
      {"NotEnoughLevel", 22}, {"NotEnoughScrap", 23}, {"NotEnoughItem", 24}, {"NotEnoughSoul", 25},
      {"NotEnoughPower", 27}, {"NotEnoughScore", 28}, {"NotEnoughRebornLevel", 29},
      {"NotEnoughEquivalent", 30}, {"NotEnoughReq", 31}, {"NotEnoughMoney", 32}, {"NotEnoughGold", 33},
      {"NotEnoughDiamond", 34}, {"NotEnoughReputation", 35}, {"NotEnoughHonor", 36},
      {"NotEnoughBeauty", 37}, {"NotEnoughIntergration", 38}, {"NotEquip", 39}, {"NotEnoughDay", 40},
      {"NotEnoughPetLvl", 41}, {"NotEnoughStonePoint", 42}, {"NotEnoughRebornReq", 43},
      {"NotOpenNewFunc", 44}, {"NotLearnSkill", 45}, {"NotEnoughOil", 46}, {"AlreadyUsed", 49},
      {"StillInCD", 50}, {"UpToLimit", 51}, {"LevelMax", 52}, {"AlreadyGet", 53}, {"EventNotOver", 54},
      {"Has_No_Item_Remain", 55}, {"GetGiftSuccess", 56}, {"AlreadySet", 57}, {"TimeIsOver", 58},
      {"CanNotRemove", 60}, {"CanNotReplace", 61}, {"CanNotSameItem", 62}, {"CanNotSameFootLv", 63},
      {"PetLevelMax", 64}, {"Not_Match_Gender", 70}, {"Not_Match_Class", 71}, {"Not_Has_Monster", 72},
      {"Not_Match_CityMaster", 73}, {"Max_FastKey", 75}, {"InvalidGift", 76},
      {"Contains_Sensitive_Words", 80}, {"Contains_Special_Words", 81},
      {"Contains_Whitespace_Words", 82}, {"ThisIsYourself", 85}, {"FeaturesNotYetOpen", 90},
      {"PlayerInStillInQueue", 91}, {"You_have_be_kicked", 95}, {"Not_enough_lvl_for_boss", 96},
      {"EError_CrossForbiddenClientMsg", 97}, {"RoleTooMuch", 100}, {"PetTooMuch", 101},
      {"DogTooMuch", 102}, {"ItemTooMuch", 103}, {"NotInGuild", 104}, {"NotInTeam", 105},
      {"TargetPlayerNotOnLine", 106}, {"HaveNoDog", 107}, {"NotEnoughVipLevel", 108},
      {"NotEnoughCnt", 109}, {"MarketisOpen", 110}, {"MarketNotOpen", 111}, {"MarketNoItem", 112},
      {"SelfMarket", 113}, {"PetnotSleep", 120}};
  // The cut is made by value and not by position, so a low code declared among the later blocks is
  // still collected and compared with the literal.
  Members up_to_120;
  for (auto [name, value] : members_of(Vocabulary::Error, IdLayer::Base))
    if (value <= 120) up_to_120.emplace_back(name, value);
  EXPECT_EQ(up_to_120, general);

  // Members of the later blocks whose numbers the client's notices fix.
  const Members fixed = {
      {"PetnotDead", 121}, {"PetnotOn", 122}, {"Item_BagisFull", 204}, {"Item_NoMatchClass", 216},
      {"Item_NoMatchGender", 217}, {"Item_DestinationNotFound", 220}, {"Item_CDLocked", 226},
      {"Item_NotEnoughSlot", 227}, {"Item_CanNotSell", 230}, {"Item_CanNotDelete", 231},
      {"Item_CanNotMerge", 232}, {"Item_MaxLvl", 241}, {"Item_Failed", 243}, {"Item_Same_Position", 250},
      {"Item_UnlockReqNotEnough", 260}, {"Combat_Failed", 300}, {"Combat_OutOfMana", 301},
      {"Combat_NotInRange", 302}, {"Combat_InvalidSkill", 303}, {"Combat_InCoolDown", 305},
      {"Combat_PlayerIsDaze", 306}, {"Combat_Skill_duplicate", 310}, {"Combat_Skill_LevelNotEnough", 311},
      {"NotInRegion", 401}, {"TeamMemberNotNear", 410}, {"TooManyTimes", 411}, {"EntranceClosed", 412},
      {"Scene_Not_Allow", 413}, {"Scene_Not_Finish", 414}, {"Scene_Peace_Area", 415},
      {"InvalidQuestID", 500}, {"InvalidQuestState", 501}};
  // The lookup goes by name and ignores layer and order. A name that is gone yields nullopt, which
  // never equals a number, so a renamed member fails here just as a renumbered one does.
  for (auto [name, value] : fixed) EXPECT_EQ(value_of(Vocabulary::Error, name), value) << name;
}

TEST(IdVocabularies, LaterResultCodesAreDistinctNoticeCodesInTheirBlocks) {
  // Codes above 120 that the client's notice table has an entry for.
  const std::set<int32_t> notice_codes = {
      121, 122, 123, 124, 125, 126, 127, 128, 130, 131, 132, 133, 134, 135, 136, 137, 140, 141,
      142, 143, 150, 151, 160, 161, 162, 163, 164, 165, 170, 175, 176, 177, 178, 179, 180, 182,
      183, 186, 187, 189, 190, 204, 216, 217, 220, 226, 227, 229, 230, 231, 232, 241, 243, 244,
      245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 260, 261, 262, 265, 266, 267, 268,
      269, 280, 281, 283, 284, 285, 286, 287, 290, 291, 300, 301, 302, 303, 305, 306, 310, 311,
      401, 410, 411, 412, 413, 414, 415, 416, 417, 420, 450, 451, 460, 500, 501, 502, 510, 511,
      603, 604, 605, 606, 607, 608, 700, 701, 702, 703, 800, 801, 802, 803, 804, 805, 806, 807,
      902, 903, 904, 905, 906, 907, 908, 911, 912, 913, 914, 915, 916, 917, 919, 930, 931, 932,
      933, 934, 935, 936, 938, 940, 941, 942, 943, 944, 945, 946, 950, 951, 952, 953, 954, 955,
      956, 957, 958, 959, 960, 961, 962, 963, 1001, 1002, 1003, 1004, 1005, 1010, 1011, 1013,
      1020, 1021, 1022, 1023, 1040, 1041, 1042, 1043, 1050, 1051, 1052, 1053, 1060, 1061, 1062,
      1071, 1080, 1081, 1082, 1083, 1102, 1104, 1107, 1108, 1109, 1111, 1112, 1113, 1114, 1115,
      1116, 1117, 1118, 1119, 1120, 1121, 1122, 1202, 1210, 1211, 1212, 1213, 1214, 1220, 1221,
      1230, 1231, 1310, 1311, 1312, 1315};
  // Notice entries that show nothing, compute their text from an item, or say something else
  // fixed: no named member may take them.
  const std::set<int32_t> taken = {229, 252, 253, 254, 280, 281, 284, 162, 163, 164, 165, 943,
                                   958, 963, 1107, 1111, 1310, 1311, 1312, 1315};
  // One set serves all layers, so a number used by both a base and a server member is reported as
  // a repeat.
  std::set<int32_t> seen;
  for (const IdEntry& e : entries(Vocabulary::Error)) {
    EXPECT_TRUE(seen.insert(e.value).second) << e.name << " repeats " << e.value;
    // Server members only have to start at 10000 or above. The continue spares them the notice
    // rules below, whose codes end at 1315.
    if (e.layer == IdLayer::Server) {
      EXPECT_GE(e.value, 10000) << e.name;
      continue;
    }
    // Codes up to and including 120 are held by the literal list of the previous test, and
    // notice_codes starts at 121, so they would all fail the next check.
    if (e.value <= 120) continue;
    // Both conditions are needed because the taken codes are themselves in the notice table. 229
    // passes this line and is refused by the next, 251 passes both, and 999 fails here because the
    // table has no entry for it.
    EXPECT_TRUE(notice_codes.count(e.value)) << e.name << " " << e.value;
    EXPECT_FALSE(taken.count(e.value)) << e.name << " " << e.value;
  }

  // Members go to the block of their kind.
  const std::map<std::string_view, std::pair<int32_t, int32_t>> block_of_prefix = {
      {"Item_", {200, 299}}, {"Combat_", {300, 399}}, {"Scene_", {400, 499}},
      {"Quest", {500, 599}}, {"Event", {700, 799}},   {"err_guild_", {900, 999}},
      {"Gcz_", {1000, 1099}}};
  // The rule runs one way, from prefix to block. NotInRegion may sit at 401 although it lacks the
  // Scene_ prefix, but a name with that prefix above 120 must lie in 400 to 499.
  for (const IdEntry& e : entries(Vocabulary::Error)) {
    // Matching is exact to the underscore and the case. ItemRepairSome, 11002, does not begin with
    // "Item_" and so is not held to 200 to 299. EventNotOver does match "Event", but its code 54
    // is exempt through the test for values above 120.
    for (auto& [prefix, range] : block_of_prefix)
      if (e.name.substr(0, prefix.size()) == prefix && e.value > 120) {
        // Both ends of a block are allowed: an Item_ member may be 200 or 299, while 300 already
        // belongs to Combat_.
        EXPECT_GE(e.value, range.first) << e.name;
        EXPECT_LE(e.value, range.second) << e.name;
      }
  }
  // Item_BagisFull is a different member with the number 204. The two names are easily confused,
  // and each number selects its own notice.
  EXPECT_EQ(value_of(Error::Item_Player_BagisFull), 251);  // "the player's bag is full"
  EXPECT_EQ(value_of(Error::err_guild_on_22_on_friday), 946);  // "only Friday 22:00-22:30"
}

TEST(IdVocabularies, ReasonCodesStayBelowTheServerBlockAndOffTheClientsOwn) {
  // Uniqueness is asked across base and server opcodes together, while the range below applies to
  // base ones alone.
  std::set<int32_t> seen;
  for (const IdEntry& e : entries(Vocabulary::Opcode)) {
    EXPECT_TRUE(seen.insert(e.value).second) << e.name;
    if (e.layer == IdLayer::Base) {
      // Together with the next line this allows 1 to 9999. Zero is refused, and the upper limit
      // stops just before buy_rose, the first server opcode at 10000.
      EXPECT_GT(e.value, 0) << e.name;
      EXPECT_LT(e.value, 10000) << e.name;
      // reasons the client's item-change notes treat apart (sell, use, discard, silent)
      for (int32_t own : {110, 500, 502, 503, 504}) EXPECT_NE(e.value, own) << e.name;
    }
  }
  // Only the presence and the layer of these names are asked for. Their numbers may change as long
  // as they keep to the rules of the loop above.
  for (std::string_view name :
       {"Op_UseItem", "Op_Loot", "Op_pet_pick_up", "Op_Mine", "Op_Recharge", "Op_Activity", "Op_Item_Merge",
        "Op_Item_UseExpJade", "Op_fire", "Op_liehuodongbuyling", "Op_liehuodonggonex", "Op_slhd", "Op_tnzc",
        "Op_zszb", "Op_chdd_seed", "Op_chdd_bomb", "Op_dyjj", "Op_mlsd", "Op_xmfb_buy", "Op_xmfb_call"}) {
    const IdEntry* e = find_entry(Vocabulary::Opcode, name);
    // ASSERT leaves the test at once, which keeps the next line from reading through a null
    // pointer. It also means that only the first absent name is reported.
    ASSERT_NE(e, nullptr) << name;
    EXPECT_EQ(e->layer, IdLayer::Base) << name;
  }
}

// The four literals cover the Script layer alone; base ids of the same vocabularies are filtered
// out by members_of and do not disturb the comparison.
TEST(IdVocabularies, ScriptOwnedPropertyIds) {
  // Each property list is its own key space: 1000 is city_master_guild here, rysd_open_count for
  // guilds and tnzc_faction_a for scenes.
  const Members world = {{"city_master_guild", 1000}, {"city_master_player", 1001},
                         {"city_own4days_reward", 1002}, {"mobai_bishi_count", 1011},
                         {"mobai_money_count", 1012}, {"mobai_guild_buff", 1013},
                         {"mobai_guild_master_reward", 1014}, {"ysjdc_rank", 1020}, {"qfxz_rank", 1030},
                         {"zszb", 1040}, {"prop_world_xiaojubaopen_cnt", 1050},
                         {"prop_world_dajubaopen_cnt", 1051}, {"city_master_get_gold", 10001},
                         {"recharge_500_data", 10010}, {"usegold_300_data", 10011}, {"repay_data_1", 10100},
                         {"FKQG", 10200}, {"FKQG1", 10201}, {"FKQG2", 10202}, {"FKQG3", 10203},
                         {"FKQG4", 10204}};
  const Members guild = {{"rysd_open_count", 1000}, {"lyt_open_count", 1010}, {"lyt_instance_id", 1011},
                         {"lyt_kill_count", 1012}, {"lyt_kill_wave_count", 1013}, {"daily_tax", 1020},
                         {"daily_suite", 1021}, {"hhmnhs_open_count", 1030}, {"hhmnhs_girl_id", 1031},
                         {"hhmnhs_protect_open", 1032}, {"welfare", 1040}};
  // Two entity ids are negative, -200 and -100, so code that handles entity properties cannot take
  // a negative id as a sign of no property.
  const Members entity = {
      {"stone_addbegin", -200}, {"stone_addend", -100}, {"attr_tdbk_gene", 1001},
      {"attr_jtbg_time_start", 1231}, {"attr_slhd_score", 1252}, {"gcz_kill_count", 1300},
      {"gcz_dead_count", 1301}, {"gcz_sc_holdtime", 1302}, {"gcz_shg_holdtime", 1303},
      {"gcz_sc_hasreward", 1304}, {"gcz_shg_hasreward", 1305}, {"gcz_rudo_buff", 1306},
      {"gcz_defense_buff", 1307}, {"gcz_insist_time", 1308}, {"cscg_get_reward_state", 1350},
      {"gqbx_get_count", 1360}, {"cjzzlb_get_count", 1370}, {"attr_plbx_data", 1600},
      {"attr_recharge_old_gift", 1601}, {"attr_gold_useold_gift", 1602}, {"attr_recharge_old", 1700},
      {"attr_gold_used_old", 1701}, {"attr_circle_used_old", 1800}, {"attr_used_free_cnt", 1801},
      {"attr_link_entity", 1900}, {"attr_pet_has_load", 1905}, {"attr_m_absorb_weapon_sid", 1910},
      {"attr_m_absorb_weapon_lvl", 1911}, {"attr_m_absorb_cloth_sid", 1912},
      {"attr_m_absorb_cloth_lvl", 1913}, {"attr_m_absorb_fasion_sid", 1914},
      {"attr_m_absorb_fasion_lvl", 1915}, {"attr_ex_coin", 2000}, {"attr_ex_used_gold", 2001},
      {"attr_repay_event", 10000}};
  // The order is that of the entries and not of the numbers: 1200 comes before 1000, and
  // tnzc_flag_id with 1235 stands between 1004 and 1005. Sorting this literal would break the
  // comparison.
  const Members scene = {
      {"scene_time_remain", 1200}, {"max_monster", 1203}, {"now_monster", 1204}, {"ownerguildid", 1205},
      {"tnzc_faction_a", 1000}, {"tnzc_faction_b", 1001}, {"tnzc_score_a", 1002}, {"tnzc_score_b", 1003},
      {"tnzc_boss_id", 1004}, {"tnzc_flag_id", 1235}, {"hhzdz_defend_guild", 1005},
      {"hhzdz_flag_eid", 1006}, {"hhzdz_guild_name", 1007}, {"hhzdz_finish", 1008},
      {"tdbk_kill_count", 1010}, {"tdbk_mg_id", 1011}, {"tdbk_boss_idx", 1012},
      {"tdbk_kill_count_down", 1013}, {"tdbk_buff_data", 1014}, {"mlsd_defencer_count", 1020},
      {"mlsd_monster_wave", 1021}, {"mlsd_guard1", 1022}, {"mlsd_guard2", 1023}, {"mlsd_guard3", 1024},
      {"mlsd_lowpowcnt", 1025}, {"mlsd_highpowcnt", 1026}, {"dyjj_defencer_count", 1030},
      {"dyjj_monster_wave", 1031}, {"zszb_player_cnt", 1040}, {"lhg_layer", 1050},
      {"lhg_gold_to_next_layer", 1051}, {"lhg_diamond_to_next_layer", 1052},
      {"lhg_honor_to_next_layer", 1053}, {"lhg_liehuolin_to_next_layer", 1054}, {"lhg_exp", 1055},
      {"lhg_owner_level", 1056}, {"lhg_layer_reward", 1057}, {"lhg_climb_to", 1058}, {"syld_longnv_posx", 1060},
      {"syld_longnv_posy", 1061}, {"syld_longwang_summon", 1062}, {"mjfy_summon_boss1", 1070},
      {"mjfy_summon_boss2", 1071}, {"mjfy_now_bossid", 1072}, {"wxly_boss_kill_cnt", 1075},
      {"mls_begin_state", 1080}, {"mls_reach_cnt", 1081}, {"mls_wait_end_time", 1082}, {"slhd", 1090},
      {"slhd_layer", 1091}, {"xmfb_already_summon", 1100}, {"xmfb_already_summon_liemo", 1101},
      {"xmfb_already_summon_liemohead", 1102}, {"xmfb_already_potion", 1105},
      {"xmfb_already_killed_boss", 1106}, {"xmfb_stage", 1107}, {"xmfb_bossid", 1108},
      {"lyt_monster_kill", 1110}, {"lyt_monster_realkill", 1111}, {"lyt_wave", 1112},
      {"lyt_player_cnt", 1113}, {"gcz_mastermember_count", 1115}, {"gcz_tower_group_count", 1116},
      {"gcz_shg_last_owner", 1120}, {"gcz_tcsc_portal", 1121}, {"zssd_kill_count", 1400},
      {"zssd_monster_wave", 1401}, {"mhxg_layer", 1410}, {"mhxg_player_index", 1411},
      {"qfxz_scene_data", 1420}, {"qfxz_guild_data", 1421}, {"qfxz_guild_id", 1422},
      {"tdfb_boss1id", 1430}, {"tdfb_boss2id", 1431}, {"tdfb_has70per", 1432}, {"tdfb_has50per", 1433},
      {"tdfb_has25per", 1434}};
  EXPECT_EQ(members_of(Vocabulary::WorldProp, IdLayer::Script), world);
  EXPECT_EQ(members_of(Vocabulary::GuildProp, IdLayer::Script), guild);
  EXPECT_EQ(members_of(Vocabulary::EntityProp, IdLayer::Script), entity);
  EXPECT_EQ(members_of(Vocabulary::SceneProp, IdLayer::Script), scene);
}

TEST(IdVocabularies, GeneratedBasesKeepClearOfOtherKeys) {
  for (Vocabulary v : kVocabularies) {
    // The trace adds the name of the vocabulary to each failure, since an entry name such as FKQG
    // occurs in more than one list.
    SCOPED_TRACE(std::string(global_name(v)));
    // Both sets are made anew for each vocabulary, so equal numbers in different lists are no
    // repeat.
    std::set<int32_t> script_ids, ids;
    // The script ids are gathered in a pass of their own because a base entry may come before the
    // script entry whose number it must avoid.
    for (const IdEntry& e : entries(v))
      if (e.layer == IdLayer::Script) script_ids.insert(e.value);
    for (const IdEntry& e : entries(v)) {
      // Value names are left out before the insert. Item_Max, for instance, has the same number as
      // Item_ExpStore and would otherwise be reported as a repeat.
      if (is_value_name(v, e.name)) continue;
      EXPECT_TRUE(ids.insert(e.value).second) << e.name << " repeats " << e.value;
      if (e.layer == IdLayer::Base) {
        EXPECT_FALSE(script_ids.count(e.value)) << e.name;
      }
    }
  }
  // World data keys of the host: clear of event ids, open-ids and the script-owned keys.
  for (auto [name, value] : members_of(Vocabulary::WorldProp, IdLayer::Base)) {
    // The limits are inclusive, 500 to 599. The script-owned world keys start at 1000, so the two
    // groups cannot meet.
    EXPECT_GE(value, 500) << name;
    EXPECT_LE(value, 599) << name;
  }
  // Plain ids the client reads without a name.
  EXPECT_EQ(value_of(EntityProp::attr_guild_id), 10);
  EXPECT_EQ(value_of(EntityProp::attr_reborn), 110);
  EXPECT_EQ(value_of(EntityProp::attr_rebornrqeitem), 111);
  EXPECT_EQ(value_of(EntityProp::attr_pkvalue), 115);
  EXPECT_EQ(value_of(EntityProp::attr_dog_cnt), 291);
  // An untouched player reads 0 for its name colour: white.
  EXPECT_EQ(value_of(EntityProp::pks_white), 0);
}

TEST(IdVocabularies, ItemPropertiesRunFromOneToItemMax) {
  // Item_Max is a value name and is not collected below, so a real property has to hold this
  // number for the test to pass.
  int32_t max = value_of(ItemProp::Item_Max);
  std::set<int32_t> properties;
  for (const IdEntry& e : entries(Vocabulary::ItemProp)) {
    // 13 is the length of "ItemPosition_". Positions have to be negative, which keeps them apart
    // from the properties counted from 1.
    if (e.name.substr(0, 13) == "ItemPosition_") {
      EXPECT_LT(e.value, 0) << e.name;
    }
    // Position names cannot slip in here, because their fifth character is P and not the
    // underscore.
    if (e.name.substr(0, 5) == "Item_" && !is_value_name(Vocabulary::ItemProp, e.name))
      properties.insert(e.value);
  }
  // begin() and rbegin() of an empty set must not be dereferenced, so the test stops here if
  // nothing was collected.
  ASSERT_FALSE(properties.empty());
  EXPECT_EQ(*properties.begin(), 1);
  EXPECT_EQ(*properties.rbegin(), max);
  // With the smallest at 1 and the largest at max, a set of max distinct integers leaves no gap.
  // The numbers 1, 2 and 4 would pass both end checks with max 4 but give a size of 3.
  EXPECT_EQ(properties.size(), static_cast<size_t>(max));
  EXPECT_GT(value_of(ItemProp::Item_Has_bind), 0);  // bound reads above 0
  // Bag_All lacks the "ItemPosition_" prefix and so misses the sign check in the loop. Lying below
  // a position, which must itself be negative, makes it negative too.
  EXPECT_LT(value_of(ItemProp::Bag_All), value_of(ItemProp::ItemPosition_Equip_Fashion));
}

TEST(IdVocabularies, LookupsByNameAndByValue) {
  // These run at compile time, so value_of must stay constexpr, and a changed number stops the
  // build before any test runs.
  static_assert(value_of(Error::Success) == 0 && value_of(Error::goldbowltodayhasget) == 11012);
  static_assert(value_of(Opcode::op_fkqg) == 10400 && value_of(FuncProp::FKQG) == 23);
  EXPECT_EQ(name_of(Error::Item_BagisFull), "Item_BagisFull");
  EXPECT_EQ(name_of(Opcode::KV_gift), "KV_gift");
  EXPECT_EQ(name_of(static_cast<Error>(99999)), "");  // a code no member has
  // The template argument selects the vocabulary to search, and the result is an optional, empty
  // when no member has exactly that name.
  EXPECT_EQ(member_named<Error>("goldbowltodayhasget"), Error::goldbowltodayhasget);
  EXPECT_EQ(member_named<SceneProp>("tnzc_flag_id"), SceneProp::tnzc_flag_id);
  EXPECT_EQ(member_named<Error>("Item_BagIsFull"), std::nullopt);  // names are case-exact
  // The same name gives 10200 or 23 depending on the vocabulary passed, so a caller has to know
  // which list its name comes from.
  EXPECT_EQ(value_of(Vocabulary::WorldProp, "FKQG"), 10200);
  EXPECT_EQ(value_of(Vocabulary::FuncProp, "FKQG"), 23);
  EXPECT_EQ(value_of(Vocabulary::Opcode, ""), std::nullopt);
  // Where a value name shares a property's number, the property's name answers.
  EXPECT_EQ(name_of(Vocabulary::GuildProp, 1), "guild_money");
  EXPECT_EQ(name_of(Vocabulary::ItemProp, 1), "Item_Bind");
  // Name and value do not round-trip for a value name: looking up the number of Item_Max answers
  // with the property Item_ExpStore, not with Item_Max.
  EXPECT_EQ(name_of(Vocabulary::ItemProp, value_of(ItemProp::Item_Max)), "Item_ExpStore");
}

}  // namespace
}  // namespace rpg
