// sim::Client: the stand-in native game client. It captures log lines and developer output and
// hosts one ClientLayer, which loads the client's modules from the content folder. It records
// what the layer asks of it (events, requests, notes, setter calls) and plays the native side:
// writing event records and handing them over, writing the hero and the scene into the store,
// saving and restoring store modules.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/api/native_client.h"
#include "client/client_layer.h"
#include "client/store/hand_off.h"
#include "core/loader.h"
#include "sim/host.h"

namespace rpg::sim {

class Server;

// One event the layer raised: its name, a copy of its record and a copy of the watched store
// module (module "guide" unless `watch_module` names another; nil when the module is absent) at
// the time of the call: what the overlay and the panels read then.
struct ClientEvent {
  Value name;
  client::EventFields fields;
  Value module;
};

// One request handed to `send`, in the order the host received the values.
struct ClientRequest {
  Value value_5, value_4, value_3, value_2, value_1, request;
};

// One `addNote`; `shown` is false for an empty text, which shows nothing.
struct ClientNote {
  Value text, kind;
  bool shown = false;
};

// One call of a receiver the host places in a module table: its name and arguments.
struct SetterCall {
  std::string name;
  std::vector<Value> args;
};

// The module the stand-in client loads by path once the start-up lists have run.
inline constexpr std::string_view kLoadedAfterStart = "data/ActivityCfgPatch";

class Client final : public SimHost<client::NativeClient> {
 public:
  explicit Client(std::filesystem::path content_root = default_content_root());
  ~Client() override;

  client::ClientLayer& layer() { return *layer_; }
  Env& env() { return layer_->env(); }

  // What the native client does at start: load `script/main`, call `main_initialize`, then load
  // the activity patches (kLoadedAfterStart, which is in no start-up list) by path.
  void start();

  // --- NativeClient. The dispatcher never calls back into the layer.
  void dispatcher(const Value& name) override;
  void send(const Value& value_5, const Value& value_4, const Value& value_3,
            const Value& value_2, const Value& value_1, const Value& request) override;
  void addNote(const Value& text, const Value& kind) override;
  Value getItemSID(const Value& instance) override;
  void setMapInfo(const Value& map_id, const Value& name, const Value& resource) override;
  void setMapIcon(const Value& key, const Value& name, const Value& button, const Value& x,
                  const Value& y) override;
  void setMapPortal(const Value& key, const Value& source_map, const Value& target_map,
                    const Value& srcx, const Value& srcy, const Value& tgtx, const Value& tgty,
                    const Value& target_name) override;
  void setNPCInfo(const Value& npc_id, const Value& name, const Value& x,
                  const Value& y) override;
  void setId(const Value& key) override;
  void setIdEnd() override;
  void addPetSkill(const Value& index, const Value& icon, const Value& name) override;

  // --- What was recorded, in call order.
  const std::vector<ClientEvent>& events() const { return events_; }
  const std::vector<ClientRequest>& requests() const { return requests_; }
  const std::vector<ClientNote>& notes() const { return notes_; }
  const std::vector<SetterCall>& setter_calls() const { return setter_calls_; }
  // Panels open now: "ui_open" / "ui_close" with target "GameUI", the panel in `value_1`; and
  // "NewFunctionPanel", which the guide's preview ("ui_open" from "guide:showNewFuncPre") opens.
  const std::set<std::string>& open_panels() const { return open_panels_; }
  // The store module each recorded event carries a copy of.
  void watch_module(std::string name) { watched_ = std::move(name); }
  // The tutorial overlay `GuidePanel`: a copy of module "guide" as it stood at the last "show"
  // ("lgc_guide" to target "GuidePanel"), nil when nothing shows (at start, after "hide").
  const Value& guide_panel() const { return guide_panel_; }
  void clear_records();
  // Called with each note and each raised event as it is recorded (the command-line program
  // prints them in call order, beside the log lines of `on_line`).
  void on_note(std::function<void(const ClientNote&)> f) { on_note_ = std::move(f); }
  void on_event(std::function<void(const ClientEvent&)> f) { on_event_ = std::move(f); }
  // Called with each receiver call and each request as it is recorded.
  void on_setter(std::function<void(const SetterCall&)> f) { on_setter_ = std::move(f); }
  void on_request(std::function<void(const ClientRequest&)> f) { on_request_ = std::move(f); }

