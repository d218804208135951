// The cross-references of the event, gene, skill and head-title tables, and the ids the rules
// use by number.
#include <algorithm>
#include <functional>
#include <set>

#include "client/access/activity_panels.h"
#include "tools/check_report.h"
#include "tools/content_check.h"
#include "tools/rule_refs.h"

namespace rpg::tools {

namespace {

// Checks tables against each other and against the id lists in rule_refs, which name what the
// rules use by number. Each check fetches its tables first and returns early if one it depends on
// is missing, because the later steps dereference them. The shared walker compares a record's id
// with its key and then hands the record to the check's own tests. Links that are stored on two
// sides, such as title groups, are followed from both.
constexpr std::string_view kEventFile = "data/event_data.lua";
constexpr std::string_view kGeneFile = "data/gene_data.lua";
constexpr std::string_view kSkillFile = "data/skill_data.lua";
constexpr std::string_view kTitleFile = "data/headtitile_data.lua";

// Key spaces that event ids share and must keep clear of: the script-owned world data keys and
// the activity open-ids.
bool clashing_event_id(double id) {
  // Both ends of each range belong to it, so 1000 and 1051 clash.
  return (id >= 1000 && id <= 1051) || (id >= 10001 && id <= 10204) ||
         (id >= client::kFirstActivityOpenId && id <= client::kLastActivityOpenId);
}
// The integer test comes first, so nil, a text or a fraction is simply no open-id and the fallback
// 0 is never judged.
bool is_open_id(const Value& v) { return v.is_integer() && client::is_activity_open_id(v.int_or(0)); }
// The ids of the operations activities' sub-activity events.
bool sub_activity_id(double id) { return id >= 5000 && id <= 6999; }

// Walks a keyed table of records whose `id` must equal the key.
void records(const Table& t, std::string_view name, Report& r,
             const std::function<void(const Value&, const Table&)>& f) {
  // An entry that is no table is reported and not passed on. A record whose id differs from its
  // key is still passed on, so its other faults show in the same run.
  t.for_each([&](const Value& key, const Value& v) {
    if (!v.is_table()) return r.add(at(name, key), "the record is not a table");
    const Table& rec = v.as_table();
    if (!(rec.get("id") == key)) r.add(at(name, key), "id " + to_display(rec.get("id")) + " differs from the key");
    f(key, rec);
  });
}

template <class Span, class T>
bool contains(const Span& list, const T& x) {
  return std::find(list.begin(), list.end(), x) != list.end();
}

}  // namespace

Findings check_events(const Content& content) {
  Findings out;
  Report r(out, kEventFile);
  const Table* events = need_table(content, "gdEventData", r).get();
  const Table* abbr = need_table(content, "gdEventAbbr", r).get();
  // The test waits until both tables were asked for, so two missing tables are reported in one
  // run.
  if (!events || !abbr) return out;
  // This compares addresses, not contents: EID must be the very same table, and an equal copy is
  // reported. Other checks rely on it when they look a name up in EID but report it under
  // gdEventAbbr.
  if (content.table("EID").get() != abbr) r.add("EID", "is not the table gdEventAbbr");
  // The finding is made when record 3 does exist; that id has to stay without a record.
  if (events->has(3)) r.add(at("gdEventData", Value(3)), "there is no record 3");
  records(*events, "gdEventData", r, [&](const Value& key, const Table& rec) {
    // A key that is not a number is judged as 0, which lies outside the fixed ranges.
    if (clashing_event_id(key.number_or(0))) r.add(at("gdEventData", key), "id in a shared key space");
    const bool sub = rec.has("openworldid");
    if (sub && !is_open_id(rec.get("openworldid")))
      r.add(at("gdEventData", key), "openworldid " + to_display(rec.get("openworldid")) + " is no activity open-id");
    // An openworldid and an id from 5000 to 6999 must come together. Event 5200 without the field
    // is reported as a scheduled event inside the range, and event 120 with it as a sub-activity
    // outside.
    if (sub != sub_activity_id(key.number_or(0)))
      r.add(at("gdEventData", key), sub ? "a sub-activity event outside 5000-6999" : "a scheduled event inside 5000-6999");
  });
  for (std::string_view name : rule_refs::event_abbreviations())
    if (!abbr->has(name)) r.add(at("gdEventAbbr", Value(name)), "a required abbreviation is missing");
  std::set<double> ids;
  abbr->for_each([&](const Value& key, const Value& id) {
    if (!id.is_integer()) return r.add(at("gdEventAbbr", key), "the event id is not a whole number");
    if (clashing_event_id(id.as_number()))
      r.add(at("gdEventAbbr", key), "event id " + to_display(id) + " lies in a shared key space");
    // Only abbreviations in the sub-activity range must have a record here; other names may point
    // at an event without one and give no finding.
    if (sub_activity_id(id.as_number()) && !events->has(id))
      r.add(at("gdEventAbbr", key), "sub-activity event " + to_display(id) + " has no record");
    // The insertion fails when the id is already in the set, so the finding falls on the name
    // visited later.
    if (!ids.insert(id.as_number()).second)
      r.add(at("gdEventAbbr", key), "event id " + to_display(id) + " is named twice");
  });
  return out;
}

Findings check_genes(const Content& content) {
  Findings out;
  Report r(out, kGeneFile);
  const Table* genes = need_table(content, "gdGenes", r).get();
  if (!genes) return out;
  // The callback is empty because only the walker's own tests, a table whose id equals its key,
  // are wanted.
  records(*genes, "gdGenes", r, [](const Value&, const Table&) {});
  for (int64_t id : rule_refs::required_genes())
    if (!genes->has(id)) r.add(at("gdGenes", Value(id)), "a gene the rules add has no record");
  return out;
}

// Checks skills in three passes: each record with its script and the genes it leads to, then the
// skills the rules name by number, then the families that order skills into levels.
Findings check_skills(const Content& content, const SkillHandlers& handlers) {
  Findings out;
  Report r(out, kSkillFile);
  const TableRef genes = content.table("gdGenes");  // a missing one is check_genes' finding
  const Table* skills = need_table(content, "gdSkills", r).get();
  const Table* families = need_table(content, "gdPlayerSkill", r).get();
  if (!genes || !skills || !families) return out;

  auto need_gene = [&](const Value& skill, const Value& gene, std::string_view via) {
    // The number 0 means that no gene is named. A missing field is no number, so it goes on to the
    // lookup.
    if (gene.is_number() && gene.as_number() == 0) return;
    if (!genes->has(gene))
      r.add(at("gdSkills", skill), std::string(via) + " names gene " + to_display(gene) + ", which has no record");
  };
  records(*skills, "gdSkills", r, [&](const Value& key, const Table& rec) {
    const Value script = rec.get("script");
    const int64_t id = key.int_or(0);
    // The gene tests below are chosen by the handler name, so a record without a script text is
    // left here.
    if (!script.is_string()) return r.add(at("gdSkills", key), "script is not a text");
    const std::string_view handler = script.as_string();
    // The handler names and ids come from the skill handler table as the rule modules filled it.
    // While no skill rule module is registered the table holds none, and there is nothing to
    // compare a record's `script` against: that kind of key is then not checked.
    const bool unknown = handler.empty() ? !handlers.ids.empty() && !contains(handlers.ids, id)
                                         : !handlers.names.empty() && !contains(handlers.names, handler);
    // A record with an empty script is matched by its skill id, one with a script by the handler
    // name. An unknown handler does not end the record's checks.
    if (unknown) r.add(at("gdSkills", key), "script '" + std::string(handler) + "' names no handler");
    // For these handlers the gene numbers stand in fields of the record, so both the field list
    // and the values are needed to find them.
    for (const auto& [h, fields] : rule_refs::gene_fields())
      if (h == handler)
        for (std::string_view f : fields) need_gene(key, rec.get(f), f);
    // These genes are fixed in the handler and appear nowhere in the record; the finding still
    // points at the skill that leads to them.
    for (const auto& [h, gs] : rule_refs::handler_genes())
      if (h == handler)
        for (int64_t g : gs) need_gene(key, Value(g), handler);
    for (const auto& [s, gs] : rule_refs::skill_genes())
      if (s == id)
        for (int64_t g : gs) need_gene(key, Value(g), "the skill's own handler");
    // Only for the listed skills do datax and datay hold gene ids; for others the two fields are
    // not tested.
    if (contains(rule_refs::skills_with_gene_data(), id)) {
      need_gene(key, rec.get("datax"), "datax");
      need_gene(key, rec.get("datay"), "datay");
    }
  });
  for (int64_t id : rule_refs::required_skills())
    if (!skills->has(id)) r.add(at("gdSkills", Value(id)), "a skill the rules cast or teach has no record");
  // The table nests career, then family, then the skill ids by level. A family under key 101 that
  // lists 101, 102 and 103 needs skill 102 to have lvl 2 and the type given in the family table.
  families->for_each([&](const Value& career, const Value& fams) {
    if (!fams.is_table()) return r.add(at("gdPlayerSkill", career), "not a table");
    fams.as_table().for_each([&](const Value& first, const Value& fam) {
      const std::string where = at(at("gdPlayerSkill", career), first);
      if (!fam.is_table()) return r.add(where, "not a table");
      const Table& f = fam.as_table();
      // An empty family is caught by its length, and a filled one must begin with the id it is
      // filed under.
      if (f.length() == 0 || !(f.get(1) == first)) r.add(where, "the first level is not the family id");
      for (int64_t i = 1; i <= f.length(); ++i) {
        const Value* rec = skills->find(f.get(i));
        if (!rec || !rec->is_table()) {
          r.add(where, "level " + to_display(f.get(i)) + " has no record");
          // Without a record there is no lvl or type to compare, so the loop goes on to the next
          // level.
          continue;
        }
        if (!(rec->as_table().get("lvl") == Value(i)))
          r.add(at("gdSkills", f.get(i)), "lvl differs from its place in the family " + to_display(first));
        if (!(rec->as_table().get("type") == f.get("type")))
          r.add(at("gdSkills", f.get(i)), "type differs from its family's");
      }
    });
  });
  return out;
}

Findings check_head_titles(const Content& content) {
  Findings out;
  Report r(out, kTitleFile);
  const TableRef genes = content.table("gdGenes");  // a missing one is check_genes' finding
  const Table* titles = need_table(content, "gdHeadTitle", r).get();
  const Table* groups = need_table(content, "gdHeadTitleMutex", r).get();
  if (!genes || !titles || !groups) return out;

  // The length covers the run of ids from 1 and the size counts the entries. Titles 1, 2 and 5
  // make three entries but no run of three, so the two numbers differ.
  if (titles->length() != static_cast<int64_t>(titles->size()))
    r.add("gdHeadTitle", "title ids do not run from 1 without gaps");
  records(*titles, "gdHeadTitle", r, [&](const Value& key, const Table& rec) {
    const Value list = rec.get("geneid");
    // The type is tested before the length is read, and the slots are walked only when there are
    // exactly six.
    if (!list.is_table() || list.as_table().length() != 6) {
      r.add(at("gdHeadTitle", key), "geneid is not a list of six gene ids");
    } else {
      for (int64_t slot = 1; slot <= 6; ++slot) {
        const Value g = list.as_table().get(slot);
        // A slot of 0 names no gene and is accepted.
        if (!(g == Value(0)) && !genes->has(g))
          r.add(at("gdHeadTitle", key),
                "geneid slot " + std::to_string(slot) + " names gene " + to_display(g) + ", which has no record");
      }
    }
    for (const char* field : {"title", "showtitle"}) {
      const Value v = rec.get(field);
      // Only the number of entries is tested; whether each of them is a text is not.
      if (!v.is_table() || v.as_table().length() != 6)
        r.add(at("gdHeadTitle", key), std::string(field) + " is not a list of six texts");
    }
    const Value timer = rec.get("durationgene");
    if (!(timer == Value(0)) && !genes->has(timer))
      r.add(at("gdHeadTitle", key), "durationgene " + to_display(timer) + " has no record");
    const Value group = rec.get("mutexid");
    // A mutexid of 0 means the title belongs to no group.
    if (!(group == Value(0))) {
      const Value* g = groups->find(group);
      bool listed = false;
      // If the group does not exist or is no table, listed stays false, so an unknown group gives
      // the same finding as one that leaves the title out.
      if (g && g->is_table())
        for (int64_t i = 1; i <= g->as_table().length(); ++i) listed = listed || g->as_table().get(i) == key;
      if (!listed) r.add(at("gdHeadTitle", key), "mutexid " + to_display(group) + " does not list the title");
    }
  });
  // This is the other half of the mutexid test above. If title 7 has mutexid 2, group 2 must list
  // 7, and if group 2 lists 7, title 7 must have mutexid 2.
  records(*groups, "gdHeadTitleMutex", r, [&](const Value& key, const Table& g) {
    for (int64_t i = 1; i <= g.length(); ++i) {
      const Value* t = titles->find(g.get(i));
      // The title must be known to be a table before its mutexid is read in the next branch.
      if (!t || !t->is_table())
        r.add(at("gdHeadTitleMutex", key), "member " + to_display(g.get(i)) + " is no title");
      else if (!(t->as_table().get("mutexid") == key))
        r.add(at("gdHeadTitle", g.get(i)), "listed in group " + to_display(key) + " but its mutexid differs");
    }
  });
  return out;
}

}  // namespace rpg::tools
