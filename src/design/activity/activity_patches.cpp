/*
 * Checks one activity's patch and writes it into the client's design tables. read_patch is the one
 * reader: it fills a PatchView with pointers into the patch and returns the first problem as text,
 * and both the load step and the apply operation go through it. The apply then works in phases,
 * with its refusals before its first write: look up the tables, copy the patch's rows, remove the
 * old rows, store the new ones. At load a bad patch raises DataError, while at apply time it is
 * logged and dropped.
 */
#include "design/activity/activity_patches.h"

#include <unordered_set>
#include <utility>
#include <vector>

#include "core/record.h"
#include "core/whole.h"
#include "design/activity/activity_versions.h"
#include "table/text.h"

namespace rpg::design {

namespace {

constexpr std::string_view kModule = "data/ActivityCfgPatch";
constexpr std::string_view kWhere = "data/ActivityCfgPatch tActivityCfgPatch";

// The tables a patch writes, by their global names.
constexpr std::string_view kEvents = "gdEventData";
constexpr std::string_view kAbbrs = "gdEventAbbr";
constexpr std::string_view kRewards = "gdRepayReward";
constexpr std::string_view kPrizes = "gdLuckyCircleReward";
constexpr std::string_view kLists = "gdEventWorldDataYLink";
constexpr std::string_view kTexts = "gdActivityText";

// Null counts as not whole, so callers can pass the result of find directly and dereference it
// once this holds.
bool is_whole(const Value* v) { return v && to_whole(*v).has_value(); }

// Whether `v` is a tree of tables that nests no deeper than the notation allows: no table reached
// twice, so that a table holding itself, or one shared many times over, can neither stop the
// copy below nor make it grow without bound.
bool is_tree(const Value& v, int depth, std::unordered_set<const Table*>& seen) {
  // Plain values are leaves and cost no depth. `seen` belongs to the caller, so a table met in an
  // earlier walk with the same set is refused too.
  if (!v.is_table()) return true;
  if (depth > kTextDepthLimit || !seen.insert(v.table_ptr()).second) return false;
  bool ok = true;
  v.as_table().visit([&](const Value&, const Value& m) {
    // The visit runs on to its end after a failure; `ok` merely stops it from descending into
    // further members.
    if (ok && !is_tree(m, depth + 1, seen)) ok = false;
  });
  return ok;
}

// A copy of a stored value that shares no table with the patch, so that later writes to the
// stored rows leave the patch as loaded. Keys are kept as they are (the notation has no table
// keys).
Value copy_value(Env& env, const Value& v) {
  if (!v.is_table()) return v;
  const Table& from = v.as_table();
  TableRef to = env.make_table();
  // Sizes the copy in two parts: a table with three list items and two named fields reserves (3,
  // 2).
  const auto n = static_cast<size_t>(from.length());
  to->reserve(n, from.size() - n);
  from.visit([&](const Value& k, const Value& m) { to->raw_set(k, copy_value(env, m)); });
  return Value(std::move(to));
}

// Strings are quoted so that a message tells the key '5' from the number 5.
std::string text_of(const Value& v) { return v.is_string() ? "'" + std::string(v.as_string()) + "'" : to_display(v); }

// The members of a patch, each checked as `activity_patch_problem` says.
struct PatchView {
  // These point into the patch table and own nothing, so the patch must stay alive and unchanged
  // while a view is in use. Null means that the member was absent or not yet read.
  const Value* ver = nullptr;
  const Table* events = nullptr;
  const Table* abbrs = nullptr;
  const Table* rewards = nullptr;
  const Table* prizes = nullptr;
  const Table* list = nullptr;
  const Value* textid = nullptr;
  const Value* text = nullptr;
  // Holds an answer once read_patch has looked at `prizes`; before that it is false for a wheel's
  // patch too.
  bool wheel() const { return prizes != nullptr; }
};

// Gives null both for an absent field and for one of another type; a caller that must tell the two
// apart has to ask the patch itself.
const Table* table_at(const Table& patch, const char* field) {
  const Value* v = patch.find(field);
  return v && v->is_table() ? v->table_ptr() : nullptr;
}

// The member checks return at once because the row checks further down dereference what they set.
// On a problem `p` may be left half filled and should not be used.
std::string read_patch(const Value& open_id, const Table& patch, PatchView& p) {
  p.ver = patch.find("Ver");
  if (!is_whole(p.ver) || p.ver->as_number() < 1) return "Ver is not a whole number of 1 or more";
  if (!(p.events = table_at(patch, "events"))) return "events is not a table";
  if (!(p.abbrs = table_at(patch, "abbrs"))) return "abbrs is not a table";
  if (!(p.list = table_at(patch, "list"))) return "list is not a table";
  p.prizes = table_at(patch, "prizes");
  // An absent `prizes` is the normal case and selects the ordinary patch form. One that is present
  // but not a table must stop here, or the patch would be judged as an ordinary one.
  if (patch.has("prizes") && !p.prizes) return "prizes is not a table";
  if (p.wheel()) {
    // The apply stores none of these three for a wheel, so their presence is reported instead of
    // being silently ignored.
    for (const char* f : {"rewards", "textid", "text"})
      if (patch.has(f)) return std::string("the wheel's patch has ") + f;
  } else {
    if (!(p.rewards = table_at(patch, "rewards"))) return "rewards is not a table";
    p.textid = patch.find("textid");
    if (!is_whole(p.textid)) return "textid is not a whole number";
    p.text = patch.find("text");
    if (!p.text || !p.text->is_table()) return "text is not a table";
  }

  // The visits below cannot be left early, so the first problem is kept and later ones are
  // discarded. `return fail(...)` ends the work on one entry, not the visit.
  std::string problem;
  auto fail = [&](std::string what) {
    if (problem.empty()) problem = std::move(what);
  };
  p.events->visit([&](const Value& id, const Value& ev) {
    if (!id.is_integer() || !ev.is_table()) return fail("events[" + text_of(id) + "] is not an event record");
    const Table& rec = ev.as_table();
    if (rec.get("id") != id) fail("events[" + text_of(id) + "].id differs from the key");
    // The apply finds an activity's old events by this field. A record stored with another open-id
    // would be left behind when the next patch for this one is applied.
    if (rec.get("openworldid") != open_id) fail("events[" + text_of(id) + "].openworldid is not the open-id");
  });
  p.abbrs->visit([&](const Value& name, const Value& id) {
    if (!name.is_string()) return fail("abbrs[" + text_of(name) + "] is not a name");
    // Tying each name to an event of the same patch lets a later apply remove the name together
    // with its event.
    if (!id.is_integer() || !p.events->has(id)) fail("abbrs[" + text_of(name) + "] names none of the events");
  });
  // Equal size and length mean no named keys beside the list: {7, 8, x = 9} has size 3 but length
  // 2 and is refused.
  if (p.list->size() != static_cast<size_t>(p.list->length())) {
    fail("list is not a list");
  } else {
    for (int64_t i = 1; i <= p.list->length(); ++i)
      if (!p.events->has(p.list->get(i))) fail("list[" + std::to_string(i) + "] names none of the events");
  }
  if (p.rewards)
    p.rewards->visit([&](const Value& id, const Value& row) {
      if (!id.is_integer() || !row.is_table()) return fail("rewards[" + text_of(id) + "] is not a reward row");
      const Table& rec = row.as_table();
      if (rec.get("id") != id) fail("rewards[" + text_of(id) + "].id differs from the key");
      const Value ev = rec.get("eventid");
      // A row without `eventid` is refused as well, since removal of old reward rows goes by that
      // field.
      if (ev.is_nil() || !p.events->has(ev)) fail("rewards[" + text_of(id) + "].eventid names none of the events");
    });
  if (p.prizes) {
    if (p.prizes->size() != static_cast<size_t>(p.prizes->length())) fail("prizes is not a list");
    p.prizes->visit([&](const Value& pos, const Value& row) {
      if (!row.is_table()) fail("prizes[" + text_of(pos) + "] is not a prize row");
    });
  }
  if (!problem.empty()) return problem;
  // One set serves all the members, so a table shared between, say, `events` and `list` is refused
  // just like one repeated inside a single member. Each member starts at depth 1.
  std::unordered_set<const Table*> seen;
  for (const char* f : {"events", "abbrs", "rewards", "prizes", "list", "text"})
    if (const Value* v = patch.find(f); v && !is_tree(*v, 1, seen))
      return std::string(f) + " nests too deep or holds a table twice";
  return {};
}

// Removes every key of `t` for which `pick` holds; the keys are collected first.
template <class Pick>
void remove_where(Table& t, Pick&& pick) {
  // Erasing inside the visit would change the table while it is being walked; setting nil
  // afterwards is what removes a key.
  std::vector<Value> keys;
  t.visit([&](const Value& k, const Value& v) {
    if (pick(v)) keys.push_back(k);
  });
  for (const Value& k : keys) t.set(k, Value());
}

}  // namespace

// The view is thrown away and just the verdict is kept.
std::string activity_patch_problem(const Value& open_id, const Table& patch) {
  PatchView p;
  return read_patch(open_id, patch, p);
}

void apply_activity_patch(Layer& layer, const Value& open_id, const Table& patch) {
  Env& env = layer.env();
  auto refuse = [&](const std::string& why) {
    layer.host().log_error(std::string(kModule) + ": the patch of " + to_display(open_id) +
                           " changed nothing: " + why);
  };
  PatchView p;
  if (std::string problem = read_patch(open_id, patch, p); !problem.empty()) return refuse(problem);

  // Every table the update walks or writes, and the version record, before anything changes.
  TableRef versions = env.table(kActivityCfgVer);
  // A pointer into the table that `versions` holds. It is used again in step 1, which works
  // because nothing in between writes to that table.
  const Value* version = versions ? versions->find(open_id) : nullptr;
  if (!version || !version->is_table()) return refuse("tActivityCfgVer has no record of the open-id");
  // The order here fixes the indexes used below: 0 events, 1 abbreviations, 2 lists, 3 rewards, 4
  // texts. A wheel's patch has just the first three. The prize table is not required to exist,
  // since its global is replaced whole.
  std::vector<std::string_view> names = {kEvents, kAbbrs, kLists};
  if (!p.wheel()) names.insert(names.end(), {kRewards, kTexts});
  std::vector<TableRef> tables;
  for (std::string_view name : names) {
    tables.push_back(env.table(name));
    if (!tables.back()) return refuse(std::string(name) + " is missing");
  }
  Table& events = *tables[0];
  Table& abbrs = *tables[1];
  Table& lists = *tables[2];

  // The rows to store, copied before anything changes.
  auto copies = [&](const Table& from) {
    std::vector<std::pair<Value, Value>> out;
    out.reserve(from.size());
    from.visit([&](const Value& k, const Value& v) { out.emplace_back(k, copy_value(env, v)); });
    return out;
  };
  const auto new_events = copies(*p.events);
  const auto new_abbrs = copies(*p.abbrs);
  std::vector<std::pair<Value, Value>> new_rewards;
  if (p.rewards) new_rewards = copies(*p.rewards);
  // Read from the patch again because copy_value takes a Value and the view holds a bare table
  // pointer; read_patch has already established that the member is there.
  const Value new_prizes = p.prizes ? copy_value(env, *patch.find("prizes")) : Value();
  const Value new_list = copy_value(env, *patch.find("list"));
  const Value new_text = p.text ? copy_value(env, *p.text) : Value();

  // 1. the version
  version->as_table().set("Ver", *p.ver);
  // 2. the activity's events, found by their open-id
  TableRef removed = TableRef::make();
  events.visit([&](const Value& id, const Value& ev) {
    if (!ev.is_table()) return;
    const Value* owner = ev.as_table().find("openworldid");
    if (owner && *owner == open_id) removed->raw_set(id, Value(true));
  });
  // If event 7 carried this open-id, an abbreviation with the value 7 and a reward row with
  // `eventid` 7 both match. The nil test covers stored rows that have no `eventid`.
  auto was_removed = [&](const Value& id) { return !id.is_nil() && removed->has(id); };
  // Walks `removed` while writing to `events`, so the table being visited does not change.
  removed->visit([&](const Value& id, const Value&) { events.set(id, Value()); });
  // 3. their abbreviations
  remove_where(abbrs, was_removed);
  // 4. the reward rows that count in them, or the wheel's whole prize table
  if (p.wheel()) {
    env.set(kPrizes, Value());
  } else {
    remove_where(*tables[3], [&](const Value& row) {
      return row.is_table() && was_removed(row.as_table().get("eventid"));
    });
  }
  // 5. the event list
  lists.set(open_id, Value());
  // 6-8. the patch's events, abbreviations and reward rows (or prizes)
  for (const auto& [id, ev] : new_events) events.set(id, ev);
  for (const auto& [name, id] : new_abbrs) abbrs.set(name, id);
  if (p.wheel()) env.set(kPrizes, new_prizes);
  // For a wheel `new_rewards` is empty, so tables[3], which does not exist then, is not touched.
  for (const auto& [id, row] : new_rewards) tables[3]->set(id, row);
  // 9. its event list, 10. its text row
  lists.set(open_id, new_list);
  // tables[4] and `textid` exist for ordinary patches alone.
  if (!p.wheel()) tables[4]->set(*p.textid, new_text);
}

std::function<void()> GetUpdateFunction(Layer& layer, const Value& ID) {
  TableRef patches = layer.env().table(kActivityCfgPatch);
  if (!patches || ID.is_nil()) return {};
  const Value* entry = patches->find(ID);
  // Only the presence of a table is tested here. A patch that does not read still yields a
  // function, which logs its refusal when it is called.
  if (!entry || !entry->is_table()) return {};
  return [&layer, id = ID, patch = entry->table_ref()] { apply_activity_patch(layer, id, *patch); };
}

void step_ActivityCfgPatch(Layer& layer) {
  TableRef patches = layer.env().table(kActivityCfgPatch);
  if (!patches) throw DataError(std::string(kWhere) + ": the table is missing");
  patches->for_each([](const Value& key, const Value& patch) {
    const int64_t id = whole_key(kWhere, key);
    // The key itself is passed as the open-id, so a patch under 12 whose event has `openworldid`
    // 13 stops the load.
    const std::string problem =
        patch.is_table() ? activity_patch_problem(key, patch.as_table()) : std::string("the patch is not a table");
    if (!problem.empty()) throw DataError(std::string(kWhere) + ", key " + std::to_string(id) + ": " + problem);
  });
}

}  // namespace rpg::design
