#include "defs/ids.h"

#include <algorithm>
#include <array>

namespace rpg {

namespace {

// `#name` makes the member's own spelling its text, and a layer that is no IdLayer member does not
// compile. The empty braces leave `block` empty.
constexpr IdEntry kError[] = {
#define RPG_ERROR(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/error.def"
#undef RPG_ERROR
};

constexpr IdEntry kOpcode[] = {
#define RPG_OPCODE(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/opcode.def"
#undef RPG_OPCODE
};

// Here the list's fourth argument becomes the block text.
constexpr IdEntry kEntityProp[] = {
#define RPG_ENTITY_PROP(name, value, layer, block) {#name, value, IdLayer::layer, #block},
#include "defs/entity_prop.def"
#undef RPG_ENTITY_PROP
};

constexpr IdEntry kSceneProp[] = {
#define RPG_SCENE_PROP(name, value, layer, block) {#name, value, IdLayer::layer, #block},
#include "defs/scene_prop.def"
#undef RPG_SCENE_PROP
};

constexpr IdEntry kWorldProp[] = {
#define RPG_WORLD_PROP(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/world_prop.def"
#undef RPG_WORLD_PROP
};

constexpr IdEntry kGuildProp[] = {
#define RPG_GUILD_PROP(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/guild_prop.def"
#undef RPG_GUILD_PROP
};

constexpr IdEntry kItemProp[] = {
#define RPG_ITEM_PROP(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/item_prop.def"
#undef RPG_ITEM_PROP
};

constexpr IdEntry kFuncProp[] = {
#define RPG_FUNC_PROP(name, value, layer) {#name, value, IdLayer::layer, {}},
#include "defs/func_prop.def"
#undef RPG_FUNC_PROP
};

// A name must not stand twice in one list: the later entry would silently win in the Env.
// Sorted names and a look at neighbours, one list per check, keep the compile-time work to
// n log n comparisons (a check of every pair runs past a compiler's step limit).
template <size_t N>
constexpr bool names_unique(const IdEntry (&list)[N]) {
  // Only views are sorted, in a copy: the list keeps its order, on which name_of depends.
  std::array<std::string_view, N> names{};
  for (size_t i = 0; i < N; ++i) names[i] = list[i].name;
  std::sort(names.begin(), names.end());
  // Sorting brings equal names together: b, a, b becomes a, b, b, and the pair makes the result
  // false.
  return std::adjacent_find(names.begin(), names.end()) == names.end();
}
// Each list is checked alone, so two vocabularies may share a name.
static_assert(names_unique(kError));
static_assert(names_unique(kOpcode));
static_assert(names_unique(kEntityProp));
static_assert(names_unique(kSceneProp));
static_assert(names_unique(kWorldProp));
static_assert(names_unique(kGuildProp));
static_assert(names_unique(kItemProp));
static_assert(names_unique(kFuncProp));

}  // namespace

std::string_view global_name(Vocabulary v) noexcept {
  switch (v) {
    case Vocabulary::Error: return "Error";
    case Vocabulary::Opcode: return "Opcode";
    case Vocabulary::EntityProp: return "EntityProp";
    case Vocabulary::SceneProp: return "SceneProp";
    case Vocabulary::WorldProp: return "WorldProp";
    case Vocabulary::GuildProp: return "GuildProp";
    case Vocabulary::ItemProp: return "ItemProp";
    case Vocabulary::FuncProp: return "FuncProp";
  }
  // Reached only by a value cast from outside the enumerators.
  return {};
}

std::span<const IdEntry> entries(Vocabulary v) noexcept {
  switch (v) {
    case Vocabulary::Error: return kError;
    case Vocabulary::Opcode: return kOpcode;
    case Vocabulary::EntityProp: return kEntityProp;
    case Vocabulary::SceneProp: return kSceneProp;
    case Vocabulary::WorldProp: return kWorldProp;
    case Vocabulary::GuildProp: return kGuildProp;
    case Vocabulary::ItemProp: return kItemProp;
    case Vocabulary::FuncProp: return kFuncProp;
  }
  // An empty span makes every lookup in an unknown vocabulary find nothing.
  return {};
}

const IdEntry* find_entry(Vocabulary v, std::string_view name) noexcept {
  for (const IdEntry& e : entries(v))
    if (e.name == name) return &e;
  return nullptr;
}

// The optional keeps a missing name apart from a member whose value is 0.
std::optional<int32_t> value_of(Vocabulary v, std::string_view name) noexcept {
  if (const IdEntry* e = find_entry(v, name)) return e->value;
  return std::nullopt;
}

// When A and then B are listed with value 5, 5 gives A; B can still be found by name.
std::string_view name_of(Vocabulary v, int32_t value) noexcept {
  for (const IdEntry& e : entries(v))
    if (e.value == value) return e.name;
  return {};
}

}  // namespace rpg
