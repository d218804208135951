// The pet, guild and activity panel tables: the items and genes they name exist, their rows agree
// with their keys, every sub-panel points at an operations activity and a text record with a
// well-formed window, and every event of an operations activity belongs to a sub-panel.
#include <set>

#include "client/access/activity_panels.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

// Compares panel tables with the records they name and with the client's own reading of them.
// Plain references go through RecordRefs, while tabs, texts and windows are read through the
// client accessors on an environment, so the data is judged as those accessors deliver it.
// Sub-panels and events are matched from both sides: one check starts at the tabs and tests their
// open-ids, another starts at the events and looks for the tab. The checks are independent and
// each returns its own findings.
constexpr std::string_view kPetFile = "data/pet_data.lua";
constexpr std::string_view kGuildFile = "data/guild_data.lua";
constexpr std::string_view kOptionsFile = "data/options_data.lua";
constexpr std::string_view kTextFile = "data/combinedserver_data.lua";
constexpr std::string_view kEventFile = "data/event_data.lua";

}  // namespace

Findings check_pet_guild_refs(const Content& content) {
  Findings out;
  Report pets(out, kPetFile), guild(out, kGuildFile);
  const RecordRefs items(content, "gdItems", "item"), genes(content, "gdGenes", "gene");
  rows(content, "gdPets", [&](const Value& id, const Table& pet) {
    items.need(pets, at("gdPets", id) + ".eggid", pet.get("eggid"));
  });
  rows(content, "gdGuildJobReward", [&](const Value& job, const Table& r) {
    items.need(guild, at("gdGuildJobReward", job) + ".reward", r.get("reward"));
  });
  // A missing gdGuildTanxian is passed over without a finding in this check.
  if (TableRef tanxian = content.table("gdGuildTanxian"))
    members(tanxian->get("items"), [&](const Value& g, const Table& group) {
      group.for_each([&](const Value& item, const Value&) {
        // The item id is the key inside a group, so the value is ignored. Keys that are not
        // numbers are taken for other fields of the group and skipped.
        if (item.is_number()) items.need(guild, at(at("gdGuildTanxian.items", g), item), item);
      });
    });
  rows(content, "gdGuildWelfare", [&](const Value& row, const Table& r) {
    items.need(guild, at("gdGuildWelfare", row) + ".item", r.get("item"));
  });
  rows(content, "gdGuildGuanghuan", [&](const Value& aura, const Table& r) {
    genes.need(guild, at("gdGuildGuanghuan", aura) + ".gene_id", r.get("gene_id"));
  });
  return out;
}

// First compares row keys with the field that repeats them, then walks the combined-server tabs to
// their text records, and last tests the time windows of the texts.
Findings check_panels_and_keys(const Content& content) {
  Findings out;
  auto id_is_key = [&](std::string_view file, std::string_view table, const char* field) {
    rows(content, table, [&](const Value& key, const Table& r) {
      // The repeated key has a different name from table to table, so the caller passes it: the
      // gdGuilddata row under key 3 must have level 3. The short-lived Report only writes into
      // out, so nothing is lost when it goes.
      if (r.get(field) != key) Report(out, file).add(at(table, key) + "." + field, "differs from the key");
    });
  };
  id_is_key(kPetFile, "gdPets", "id");
  id_is_key(kPetFile, "gdPetGrow", "id");
  id_is_key(kGuildFile, "gdGuilddata", "level");
  id_is_key(kGuildFile, "gdGuildPrayExp", "lvl");
  id_is_key(kGuildFile, "gdGuildBuild", "id");
  id_is_key(kGuildFile, "gdGuildJobReward", "job");
  for (std::string_view list : {client::kActivityOptions, client::kWelfareOptions, client::kSportsOptions,
                                client::kCombinedSvrOptions, client::kCombinedSvrOptions2})
    id_is_key(kOptionsFile, list, "id");

  Report options(out, kOptionsFile);
  Report texts_report(out, kTextFile);
  const Env& tabs_env = content.env_with(client::kCombinedSvrOptions2);
  const Env& texts_env = content.env_with("gdActivityText");
  // Holds the open-ids already claimed by a tab, so that a second tab with the same id is found.
  std::set<int64_t> open_ids;
  for (const client::PanelTab& tab : client::panel_tabs(tabs_env, client::kCombinedSvrOptions2)) {
    const std::string key = at(client::kCombinedSvrOptions2, Value(tab.id));
    // Only valid open-ids reach the set in the next branch, so a bad id used twice is reported as
    // bad each time and not as a duplicate. The lucky wheel's id lies among the activity ids but
    // has no sub-panel, hence its own test.
    if (!client::is_activity_open_id(tab.ctrlid) || tab.ctrlid == client::kLuckyWheelOpenId)
      options.add(key + ".ctrlid", "names no operations activity with a sub-panel");
    else if (!open_ids.insert(tab.ctrlid).second)
      options.add(key + ".ctrlid", "open-id of two sub-panels");
    // The tag is optional and is dereferenced below, so a tab without one must leave the loop body
    // here.
    if (!tab.tag) {
      options.add(key + ".tag", "missing");
      continue;
    }
    auto text = client::activity_text(texts_env, *tab.tag);
    // A text record counts as found only if it has both childinterface and textintroduce.
    if (!text || !text->childinterface || !text->textintroduce)
      texts_report.add(at("gdActivityText", Value(*tab.tag)), "no text record for sub-panel " + key);
  }
  // Walks the whole text table, so a window is tested even when no tab points at its record.
  if (TableRef texts = content.table("gdActivityText"))
    texts->for_each([&](const Value& key, const Value&) {
      if (!key.is_integer()) return;
      auto w = client::activity_window(texts_env, key.int_or(0));
      // A record that yields no window is accepted. The comparison is strict, so a window that
      // starts and ends at the same moment is reported too.
      if (w && !(w->start < w->end)) texts_report.add(at("gdActivityText", key), "window ends before it starts");
    });
  return out;
}

