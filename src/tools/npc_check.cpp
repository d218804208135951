// The NPC page, shop, quest, spider prize and VIP tables: every item, page, monster, quest, gene
// and prize list they name exists, and every menu link of an NPC page follows the page tree.
#include <optional>
#include <string>

#include "core/whole.h"
#include "design/npc/npc_pages.h"
#include "table/text.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

// Walks loaded game tables and returns the faults as one list of findings per check. A Report ties
// a data file's path to that list, so a check that reads several files keeps several reports over
// one result. Visitor helpers hand real tables to a callback, which tests ids against a RecordRefs
// built beforehand from the target table. The last three checks run the other way: the caller
// passes events, entrances or handlers, and the data must hold a fitting record for each. The
// checks keep no state between them, so their order is free.
constexpr std::string_view kNpcFile = "data/npc_data.lua";
constexpr std::string_view kShopFile = "data/shops_data.lua";
constexpr std::string_view kQuestFile = "data/quest_data.lua";
constexpr std::string_view kQuestExFile = "data/quest_data_ex.lua";
constexpr std::string_view kSpiderFile = "data/sprider_data.lua";
constexpr std::string_view kVipFile = "data/vip_data.lua";
constexpr std::string_view kEventFile = "data/event_data.lua";

// Visits each record of a global table; a missing table or a member that is not a record is a
// finding.
template <class F>
void each_record(const Content& content, Report& r, std::string_view name, F&& f) {
  if (TableRef t = need_table(content, name, r))
    t->for_each([&](const Value& k, const Value& v) {
      // The callback runs only for tables, so callers may read fields of the record without
      // testing its type again.
      if (!v.is_table()) r.add(at(name, k), "not a record");
      else f(at(name, k), k, v.as_table());
    });
}

// Visits each record of the list field `field` of `rec` (any keys); a field that is not a list, or
// an entry that is not a record, is a finding. An absent field is an empty list.
template <class F>
void each_entry(Report& r, const std::string& where, const Table& rec, const char* field, F&& f) {
  const Value& list = rec.get(field);
  // This test must come before the table test, since nil is no table either and an absent field
  // would be reported as a broken list.
  if (list.is_nil()) return;
  if (!list.is_table()) return r.add(where, std::string(field) + " is not a list");
  list.as_table().for_each([&](const Value& k, const Value& v) {
    const std::string place = at(where + "." + field, k);
    if (!v.is_table()) r.add(place, "not a record");
    else f(place, v.as_table());
  });
}

// A record's `id` repeats its key.
void id_is_key(Report& r, const std::string& where, const Table& rec, const Value& key) {
  // A record without an id reads as nil here, which equals no key, so a missing id is reported as
  // well as a wrong one.
  if (!(rec.get("id") == key)) r.add(where, "id " + to_display(rec.get("id")) + " differs from its key");
}

// True when `ancestor`'s decimal digits begin `id`'s (a link back up the page tree).
bool is_ancestor_id(int64_t ancestor, int64_t id) {
  // For ancestor 12 and id 1203, "12" is shorter than "1203" and begins it, so the answer is true.
  // Equal ids fail the length test, so a page is not its own ancestor. The test for a positive
  // ancestor keeps out 0 and negative numbers, whose minus sign would otherwise count as a shared
  // prefix.
  const std::string a = std::to_string(ancestor), s = std::to_string(id);
  return ancestor > 0 && a.size() < s.size() && s.compare(0, a.size(), a) == 0;
}

// The page id a link's text spells (decimal digits only), or nothing.
std::optional<int64_t> page_id(std::string_view text) {
  // Without this, an empty text would leave the loop with id 0 and pass as page 0.
  if (text.empty()) return std::nullopt;
  int64_t id = 0;
  for (char ch : text) {
    // The limit is tested before the multiplication, so id is at most 2^40 when it grows and the
    // result stays near 1.1e13, far inside int64_t. Longer digit texts give nothing instead of
    // overflowing. Leading zeros are accepted: "012" gives 12.
    if (ch < '0' || ch > '9' || id > (int64_t{1} << 40)) return std::nullopt;
    id = id * 10 + (ch - '0');
  }
  return id;
}

}  // namespace

