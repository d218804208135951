// The game server's entity as the rules see it: players, monsters, pets, summoned beasts,
// monster generators and scene objects, with their bag items, combat stats and quests.
//
// Lifetime: a pointer or reference handed to a hook stays readable until the outermost hook
// returns, even when the entity is removed meanwhile; rules keep ids (`getID`), never pointers,
// across calls, and look entities up again. Every "or nothing" result is a null pointer or an
// empty optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/api/types.h"
#include "table/value.h"

namespace rpg::server {

// One item in a container (bag cell or worn slot).
class ItemInstance {
 public:
  virtual ~ItemInstance() = default;
  // Instance id, passed to `rmvItemExactly`.
  virtual ItemIid getIID() const = 0;
  // Item id (the `gdItems` key).
  virtual ItemSid getSID() const = 0;
  // ItemProp value; 0 when never set; may be fractional (`Item_ExpStore`).
  virtual double getProps(PropId id) const = 0;
  // In memory until the holder's `saveItemProps`.
  virtual void setProps(PropId id, double value) = 0;
};

// An entity's combat stats, keyed by attribute codes (code 29 + c is the percent variant of c).
class CombatSys {
 public:
  virtual ~CombatSys() = default;
  // Attribute value by code.
  virtual double getProps(int32_t code) const = 0;
  // Overwrites; values are not rounded.
  virtual void setProps(int32_t code, double value) = 0;
  // Adds the delta; a detach applies the negated delta of its attach.
  virtual void addProps(int32_t code, double delta) = 0;
  // Heals (+) or harms (-); HP stays within 0..max; HP driven to 0 kills once the running hook returns.
  virtual void updateHP(double delta, double display_delay = 0) = 0;
  // The form with an entity in the delay place: display delay 0, and that entity is the damage source.
  virtual void updateHP(double delta, Entity& source) = 0;
  // MP change (shield, potions, heals); MP stays within 0..max.
  virtual void updateMP(double delta, double display_delay = 0) = 0;
  // Heals by that percent of the maximum HP.
  virtual void updateHPPercent(double percent) = 0;
  // Sets MP (the in-map revive sets 0, then adds 10 %).
  virtual void setMP(double value) = 0;
  virtual double getHP() const = 0;     // current HP (the wall repair, the twin pull)
  virtual double getMaxHP() const = 0;  // maximum HP, percent variants included
  virtual double getMP() const = 0;     // current MP (the healer)
  virtual double getMaxMP() const = 0;  // maximum MP (the healer, the in-map revive)
  // Immunity 0 to 100 against an attribute class of a skill (below 100).
  virtual double getImmunity(int32_t attribute_class) const = 0;
  // Shows the miss or immunity notice (`CombatProp.batt_miss` / `batt_immunity`).
  virtual void syncHpnoChangeReason(int32_t reason, double display_delay) = 0;
};

// A quest a player holds on one quest line.
class Quest {
 public:
  virtual ~Quest() = default;
  // Quest id (`gdQuests` key).
  virtual int32_t getStaticID() const = 0;
  // `state_Finished` or `state_Available` of the host's quest states.
  virtual void setState(int32_t state) = 0;
};

class Entity {
 public:
  virtual ~Entity() = default;

  // --- identity and state
  // Runtime id; rules keep it and look the entity up later (it may be gone by then).
  virtual EntityId getID() const = 0;
  // Persistent player id; compared with ids kept in world data and sent in messages.
  virtual GlobalId getGlobalID() const = 0;
  // A player's career (1 warrior, 2 mage, 3 taoist); a monster's `gdMonsters` id; an object's id.
  virtual int32_t getStaticID() const = 0;
  // Display name for announcements and chat lines.
  virtual std::string getName() const = 0;
  // Level of a player or pet; level gates and per-level amounts.
  virtual int32_t getLevel() const = 0;
  // 1 male, 2 female.
  virtual int32_t getGender() const = 0;
  // Entity type, compared with `EntityProp.ett_Player` and `ett_Pet`.
  virtual int32_t getType() const = 0;
  virtual bool isP() const = 0;    // a player
  virtual bool isM() const = 0;    // a monster
  virtual bool isDog() const = 0;  // a summoned beast
  virtual bool isPet() const = 0;  // a pet
  // False from the killing blow on: a monster in its own `onEntityDie` is no longer alive.
  virtual bool isAlive() const = 0;
  // The player owning a pet or summoned beast, or nothing.
  virtual Entity* getOwner() const = 0;
  // `EntityProp.gst_Idle` / `gst_Tracking`.
  virtual void setState(int32_t state) = 0;

