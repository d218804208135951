// Content check of the recycling, shop, NPC page, quest and VIP tables: every item they name has
// a gdItems record, every menu link of an NPC page leads to a page whose id follows the sub-page
// rule (or back up to an ancestor), and every NPC, monster, quest, gene or prize list a row
// names exists. Each fault is reported as file and key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/npc/npc_pages.h"
#include "support/content_fixture.h"

namespace rpg {
namespace {

// Quotes text keys so that the number 1 and the text "1" look different in a fault: [1] against
// ["1"].
std::string key_text(const Value& k) {
  if (!k.is_string()) return to_display(k);
  std::string out(1, '"');
  out += k.as_string();
  out += '"';
  return out;
}

// Collects faults instead of failing at the first, so one run lists every bad row. A test runs its
// visits and then asserts once that nothing was collected. The class keeps a reference to the
// client data, which must outlive it.
class Check {
 public:
  explicit Check(test::ClientData& data) : data_(data) {}

  TableRef table(const char* name) { return data_.env().table(name); }

  // `id` must name a member of the global table `target`.
  void exists(const std::string& where, const char* target, const Value& id, const char* what) {
    // An absent field reads as nil and so is reported as not a number, which makes the id required
    // wherever this is called. Callers must skip optional ids themselves. If the target table is
    // missing, every numeric id counts as having no record.
    TableRef t = table(target);
    if (!id.is_number())
      fault(where, std::string(what) + " is not a number (" + to_display(id) + ")");
    else if (!t || !t->has(id))
      fault(where, std::string(what) + " " + to_display(id) + " has no " + target + " record");
  }
  void item(const std::string& where, const Value& sid) { exists(where, "gdItems", sid, "item"); }
  // A record's `id` repeats its key.
  void repeats_key(const std::string& where, const Table& rec, const Value& key) {
    if (!(rec.get("id") == key)) fault(where, "id " + to_display(rec.get("id")) + " differs from its key");
  }
  void fault(const std::string& where, const std::string& what) { faults_.push_back(where + ": " + what); }

  std::string report() const {
    std::string out;
    // One fault per line, in the order found; the text is printed only when the test fails.
    for (const auto& f : faults_) out += f + "\n";
    return out;
  }
  bool clean() const { return faults_.empty(); }

