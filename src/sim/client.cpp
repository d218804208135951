/*
 * Plays the native side of a game client around a `ClientLayer`. Events, requests, notes and
 * setter calls that arrive here are appended to logs and then passed to an optional callback. In
 * the other direction, the class writes values into store modules and raises events by name, as a
 * panel or the network would. `dispatcher` also keeps track of which panels are open, and the
 * simulated panel actions rely on that state to decide whether they may act. `start` loads the
 * scripts, and `store_module` answers nil until the store is live.
 */
#include "sim/client.h"

#include "client/access/func_data.h"
#include "client/startup/startup.h"
#include "client/store/game_module_fun.h"
#include "client/store/store_file.h"
#include "core/loader.h"
#include "core/whole.h"
#include "design/activity/activity_patches.h"
#include "design/activity/activity_versions.h"
#include "sim/link.h"
#include "sim/server.h"
#include "table/text.h"

namespace rpg::sim {

namespace gmf = client::game_module_fun;

Client::Client(std::filesystem::path content_root)
    : layer_(std::make_unique<client::ClientLayer>(*this, std::move(content_root))) {}

// Defined here because `unique_ptr` needs the complete `ClientLayer` type to delete it.
Client::~Client() = default;

void Client::start() {
  layer_->require("script/main");
  client::main_initialize(*layer_);
  layer_->require(kLoadedAfterStart);
}

namespace {

bool is_text(const Value& v, std::string_view s) { return v.is_string() && v.as_string() == s; }

// A copy of a store value as it stands: tables copied entry by entry (a table met again on its
// own path is not followed: the reader of the copy sees that entry absent).
Value snapshot(const Value& v, int depth = 0) {
  // The depth limit ends the recursion: tables at depths 0 to 32 are copied and one at depth 33
  // becomes nil, so even a table that contains itself gives a finite copy.
  if (!v.is_table() || depth > 32) return v.is_table() ? Value() : v;
  TableRef copy = TableRef::make();
  for (const auto& [k, item] : gmf::pairs_by_keys(v)) copy->set(k, snapshot(item, depth + 1));
  return Value(copy);
}

}  // namespace

// Returns the module's own table, not a copy, so callers that keep the result take a `snapshot` of
// it.
Value Client::store_module(std::string_view name) {
  if (!layer_->store().live) return {};
  const Value store = layer_->env().get("gdhalvek");
  return store.is_table() ? store.as_table().get(Value(name)) : Value();
}

void Client::dispatcher(const Value& name) {
  // The watched module is copied at the moment of the event, so later store changes do not alter
  // the record. `f` refers into `e` and must not be used after `e` is moved into the log below.
  ClientEvent e{name, client::event_record(*layer_, name), snapshot(store_module(watched_))};
  const auto& f = e.fields;
  if (is_text(f.target, "GameUI") && f.value_1.is_string() && name.is_string()) {
    std::string panel(f.value_1.as_string());
    if (name.as_string() == "ui_open") open_panels_.insert(panel);
    if (name.as_string() == "ui_close") open_panels_.erase(panel);
  }
  // The native client opens its new-function panel on the preview; the panel reads its
  // feature key from module "guide" now.
  if (is_text(name, "ui_open") && is_text(f.source, "guide:showNewFuncPre")) {
    open_panels_.insert("NewFunctionPanel");
    // The key is remembered now because `close_new_function_panel` has to send it back later, when
    // the module may hold something else.
    new_function_key_ = gmf::get_data(*layer_, "guide", "value_1");
  }
  if (is_text(name, "lgc_guide") && is_text(f.target, "GuidePanel")) {
    // A non-nil `guide_panel_` is what marks the guide as shown; `touch_guide` and
    // `guide_time_out` do nothing without it.
    if (is_text(f.value_1, "show")) guide_panel_ = snapshot(store_module("guide"));
    if (is_text(f.value_1, "hide")) guide_panel_ = Value();
  }
  events_.push_back(std::move(e));
  if (on_event_) on_event_(events_.back());
}

void Client::send(const Value& value_5, const Value& value_4, const Value& value_3,
                  const Value& value_2, const Value& value_1, const Value& request) {
  // The record is filled by position, with value_5 first and the request last, so the order here
  // must match both the parameters and the record's fields.
  requests_.push_back({value_5, value_4, value_3, value_2, value_1, request});
  if (on_request_) on_request_(requests_.back());
}

void Client::addNote(const Value& text, const Value& kind) {
  // An empty string counts as not shown, and a value that is not a string goes by its truthiness.
  // Notes that are not shown are still logged.
  bool shown = text.is_string() ? !text.as_string().empty() : text.truthy();
  notes_.push_back({text, kind, shown});
  if (on_note_) on_note_(notes_.back());
}

Value Client::getItemSID(const Value& instance) {
  if (!instance.is_number()) return {};
  auto it = instances_.find(instance.int_or(0));
  // Comparing the key with the original number rejects fractions: 12.5 matches no whole key,
  // whether the conversion gives 12 or the fallback 0.
  if (it == instances_.end() || static_cast<double>(it->first) != instance.as_number()) return {};
  return Value(it->second);
}

// This and the setters below only log their name and arguments, in parameter order, so the
// sequence of calls can be read back from `setter_calls_`.
void Client::setMapInfo(const Value& map_id, const Value& name, const Value& resource) {
  record_setter({"setMapInfo", {map_id, name, resource}});
}
void Client::setMapIcon(const Value& key, const Value& name, const Value& button, const Value& x,
                        const Value& y) {
  record_setter({"setMapIcon", {key, name, button, x, y}});
}
void Client::setMapPortal(const Value& key, const Value& source_map, const Value& target_map,
                          const Value& srcx, const Value& srcy, const Value& tgtx,
                          const Value& tgty, const Value& target_name) {
  record_setter(
      {"setMapPortal", {key, source_map, target_map, srcx, srcy, tgtx, tgty, target_name}});
}
void Client::setNPCInfo(const Value& npc_id, const Value& name, const Value& x, const Value& y) {
  record_setter({"setNPCInfo", {npc_id, name, x, y}});
}
void Client::setId(const Value& key) { record_setter({"setId", {key}}); }
void Client::setIdEnd() { record_setter({"setIdEnd", {}}); }
void Client::addPetSkill(const Value& index, const Value& icon, const Value& name) {
  record_setter({"addPetSkill", {index, icon, name}});
}

void Client::record_setter(SetterCall call) {
  setter_calls_.push_back(std::move(call));
  if (on_setter_) on_setter_(setter_calls_.back());
}

// Empties the four logs only. Open panels, the guide snapshot and the journal position are state,
// not records, and stay.
void Client::clear_records() {
  events_.clear();
  requests_.clear();
  notes_.clear();
  setter_calls_.clear();
}

void Client::native_event(const Value& name, const client::EventFields& fields) {
  const std::pair<const char*, const Value*> given[] = {
      {"source", &fields.source},   {"target", &fields.target},   {"value_1", &fields.value_1},
      {"value_2", &fields.value_2}, {"value_3", &fields.value_3}, {"value_4", &fields.value_4},
      {"value_5", &fields.value_5}};
  // All seven fields are written, including unset ones, so values from an earlier event of the
  // same name do not linger. This must come before the dispatch, which passes on only the name.
  for (const auto& [key, value] : given) gmf::set_sub_data(*layer_, "event", name, 1, key, *value);
  client::dispatcher_event(*layer_, name);
}

void Client::set_hero(const Value& key, const Value& value) {
  gmf::set_data(*layer_, "hero", key, value);
}
void Client::set_scene(const Value& key, const Value& value) {
  gmf::set_data(*layer_, "scene", key, value);
}
void Client::clear_scene() { gmf::clear_module(*layer_, "scene"); }

void Client::set_task(const Value& list, const Value& quest, const Value& key, const Value& value) {
  gmf::set_sub_data(*layer_, "task", list, quest, key, value);
}
void Client::set_user_data(const Value& player, const Value& key, const Value& value) {
  gmf::set_sub_data(*layer_, "userData", "data_depend_pid", player, key, value);
}

// Does not hide the guide itself: `guide_panel_` stays until a `lgc_guide` event with target
// `GuidePanel` and value `hide` arrives.
void Client::touch_guide(bool accepted) {
  if (guide_panel_.is_nil()) return;
  native_event("lgc_guide", {.source = "GuidePanel::ccTouchBegan", .value_1 = accepted ? "Yes" : "No"});
}
void Client::guide_time_out() {
  if (guide_panel_.is_nil()) return;
  native_event("lgc_guide", {.source = "GuidePanel::onTimeOut"});
}

void Client::close_new_function_panel(const Value& flag) {
  // The panel is erased here because the event below has no `GameUI` target, so `dispatcher` would
  // not erase it. A second close finds nothing and raises no event.
  if (!open_panels_.erase("NewFunctionPanel")) return;
  native_event("ui_close", {.source = "NewFunctionPanel::close", .value_1 = new_function_key_, .value_2 = flag});
}
void Client::close_next_function_panel() {
  native_event("ui_close", {.source = "NextFunctionPanel::close"});
}

bool Client::save_modules(const std::filesystem::path& folder,
                          const std::vector<std::string>& names) {
  bool all = true;
  for (const auto& n : names)
    all = gmf::save_module(*layer_, n, (folder / (n + ".lua")).string()) && all;
  return all;
}

bool Client::restore_modules(const std::filesystem::path& folder,
                             const std::vector<std::string>& names) {
  bool all = true;
  for (const auto& n : names) {
    std::filesystem::path p = folder / (n + ".lua");
    std::error_code ec;
    // `symlink_status` does not follow links, so a dangling link is not taken for a missing file
    // but goes on to `read_file`. A missing file makes the result false without a log entry.
    if (std::filesystem::symlink_status(p, ec).type() == std::filesystem::file_type::not_found) {
      all = false;  // nothing saved under that name
      continue;
    }
    std::string text;
    try {
      text = read_file(p);  // a regular file only, in the size it has: a pipe or a device is refused at once
    } catch (const std::runtime_error& e) {
      log_error(e.what());
      all = false;
      continue;
    }
    try {
      // If the text cannot be run, `load_module` is skipped for that name and the loop goes on.
      // Only `TextError` is caught here; other exceptions reach the caller.
      client::run_store_file(*layer_, text, p.string(), n);
      gmf::load_module(*layer_, n);
    } catch (const TextError& e) {
      log_error(e.what());
      all = false;
    }
  }
  return all;
}

void Client::func_msg(const Value& id, const Value& datax, const Value& datay, const Value& dataz,
                      const Value& datas) {
  client::func_data::FuncHandler(*layer_, id, datax, datay, dataz, datas);
}

bool Client::activity_changed(const Value& open_id, const Value& version) {
  const std::optional<int64_t> announced = to_whole(version);
  // Any difference counts, not just a higher number: with version 3 in place, 4 and 2 both go on
  // to the update, while 3 or a fractional 3.5 returns false. True means that an update function
  // existed and was run.
  if (!announced || design::GetActivityCfgVer(env(), open_id) == *announced) return false;
  const std::function<void()> update = design::GetUpdateFunction(*layer_, open_id);
  if (!update) return false;
  update();
  return true;
}

size_t Client::deliver_refusals(const Server& server, int64_t player_id) {
  const auto& journal = server.journal().entries();
  if (journal_seen_ > journal.size()) journal_seen_ = 0;  // the journal was cleared
  size_t handed = 0;
  // `journal_seen_` persists between calls, so an entry is not delivered twice; entries for other
  // players are passed over for good. The size is read again on each pass, so entries added during
  // delivery are handled in the same call.
  for (; journal_seen_ < journal.size(); ++journal_seen_) {
    const JournalEntry& e = journal[journal_seen_];
    client::EventFields f;
    if (e.target != player_id || !refusal_event(e, f)) continue;
    native_event("msg_finish", f);
    ++handed;
  }
  return handed;
}

}  // namespace rpg::sim