Findings check_npc_shop_items(const Content& content) {
  Findings out;
  // The item lookup is built once and shared by the shop, quest, spider and VIP passes below; each
  // pass hands it its own report, so a finding names the file that holds the bad reference.
  const RecordRefs items(content, "gdItems", "item");
  Report shops(out, kShopFile);
  each_record(content, shops, "gdShops", [&](const std::string& w, const Value& k, const Table& shop) {
    id_is_key(shops, w, shop, k);
    each_entry(shops, w, shop, "items", [&](const std::string& e, const Table& row) { items.need(shops, e, row.get("sid")); });
  });
  const RecordRefs shop_ids(content, "gdShops", "shop");
  // The shop id is the value of a gdShopname entry, not its key; the key only tells where the
  // finding lies.
  if (TableRef names = need_table(content, "gdShopname", shops))
    names->for_each([&](const Value& k, const Value& id) { shop_ids.need(shops, at("gdShopname", k), id); });

  // Quest rewards name their item in `type`.
  auto rewards = [&](std::string_view file, std::string_view table) {
    // The report is made per call because the two reward tables live in different files but share
    // one record shape.
    Report r(out, file);
    each_record(content, r, table, [&](const std::string& w, const Value&, const Table& rec) {
      each_entry(r, w, rec, "reward", [&](const std::string& e, const Table& row) { items.need(r, e, row.get("type")); });
    });
  };
  rewards(kQuestFile, "gdQuests");
  rewards(kQuestExFile, "gdReward");

  Report spider(out, kSpiderFile);
  const RecordRefs prize_lists(content, "gdSpiderRewardEx", "prize list");
  for (const char* name : {"gdSpiderParts", "gdSpiderPackages"}) {
    each_record(content, spider, name, [&](const std::string& w, const Value&, const Table& band) {
      // The band is walked by position, because the same table also holds the named field
      // nextitem, which is no prize row. A position in the range without a row reads as nil and is
      // reported.
      for (int64_t k = 1; k <= band.max_index(); ++k) {
        const Value& row = band.get(k);
        const std::string place = at(w, Value(k));
        // A row whose sid is 0 names no item and is passed over. A row with no sid at all is not
        // equal to 0, so it still goes to the item lookup.
        if (!row.is_table()) spider.add(place, "not a prize row");
        else if (!(row.as_table().get("sid") == Value(0))) items.need(spider, place, row.as_table().get("sid"));
      }
      // The link to a further prize list is optional, so it is looked up only when the field is
      // there.
      if (band.has("nextitem")) prize_lists.need(spider, w + ".nextitem", band.get("nextitem"));
    });
  }
  // The lists that nextitem points at are checked on their own, whether or not a band links to
  // them. Their entries name the item in itemid, where the bands use sid.
  each_record(content, spider, "gdSpiderRewardEx", [&](const std::string& w, const Value&, const Table& list) {
    list.for_each([&](const Value& k, const Value& v) {
      if (!v.is_table()) spider.add(at(w, k), "not an entry");
      else items.need(spider, at(w, k), v.as_table().get("itemid"));
    });
  });

  Report vip(out, kVipFile);
  each_record(content, vip, "gdMemberCard", [&](const std::string& w, const Value&, const Table& card) {
    for (const char* list : {"buyReward", "dayReward"})
      each_entry(vip, w, card, list, [&](const std::string& e, const Table& row) { items.need(vip, e, row.get("iid")); });
  });
  return out;
}

// Each page link passes three tests in turn: its text must spell an id, the id must lie below or
// above the page in the tree, and the page must exist. The first test ends the work on a link when
// it fails, since the other two need the number.
Findings check_npc_links(const Content& content) {
  Findings out;
  Report r(out, kNpcFile);
  const RecordRefs pages(content, "gdNPC", "linked page");
  each_record(content, r, "gdNPC", [&](const std::string& w, const Value& k, const Table& page) {
    id_is_key(r, w, page, k);
    // The visitor below takes an absent field for an empty list, so a page with no nFunction at
    // all has to be reported here.
    if (!page.get("nFunction").is_table()) r.add(w, "nFunction is not a list");
    each_entry(r, w, page, "nFunction", [&](const std::string& e, const Table& link) {
      if (!(link.get("ntype") == Value(design::kMenuOpenPage))) return;
      const Value& target = link.get("nfunc");
      if (!target.is_string()) return r.add(e, "a page link's nfunc is not a text (" + to_display(target) + ")");
      const std::optional<int64_t> id = page_id(target.as_string());
      if (!id) return r.add(e, "page link " + quote_text(target.as_string()) + " is not a page id");
      const int64_t parent = k.int_or(0);
      // The arguments swap places between the two tests: the first asks whether the link leads
      // down from this page, the second whether it leads up. A link from page 1203 to page 12
      // passes by the second.
      if (!design::is_sub_page_id(parent, *id) && !is_ancestor_id(*id, parent))
        r.add(e, "page link " + std::to_string(*id) + " is neither a sub-page nor an ancestor of " + to_display(k));
      // Existence is tested even after a tree finding, so one link can be reported for both
      // reasons.
      pages.need(r, e, Value(*id));
    });
  });
  return out;
}

