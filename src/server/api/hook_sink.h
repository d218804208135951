// HookSink: the calls the game server makes into the layer's hook tables. The server layer
// implements it over its tables (`gdMapExtension`, `gdMonsterExtension`, ...) and installs it in
// the host (`ServerHost::set_hook_sink`); the host calls it at the moments each hook belongs to.
//
// Every method here stands for "look the entry up by id and call that hook if present". A
// missing entry or hook is no scripted behaviour: the defaults below answer `Success` (or
// "not handled") and do nothing. Hooks never throw. Ids are passed, not records: the layer
// finds the entry (and the design record where the hook takes one) itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/api/types.h"
#include "table/table.h"

namespace rpg::server {

// The hooks an item's `gdItemExtension` entry has.
struct ItemHookSet {
  bool onUse = false;
  bool onUsed = false;
  bool onPutOn = false;
  bool onPutOff = false;
  bool onPuton = false;
  bool onAttach = false;
  bool onDetach = false;
  bool onAddExp = false;
  friend bool operator==(const ItemHookSet&, const ItemHookSet&) = default;
};

class HookSink {
 public:
  virtual ~HookSink() = default;

  // --- gdMapExtension[scene.getStaticID()]
  virtual void map_onLoad(Scene&) {}
  virtual void map_onTimerEvent(Scene&, int32_t /*timer*/) {}
  virtual void map_onEntityEnter(Scene&, Entity&) {}
  virtual void map_onEntityLeave(Scene&, Entity&) {}
  virtual void map_onEntityDie(Scene&, Entity&) {}
  // True: the hook paid the kill's experience itself and the host pays none.
  virtual bool map_onEntityReward(Scene&, Entity& /*monster*/) { return false; }
  virtual ErrorCode map_onSafeRevive(Entity&, Scene&) { return kSuccess; }
  // Nothing: the map has no `onTeleport` and the host moves the player itself.
  virtual std::optional<ErrorCode> map_onTeleport(Scene&, Entity&, const Table& /*portal*/) { return std::nullopt; }
  virtual ErrorCode map_isskillallow(Scene&, int32_t /*skill*/) { return kSuccess; }
  virtual void map_onSceneClose(Scene&) {}

  // --- gdMonsterExtension[monster.getStaticID()]
  virtual void monster_onLoad(Entity&) {}
  virtual void monster_onUpdate(Entity&) {}
  // Runs before the host pays; writes `attr_m_reward_exp`.
  virtual void monster_onEntityReward(Scene&, Entity&) {}
  virtual ErrorCode monster_onPickit(Entity& /*monster*/, Entity& /*player*/) { return kSuccess; }
  virtual void monster_onTimerEvent(Entity&, int32_t /*timer*/) {}
  virtual void monster_onMonsterDie(Entity&) {}
  virtual void monster_onMonsterLeave(Entity&) {}
  // The damage to apply instead, or nothing (no hook: the damage stands).
  virtual std::optional<double> monster_onAttacked(Entity&, double /*damage*/, double /*last*/, double /*holy*/) {
    return std::nullopt;
  }
  virtual void monster_onEvent(Entity&, int32_t /*event*/, int32_t /*group*/, double /*x*/, double /*y*/,
                               double /*z*/, double /*raiser_x*/, double /*raiser_y*/) {}

  // --- gdEntitySEx[object.getStaticID()]
  virtual void object_onLoad(Entity&) {}
  virtual void object_onUpdate(Entity& /*object*/, Entity& /*visitor*/) {}

  // --- gdGeneExtension[gene]
  virtual void gene_onAttach(Entity&, int32_t /*gene*/) {}
  virtual void gene_onDetach(Entity&, int32_t /*gene*/) {}
  virtual void gene_onUpdate(Entity&, int32_t /*gene*/) {}

  // --- gdHeadTitleExtension[title gene]
  virtual void headtitle_onAttach(Entity&, int32_t /*gene*/) {}
  virtual void headtitle_onDetach(Entity&, int32_t /*gene*/) {}

  // --- gdSkillExtension (entry of the skill's id, else of its record's `script`)
  virtual void skill_onAttach(Entity&, int32_t /*skill*/) {}
  virtual void skill_onDetach(Entity&, int32_t /*skill*/) {}

