// The client's layer object: its Env (design tables, store, layouts), its host and its module
// loader over the client's module table.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "client/api/native_client.h"
#include "client/startup/client_modules.h"
#include "core/layer.h"
#include "core/loader.h"

namespace rpg::client {

class ClientLayer;

// An event handler: the `on_hv_event` (event name) of a handler module's table.
using EventHandler = std::function<void(ClientLayer&, const Value& name)>;

// The store's state that no module name reaches, and the handlers the listener calls. The store
// keeps its operations and the listener slot here rather than in `gdhalvek`, so that no entry of
// the store can shadow them.
struct StoreState {
  bool live = false;      // the store's operations exist: its module ran and no `clear_all` since
  bool slot = false;      // the listener slot exists (made empty by the store's module)
  bool listener = false;  // the slot holds `gdeventlistener`
  // `on_hv_event` of `hvnotification`, `hvguide` and `hvtip`; an empty one is skipped.
  EventHandler notification, guide, tip;
  // Globals that a store file made: the only ones besides the store's modules it may rewrite.
  std::set<std::string, std::less<>> file_globals;
  // Globals that `load_module` put into the store and no store file made (a design table, a
  // handler table): in the store by name, yet never the store's to rewrite.
  std::set<std::string, std::less<>> loaded_globals;
};

// A cache from a short text key to a finished value, looked up by view.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const noexcept { return detail::text_hash(s); }
};
using TextCache = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// What the client accessors keep between calls: the paths the animation accessors answered,
// by their keys. Both caches live as long as the client scripts are loaded: running
// script/common_fun again empties them.
struct AccessState {
  TextCache anim_paths;   // g_get_anim_path: "type_id_state"
  TextCache horse_paths;  // g_get_horse_anim_path: "type_id_state_career"
  // The activity panel's remembered reward list (`currentRewardList`): the `display` list of the
  // row last counted by activity_get_activity_reward_cnt, nil for empty. script/activity_func
  // empties it when it runs.
  Value reward_list;
  // The pieces of the last rich-text split (g_init_rich_string_count), each with its text and
  // colour; replaced by each split.
  struct RichPiece {
    std::string text;
    int r = 255, g = 255, b = 255;
  };
  std::vector<RichPiece> rich_pieces;
};

// The new-player guide's state (client/guide): exactly one is in force; script/guide_fun sets
// `normal` at every run.
enum class GuideMode { normal, task, funcConfirm, funcGuide, funcGuideEndNul, funcGuideEnd, gift };

class ClientLayer : public Layer {
 public:
  explicit ClientLayer(NativeClient& host, std::filesystem::path content_root = default_content_root());

  NativeClient& client() const noexcept { return client_; }
  ModuleLoader<ClientModule>& loader() noexcept { return loader_; }
  const ModuleLoader<ClientModule>& loader() const noexcept { return loader_; }

  // Runs the module of `path` unless it is loaded already; true when it ran now. Throws
  // ModuleError when the module is missing or fails.
  bool require(std::string_view path) { return loader_.require(path, *this); }

  StoreState& store() noexcept { return store_; }
  const StoreState& store() const noexcept { return store_; }

  AccessState& access() noexcept { return access_; }

  GuideMode& guide_mode() noexcept { return guide_mode_; }
  GuideMode guide_mode() const noexcept { return guide_mode_; }

 private:
  NativeClient& client_;
  StoreState store_;
  AccessState access_;
  GuideMode guide_mode_ = GuideMode::normal;
  ModuleLoader<ClientModule> loader_;
};

}  // namespace rpg::client
