#include "client/access/anim_paths.h"

#include <charconv>
#include <initializer_list>
#include <optional>
#include <string>

#include "client/access/accessor_row.h"
#include "client/access/items.h"
#include "client/access/monsters.h"
#include "client/access/npc_pages.h"
#include "client/access/pets.h"
#include "client/access/skills.h"
#include "client/client_layer.h"
#include "core/whole.h"

namespace rpg::client::common_fun {

namespace {

constexpr std::string_view kRoot = "data-a/animation/";

// The NPCs the reduced package draws with their own look; every other one is drawn as kCommonNpc.
constexpr int64_t kOwnLookNpcs[] = {113, 118, 139, 140, 141, 143, 144, 145, 146, 147, 148, 149,
                                    165, 184, 186, 187, 188, 206, 209, 220, 260, 261, 262};
constexpr int64_t kCommonNpc = 154;

// A missing path argument counts as 0.
Value or_zero(const Value& v) { return v.truthy() ? v : Value(0); }

// A value as a text joins it: numbers in their shortest decimal form.
std::string text_of(const Value& v) { return to_display(v); }

// A cache key: the values joined by "_". Whole numbers, which keys nearly always hold, are
// written in place.
std::string cache_key(std::initializer_list<const Value*> parts) {
  std::string key;
  for (const Value* v : parts) {
    if (!key.empty()) key += '_';
    if (const std::optional<int64_t> n = to_whole(*v)) {
      char buf[24];
      key.append(buf, std::to_chars(buf, buf + sizeof buf, *n).ptr);
    } else {
      key += text_of(*v);
    }
  }
  return key;
}

// The reduced-package switch: `mini` of `gameconf` is a number other than 0.
bool reduced_package(ClientLayer& layer) {
  const TableRef conf = layer.env().table("gameconf");
  const Value* mini = conf ? conf->find("mini") : nullptr;
  return mini && mini->is_number() && mini->as_number() != 0;
}

// A field of a record as an art name; `fallback` when the record or the field is missing.
std::string art_of(const Value& record, std::string_view field, std::string_view fallback) {
  const Value art = field_or(record.table_ptr(), field, Value());
  return art.is_nil() ? std::string(fallback) : text_of(art);
}

struct Resource {
  std::string_view folder;
  std::string name;
};

// The folder and resource name of an animation of a known type; nothing for another type.
std::optional<Resource> resource_of(ClientLayer& layer, const Value& type, const Value& id, const Value& state) {
  const std::string state_part = "_" + text_of(state);
  if (type == Value(1)) {
    std::string art = "m_000";
    if (compared_size(id) > 0) art = art_of(cb_get_item_data(layer, id), "anim", art);
    else if (id == Value(-2)) art = "f_000";
    return Resource{"cloth/", art + state_part};
  }
  if (type == Value(2)) return Resource{"weapon/", art_of(cb_get_item_data(layer, id), "anim", "w_001") + state_part};
  if (type == Value(10)) {
    const Value anim = field_or(cb_get_pet_data(layer, id).table_ptr(), "anim", Value());
    return Resource{"pet/", art_of(anim, "n", "p_001") + state_part};
  }
  if (type == Value(11)) return Resource{"cloth/", art_of(cb_get_npc_data(layer, id), "anim", "npc_001")};
  if (type == Value(12)) return Resource{"cloth/", art_of(cb_get_monster_data(layer, id), "anim", "g_000") + state_part};
  // The beast's art is "b_00" and id - 1 in decimal, so id 11 gives "b_0010"; kept as the art
  // files are named.
  if (type == Value(13)) return Resource{"cloth/", "b_00" + number_to_text(compared_size(id) - 1) + state_part};
  if (type == Value(20)) {
    const std::string_view field = state == Value(1) ? "effect_mid" : state == Value(2) ? "effect_tgt" : "effect_src";
    return Resource{"effect/", art_of(cb_get_skill_data(layer, id), field, "e_000")};
  }
  return std::nullopt;
}

// The reduced package's name for a resource: the head (all but the last two bytes) mapped by a
// group of `gdMiniPkgResMap`, the tail kept. The cut assumes a one-digit state, so NPC and
// effect art (no state part) and states from 10 never map; kept as the package was built.
std::string reduced_name(ClientLayer& layer, const std::string& name) {
  if (name.size() < 2) return name;
  const TableRef groups = layer.env().table("gdMiniPkgResMap");
  if (!groups) return name;
  const std::string_view head = std::string_view(name).substr(0, name.size() - 2);
  std::optional<std::string> mapped;
  groups->for_each_until([&](const Value&, const Value& group) {
    const Value* to = group.is_table() ? group.as_table().find(head) : nullptr;
    if (to) mapped = text_of(*to);
    return !to;
  });
  return mapped ? *mapped + name.substr(name.size() - 2) : name;
}

// Steps 2 to 6 of both path accessors: the kept path, else the resource (an unknown type is
// logged under `who` and answers ""), mapped in the reduced package, joined and kept.
template <class Find>
Value cached_path(ClientLayer& layer, TextCache& cache, const std::string& key, std::string_view who,
                  const Value& type, Find&& find) {
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const std::optional<Resource> res = find();
  if (!res) {
    layer.host().log_error(std::string(who) + ", unknown animType:" + text_of(type));
    return Value("");
  }
  const std::string name = reduced_package(layer) ? reduced_name(layer, res->name) : res->name;
  const Value path(std::string(kRoot) + std::string(res->folder) + name);
  cache.emplace(key, path);
  return path;
}

// The mount art of a career: zm_001 to zm_003 (zf_ for the female set), the third for any
// other career.
std::string mount_set(const Value& job, bool female) {
  const char* const set = female ? "zf_00" : "zm_00";
  return set + std::string(job == Value(1) ? "1" : job == Value(2) ? "2" : "3");
}

}  // namespace

// `script/common_fun` running again starts its state afresh: the two path caches and the pieces
// of the last rich-text split.
void step_common_fun(ClientLayer& layer) {
  layer.access().anim_paths.clear();
  layer.access().horse_paths.clear();
  layer.access().rich_pieces.clear();
}

Value g_get_npc_default_equip(ClientLayer&, const Value& npc_id) {
  for (int64_t own : kOwnLookNpcs)
    if (npc_id == Value(own)) return npc_id;
  return Value(kCommonNpc);
}

Value g_get_anim_path(ClientLayer& layer, const Value& type_arg, const Value& id_arg, const Value& state_arg) {
  const Value type = or_zero(type_arg), state = or_zero(state_arg);
  Value id = or_zero(id_arg);
  if (type == Value(11) && reduced_package(layer)) id = g_get_npc_default_equip(layer, id);
  const std::string key = cache_key({&type, &id, &state});
  return cached_path(layer, layer.access().anim_paths, key, "g_get_anim_path", type,
                     [&] { return resource_of(layer, type, id, state); });
}

Value g_get_horse_anim_path(ClientLayer& layer, const Value& type_arg, const Value& id_arg, const Value& state_arg,
                            const Value& job_arg) {
  const Value type = or_zero(type_arg), id = or_zero(id_arg), state = or_zero(state_arg), job = or_zero(job_arg);
  const std::string key = cache_key({&type, &id, &state, &job});
  return cached_path(layer, layer.access().horse_paths, key, "g_get_horse_anim_path", type,
                     [&]() -> std::optional<Resource> {
                       if (type != Value(1)) return std::nullopt;
                       std::string art = mount_set(job, false);
                       if (compared_size(id) > 0) {
                         const Value horse = field_or(cb_get_item_data(layer, id).table_ptr(), "horseanim", Value());
                         if (!horse.is_nil() && horse != Value("")) art = text_of(horse);
                       } else if (id == Value(-2)) {
                         art = mount_set(job, true);
                       }
                       return Resource{"horse/", art + "_" + text_of(state)};
                     });
}

Value g_get_weapon_anim_path(ClientLayer& layer, const Value& id, const Value& gender) {
  const Value item = cb_get_item_data(layer, or_zero(id));
  std::string art = art_of(item, "anim", "w_001");
  if (or_zero(gender) == Value(2)) art = art_of(item, "anim2", art);
  return Value(std::string(kRoot) + "weapon/" + art + "_0");
}

Value get_item_anim(ClientLayer& layer, const Value& item_id) {
  return field_or(cb_get_item_data(layer, item_id).table_ptr(), "anim", "");
}

}  // namespace rpg::client::common_fun
