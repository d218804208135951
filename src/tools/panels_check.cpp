// The pet, guild and activity panel tables: the items and genes they name exist, their rows agree
// with their keys, every sub-panel points at an operations activity and a text record with a
// well-formed window, and every event of an operations activity belongs to a sub-panel.
#include <set>

#include "client/access/activity_panels.h"
#include "tools/check_report.h"
#include "tools/content_check.h"

namespace rpg::tools {

namespace {

constexpr std::string_view kPetFile = "data/pet_data.lua";
constexpr std::string_view kGuildFile = "data/guild_data.lua";
constexpr std::string_view kOptionsFile = "data/options_data.lua";
constexpr std::string_view kTextFile = "data/combinedserver_data.lua";
constexpr std::string_view kEventFile = "data/event_data.lua";

// Visits the table members of a global table (or nothing when it is absent).
template <class F>
void rows(const Content& content, std::string_view name, F&& f) {
  if (TableRef t = content.table(name))
    t->for_each([&](const Value& k, const Value& v) {
      if (v.is_table()) f(k, v.as_table());
    });
}

class Refs {
 public:
  Refs(const Content& content, Findings& out)
      : items_(content.table("gdItems")), genes_(content.table("gdGenes")), out_(out) {}

  void item(std::string_view file, std::string key, const Value& sid) {
    if (!sid.is_integer())
      Report(out_, file).add(std::move(key), "item id is not a whole number (" + to_display(sid) + ")");
    else if (!items_ || !items_->has(sid))
      Report(out_, file).add(std::move(key), "item " + to_display(sid) + " has no gdItems record");
  }
  void gene(std::string_view file, std::string key, const Value& id) {
    if (!id.is_integer() || !genes_ || !genes_->has(id))
      Report(out_, file).add(std::move(key), "gene " + to_display(id) + " has no gdGenes record");
  }

 private:
  TableRef items_, genes_;
  Findings& out_;
};

}  // namespace

Findings check_pet_guild_refs(const Content& content) {
  Findings out;
  Refs refs(content, out);
  rows(content, "gdPets", [&](const Value& id, const Table& pet) {
    refs.item(kPetFile, at("gdPets", id) + ".eggid", pet.get("eggid"));
  });
  rows(content, "gdGuildJobReward", [&](const Value& job, const Table& r) {
    refs.item(kGuildFile, at("gdGuildJobReward", job) + ".reward", r.get("reward"));
  });
  if (TableRef tanxian = content.table("gdGuildTanxian"))
    if (const Value* groups = tanxian->find("items"); groups && groups->is_table())
      groups->as_table().for_each([&](const Value& g, const Value& group) {
        if (!group.is_table()) return;
        group.as_table().for_each([&](const Value& item, const Value&) {
          if (item.is_number()) refs.item(kGuildFile, at(at("gdGuildTanxian.items", g), item), item);
        });
      });
  rows(content, "gdGuildWelfare", [&](const Value& row, const Table& r) {
    refs.item(kGuildFile, at("gdGuildWelfare", row) + ".item", r.get("item"));
  });
  rows(content, "gdGuildGuanghuan", [&](const Value& aura, const Table& r) {
    refs.gene(kGuildFile, at("gdGuildGuanghuan", aura) + ".gene_id", r.get("gene_id"));
  });
  return out;
}

Findings check_panels_and_keys(const Content& content) {
  Findings out;
  auto id_is_key = [&](std::string_view file, std::string_view table, const char* field) {
    rows(content, table, [&](const Value& key, const Table& r) {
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
  std::set<int64_t> open_ids;
  for (const client::PanelTab& tab : client::panel_tabs(tabs_env, client::kCombinedSvrOptions2)) {
    const std::string key = at(client::kCombinedSvrOptions2, Value(tab.id));
    if (!client::is_activity_open_id(tab.ctrlid) || tab.ctrlid == client::kLuckyWheelOpenId)
      options.add(key + ".ctrlid", "names no operations activity with a sub-panel");
    else if (!open_ids.insert(tab.ctrlid).second)
      options.add(key + ".ctrlid", "open-id of two sub-panels");
    if (!tab.tag) {
      options.add(key + ".tag", "missing");
      continue;
    }
    auto text = client::activity_text(texts_env, *tab.tag);
    if (!text || !text->childinterface || !text->textintroduce)
      texts_report.add(at("gdActivityText", Value(*tab.tag)), "no text record for sub-panel " + key);
  }
  if (TableRef texts = content.table("gdActivityText"))
    texts->for_each([&](const Value& key, const Value&) {
      if (!key.is_integer()) return;
      auto w = client::activity_window(texts_env, key.int_or(0));
      if (w && !(w->start < w->end)) texts_report.add(at("gdActivityText", key), "window ends before it starts");
    });
  return out;
}

Findings check_activity_events(const Content& content) {
  Findings out;
  Report r(out, kEventFile);
  const Env& tabs_env = content.env_with(client::kCombinedSvrOptions2);
  rows(content, "gdEventData", [&](const Value& id, const Table& ev) {
    const Value open = ev.get("openworldid");
    if (!open.is_integer()) return;
    const int64_t k = open.int_or(0);
    if (!client::is_activity_open_id(k) || k == client::kLuckyWheelOpenId) return;
    if (!client::sub_panel_of_open_id(tabs_env, k))
      r.add(at("gdEventData", id) + ".openworldid", "open-id " + to_display(open) + " has no sub-panel");
  });
  return out;
}

}  // namespace rpg::tools
