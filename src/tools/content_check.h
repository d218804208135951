// The content checker: reads the tables of loaded content and lists what is broken, each finding
// as the content file, the key where the fault lies and what is wrong with it. It only reads: the
// content is loaded by the caller (a host, or a test), and nothing is written anywhere.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "table/env.h"

namespace rpg::tools {

struct Finding {
  std::string file;  // relative to the content folder: "data/loot_data.lua"
  std::string key;   // "gdLoots[3].elems[2].sid"
  std::string what;  // "item 11 has no gdItems record"
};
using Findings = std::vector<Finding>;

// "file: key: what", with `root` put before the file when it is given.
std::string finding_line(const Finding& finding, std::string_view root = {});
// One finding_line per line, each ending in a newline.
std::string format_findings(const Findings& findings, std::string_view root = {});

// The loaded content as the checker sees it: the global tables of one or more Envs (the client
// host's and the server host's load different module sets from the same files). A table is read
// from the first Env that holds it.
class Content {
 public:
  explicit Content(const Env& env) : envs_{&env} {}
  explicit Content(std::vector<const Env*> envs) : envs_(std::move(envs)) {}

  TableRef table(std::string_view name) const;
  // The first Env that holds the global table `name` (the first Env when none does), for the
  // design lookups that read an Env.
  const Env& env_with(std::string_view name) const;
  // The global names of every Env, each once, in bytewise order.
  std::vector<std::string> names() const;