// Starts from the events, the opposite side to the tab walk in check_panels_and_keys, and so finds
// an activity whose events no tab would show.
Findings check_activity_events(const Content& content) {
  Findings out;
  Report r(out, kEventFile);
  const Env& tabs_env = content.env_with(client::kCombinedSvrOptions2);
  rows(content, "gdEventData", [&](const Value& id, const Table& ev) {
    const Value open = ev.get("openworldid");
    if (!open.is_integer()) return;
    const int64_t k = open.int_or(0);
    // An openworldid outside the activity range is left to check_events, which reports it. The
    // lucky wheel is exempt because it has no sub-panel.
    if (!client::is_activity_open_id(k) || k == client::kLuckyWheelOpenId) return;
    if (!client::sub_panel_of_open_id(tabs_env, k))
      r.add(at("gdEventData", id) + ".openworldid", "open-id " + to_display(open) + " has no sub-panel");
  });
  return out;
}

Findings check_event_panels(const Content& content) {
  Findings out;
  Report r(out, kEventFile);
  const RecordRefs events(content, "gdEventData", "event"), bosses(content, "gdWorldMonEvent", "boss"),
      monsters(content, "gdMonsters", "monster"), maps(content, "gdMaps", "map");
  // The rows 1 .. #list of a list, each with its key text.
  auto list_rows = [&](std::string_view name, auto&& f) {
    if (TableRef list = content.table(name))
      for (int64_t k = 1, n = list->length(); k <= n; ++k) f(at(name, Value(k)), list->get(k));
  };
  // Gives nil for a row that is no table, so a malformed row ends up in the reference lookup
  // instead of being read as a table.
  auto field_of = [](const Value& row, std::string_view field) {
    return row.is_table() ? row.as_table().get(field) : Value();
  };
  list_rows("gdEventTime", [&](const std::string& key, const Value& row) { events.need(r, key + ".id", field_of(row, "id")); });
  list_rows("gdEventWeek", [&](const std::string& key, const Value& row) { events.need(r, key + ".eid", field_of(row, "eid")); });
  // In these lists the row itself is the id, while gdEventTime and gdEventWeek above keep it in a
  // field.
  for (std::string_view list : {"gdEventInstance", "gdEventAllDay"})
    list_rows(list, [&](const std::string& key, const Value& id) { events.need(r, key, id); });
  for (std::string_view list : {"gdWorldBoss", "gdMapBoss"})
    list_rows(list, [&](const std::string& key, const Value& id) { bosses.need(r, key, id); });
  const TableRef times = content.table("gdEventTime");
  // With no gdEventTime the count is 0, so each gdEventPVP row is then reported.
  const int64_t time_rows = times ? times->length() : 0;
  list_rows("gdEventPVP", [&](const std::string& key, const Value& t) {
    // gdEventPVP holds row numbers of gdEventTime, not event ids. With 12 time rows, 1 to 12 pass
    // while 0 and 13 are reported.
    if (!t.is_integer() || t.int_or(0) < 1 || t.int_or(0) > time_rows)
      r.add(key, "time row " + to_display(t) + " is not a row of gdEventTime");
  });
  rows(content, "gdWorldMonEvent", [&](const Value& id, const Table& boss) {
    const std::string key = at("gdWorldMonEvent", id);
    // The panel tells a boss from an event by the lists that hold it; one id for both would be
    // filed under the event's view.
    if (events.has(id)) r.add(key, "boss id is also an event id");
    // Both references sit one table deeper, in boss.min and refresh.id; field_of covers a boss or
    // refresh that is missing.
    monsters.need(r, key + ".boss.min", field_of(boss.get("boss"), "min"));
    maps.need(r, key + ".refresh.id", field_of(boss.get("refresh"), "id"));
  });
  return out;
}

}  // namespace rpg::tools