  // --- gdEventExtension[eid]; `onStart` answers whether the run counts as running
  virtual bool event_onStart(EventId, const Table& /*run*/) { return false; }
  virtual void event_onStop(EventId, const Table* /*run*/) {}

  // --- members the rules add to the host's `Scene` table
  virtual void Scene_gcz_add_chariot(Scene&, Entity& /*player*/, int32_t /*level*/) {}

  // --- client requests the host has accepted
  // `gdChatRules.chatIsAllowed` (entity, channel, data, extra).
  virtual ErrorCode chatIsAllowed(Entity&, int32_t /*channel*/, std::string_view /*data*/, const Value& /*extra*/) {
    return kSuccess;
  }
  // `gdFuncExtension[func].ClientResponse` for a message from the player's client.
  virtual ErrorCode func_ClientResponse(Entity&, int32_t /*func*/, const Value& /*datax*/, const Value& /*datay*/,
                                        const Value& /*dataz*/) {
    return kSuccess;
  }

  // --- gdItemExtension[item id]
  // Which hooks the item's entry has (all false: no entry). The host reads it to follow the use
  // protocol (with `onUsed` it removes nothing itself) and to find the exp jades a player
  // carries (entries with `onAddExp`).
  virtual ItemHookSet item_hooks(ItemSid) const { return {}; }
  // `onUse` (entity, rid, count): the player uses `count` units of the item. The host acts on
  // the answer: `Success` (also an answer of nothing) counts the use, and the host removes the
  // used units when the entry has no `onUsed`, else removes nothing and calls `item_onUsed` at
  // once; `bowlnoneedrmv` counts the use, and nothing is removed and `onUsed` is not called; any
  // other code refuses the use, nothing is removed, and the code is reported to the client.
  virtual ErrorCode item_onUse(Entity&, ItemSid, double /*rid*/, int64_t /*count*/) { return kSuccess; }
  // `onUsed` (entity, item): right after a use counted with `Success`, the used instance still in
  // the bag; the hook removes what the use consumes. Its answer is ignored.
  virtual void item_onUsed(Entity&, ItemInstance&) {}
  // `onPuton`: the wear check asked before the item is put on; only `Success` lets it on.
  virtual ErrorCode item_onPuton(Entity&, ItemSid, double /*rid*/, int64_t /*count*/) { return kSuccess; }
  // `onPutOn` / `onPutOff`: the item has been put on / taken off an equipment position.
  virtual ErrorCode item_onPutOn(Entity&, ItemSid, double /*rid*/, int64_t /*count*/) { return kSuccess; }
  virtual ErrorCode item_onPutOff(Entity&, ItemSid, double /*rid*/, int64_t /*count*/) { return kSuccess; }
  // `onAttach` / `onDetach`: the item's effect attaches to / detaches from the player; each
  // attach is followed by exactly one detach. Answers are ignored.
  virtual void item_onAttach(Entity&, ItemSid) {}
  virtual void item_onDetach(Entity&, ItemSid) {}
  // `onAddExp` (item, exp): the holder gained `exp`; the jade stores its share and answers the
  // part it did not take. Nothing: the entry has no such hook (the jade takes nothing).
  virtual std::optional<double> item_onAddExp(ItemInstance&, double /*exp*/) { return std::nullopt; }

  // --- gdNPCExtension[page id] and gdNPCFuncShow[NPC id]
  // Handler n of the page's table, for the player who chose menu entry n of the page (an entry
  // the server answers). No table or no handler: nothing happens (`Success`).
  virtual ErrorCode npc_onMenu(Entity&, int32_t /*page*/, int32_t /*n*/) { return kSuccess; }
  // `onClick` of the page's table: the player opens the page.
  virtual ErrorCode npc_onClick(Entity&, int32_t /*page*/) { return kSuccess; }
  // The visibility test of menu entry `numid` of that NPC: false only when the test answers 0;
  // an NPC or entry without a test is shown.
  virtual bool npc_isShown(Entity&, int32_t /*npc*/, int32_t /*numid*/) { return true; }
};

}  // namespace rpg::server
