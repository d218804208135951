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

// One event the layer raised: its name and a copy of its record at the time of the call.
struct ClientEvent {
  Value name;
  client::EventFields fields;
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
  // Panels open now: "ui_open" / "ui_close" with target "GameUI", the panel in `value_1`.
  const std::set<std::string>& open_panels() const { return open_panels_; }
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
  std::map<int64_t, int64_t> instances_;
  size_t journal_seen_ = 0;
  std::function<void(const ClientNote&)> on_note_;
  std::function<void(const ClientEvent&)> on_event_;
  std::function<void(const SetterCall&)> on_setter_;
  std::function<void(const ClientRequest&)> on_request_;
  void record_setter(SetterCall call);
};

}  // namespace rpg::sim