 private:
  test::ClientData& data_;
  std::vector<std::string> faults_;
};

// Visits each record of a global table (a member that is not a record is a fault).
template <class F>
void each_record(Check& c, const std::string& file, const char* name, F&& f) {
  // A missing table is noted as one fault and the visit ends, so the tables after it are still
  // checked in the same run.
  TableRef t = c.table(name);
  if (!t) {
    c.fault(file + " " + name, "table missing");
    return;
  }
  t->for_each([&](const Value& k, const Value& v) {
    // The callback receives this path and extends it for nested entries, as in
    // `content/data/shops_data.lua gdShops[1].items[2]`.
    const std::string where = file + " " + name + "[" + key_text(k) + "]";
    if (!v.is_table()) c.fault(where, "not a record");
    else f(where, k, v.as_table());
  });
}

// Visits each record of a list field (positions of any number; non-records are faults).
template <class F>
void each_entry(Check& c, const std::string& where, const Table& rec, const char* field, F&& f) {
  const Value& list = rec.get(field);
  // An absent list is allowed and passes silently, while a value of another type is a fault. A
  // caller that needs the list must test for it separately.
  if (list.is_nil()) return;
  if (!list.is_table()) {
    c.fault(where, std::string(field) + " is not a list");
    return;
  }
  list.as_table().for_each([&](const Value& k, const Value& v) {
    const std::string at = where + "." + field + "[" + key_text(k) + "]";
    if (!v.is_table()) c.fault(at, "not a record");
    else f(at, v.as_table());
  });
}

// True when `ancestor`'s decimal digits begin `id`'s (a link back up the page tree).
bool is_ancestor_id(int64_t ancestor, int64_t id) {
  // Page 1001 has the ancestors 100, 10 and 1. The strict size comparison keeps a page from being
  // its own ancestor, and the test for a positive number keeps out 0 and negative ids, whose sign
  // would otherwise match as a digit.
  const std::string a = std::to_string(ancestor), s = std::to_string(id);
  return ancestor > 0 && a.size() < s.size() && s.compare(0, a.size(), a) == 0;
}

class NpcShopQuestVipContent : public ::testing::Test {
 protected:
  // The rows refer to each other across modules, so all of them are loaded for each test: a shop
  // entry, for example, is looked up in the item module's gdItems.
  test::ClientData data{{"data/item_data", "data/gene_data", "data/monster_data", "data/npc_data",
                         "data/quest_data", "data/quest_data_ex", "data/maps_data", "data/shops_data",
                         "data/sprider_data", "data/vip_data"}};
  // Must stay below data: members are initialized in the order they are declared, and this one
  // binds a reference to it.
  Check check{data};
};

TEST_F(NpcShopQuestVipContent, ItemsNamedByShopsQuestsRecyclingAndCardsExist) {
  const std::string shops = "content/data/shops_data.lua";
  each_record(check, shops, "gdShops", [&](const std::string& w, const Value& k, const Table& shop) {
    check.repeats_key(w, shop, k);
    each_entry(check, w, shop, "items", [&](const std::string& at, const Table& e) {
      check.item(at, e.get("sid"));
    });
  });
  TableRef names = check.table("gdShopname");
  ASSERT_TRUE(names);
  // The values here are plain shop ids, not records, so each_record would report every one of
  // them.
  names->for_each([&](const Value& k, const Value& id) {
    check.exists(shops + " gdShopname[" + key_text(k) + "]", "gdShops", id, "shop");
  });

  const std::string quests = "content/data/quest_data.lua";
  each_record(check, quests, "gdQuests", [&](const std::string& w, const Value&, const Table& q) {
    each_entry(check, w, q, "reward", [&](const std::string& at, const Table& e) {
      // The name of the field that holds the item id depends on the table: type in quest and daily
      // rewards, sid in shops and prize rows, itemid in the extra prize lists and iid on member
      // cards.
      check.item(at, e.get("type"));
    });
  });
  each_record(check, "content/data/quest_data_ex.lua", "gdReward",
              [&](const std::string& w, const Value&, const Table& r) {
                each_entry(check, w, r, "reward", [&](const std::string& at, const Table& e) {
                  check.item(at, e.get("type"));
                });
              });

  const std::string spider = "content/data/sprider_data.lua";
  for (const char* name : {"gdSpiderParts", "gdSpiderPackages"}) {
    each_record(check, spider, name, [&](const std::string& w, const Value&, const Table& band) {
      // A band holds its prize rows under whole numbers beside named fields such as nextitem, so
      // the loop counts through the numbers and does not visit every member. A hole below the
      // highest number reads as nil and is reported as not a prize row.
      for (int64_t k = 1; k <= band.max_index(); ++k) {
        const Value& row = band.get(k);
        const std::string at = w + "[" + std::to_string(k) + "]";
        // A row with sid 0 is passed over as naming no item. A row without any sid is not: its nil
        // goes to the item check and is reported.
        if (!row.is_table()) check.fault(at, "not a prize row");
        else if (!(row.as_table().get("sid") == Value(0))) check.item(at, row.as_table().get("sid"));
      }
      // nextitem is optional, but once present it must name an existing prize list.
      if (band.has("nextitem"))
        check.exists(w + ".nextitem", "gdSpiderRewardEx", band.get("nextitem"), "prize list");
    });
  }
  each_record(check, spider, "gdSpiderRewardEx", [&](const std::string& w, const Value&, const Table& list) {
    list.for_each([&](const Value& k, const Value& v) {
      const std::string at = w + "[" + key_text(k) + "]";
      if (!v.is_table()) check.fault(at, "not an entry");
      else check.item(at, v.as_table().get("itemid"));
    });
  });

  each_record(check, "content/data/vip_data.lua", "gdMemberCard",
              [&](const std::string& w, const Value&, const Table& card) {
                for (const char* list : {"buyReward", "dayReward"})
                  each_entry(check, w, card, list, [&](const std::string& at, const Table& e) {
                    check.item(at, e.get("iid"));
                  });
              });
  EXPECT_TRUE(check.clean()) << check.report();
}

TEST_F(NpcShopQuestVipContent, NpcMenuLinksFollowTheSubPageRule) {
  const std::string file = "content/data/npc_data.lua";
  each_record(check, file, "gdNPC", [&](const std::string& w, const Value& k, const Table& page) {
    check.repeats_key(w, page, k);
    // Stricter than each_entry, which would let a page without any nFunction pass.
    if (!page.get("nFunction").is_table()) check.fault(w, "nFunction is not a list");
    each_entry(check, w, page, "nFunction", [&](const std::string& at, const Table& e) {
      // Only entries of this type carry a page id in nfunc; the others are left unchecked.
      if (!(e.get("ntype") == Value(design::kMenuOpenPage))) return;
      const Value& target = e.get("nfunc");
      if (!target.is_string()) {
        check.fault(at, "a page link's nfunc is not a text (" + to_display(target) + ")");
        return;
      }
      const std::string text(target.as_string());
      int64_t id = 0;
      for (char ch : text) {
        // The size test comes before the multiplication: id is then at most 2^40, about 1.1
        // trillion, so ten times that plus a digit stays well within int64_t.
        if (ch < '0' || ch > '9' || id > (int64_t{1} << 40)) {
          check.fault(at, "page link \"" + text + "\" is not a page id");
          return;
        }
        id = id * 10 + (ch - '0');
      }
      const int64_t parent = static_cast<int64_t>(k.as_number());
      // Going down must follow the sub-page rule, while going back up only needs the digits to
      // match, so page 1001 may link to 100. There is no return after the fault, so a link that
      // breaks the rule and leads nowhere is reported twice.
      if (!design::is_sub_page_id(parent, id) && !is_ancestor_id(id, parent))
        check.fault(at, "page link " + text + " is neither a sub-page nor an ancestor of " +
                            to_display(k));
      check.exists(at, "gdNPC", Value(id), "linked page");
    });
  });
  EXPECT_TRUE(check.clean()) << check.report();
}

TEST_F(NpcShopQuestVipContent, NpcsMonstersQuestsAndGenesNamedByRowsExist) {
  const std::string quests = "content/data/quest_data.lua";
  each_record(check, quests, "gdQuests", [&](const std::string& w, const Value& k, const Table& q) {
    check.repeats_key(w, q, k);
    check.exists(w + ".npc_src", "gdNPC", q.get("npc_src"), "NPC page");
    check.exists(w + ".npc_tgt", "gdNPC", q.get("npc_tgt"), "NPC page");
    const Value& depend = q.get("depend");
    // Quest rows mark the lack of a prerequisite either by leaving depend out or by setting it to
    // 0. The second needs its own comparison, since 0 counts as true under Lua's rules.
    if (depend.truthy() && !(depend == Value(0)))
      check.exists(w + ".depend", "gdQuests", depend, "quest");
    // What target_datax refers to depends on the quest type: an NPC page for type 1, a monster for
    // type 3. For other types it is not checked here.
    if (q.get("type") == Value(1)) check.exists(w + ".target_datax", "gdNPC", q.get("target_datax"), "NPC page");
    if (q.get("type") == Value(3))
      check.exists(w + ".target_datax", "gdMonsters", q.get("target_datax"), "monster");
  });
  TableRef special = check.table("gdSpecialQuest");
  ASSERT_TRUE(special);
  // The quest id is the key of this table, so the value is ignored.
  special->for_each([&](const Value& k, const Value&) {
    check.exists("content/data/quest_data_ex.lua gdSpecialQuest[" + key_text(k) + "]", "gdQuests", k,
                 "quest");
  });

  // Every NPC that a map places has a page (the minimap lists them under their page names).
  each_record(check, "content/data/maps_data.lua", "gdMaps", [&](const std::string& w, const Value&, const Table& map) {
    each_entry(check, w, map, "npcs", [&](const std::string& at, const Table& npc) {
      check.exists(at, "gdNPC", npc.get("id"), "NPC page");
    });
  });

  const std::string vip = "content/data/vip_data.lua";
  each_record(check, vip, "gdVIP", [&](const std::string& w, const Value&, const Table& level) {
    // No test for absence comes first, so a VIP level without a buffid is a fault; the same goes
    // for buff on a member card below.
    check.exists(w + ".buffid", "gdGenes", level.get("buffid"), "buff gene");
  });
  each_record(check, vip, "gdMemberCard", [&](const std::string& w, const Value&, const Table& card) {
    check.exists(w + ".buff", "gdGenes", card.get("buff"), "buff gene");
  });
  EXPECT_TRUE(check.clean()) << check.report();
}

}  // namespace
}  // namespace rpg