Findings check_npc_quest_refs(const Content& content) {
  Findings out;
  const RecordRefs pages(content, "gdNPC", "NPC page"), quests(content, "gdQuests", "quest"),
      monsters(content, "gdMonsters", "monster"), genes(content, "gdGenes", "buff gene");
  Report r(out, kQuestFile);
  each_record(content, r, "gdQuests", [&](const std::string& w, const Value& k, const Table& q) {
    id_is_key(r, w, q, k);
    pages.need(r, w + ".npc_src", q.get("npc_src"));
    pages.need(r, w + ".npc_tgt", q.get("npc_tgt"));
    const Value& depend = q.get("depend");
    // No prerequisite may be written as an absent field, false or 0. In Lua the number 0 counts as
    // true, so it needs a test of its own.
    if (depend.truthy() && !(depend == Value(0))) quests.need(r, w + ".depend", depend);
    // The quest type decides what target_datax means: a page for type 1, a monster for type 3. For
    // other types the field is not looked at.
    if (q.get("type") == Value(1)) pages.need(r, w + ".target_datax", q.get("target_datax"));
    if (q.get("type") == Value(3)) monsters.need(r, w + ".target_datax", q.get("target_datax"));
  });
  Report special(out, kQuestExFile);
  // The quest id is the key of a gdSpecialQuest entry; the value plays no part.
  if (TableRef t = need_table(content, "gdSpecialQuest", special))
    t->for_each([&](const Value& k, const Value&) { quests.need(special, at("gdSpecialQuest", k), k); });

  Report vip(out, kVipFile);
  each_record(content, vip, "gdVIP", [&](const std::string& w, const Value&, const Table& level) {
    genes.need(vip, w + ".buffid", level.get("buffid"));
  });
  each_record(content, vip, "gdMemberCard", [&](const std::string& w, const Value&, const Table& card) {
    genes.need(vip, w + ".buff", card.get("buff"));
  });
  return out;
}

}  // namespace rpg::tools

