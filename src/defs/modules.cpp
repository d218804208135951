#include "defs/modules.h"

#include <string>
#include <vector>

#include "defs/ids.h"

namespace rpg::defs {

namespace {

// Assigns every member of `layer` to t. On a locked table a member that exists is overwritten
// silently; only a member that is absent meets the lock.
void assign_members(Table& t, Vocabulary v, IdLayer layer) {
  size_t count = 0;
  for (const IdEntry& e : entries(v)) count += e.layer == layer;
  t.reserve(0, t.size() + count);  // room for every member up front
  for (const IdEntry& e : entries(v))
    if (e.layer == layer) t.set(e.name, Value(e.value));
}

// A new table holding the generated base of v.
TableRef base_table(Vocabulary v) {
  TableRef t = TableRef::make();
  assign_members(*t, v, IdLayer::Base);
  return t;
}

// The table the module relies on finding; a clear error when an earlier module did not make it.
TableRef required_table(Layer& layer, Vocabulary v, std::string_view module) {
  std::string_view name = global_name(v);
  TableRef t = layer.env().table(name);
  if (!t)
    throw ScriptError(std::string(name) + " is not a table: data/definition must be loaded before " +
                      std::string(module));
  return t;
}

// The scene property blocks with the entity properties of each activity among them, as the
// module assigns them: each SceneProp block in list order followed by the EntityProp members of
// the same block, then the EntityProp members of activities without scene properties.
void assign_scene_and_entity_members(Table& scene, Table& entity) {
  std::vector<std::string_view> blocks;
  for (const IdEntry& e : entries(Vocabulary::SceneProp))
    if (e.layer == IdLayer::Script && (blocks.empty() || blocks.back() != e.block))
      blocks.push_back(e.block);
  auto has_block = [&](std::string_view b) {
    for (auto x : blocks)
      if (x == b) return true;
    return false;
  };
  for (std::string_view block : blocks) {
    for (const IdEntry& e : entries(Vocabulary::SceneProp))
      if (e.layer == IdLayer::Script && e.block == block) scene.set(e.name, Value(e.value));
    for (const IdEntry& e : entries(Vocabulary::EntityProp))
      if (e.layer == IdLayer::Script && e.block == block) entity.set(e.name, Value(e.value));
  }
  for (const IdEntry& e : entries(Vocabulary::EntityProp))
    if (e.layer == IdLayer::Script && !has_block(e.block)) entity.set(e.name, Value(e.value));
}

}  // namespace

void step_definition(Layer& layer) {
  Env& env = layer.env();
  // Each section assigns its global afresh: holders of the old tables keep the old ones.
  for (Vocabulary v : {Vocabulary::Error, Vocabulary::Opcode, Vocabulary::EntityProp, Vocabulary::SceneProp,
                       Vocabulary::WorldProp, Vocabulary::GuildProp, Vocabulary::ItemProp})
    env.set(global_name(v), base_table(v));

  // Where the host keeps the level and the experience of each mount equipment slot. Read from
  // the EntityProp just built, as the host reads it.
  TableRef entity = env.table("EntityProp");
  TableRef horse = TableRef::make();
  for (int n = 1; n <= 4; ++n) {
    std::string slot = "attr_horse_equip" + std::to_string(n);
    TableRef row = TableRef::make();
    row->set("EquipID", Value(n));
    row->set("Level", entity->get(std::string_view(slot + "_level")));
    row->set("Exp", entity->get(std::string_view(slot + "_exp")));
    horse->set(n, Value(row));
  }
  env.set("TableHorseEquipIDToAttrID", horse);
}

void step_script_definition(Layer& layer) {
  Env& env = layer.env();
  // 1. Guards: a global that is a table already (the generated base, or this module's earlier
  //    run) keeps its table and members.
  TableRef entity = env.guarded("EntityProp");
  TableRef scene = env.guarded("SceneProp");
  TableRef world = env.guarded("WorldProp");
  TableRef guild = env.guarded("GuildProp");
  TableRef func = env.guarded("FuncProp");

  // 2. Members, in the module's order.
  assign_members(*func, Vocabulary::FuncProp, IdLayer::Script);
  assign_members(*world, Vocabulary::WorldProp, IdLayer::Script);
  assign_members(*guild, Vocabulary::GuildProp, IdLayer::Script);
  assign_scene_and_entity_members(*scene, *entity);

  // 3. Locks. ItemProp has no guard: the generated base must have made it. It is checked before
  //    the first lock so that a failed run leaves no table half locked. EntityProp stays open.
  TableRef item = required_table(layer, Vocabulary::ItemProp, "data/script_definition");
  for (const TableRef& t : {scene, item, world, guild, func}) disableTableNewIndexing(*t, layer.host());
}

void step_opcode_definition(Layer& layer) {
  TableRef error = required_table(layer, Vocabulary::Error, "data/opcode_definition");
  TableRef opcode = required_table(layer, Vocabulary::Opcode, "data/opcode_definition");
  assign_members(*error, Vocabulary::Error, IdLayer::Server);
  assign_members(*opcode, Vocabulary::Opcode, IdLayer::Server);
  disableTableNewIndexing(*error, layer.host());
  disableTableNewIndexing(*opcode, layer.host());
}

}  // namespace rpg::defs