 private:
  std::vector<const Env*> envs_;
};

// The keys of the skill handler table (`gdSkillExtension`) as the registered rule modules left
// it: the handler names that a skill record's `script` may name, and the skill ids that have an
// entry of their own (a record with an empty `script`). The caller reads them from the layer's
// hook tables, so that the checker holds no list of its own.
struct SkillHandlers {
  std::vector<std::string> names;
  std::vector<int64_t> ids;
};

// An NPC entrance page of a dungeon and its dungeon's `MapID` name, as the dungeon rules register
// them; `has_map` false where the dungeon has no map id on purpose.
struct DungeonEntrance {
  int64_t page = 0;
  std::string dungeon;
  bool has_map = true;
};

// What a checker run reads beside the content: the hook tables' keys, the dungeon entrances, and
// the item ids the rule modules register entries for or grant by number (the caller reads them
// from the rule modules).
// A page of `gdNPCExtension` and the entry numbers its handlers answer.
struct NpcPageHandlers {
  int64_t page = 0;
  std::vector<int64_t> entries;
};

// A skill book of the item rules and the skill it teaches.
struct BookSkill {
  int64_t item = 0;
  int64_t skill = 0;
};

struct RuleKeys {
  SkillHandlers skills;
  std::vector<DungeonEntrance> entrances;
  std::vector<NpcPageHandlers> npc_pages;
  std::vector<int64_t> rule_items;
  // Gene ids the item rules add, head titles they grant and loot names they look up.
  std::vector<int64_t> rule_genes;
  std::vector<int64_t> rule_titles;
  std::vector<std::string> rule_loot_names;
  // Map ids with a map script (the keys of `gdMapExtension`) and the NPCs the map scripts lead
  // players to.
  std::vector<int64_t> scripted_maps;
  std::vector<int64_t> convey_npcs;
  // Monsters the map scripts place or score by id.
  std::vector<int64_t> rule_monsters;
  // The skill books the item rules register.
  std::vector<BookSkill> skill_books;
  // The events (EID members) whose entry count the client's dungeon pages show.
  std::vector<std::string> counted_events;
};

// Each dungeon entrance page has a `gdNPC` record; the event its level gate reads (the `EID`
// member of the dungeon's name) has a `gdEventData` record with a whole `requirelvl` (and a whole
// `reborn` where it has one); each dungeon with a map names a `MapID` member whose `gdMaps` record
// has an `eventid` with a `gdEventData` record.
Findings check_dungeon_entrances(const Content& content, const std::vector<DungeonEntrance>& entrances);

// Each event whose entry count a dungeon page shows names an `EID` member whose `gdEventData`
// record has a whole `datax` (the entries a day) and a text `name`.
Findings check_counted_events(const Content& content, const std::vector<std::string>& events);

// Each page the NPC rules registered has a `gdNPC` record whose menu holds, at each handler's
// number, an entry the server answers (`ntype` 4) with that `numid`.
Findings check_npc_handlers(const Content& content, const std::vector<NpcPageHandlers>& pages);

// Every check below, in this order.
Findings check_content(const Content& content, const RuleKeys& rules);

// ---- loot (data/loot_data.lua, data/item_data.lua, data/monster_data.lua, data/skill_data.lua)

// `gdLoots`: every row a table whose `id` is its key, with a text `name` and a list `elems`;
// every element with a number `chance`, whole `min`, `max` and `sid`, and `type` 0 or 1; a type 1
// element names an existing loot table; no table nests itself; the chances of a table add up to
// 1 within 1e-9.
Findings check_loot_tables(const Content& content);

// The loot names: every `gdLoots` name listed in `gdLootnametoID` under its own id, no name shared
// by two tables, every `gdLootnametoID` entry naming an existing table of that name, the names the
// rules look up present (with the treasury's ten consecutive boss tables), and every loot id of
// `gdTreasureHuntData` and `gdBroadcastLootID` an existing table.
Findings check_loot_names(const Content& content);

// The items the loot tables name: the `sid` of every type 0 element of `gdLoots` and every id of
// `gdBroadcastItemID` has a `gdItems` record (the currency items included: they have records too).
Findings check_loot_items(const Content& content);

// `gdMonsters`: every record's `reward` a name that `gdLootnametoID` resolves.
Findings check_monster_rewards(const Content& content);

// `gdSkills`: the mining records name in `desc_before_learn` a loot table that `gdLootnametoID`
// resolves.
Findings check_mining_loot_names(const Content& content);

// ---- events, genes, skills and head titles (data/event_data.lua, data/gene_data.lua,
// data/skill_data.lua, data/headtitile_data.lua)

// Event records keyed by their id, clear of the key spaces event ids share (the script-owned
// world data keys, the activity open-ids), sub-activity events exactly those in 5000-6999 and
// those with an `openworldid` that is an activity open-id; `EID` the table `gdEventAbbr`, every
// abbreviation the rules use present, every abbreviated id whole, clear of the shared key spaces,
// named once, and with a record when it is a sub-activity event.
Findings check_events(const Content& content);

// Gene records keyed by their id; the genes the rules add by number have records.
Findings check_genes(const Content& content);

// Skill records keyed by their id, each `script` a text naming a registered handler (an empty
// one: a skill with an entry of its own); every gene a record names or its handler adds has a
// record; the skills the rules cast or teach have records; each `gdPlayerSkill` family starts with
// its own id and lists records whose `lvl` is their place and whose `type` is the family's.
Findings check_skills(const Content& content, const SkillHandlers& handlers);

// Head titles numbered 1.. without gaps, keyed by their id, with six `geneid` slots naming genes
// (or 0), six `title` and `showtitle` texts, a `durationgene` gene (or 0), and a `mutexid` group
// (or 0) of `gdHeadTitleMutex` that lists the title; every group member a title of that group.
Findings check_head_titles(const Content& content);

// ---- pets, guilds and the activity panels (data/pet_data.lua, data/guild_data.lua,
// data/options_data.lua, data/combinedserver_data.lua, data/event_data.lua)

// The items and genes that the pet and guild tables name have records.
Findings check_pet_guild_refs(const Content& content);

// Pet, guild and tab rows whose id field equals their key; each sub-panel of the operations
// activities names its own open-id and has a text record; no text record's window ends before it
// starts.
Findings check_panels_and_keys(const Content& content);

// Every event of an operations activity (its `openworldid`) belongs to a sub-panel or to the wheel.
Findings check_activity_events(const Content& content);

// The activity panel's tab rows name events (`gdEventTime` ids, `gdEventWeek` eids, the dungeon
// and all-day lists), bosses (`gdWorldBoss`, `gdMapBoss`) and, for each boss, a monster and a map
// with records; every `gdEventPVP` number is a row of `gdEventTime`; no boss id is an event id.
Findings check_event_panels(const Content& content);

// ---- activity patches (data/ActivityCfgPatch.lua, data/combinedserver_data.lua)

// The patches' reward rows and prizes grant items that have records (or named rewards that
// exist), each reward entry's `itemname` is its item record's name, and every patch's text row
// equals the loaded `gdActivityText` row of its index.
Findings check_activity_patches(const Content& content);

// ---- items and maps (data/item_data.lua, data/maps_data.lua, data/monstermap_data.lua,
// data/maps_block.lua, data/maps_empty.lua)

// Item records with a name; a `skillid` naming a skill record, an `exweapon` naming a weapon
// record, an equipment `type` with a `gdItemOperaByCate` row, no attribute range with min above
// max; the mining tools name a skill; every equipment kind has a `gdItemOperaByCate` row whose
// operation flags are 0 or 1.
Findings check_items(const Content& content);

// Every item id the rules register or grant has a `gdItems` record: a host refuses a grant of an
// unknown item, so a pack would grant nothing and still answer `Success`.
Findings check_rule_items(const Content& content, const std::vector<int64_t>& rule_items);
// Every skill book of the item rules has a record as the client reads a book: `cate` 3,
// `type` 4 and the skill it teaches in `datax`.
Findings check_skill_books(const Content& content, const std::vector<BookSkill>& books);
// Every gene, head title and loot name of `rules` has its record (`gdGenes`, `gdHeadTitle`,
// `gdLootnametoID`), and every monster of the map scripts its `gdMonsters` record.
Findings check_rule_names(const Content& content, const RuleKeys& rules);

// The client's special item lists (script/itemspecial_data, data/rubish_data,
// data/special_reborn_item) and the items of the default automatic-use rules (script/init_data):
// every item they name has a `gdItems` record; a junk row's `resId` is its key and its `resName`
// the item's name; a rebirth-forging row's `Id` is its key.
Findings check_item_lists(const Content& content);

// The map tables agree: every map named in `MapID` (names of lower-case letters and digits), its
// `id` its key, a name and a resource, an `eventid` that `gdEventAbbr` lists (the event of its
// short name when that is an abbreviation); its default cell, spawn groups, NPCs and portals on
// the map (a portal's arrival on its target map), its areas safe areas of that map in
// `gdAreaToMap`; the main city holds the portals of tag 1 and 2; `gdWorldMap` rows keyed by id,
// naming a shown map by its own name; `gdAreaToMap` numbered 1.. without gaps, keyed by id, four
// corners on its map; every `gdMonsterWithMap` position on its map.
Findings check_maps(const Content& content);

// The cell grids (`map_*`) read as grids with cells, and the free-cell lists (`map_empty_*`) read
// as lists in row-major order; some of each are loaded.
Findings check_map_cells(const Content& content);

// Every spawn group, `gdMonsterWithMap` entry and event monster of `gdBossInMap` (keyed by a map
// with a record) names a monster record, every NPC a map places an NPC page.
Findings check_map_spawns(const Content& content);

// Every map with a map script has a `gdMaps` record, and every NPC a map script leads players to
// is placed in some map's `npcs`.
Findings check_scripted_maps(const Content& content, const RuleKeys& rules);

// `gdMiniPkgResMap` (data/mini_pkg_res_map.lua): every group a table mapping art names to art
// names, and no art name in two groups.
Findings check_mini_pkg_res_map(const Content& content);

// ---- NPC pages, shops, quests and VIP (data/npc_data.lua, data/shops_data.lua,
// data/quest_data.lua, data/quest_data_ex.lua, data/sprider_data.lua, data/vip_data.lua)

// Every item that the shops, quest rewards, spider prize lists and member cards name has a
// `gdItems` record; shops keyed by id and every `gdShopname` a shop; every `nextitem` a prize list.
Findings check_npc_shop_items(const Content& content);

// NPC pages keyed by id with a list `nFunction`; every page link names an existing page by its
// id, a sub-page or an ancestor of the page.
Findings check_npc_links(const Content& content);

// Quests keyed by id whose NPCs, depended quest and target (an NPC page or a monster) exist; every
// special quest a quest; the VIP levels and member cards name buff genes that exist.
Findings check_npc_quest_refs(const Content& content);

// ---- rewards (data/exchangelist_data.lua, data/giftpacks_data.lua, data/rewardex_data.lua,
// data/activitygift_data.lua)

// Every item that an exchange list, gift pack, named reward or activity gift names has a `gdItems`
// record (a voucher key of an exchange list too); every repay row counts in an event that has a
// record and names a named reward that exists where it gives no item.
Findings check_reward_refs(const Content& content);

// ---- layouts (layout/*.lua)

// Every layout module the client loads (the layout rows of the client's module table, the flat
// caption table `layout` aside): each section key one of the sixteen kinds; each entry of a record
// kind a record whose fields have the types of the layout format (numbers for positions, sizes,
// anchors, channels, `size`, `align`, `lenmax`, `fx`, `fy`; texts for images, `text`, `font`,
// `flag`), channels 0 to 255 and anchors 0 to 1. The entries of `int`, `float` and `str` are not
// typed (a product id in `int` is allowed).
Findings check_layouts(const Content& content);

// The caption table `layout`: the items it names by id have `gdItems` records, the NPC it names a
// `gdNPC` page.
Findings check_caption_refs(const Content& content);

// ---- client content tables (data/smallsecretary_data.lua, data/bigcontent_data.lua,
// data/video_data.lua, data/tips_data.lua)

// `gdSmallsecretary`: each entry leads to a panel (type 0, with a panel name), an NPC page (type 1)
// or a map with a `gdMaps` record (type 2), the last two without a panel name; stars 2 to 5; levels
// -1 and -1 (any) or an ascending range. `gdBigContent`: rows keyed by their id, a non-zero
// `npcid` with a `gdNPC` page. `gdTips`: every row with a button.
Findings check_client_tables(const Content& content);

// The guide's tables: every `gdCopyNotify` key has a `gdMaps` record, its `id` equals the key,
// its `flygoal` names a `gdNPC` page, and no two rows share a `notify_lvl`; every item of the
// guide's level gift packs has a `gdItems` record.
Findings check_guide_tables(const Content& content);

// The story videos: no `gdVideo` row has both choices and a follow-up; every choice target and
// follow-up names a row of the table its number picks (below 1000 `gdVideo`, from 1000
// `gdFeature`); choice backgrounds under "data-a/movie/"; every path one address, "/app/game/" and
// a file; every answer of a `gdFeature` question a dialogue.
Findings check_story_videos(const Content& content);

}  // namespace rpg::tools