  // Item instances `getItemSID` knows (instance id -> item id).
  void set_item_instance(int64_t instance, int64_t item_id) { instances_[instance] = item_id; }

  // --- The native side.
  // Writes the given fields of the record through `set_sub_data`, then calls
  // `dispatcher_event` with the name.
  void native_event(const Value& name, const client::EventFields& fields = {});
  // Hero and scene entries, written through the store's setters.
  void set_hero(const Value& key, const Value& value);
  void set_scene(const Value& key, const Value& value);
  // A quest of a task list ("current_task_list", "access_task_list") and a player's saved
  // settings ("userData", sub-module `data_depend_pid`, id the player), through the setters.
  void set_task(const Value& list, const Value& quest, const Value& key, const Value& value);
  void set_user_data(const Value& player, const Value& key, const Value& value);
  // The overlay's answers: a touch while it shows (`value_1` "Yes" when accepted, else "No"),
  // and its giving up ("GuidePanel::onTimeOut"). Nothing when no overlay shows.
  void touch_guide(bool accepted);
  void guide_time_out();
  // The new-function panel's close: "ui_close" from "NewFunctionPanel::close" with `value_1` the
  // feature key the panel read from module "guide" when the preview opened it, and `value_2` the
  // condition flag (nil: not given). Nothing when the panel is not open.
  void close_new_function_panel(const Value& flag);
  // The next-function panel's close: "ui_close" from "NextFunctionPanel::close".
  void close_next_function_panel();
  // Forgets the scene's entries, as the native client does when the player enters another
  // instance.
  void clear_scene();
  // Saves store modules into `folder` as <name>.lua, and reads them back (running the file as
  // data, then `load_module`). True when every module was written / read.
  bool save_modules(const std::filesystem::path& folder, const std::vector<std::string>& names);
  bool restore_modules(const std::filesystem::path& folder, const std::vector<std::string>& names);
  // A function message from the game server (id, datax, datay, dataz, datas; any of them may be
  // absent): handed to `FuncHandler`, as the native client hands every one it receives.
  void func_msg(const Value& id, const Value& datax = {}, const Value& datay = {}, const Value& dataz = {},
                const Value& datas = {});
  // "activity changed" (open-id, version): the game server announces the configuration version
  // an operations activity runs. When `GetActivityCfgVer` of the open-id differs from it, the
  // client applies the activity's patch once, if it has one; the next announcement compares
  // again, so the flash sales, which load with 3 and patch to 2, settle after one application.
  // Nothing for a version that is not a whole number. Answers whether a patch ran.
  bool activity_changed(const Value& open_id, const Value& version);
  // Hands the player's refusals that the server journaled since the last call to this client as
  // "msg_finish" events with the code in `value_1`. Answers how many it handed over.
  size_t deliver_refusals(const Server& server, int64_t player_id);

 private:
  std::unique_ptr<client::ClientLayer> layer_;
  std::vector<ClientEvent> events_;
  std::vector<ClientRequest> requests_;
  std::vector<ClientNote> notes_;
  std::vector<SetterCall> setter_calls_;
  std::set<std::string> open_panels_;
  std::string watched_ = "guide";
  Value guide_panel_;
  Value new_function_key_;  // what the new-function panel read when it opened
  std::map<int64_t, int64_t> instances_;
  size_t journal_seen_ = 0;
  std::function<void(const ClientNote&)> on_note_;
  std::function<void(const ClientEvent&)> on_event_;
  std::function<void(const SetterCall&)> on_setter_;
  std::function<void(const ClientRequest&)> on_request_;
  void record_setter(SetterCall call);
  // A store module's table as it stands; nil when the store is gone or the module absent.
  Value store_module(std::string_view name);
};

}  // namespace rpg::sim
