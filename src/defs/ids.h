// The id vocabularies as C++: one scoped enumeration per vocabulary, made from its X-macro list
// (defs/*.def), so that `Error::Item_BagisFull` or `EntityProp::attr_guild_id` is checked when
// the code compiles. The same lists give the runtime id tables that the definition modules put
// into a host's Env (defs/modules.h), and the lookups of a member by name or by value.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rpg {

// Result code of every server hook; `Error::Success` (0) is success.
enum class Error : int32_t {
#define RPG_ERROR(name, value, layer) name = value,
#include "defs/error.def"
#undef RPG_ERROR
};

// Reason code passed with changes of experience, currencies, honour and items.
enum class Opcode : int32_t {
#define RPG_OPCODE(name, value, layer) name = value,
#include "defs/opcode.def"
#undef RPG_OPCODE
};

// Entity property ids, and the host's value names of some properties (`pk_Any`, `ett_Pet` ...).
enum class EntityProp : int32_t {
#define RPG_ENTITY_PROP(name, value, layer, block) name = value,
#include "defs/entity_prop.def"
#undef RPG_ENTITY_PROP
};

// Scene property ids of one scene instance.
enum class SceneProp : int32_t {
#define RPG_SCENE_PROP(name, value, layer, block) name = value,
#include "defs/scene_prop.def"
#undef RPG_SCENE_PROP
};

// Keys of the world data records.
enum class WorldProp : int32_t {
#define RPG_WORLD_PROP(name, value, layer) name = value,
#include "defs/world_prop.def"
#undef RPG_WORLD_PROP
};

// Guild property ids and the guild post values.
enum class GuildProp : int32_t {
#define RPG_GUILD_PROP(name, value, layer) name = value,
#include "defs/guild_prop.def"
#undef RPG_GUILD_PROP
};

// Item property ids (1 to Item_Max), equipment positions (negative) and item value names.
enum class ItemProp : int32_t {
#define RPG_ITEM_PROP(name, value, layer) name = value,
#include "defs/item_prop.def"
#undef RPG_ITEM_PROP
};

// Function-message ids between server and client.
enum class FuncProp : int32_t {
#define RPG_FUNC_PROP(name, value, layer) name = value,
#include "defs/func_prop.def"
#undef RPG_FUNC_PROP
};

// The module that puts a member into the Env.
enum class IdLayer : uint8_t {
  Base,    // data/definition: the generated base, both hosts
  Script,  // data/script_definition: script-owned ids, both hosts
  Server,  // data/opcode_definition: the server blocks, game server only
};

// The eight vocabularies, each the global table of the same name.
enum class Vocabulary : uint8_t { Error, Opcode, EntityProp, SceneProp, WorldProp, GuildProp, ItemProp, FuncProp };

inline constexpr Vocabulary kVocabularies[] = {
    Vocabulary::Error,     Vocabulary::Opcode,    Vocabulary::EntityProp, Vocabulary::SceneProp,
    Vocabulary::WorldProp, Vocabulary::GuildProp, Vocabulary::ItemProp,   Vocabulary::FuncProp};

// One member of a vocabulary, in the order of its list.
struct IdEntry {
  std::string_view name;
  int32_t value;
  IdLayer layer;
  // For EntityProp and SceneProp: the activity block a script-owned member belongs to ("tdbk",
  // "gcz" ...), "base" for the generated base. Empty for the other vocabularies.
  std::string_view block;
};

// "Error", "Opcode", "EntityProp" ...: the name of the global table.
std::string_view global_name(Vocabulary v) noexcept;
// Every member of the vocabulary, in list order.
std::span<const IdEntry> entries(Vocabulary v) noexcept;
// The member called `name`, or null.
const IdEntry* find_entry(Vocabulary v, std::string_view name) noexcept;
// The value of the member called `name`.
std::optional<int32_t> value_of(Vocabulary v, std::string_view name) noexcept;
// The name of the first member (in list order) that has `value`; empty when none has it.
// Value names share numbers with property ids; the lists put property ids first.
std::string_view name_of(Vocabulary v, int32_t value) noexcept;

template <class E>
struct VocabularyOf;
template <>
struct VocabularyOf<Error> {
  static constexpr Vocabulary value = Vocabulary::Error;
};
template <>
struct VocabularyOf<Opcode> {
  static constexpr Vocabulary value = Vocabulary::Opcode;
};
template <>
struct VocabularyOf<EntityProp> {
  static constexpr Vocabulary value = Vocabulary::EntityProp;
};
template <>
struct VocabularyOf<SceneProp> {
  static constexpr Vocabulary value = Vocabulary::SceneProp;
};
template <>
struct VocabularyOf<WorldProp> {
  static constexpr Vocabulary value = Vocabulary::WorldProp;
};
template <>
struct VocabularyOf<GuildProp> {
  static constexpr Vocabulary value = Vocabulary::GuildProp;
};
template <>
struct VocabularyOf<ItemProp> {
  static constexpr Vocabulary value = Vocabulary::ItemProp;
};
template <>
struct VocabularyOf<FuncProp> {
  static constexpr Vocabulary value = Vocabulary::FuncProp;
};

template <class E>
concept IdEnum = requires { VocabularyOf<E>::value; };

// The integer of a member: `value_of(Error::Item_BagisFull)`.
template <IdEnum E>
constexpr int32_t value_of(E e) noexcept {
  return static_cast<int32_t>(e);
}

// The name of a member (for a value several names share, the first in list order); empty for a
// value that no member has (a code passed on from the host, say).
template <IdEnum E>
std::string_view name_of(E e) noexcept {
  return name_of(VocabularyOf<E>::value, value_of(e));
}

// The member called `name`: `member_named<Error>("Item_BagisFull")`.
template <IdEnum E>
std::optional<E> member_named(std::string_view name) noexcept {
  if (auto v = value_of(VocabularyOf<E>::value, name)) return static_cast<E>(*v);
  return std::nullopt;
}

}  // namespace rpg
