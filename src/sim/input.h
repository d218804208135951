// The stand-in server's client entries: what a player's client asks of the server, checked as a
// real server checks it before any hook runs. A refusal is reported to the player's client
// (journal kind Refusal) and changes nothing. A dead player's item uses, wearing and taking off,
// NPC pages and menu choices, portal steps, skill casts, pick-ups and answers to a team or guild
// call are refused with `InvalidEntity` until he is revived.
// Reached through `Server::input()`; the code is in
// input.cpp, input_items.cpp (item use and wearing) and input_npc.cpp (NPC pages and menus).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "server/api/types.h"
#include "table/value.h"

namespace rpg::sim {

class Server;
class SimEntity;

class SimInput {
 public:
  explicit SimInput(Server& s) : s_(s) {}
  SimInput(const SimInput&) = delete;
  SimInput& operator=(const SimInput&) = delete;

  // A chat line: channels 1 (system) and 8 (gm) take only players the server marks as staff
  // (the chat rule itself lets anybody speak there); then `chatIsAllowed` decides.
  Error chat(SimEntity& player, int32_t channel, std::string_view text, const Value& extra = {},
             std::optional<server::GlobalId> partner = std::nullopt);
  // A function message from the client of the player with that global id (refused when he is not
  // online, or when a data value is negative or not a number).
  Error client_func_msg(server::GlobalId player, int32_t func, const Value& datax = {}, const Value& datay = {},
                        const Value& dataz = {});
  // The player uses `count` units of an item instance in his bag, with the number `rid` his
  // client sends (a pet id, the item id of a chosen reward). Refused, with nothing changed, when
  // he does not carry the instance in his bag, when count is not 1 to the instance's units or is
  // above 1 for an item other than the currency items 1, 2, 3, 4 and 6 (every other hook gives
  // one unit's effect), when rid is not a number of 0 or more, and when the item has no `onUse`
  // (nothing to use it for).
  // An exp jade's rid is its stored experience (`Item_ExpStore`), whatever the client sent.
  // Then `onUse` (player, rid, count) decides:
  // - `Success` (or no answer): the use counts. Without `onUsed` the server removes the count
  //   units from the instance; with it, the server removes nothing and calls `onUsed` (player,
  //   instance) at once, the instance still in the bag.
  // - `bowlnoneedrmv`: the use counts; nothing is removed and `onUsed` is not called.
  // - any other code: refused; nothing is removed and the code is reported to the client.
  // When a counted use of an entry with `onAttach` newly attaches a gene, the item's `onAttach`
  // follows, and its `onDetach` runs once when that gene leaves (it runs out, is removed or is
  // replaced in its group; a refresh calls neither).
  // A counted use answers `Success` (the client is told nothing else); a hook that fails counts
  // as refused with `Script`.
  Error client_use_item(SimEntity& player, server::ItemIid iid, double rid = 0, int64_t count = 1);
  // The player puts on an item from his bag at the equipment position of its kind (minus the
  // `type` of its `gdItems` record; only wearable equipment, `cate` 1, kinds 1 to 15). `onPuton`
  // is asked first and only `Success` lets it on; any other answer keeps it off and is reported.
  // A piece worn there goes into the bag cell the new one leaves: its `onPutOff` then `onDetach`
  // run, then the new piece's `onPutOn` then `onAttach`. A code other than `Success` from
  // `onPutOn` or `onPutOff` is reported; the piece stays where it now is.
  Error client_put_on(SimEntity& player, server::ItemIid iid);
  // The player takes off the piece worn at `position` into a free bag cell (refused when nothing
  // is worn there or the bag is full); then its `onPutOff`, then its `onDetach`. A worn piece
  // that goes by other means (`rmvItemExactly`) gets only its `onDetach`.
  Error client_take_off(SimEntity& player, int32_t position);
  // The player opens an NPC page (refused when `gdNPC` has no such page): the page's `onClick`
  // runs; when it answers `Success` the client is sent the numbers of the menu entries it may
  // show (journal Sync "npc_menu"): those not marked `show` 0 whose visibility test does not
  // answer 0. Another answer is reported and no menu is sent.
  Error client_open_npc_page(SimEntity& player, int32_t page);
  // The player chooses the menu entry with number `numid` on an NPC page. Refused when the page
  // is not in `gdNPC`, when its menu has no entry of that number, when the entry is not one the
  // server answers (`ntype` 4) or is marked not shown (`show` 0), and when the visibility test
  // of the entry (`gdNPCFuncShow` under the page's id: an NPC's own page has the NPC's id, a
  // sub-page has no tests of its own) answers 0. Then handler `numid` of the page's table runs;
  // its code other than `Success` is reported. A page or entry without a handler does nothing.
  // The player's position is not checked: the layer relies on the host to serve a page only to a
  // player standing at its NPC (the free moves, summons and potion sales read no position).
  Error client_npc_menu(SimEntity& player, int32_t page, int32_t numid);
  // The player steps onto a portal of his map (index into the map record's `portals`, from 1).
  // A portal with a `tag` is put to the map's `onTeleport`, whose answer stands; any other (or a
  // map without the hook) takes him to the portal's target map and cell.
  Error step_on_portal(SimEntity& player, int64_t portal_index);
  // A dead player chooses to revive at a safe place.
  Error safe_revive(SimEntity& player);
  // A player picks up / collects a monster (`onPickit`).
  Error pick(SimEntity& player, SimEntity& monster);
  // The player casts a skill he knows at a target, at a cell, or (a skill aimed at its caster)
  // with neither. Refused, nothing paid, the code reported: dead, outside a scene, not learnt, no
  // record (`Combat_InvalidSkill`), bound (`Combat_PlayerIsDaze`), the map's `isskillallow` in an
  // instance whose `prop_scene_skill_limit` is not 0, MP short, cooling down, a target gone, dead,
  // elsewhere or himself (`InvalidEntity`), beyond `distance`. An allowed cast is recorded
  // (journal Service "castSkill") and carried out (sim/server_skills.h).
  Error client_use_skill(SimEntity& player, int32_t skill);
  Error client_use_skill(SimEntity& player, int32_t skill, server::EntityId target);
  Error client_use_skill(SimEntity& player, int32_t skill, server::Cell cell);
  // The player walks to a cell of his scene (scene objects there meet him). Refused, the player
  // staying put, onto a cell flagged 0x8000 (impassable) with `Scene_Not_Allow`, and onto a cell
  // flagged 0x4000 (one player per cell) that another player stands on with `ThingsOverMax`.
  Error walk(SimEntity& entity, double x, double y);

 private:
  Error use_skill(SimEntity& player, int32_t skill, std::optional<server::EntityId> target,
                  std::optional<server::Cell> cell);
  // The refusal of an action a dead player may not take (see input.cpp), or nothing while he
  // lives.
  std::optional<Error> refuse_dead(SimEntity& player, std::string_view op);

  Server& s_;
};

}  // namespace rpg::sim