  // --- properties (EntityProp ids); memory, synced and saved values are apart
  // 0 when never set; may be fractional.
  virtual double getProps(PropId id) const = 0;
  // Changes the value in memory only; also configures generators and objects right after creation.
  virtual void setProps(PropId id, double value) = 0;
  // Adds the delta in memory and answers the new value.
  virtual double addProps(PropId id, double delta = 1) = 0;
  // Persists the current value.
  virtual void saveProps(PropId id) = 0;
  // Pushes the value to the player's client (for a monster: to the players of its scene).
  virtual void syncProps(PropId id) = 0;
  // Sends one property of the entity's own instance to this player alone (newcomers need it).
  virtual void syncSceneProps(PropId scene_prop) = 0;
  // The same for a scene string property.
  virtual void syncSceneString(PropId scene_prop) = 0;

  // --- items and bag
  // Free bag cells; rules compare it with a fixed cell count before grants.
  virtual int32_t getBagEmptyCnt() const = 0;
  // Adds unbound units (currency items 1, 2, 3, 4, 6 grant the currency); `Item_BagisFull` and
  // nothing added when they do not fit.
  virtual Error addItem(ItemSid sid, int64_t count = 1, ReasonCode reason = 0) = 0;
  // Adds bound units; answers as `addItem`.
  virtual Error addBindItem(ItemSid sid, int64_t count = 1, ReasonCode reason = 0) = 0;
  // At least count units held, in the bag or, with `ItemProp.Bag_All`, in every container;
  // true for a count of 0.
  virtual bool hasItem(ItemSid sid, int64_t count, std::optional<int32_t> containers = std::nullopt) const = 0;
  // Units held in the bag.
  virtual int64_t getItemCount(ItemSid sid) const = 0;
  // Removes units from the bag (callers check `hasItem` first); nothing when too few are held.
  virtual void rmvItem(ItemSid sid, int64_t count) = 0;
  // Removes that very instance, also a worn one; count absent: the whole stack.
  virtual void rmvItemExactly(ItemIid iid, std::optional<int64_t> count = std::nullopt) = 0;
  // Removes every unit of that id from the bag; nothing when none is held.
  virtual void rmvItemAllBySid(ItemSid sid, std::optional<int64_t> count = std::nullopt) = 0;
  // Worn slots -17..-1 (`ItemPosition_Equip_*`), bag cells 1..n; nothing when empty.
  virtual ItemInstance* getItemByPosition(int32_t position) const = 0;
  // The held instance of that id in the lowest bag cell, or nothing.
  virtual ItemInstance* getItemBySid(ItemSid sid) const = 0;
  // The instance made by the last `addItem`/`addBindItem`; still readable after removals in the hook.
  virtual ItemInstance* getItemLastAdd() const = 0;
  // Persists one property of the item instance.
  virtual void saveItemProps(ItemInstance& item, PropId id) = 0;
  // Pushes one property of the item instance to the client.
  virtual void syncItemProps(ItemInstance& item, PropId id) = 0;