namespace rpg::tools {

// Follows each name from EID to an event id, then to the record in gdEventData, then to the fields
// in it. A break in the chain gives one finding and moves on to the next name.
Findings check_counted_events(const Content& content, const std::vector<std::string>& events) {
  Findings out;
  Report r(out, kEventFile);
  // These lookups add no finding of their own when a table is missing; the guards below then turn
  // the missing table into a finding for each name.
  const TableRef abbr = content.table("EID");
  const TableRef records = content.table("gdEventData");
  for (const std::string& name : events) {
    const Value ev = abbr ? abbr->get(Value(name)) : Value();
    if (ev.is_nil()) {
      r.add(at("gdEventAbbr", Value(name)), "event " + name + " is no EID member (a dungeon page counts its entries)");
      continue;
    }
    const std::string place = at("gdEventData", ev);
    // An event id that is no whole number is not looked up; it leaves rec nil and is reported as
    // having no record.
    const Value rec = records && to_whole<int64_t>(ev) ? records->get(ev) : Value();
    if (!rec.is_table()) {
      r.add(place, "event " + to_display(ev) + " of " + name + " has no record (a dungeon page counts its entries)");
      continue;
    }
    if (!to_whole<int64_t>(rec.as_table().get("datax")))
      r.add(place + ".datax", "no whole datax (a dungeon page counts its entries against it)");
    if (!rec.as_table().get("name").is_string()) r.add(place + ".name", "no name");
  }
  return out;
}

// Tests three separate things for an entrance: its page record, the event its level gate reads,
// and, where it has one, its map and that map's event. A failure in one does not hide the others.
Findings check_dungeon_entrances(const Content& content, const std::vector<DungeonEntrance>& entrances) {
  Findings out;
  Report r(out, kNpcFile);
  const TableRef pages = content.table("gdNPC");
  const TableRef map_ids = content.table("MapID");
  const TableRef maps = content.table("gdMaps");
  const TableRef events = content.table("gdEventData");
  const TableRef abbr = content.table("EID");
  Report gates(out, kEventFile);
  for (const DungeonEntrance& e : entrances) {
    const std::string where = at("gdNPC", Value(e.page));
    if (!pages || !pages->get(Value(e.page)).is_table()) r.add(where, "the dungeon entrance page has no record");
    // The page's level gate reads the event of the dungeon's `EID` name (a missing name is the
    // abbreviation check's finding): its record with a whole `requirelvl`, and a whole `reborn`
    // where it has one; the gate refuses everybody otherwise.
    if (const Value ev = abbr ? abbr->get(Value(e.dungeon)) : Value(); !ev.is_nil()) {
      const std::string gate = "the level gate of page " + std::to_string(e.page);
      const Value rec = events && to_whole<int64_t>(ev) ? events->get(ev) : Value();
      if (!rec.is_table()) {
        gates.add(at("gdEventData", ev), "event " + to_display(ev) + " of dungeon " + e.dungeon +
                                               " has no record (" + gate + " reads it)");
      } else {
        const Value lvl = rec.as_table().get("requirelvl"), reborn = rec.as_table().get("reborn");
        const std::string place = at("gdEventData", ev);
        if (!to_whole<int64_t>(lvl))
          gates.add(place + ".requirelvl", "no whole requirelvl (" + gate + " reads it)");
        // An absent reborn is accepted, while requirelvl above must be present: nil fails its
        // whole-number test.
        if (!reborn.is_nil() && !to_whole<int64_t>(reborn))
          gates.add(place + ".reborn", "reborn is no whole number (" + gate + " reads it)");
      }
    }
    // The map tests end the loop body, so an entrance without a map can stop here with its page
    // and gate already checked.
    if (!e.has_map) continue;
    const Value map = map_ids ? map_ids->get(Value(e.dungeon)) : Value();
    if (!map.is_number()) {
      r.add(where, "dungeon " + e.dungeon + " is no MapID member");
      continue;
    }
    const Value rec = maps ? maps->get(map) : Value();
    if (!rec.is_table()) {
      r.add(where, "map " + to_display(map) + " of dungeon " + e.dungeon + " has no gdMaps record");
      continue;
    }
    const Value ev = rec.as_table().get("eventid");
    // The order matters: the type is tested before the number is read, and events before it is
    // dereferenced. An eventid of 0 counts as naming no event.
    if (!ev.is_number() || ev.as_number() == 0 || !events || !events->get(ev).is_table())
      r.add(where, "map " + to_display(map) + " of dungeon " + e.dungeon + " names no event with a gdEventData record");
  }
  return out;
}

Findings check_npc_handlers(const Content& content, const std::vector<NpcPageHandlers>& pages) {
  Findings out;
  Report r(out, kNpcFile);
  const TableRef records = content.table("gdNPC");
  for (const NpcPageHandlers& p : pages) {
    const std::string where = at("gdNPC", Value(p.page));
    const Value rec = records ? records->get(Value(p.page)) : Value();
    // A page without a record gives one finding here rather than one for each of its handlers.
    if (!rec.is_table()) {
      r.add(where, "the page has handlers but no record");
      continue;
    }
    const Value menu = rec.as_table().get("nFunction");
    for (int64_t n : p.entries) {
      // The handler number must match twice, as the key in nFunction and as the entry's numid.
      // Handler 3 needs nFunction[3] with ntype 4 and numid 3. If the menu is no table, each
      // handler of the page is reported.
      const Value entry = menu.is_table() ? menu.as_table().get(Value(n)) : Value();
      const bool served = entry.is_table() && entry.as_table().get("ntype") == Value(4) &&
                          entry.as_table().get("numid") == Value(n);
      if (!served) r.add(where + ".nFunction[" + std::to_string(n) + "]", "no entry of ntype 4 for handler " + std::to_string(n));
    }
  }
  return out;
}

}  // namespace rpg::tools
