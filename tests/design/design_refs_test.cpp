// Content check over the event, skill, gene and head-title tables: every cross-reference between
// them resolves, the ids the rules add or cast by number have records, and event ids keep clear
// of the key spaces they share. Each broken reference is reported as file and key.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/content_fixture.h"
#include "table/text.h"

namespace rpg::design {
namespace {

const std::vector<std::string_view> kModules = {"data/event_data", "data/gene_data",
                                                "data/skill_data", "data/headtitile_data"};

// The skill handler table's entries named by a record's `script`, and the skills whose entry is
// keyed by their own id.
const std::set<std::string, std::less<>> kHandlers = {
    "BaseAttack", "MagicBaseAttack", "zsBase", "zsDamage", "zsCollide", "zsDamageAround",
    "zsDamageTwoInFront", "zsFireReLive", "fsDamage", "fsFireWall", "fsFireBall", "fsThunder",
    "fsCollide", "fsShield", "fsBlink", "dsDamage", "dsHealAround", "dsPoison", "dsVisable",
    "dsExercise", "dsGhost", "dsSummon", "dsHide", "monsterSummon", "Bomb", "addBuff",
    "TotemaddBuff", "MonkillLong", "magicandgene", "PercentBigDamage", "DeadDamage", "SoundAround",
    "AttractPlayer", "beEaten", "TotemDamage", "raceattack", "spDamage", "allAttack", "ysDamage",
    "IronWall", "Mining", "DiamondMining", "iceTrap"};
// A record of one of these skills may leave `script` empty; any other skill with an empty script
// is reported. The ids also go into required_skills(), so their records must exist.
const std::set<int64_t> kSkillsKeyedById = {2031, 2032, 2033, 5067, 5068, 5069, 5070,
                                            5075, 5076, 5081, 5084};

// Record fields that name a gene, by handler.
const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kGeneFields = {
    {"addBuff", {"datax", "datay"}}, {"TotemaddBuff", {"datax", "datay"}},
    {"SoundAround", {"datax", "datay"}}, {"IronWall", {"datax", "datay"}},
    {"AttractPlayer", {"datax"}}, {"MonkillLong", {"datay"}}, {"magicandgene", {"datay"}},
    {"raceattack", {"datay"}}, {"dsHide", {"datax"}}};
// Genes that handlers add by number, by handler or by skill id.
const std::vector<std::pair<std::string_view, std::vector<int64_t>>> kHandlerGenes = {
    {"zsCollide", {17}}, {"zsFireReLive", {20120}}, {"fsShield", {200}}, {"dsPoison", {201, 19}},
    {"dsDamage", {201, 19}}, {"dsHealAround", {12}}, {"dsVisable", {20}}, {"dsGhost", {36}}};
// These are matched by the record's id, whatever its script says, while the table above is matched
// by script.
const std::vector<std::pair<int64_t, std::vector<int64_t>>> kSkillGenes = {
    {2031, {10215}}, {2032, {10216}}, {2033, {10217}}, {5069, {20044}}, {5070, {201}},
    {5075, {20303, 20300}}, {5076, {20304, 20301, 20302}}};

// Skill ids that the monsters, the boss handlers and the items cast or teach by number.
std::vector<int64_t> required_skills() {
  std::vector<int64_t> ids = {1001, 1007, 5065, 5080, 5082, 2020, 2021, 201, 111};
  ids.insert(ids.end(), kSkillsKeyedById.begin(), kSkillsKeyedById.end());
  return ids;
}

// Gene ids that the rules add by number.
std::vector<int64_t> required_genes() {
  std::vector<int64_t> ids = {6, 12, 19, 20, 36, 200, 201, 10100, 10211, 10214, 20200, 39037, 39038,
                              39075, 39076, 50000, 50900};
  // Both ends are included: range(20300, 20304) adds five ids. Ids between the ranges, such as
  // 39009, are not required, so joining two ranges would demand records for the ids in the gap.
  auto range = [&](int64_t a, int64_t b) {
    for (int64_t i = a; i <= b; ++i) ids.push_back(i);
  };
  range(20300, 20304);
  range(20307, 20309);
  range(39000, 39008);
  range(39010, 39018);
  range(39020, 39035);
  range(39040, 39055);
  range(39057, 39060);
  range(39100, 39110);
  range(40200, 40206);
  range(60000, 60003);
  return ids;
}

// Only the presence of these names is required; an abbreviation outside the list is no fault by
// itself.
const char* const kAbbreviations[] = {
    "chdd", "czmb", "gcz", "gczzs", "gh", "hhzdz", "hlry", "mhxg", "mls", "mnhs", "qfs", "scswj",
    "slhd", "tckm", "tnzc", "xrboss", "ysjdc", "zszb", "bkdk", "cyxg", "dyjj", "jtbg", "lhg", "lyt",
    "mhsd", "mjfy", "mlsd", "rysd", "sdcq", "sdmy", "syld", "sz", "tdbk", "wngm", "wxly", "yyxg",
    "zmjz", "zssd", "mrmrfb", "mrmrjdc", "mrmrqf", "mrmrsc", "mrmrzs", "biggold", "smallgold",
    "itjylsd", "itjylsx", "itjylsz", "itjyyd", "itjyyx", "itjyyz", "xydzp", "bwlb", "embhs",
    "freeclearredname", "gzlm", "hjhd", "hscbd", "jwxg", "mymy", "qfxzqfz", "syjj", "tdxm", "ygkd",
    "ymsm"};

// Key spaces that event ids share and must keep clear of: the script-owned world data keys and
// the activity open-ids.
bool clashing_event_id(double id) {
  // All bounds are inclusive: 1051 clashes and 1052 does not.
  return (id >= 1000 && id <= 1051) || (id >= 10001 && id <= 10204) || (id >= 20402 && id <= 20419);
}
// This is the same span as the last one in clashing_event_id: an `openworldid` must lie inside it,
// while an event's own id must stay out of it.
bool is_open_id(const Value& v) { return v.is_number() && v.as_number() >= 20402 && v.as_number() <= 20419; }
// The ids of the operations activities' sub-activity events.
bool sub_activity_id(double id) { return id >= 5000 && id <= 6999; }

// Collects faults in the order they are found and never stops the walk, so one run shows them all.
class Report {
 public:
  // The expected lines in the tests are compared in full with this form, so a change to the
  // spacing or punctuation breaks them.
  void add(std::string_view file, std::string key, std::string what) {
    lines_.push_back(std::string(file) + " " + key + ": " + what);
  }
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Text keys are quoted and other keys are not, as in gdEventAbbr["gcz"] and gdSkills[141].
std::string k(std::string_view table, const Value& key) {
  return std::string(table) + "[" + (key.is_string() ? quote_text(key.as_string()) : to_display(key)) + "]";
}

// A null result has already been reported here, so the caller need only stop before using it.
const Table* table_of(const Env& env, std::string_view name, std::string_view file, Report& r) {
  TableRef t = env.table(name);
  if (!t) r.add(file, std::string(name), "the table is not loaded");
  return t.get();  // kept alive by the Env
}

// Walks a keyed table of records whose `id` must equal the key.
void records(const Table& t, std::string_view file, std::string_view name, Report& r,
             const std::function<void(const Value&, const Table&)>& f) {
  // A record that is not a table ends its own entry only, and the walk goes on. A wrong `id` is
  // reported but `f` still runs, so one record can give several lines.
  t.for_each([&](const Value& key, const Value& v) {
    if (!v.is_table()) return r.add(file, k(name, key), "the record is not a table");
    const Table& rec = v.as_table();
    if (!(rec.get("id") == key)) r.add(file, k(name, key), "id " + to_display(rec.get("id")) + " differs from the key");
    f(key, rec);
  });
}

bool is_gene(const Table& genes, const Value& id) { return genes.find(id) != nullptr; }

// Checks events, then genes, skills and head titles, and returns one line for each fault; an empty
// list means that no reference is broken. The later parts look into tables opened at the start, so
// the Env must keep those tables in place during the call.
std::vector<std::string> broken_references(const Env& env) {
  Report r;
  constexpr std::string_view ev = "data/event_data.lua", sk = "data/skill_data.lua",
                             ge = "data/gene_data.lua", ht = "data/headtitile_data.lua";
  const Table* events = table_of(env, "gdEventData", ev, r);
  const Table* abbr = table_of(env, "gdEventAbbr", ev, r);
  const Table* genes = table_of(env, "gdGenes", ge, r);
  const Table* skills = table_of(env, "gdSkills", sk, r);
  const Table* families = table_of(env, "gdPlayerSkill", sk, r);
  const Table* titles = table_of(env, "gdHeadTitle", ht, r);
  const Table* groups = table_of(env, "gdHeadTitleMutex", ht, r);
  // The tables are opened before this test, so one run names every missing one. Past this line the
  // seven pointers are not null.
  if (!events || !abbr || !genes || !skills || !families || !titles || !groups) return r.lines();

  // events
  if (env.table("EID").get() != abbr) r.add(ev, "EID", "is not the table gdEventAbbr");
  if (events->has(3)) r.add(ev, k("gdEventData", 3), "there is no record 3");
  records(*events, ev, "gdEventData", r, [&](const Value& key, const Table& rec) {
    // A key that is not a number counts as 0, which lies in none of the shared spaces.
    if (clashing_event_id(key.number_or(0))) r.add(ev, k("gdEventData", key), "id in a shared key space");
    const bool sub = rec.has("openworldid");
    if (sub && !is_open_id(rec.get("openworldid")))
      r.add(ev, k("gdEventData", key), "openworldid " + to_display(rec.get("openworldid")) + " is no activity open-id");
    // The rule runs both ways: a record with `openworldid` must have an id in 5000-6999, and a
    // record without it must not. An event 5001 without the field is reported as a scheduled event
    // in the wrong range.
    if (sub != sub_activity_id(key.number_or(0)))
      r.add(ev, k("gdEventData", key), sub ? "a sub-activity event outside 5000-6999" : "a scheduled event inside 5000-6999");
  });
  for (auto name : kAbbreviations)
    if (!abbr->has(name)) r.add(ev, k("gdEventAbbr", Value(name)), "a required abbreviation is missing");
  std::set<double> ids;
  abbr->for_each([&](const Value& key, const Value& id) {
    // This comes first because the checks below read the id as a number.
    if (!id.is_integer()) return r.add(ev, k("gdEventAbbr", key), "the event id is not a whole number");
    if (clashing_event_id(id.as_number()))
      r.add(ev, k("gdEventAbbr", key), "event id " + to_display(id) + " lies in a shared key space");
    // Only ids in 5000-6999 must have a record here; an abbreviation for another event may stand
    // without one.
    if (sub_activity_id(id.as_number()) && !events->has(id))
      r.add(ev, k("gdEventAbbr", key), "sub-activity event " + to_display(id) + " has no record");
    // insert() returns false in `second` when the id is already present, so the first name passes
    // and a later one for the same id is reported.
    if (!ids.insert(id.as_number()).second)
      r.add(ev, k("gdEventAbbr", key), "event id " + to_display(id) + " is named twice");
  });

  // genes
  records(*genes, ge, "gdGenes", r, [](const Value&, const Table&) {});
  // The walk above checks only the records that exist, so absent ones have to be sought from this
  // list.
  for (int64_t id : required_genes())
    if (!genes->has(id)) r.add(ge, k("gdGenes", id), "a gene the rules add has no record");

  // skills
  auto need_gene = [&](const Value& skill, const Value& gene, std::string_view via) {
    // The number 0 means that no gene is set. Any other value, a missing field included, goes on
    // to the lookup.
    if (gene.is_number() && gene.as_number() == 0) return;
    if (!is_gene(*genes, gene))
      r.add(sk, k("gdSkills", skill), std::string(via) + " names gene " + to_display(gene) + ", which has no record");
  };
  records(*skills, sk, "gdSkills", r, [&](const Value& key, const Table& rec) {
    const Value script = rec.get("script");
    // A key that is no whole number becomes 0, which is in none of the id lists.
    const int64_t id = key.int_or(0);
    if (!script.is_string()) return r.add(sk, k("gdSkills", key), "script is not a text");
    // `handler` is only a view of the text, so `script` is kept as a named value for as long as
    // the view is used.
    const std::string_view handler = script.as_string();
    // An empty script sends the check to the skill's own id, any other to the handler names. Skill
    // 141 with "zsNoSuch" fails the second way.
    if (handler.empty() ? !kSkillsKeyedById.count(id) : !kHandlers.count(handler))
      r.add(sk, k("gdSkills", key), "script '" + std::string(handler) + "' names no handler");
    // The handler decides which fields hold gene ids. For other handlers `datax` and `datay` are
    // not checked here, since they need not name genes.
    for (const auto& [h, fields] : kGeneFields)
      if (h == handler)
        for (auto f : fields) need_gene(key, rec.get(f), f);
    for (const auto& [h, gs] : kHandlerGenes)
      if (h == handler)
        for (int64_t g : gs) need_gene(key, Value(g), handler);
    for (const auto& [s, gs] : kSkillGenes)
      if (s == id)
        for (int64_t g : gs) need_gene(key, Value(g), "the skill's own handler");
    // This skill is keyed by its id and its genes come from its record, so neither the handler
    // lists nor the fixed numbers in kSkillGenes cover it.
    if (id == 5081) {
      need_gene(key, rec.get("datax"), "datax");
      need_gene(key, rec.get("datay"), "datay");
    }
    // For the mining scripts this field holds a loot table's name. The name table comes from
    // data/loot_data, which the tests must therefore load too; it is asked for only when a mining
    // skill is met.
    if (handler == "Mining" || handler == "DiamondMining") {
      const TableRef loot_names = env.table("gdLootnametoID");
      const Value name = rec.get("desc_before_learn");
      if (!loot_names) r.add(sk, k("gdSkills", key), "mining loot names are not loaded");
      else if (!name.is_string() || !loot_names->has(name))
        r.add(sk, k("gdSkills", key), "desc_before_learn names no loot table");
    }
  });
  for (int64_t id : required_skills())
    if (!skills->has(id)) r.add(sk, k("gdSkills", id), "a skill the rules cast or teach has no record");
  families->for_each([&](const Value& career, const Value& fams) {
    if (!fams.is_table()) return r.add(sk, k("gdPlayerSkill", career), "not a table");
    // A career maps the first skill id of a family to a list with the family's skill ids in level
    // order, which also carries the family's `type`.
    fams.as_table().for_each([&](const Value& first, const Value& fam) {
      const std::string where = k("gdPlayerSkill", career) + "[" + to_display(first) + "]";
      if (!fam.is_table()) return r.add(sk, where, "not a table");
      const Table& f = fam.as_table();
      // The length is tested first, so an empty family is reported without comparing its first
      // entry.
      if (f.length() == 0 || !(f.get(1) == first)) r.add(sk, where, "the first level is not the family id");
      for (int64_t i = 1; i <= f.length(); ++i) {
        const Value* rec = skills->find(f.get(i));
        // Without a record there is no `lvl` or `type` to read, so the walk must go on to the next
        // level here.
        if (!rec || !rec->is_table()) {
          r.add(sk, where, "level " + to_display(f.get(i)) + " has no record");
          continue;
        }
        // The place in the list is the level: the third id of a family must have a record with
        // `lvl` 3.
        if (!(rec->as_table().get("lvl") == Value(i)))
          r.add(sk, k("gdSkills", f.get(i)), "lvl differs from its place in the family " + to_display(first));
        if (!(rec->as_table().get("type") == f.get("type")))
          r.add(sk, k("gdSkills", f.get(i)), "type differs from its family's");
      }
    });
  });

  // head titles
  if (titles->length() != static_cast<int64_t>(titles->size()))
    r.add(ht, "gdHeadTitle", "title ids do not run from 1 without gaps");
  records(*titles, ht, "gdHeadTitle", r, [&](const Value& key, const Table& rec) {
    const Value list = rec.get("geneid");
    // The slots are read only when the list has exactly six entries; otherwise one line stands for
    // the whole list.
    if (!list.is_table() || list.as_table().length() != 6) {
      r.add(ht, k("gdHeadTitle", key), "geneid is not a list of six gene ids");
    } else {
      for (int64_t slot = 1; slot <= 6; ++slot) {
        const Value g = list.as_table().get(slot);
        if (!(g == Value(0)) && !is_gene(*genes, g))
          r.add(ht, k("gdHeadTitle", key), "geneid slot " + std::to_string(slot) + " names gene " + to_display(g) + ", which has no record");
      }
    }
    for (auto field : {"title", "showtitle"}) {
      const Value v = rec.get(field);
      // Only the number of entries is checked, not what they hold.
      if (!v.is_table() || v.as_table().length() != 6)
        r.add(ht, k("gdHeadTitle", key), std::string(field) + " is not a list of six texts");
    }
    const Value timer = rec.get("durationgene");
    if (!(timer == Value(0)) && !is_gene(*genes, timer))
      r.add(ht, k("gdHeadTitle", key), "durationgene " + to_display(timer) + " has no record");
    const Value group = rec.get("mutexid");
    if (!(group == Value(0))) {
      const Value* g = groups->find(group);
      // This stays false when the group has no record as well as when its list lacks the title, so
      // both cases give the same line.
      bool listed = false;
      if (g && g->is_table())
        for (int64_t i = 1; i <= g->as_table().length(); ++i) listed = listed || g->as_table().get(i) == key;
      if (!listed) r.add(ht, k("gdHeadTitle", key), "mutexid " + to_display(group) + " does not list the title");
    }
  });
  // The reverse of the `mutexid` check above. It finds a title that a group lists but whose own
  // `mutexid` is 0 or names another group, which the walk over the titles cannot notice.
  records(*groups, ht, "gdHeadTitleMutex", r, [&](const Value& key, const Table& g) {
    for (int64_t i = 1; i <= g.length(); ++i) {
      const Value* t = titles->find(g.get(i));
      if (!t || !t->is_table())
        r.add(ht, k("gdHeadTitleMutex", key), "member " + to_display(g.get(i)) + " is no title");
      else if (!(t->as_table().get("mutexid") == key))
        r.add(ht, k("gdHeadTitle", g.get(i)), "listed in group " + to_display(key) + " but its mutexid differs");
    }
  });
  return r.lines();
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(DesignContentRefs, ShippedTablesHaveNoBrokenReference) {
  test::ClientData data({"data/event_data", "data/gene_data", "data/skill_data", "data/headtitile_data", "data/loot_data"});
  const auto broken = broken_references(data.env());
  EXPECT_TRUE(broken.empty()) << joined(broken);
}

TEST(DesignContentRefs, BrokenReferencesAreReportedByFileAndKey) {
  // Loads the shipped tables, which the test above shows to have no fault, so the lines found here
  // come from the edits alone.
  test::ClientData data({"data/event_data", "data/gene_data", "data/skill_data", "data/headtitile_data", "data/loot_data"});
  // Seven edits, each aimed at another rule. Skill 112 and gene 50101 are not in the required
  // lists, so their removal shows only through the family and the title that name them. The id
  // 1020 lies within 1000-1051.
  run_text(
      "gdSkills[141].script = \"zsNoSuch\"\n"
      "gdSkills[2020].datax = 77777\n"
      "gdSkills[112] = nil\n"
      "gdGenes[50101] = nil\n"
      "gdHeadTitle[9].mutexid = 2\n"
      "gdEventAbbr.gcz = 1020\n"
      "gdEventAbbr.tckm = nil\n",
      "test", data.env());
  const auto broken = broken_references(data.env());
  const std::vector<std::string> expected = {
      "data/skill_data.lua gdSkills[141]: script 'zsNoSuch' names no handler",
      "data/skill_data.lua gdSkills[2020]: datax names gene 77777, which has no record",
      "data/skill_data.lua gdPlayerSkill[1][111]: level 112 has no record",
      "data/headtitile_data.lua gdHeadTitle[1]: geneid slot 3 names gene 50101, which has no record",
      "data/headtitile_data.lua gdHeadTitle[9]: mutexid 2 does not list the title",
      "data/event_data.lua gdEventAbbr[\"gcz\"]: event id 1020 lies in a shared key space",
      "data/event_data.lua gdEventAbbr[\"tckm\"]: a required abbreviation is missing",
  };
  // Each line is searched for on its own, so the order of the reports does not matter.
  for (const auto& line : expected)
    EXPECT_NE(std::find(broken.begin(), broken.end(), line), broken.end()) << line << "\nin:\n" << joined(broken);
  // Gene 50101 fills slots 3 and 4 of title 1, so seven edits give eight lines. The exact count
  // also fails the test if an edit sets off a report that is not expected.
  EXPECT_EQ(broken.size(), expected.size() + 1) << joined(broken);  // slot 4 of title 1 as well
}

}  // namespace
}  // namespace rpg::design