  // --- currencies and experience (amounts are whole units; fractions are charged rounded up)
  // Gold held; callers compare it with the price before spending.
  virtual int64_t getGold() const = 0;
  // `Success` when paid; `NotEnoughGold` with nothing taken when short. Numeric text is accepted.
  virtual Error useGold(const Value& amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Money held; compared before spending.
  virtual int64_t getMoney() const = 0;
  // Relies on the caller's check; refuses without taking when short (no balance goes negative).
  virtual void useMoney(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Coupons held; compared before spending.
  virtual int64_t getCoupon() const = 0;
  // As `useGold`, refusing with `NotEnoughDiamond`.
  virtual Error useCoupon(const Value& amount, ReasonCode reason = 0) = 0;
  // Honour held; compared before spending.
  virtual int64_t getHonor() const = 0;
  // As `useMoney`.
  virtual void useHonor(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Each adds exactly the amount of its currency (a negative amount is refused and changes nothing).
  virtual void addGold(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  virtual void addMoney(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;   // as addGold
  virtual void addCoupon(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;  // as addGold
  virtual void addHonor(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;   // as addGold
  // Adds experience (may be fractional); the player or pet levels up by itself.
  virtual void addExp(double amount, ReasonCode reason = 0, int64_t detail = 0) = 0;
  // Experience held toward the next level.
  virtual double getExp() const = 0;

  // --- genes, skills and effects
  // Attaches with the defaults of its `gdGenes` record and runs its `onAttach`.
  virtual void addGene(int32_t gene) = 0;
  // Attaches with the caller's own values.
  virtual void addGeneEx(int32_t gene, int32_t group, int32_t gene_class, double duration_s, int32_t dead,
                         double x, double y, double z) = 0;
  // Runs the gene's `onDetach`; tolerated when the entity lacks the gene.
  virtual void rmvGene(int32_t gene) = 0;
  // Shows a visual state (`Effect` constant).
  virtual void addEffect(int32_t effect) = 0;
  // Clears it.
  virtual void rmvEffect(int32_t effect) = 0;
  // The skill book's answer; the host decides career and level.
  virtual Error studySkill(int32_t skill) = 0;
  // Learns the skill; skill equipment answers the code, bosses learn skills in their `onLoad`.
  virtual Error addSkill(int32_t skill) = 0;
  // Forgets the skill; skill equipment answers the code.
  virtual Error rmvSkill(int32_t skill) = 0;
  // 1 when known; 0 otherwise.
  virtual int32_t hasSkill(int32_t skill) const = 0;
  // A monster casts now.
  virtual void castSkill(int32_t skill) = 0;
  // Casts an item skill at that target.
  virtual void useItemSkill(int32_t skill, EntityId target) = 0;
  // Tells the clients that this entity was struck by the skill.
  virtual void syncEntityBeUsedSkill(int32_t skill) = 0;
  // Raises an entity event (`EventProp` group and event) that the host acts on.
  virtual void onEvent(int32_t group, int32_t event, double d1, double d2, double d3, Entity* entity = nullptr) = 0;
  // The scene object is removed when this entity goes.
  virtual void addRmvCleanEntity(Entity& object) = 0;

  // --- combat
  // The combat system, or nothing (callers test).
  virtual CombatSys* getCombatSys() = 0;
  // The entity that dealt the killing blow (a pet or beast itself), or nothing.
  virtual Entity* getCombatKiller() const = 0;
  // The player credited with the kill, or nothing.
  virtual Entity* getCombatOwner() const = 0;
  // Recomputes and pushes the player's combined combat values.
  virtual void syncPlayerCombatCombo() = 0;
  // Pushes a changed maximum HP.
  virtual void syncEntityMaxHpChange() = 0;

  // --- position and travel
  // The current scene instance, or nothing; right after a convey it is the target instance.
  virtual Scene* getScene() const = 0;
  // The cell (x, y): distances, spawn cells and areas.
  virtual Cell getPosition() const = 0;
  virtual double getPositionX() const = 0;  // cell x (team and guild calls, spawns where he stands)
  virtual double getPositionY() const = 0;  // cell y
  // Sends the player to the cross server.
  virtual void jumpToCrossServer() = 0;

  // --- team and guild
  // The leader's entity, or nothing without a team.
  virtual Entity* getTeamLeader() const = 0;
  // Every online member, the leader and the player included.
  virtual void forEachTeamMember(const EntityVisitor& f) = 0;
  // Makes a team led by the player.
  virtual void createTeam() = 0;
  // The guild, or nothing.
  virtual Guild* getGuild() const = 0;
  // Adds to the player's guild contribution (what the flag selects is the server's).
  virtual void addGuildContribution(double amount, bool flag) = 0;

  // --- player event data: X, Y, Z per event id, 0 when unset
  virtual EventData getEventData(EventId eid) const = 0;  // all three numbers
  virtual double getEventDataX(EventId eid) const = 0;  // X
  virtual double getEventDataY(EventId eid) const = 0;  // Y
  virtual double getEventDataZ(EventId eid) const = 0;  // Z
  // Sets all three in memory (claims clear a record to 0, 0, 0).
  virtual void setEventData(EventId eid, double x, double y, double z) = 0;
  virtual void setEventDataX(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void setEventDataY(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void setEventDataZ(EventId eid, double value) = 0;  // in memory until saveEventData
  virtual void addEventDataX(EventId eid, double delta = 1) = 0;  // counts up in memory
  virtual void addEventDataY(EventId eid, double delta = 1) = 0;  // counts up in memory
  // Persists X, Y and Z of that event.
  virtual void saveEventData(EventId eid) = 0;
  // Pushes the three numbers to the player's client.
  virtual void syncEventData(EventId eid) = 0;

  // --- timers (monsters): count semantics as for scene timers; they end with the monster
  virtual void addTimerEvent(int32_t timer, int64_t ms, int32_t count = 1) = 0;

  // --- function messages and chat
  // Delivered to this player's client (`FuncHandler`); absent data are nil.
  virtual void sendFuncMsg(int32_t func, const Value& datax = {}, const Value& datay = {}, const Value& dataz = {},
                           const Value& datas = {}) = 0;
  // One line in the player's team chat.
  virtual void syncTeamChatMsg(std::string_view text) = 0;
  // Lines the player sent on that channel within that many seconds.
  virtual int64_t getLastChatAmount(int32_t channel, int64_t seconds) const = 0;
  // Identical lines among the player's last `history` lines on that channel, or nothing.
  virtual std::optional<int64_t> getChatStatistics(int32_t channel, int64_t history) const = 0;
  // Players talked to privately within that many seconds, or nothing.
  virtual std::optional<int64_t> getPrivateChatPartnerCount(int64_t seconds) const = 0;

  // --- summons and pets
  // Summons a beast from `gdDog` (skill levels 1 to 3).
  virtual void summonDog(double datax) = 0;
  // Summons a beast from `gdDogEx` (level 4).
  virtual void summonDogEx(double datax, double datay, double dataz) = 0;
  // The egg items pass the name ""; the item is used up only on `Success`.
  virtual Error addPet(int32_t pet, std::string_view name) = 0;
  // Releases an imprisoned pet; the item that calls it is used up only on `Success`.
  virtual Error releaseImprisonPet(int32_t pet) = 0;
  // The pet, or nothing.
  virtual Entity* getSubEntity(int32_t pet, double pet_on) const = 0;

  // --- quests
  // The quest held on that line, or nothing.
  virtual Quest* getQuest(int32_t line) = 0;
  // Gives a quest (the board game passes 6, 999: its quest line and quest).
  virtual void addQuest(int32_t a, int32_t b) = 0;
  // Drops the quest's progress.
  virtual void deleteQuest(Quest& quest) = 0;
  // Stores and pushes the quest.
  virtual void updateQuest(Quest& quest) = 0;

  // --- anything else
  // The shown appearance follows the changed hide setting (`attr_hideFashion` / `attr_hideWeapon`).
  virtual void WeaponFashionSettingChange(PropId hide_prop) = 0;
  // Performs the player's rebirth; its conditions and effects are the server's.
  virtual void reborn() = 0;
};

}  // namespace rpg::server
