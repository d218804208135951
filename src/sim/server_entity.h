// The stand-in server's entities: one class for every kind (player, monster, pet, summoned
// beast, monster generator, scene object, item lying on the ground), with their bag items,
// combat stats, genes and quests. Each facet of `server::Entity` is implemented in its own file,
// sim/entity/<facet>.cpp (bag.cpp also holds SimItem, combat.cpp SimCombat).
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/api/entity.h"
#include "sim/server_state.h"

namespace rpg::sim {

class Server;
class SimEntity;

// The ceiling of every whole-unit balance and count the stand-in keeps (gold, money, coupons,
// honour, the units of one item a player holds): 2^53 - 1, the largest count a number states
// exactly, so a balance read back as a number is the balance itself. Experience and guild
// contribution stop at the same figure. A grant that would pass it is refused whole.
inline constexpr int64_t kCountCeiling = 9007199254740991;

enum class EntityKind { Player, Monster, Pet, Dog, Generator, Object, GroundItem };

const char* kind_name(EntityKind k) noexcept;

class SimItem final : public server::ItemInstance {
 public:
  SimItem(server::ItemIid iid, server::ItemSid sid, int64_t count, bool bound);

  server::ItemIid getIID() const override { return iid_; }
  server::ItemSid getSID() const override { return sid_; }
  double getProps(server::PropId id) const override { return props_.get(id); }
  void setProps(server::PropId id, double value) override { props_.set(id, value); }

  int64_t count() const { return count_; }
  void set_count(int64_t c) { count_ = c; }
  bool bound() const { return bound_; }
  PropStore& props() { return props_; }
  const PropStore& props() const { return props_; }

 private:
  server::ItemIid iid_;
  server::ItemSid sid_;
  int64_t count_;
  bool bound_;
  PropStore props_;
};

class SimCombat final : public server::CombatSys {
 public:
  explicit SimCombat(SimEntity& owner) : owner_(owner) {}

  double getProps(int32_t code) const override;
  void setProps(int32_t code, double value) override;
  void addProps(int32_t code, double delta) override;
  void updateHP(double delta, double display_delay = 0) override;
  void updateHP(double delta, server::Entity& source) override;
  void updateMP(double delta, double display_delay = 0) override;
  void updateHPPercent(double percent) override;
  void setMP(double value) override;
  double getHP() const override;
  double getMaxHP() const override;
  double getMP() const override;
  double getMaxMP() const override;
  double getImmunity(int32_t attribute_class) const override;
  void syncHpnoChangeReason(int32_t reason, double display_delay) override;

  // Test controls.
  void set_immunity(int32_t attribute_class, double value) { immunity_[attribute_class] = value; }
  // Sets maximum and current HP and MP at once.
  void set_vitals(double max_hp, double max_mp);

 private:
  void change_hp(double delta, server::Entity* source);
  // Codes below kDenseCodes (every stat, its percent variant and the vitals) live in an array;
  // any other code in the map. An absent code reads 0 either way.
  static constexpr int32_t kDenseCodes = 64;
  double& slot(int32_t code) {
    return code >= 0 && code < kDenseCodes ? dense_[static_cast<size_t>(code)] : sparse_[code];
  }
  SimEntity& owner_;
  std::array<double, kDenseCodes> dense_{};
  std::unordered_map<int32_t, double> sparse_;
  std::unordered_map<int32_t, double> immunity_;
};

class SimQuest final : public server::Quest {
 public:
  explicit SimQuest(int32_t id) : id_(id) {}
  int32_t getStaticID() const override { return id_; }
  void setState(int32_t state) override { state_ = state; }
  int32_t state() const { return state_; }

 private:
  int32_t id_;
  int32_t state_ = 0;
};

// One gene on an entity.
struct GeneState {
  int32_t group = 0;
  int32_t gene_class = 0;
  double remaining_s = 0;  // 0 or below: lasts until removed
  bool timed = false;
  int32_t dead = 0;
  double x = 0, y = 0, z = 0;
  bool title = false;  // a head title's gene: its hooks are the title gene hooks
};

// One chat line the player sent (for the chat counters).
struct ChatLine {
  int32_t channel;
  int64_t unix_time;
  std::string text;
  std::optional<server::GlobalId> partner;  // private chat
};

// Where a player stood before entering his current instance (for `conveyBack`).
struct BackPlace {
  server::InstanceId instance = 0;
  server::MapId map = 0;
  server::Cell cell;
};

class SimEntity final : public server::Entity {
 public:
  SimEntity(Server& server, EntityKind kind, server::EntityId id, int32_t static_id);
  ~SimEntity() override;

  // --- server::EntityIdentity (sim/entity/identity.cpp)
  server::EntityId getID() const override { return id_; }
  server::GlobalId getGlobalID() const override { return global_id_; }
  int32_t getStaticID() const override { return static_id_; }
  std::string getName() const override { return name_; }
  int32_t getLevel() const override { return level_; }
  int32_t getGender() const override { return gender_; }
  int32_t getType() const override;
  bool isP() const override { return kind_ == EntityKind::Player; }
  bool isM() const override { return kind_ == EntityKind::Monster; }
  bool isDog() const override { return kind_ == EntityKind::Dog; }
  bool isPet() const override { return kind_ == EntityKind::Pet; }
  bool isAlive() const override { return alive_; }
  server::Entity* getOwner() const override;
  void setState(int32_t state) override;

  // --- server::EntityProps (sim/entity/props.cpp)
  double getProps(server::PropId id) const override { return props_.get(id); }
  void setProps(server::PropId id, double value) override;
  double addProps(server::PropId id, double delta = 1) override;
  void saveProps(server::PropId id) override;
  void syncProps(server::PropId id) override;
  void syncSceneProps(server::PropId scene_prop) override;
  void syncSceneString(server::PropId scene_prop) override;

  // --- server::EntityBag (sim/entity/bag.cpp)
  int32_t getBagEmptyCnt() const override;
  Error addItem(server::ItemSid sid, int64_t count = 1, server::ReasonCode reason = 0) override;
  Error addBindItem(server::ItemSid sid, int64_t count = 1, server::ReasonCode reason = 0) override;
  bool hasItem(server::ItemSid sid, int64_t count, std::optional<int32_t> containers = std::nullopt) const override;
  int64_t getItemCount(server::ItemSid sid) const override;
  void rmvItem(server::ItemSid sid, int64_t count) override;
  void rmvItemExactly(server::ItemIid iid, std::optional<int64_t> count = std::nullopt) override;
  void rmvItemAllBySid(server::ItemSid sid, std::optional<int64_t> count = std::nullopt) override;
  server::ItemInstance* getItemByPosition(int32_t position) const override;
  server::ItemInstance* getItemBySid(server::ItemSid sid) const override;
  server::ItemInstance* getItemLastAdd() const override;
  void saveItemProps(server::ItemInstance& item, server::PropId id) override;
  void syncItemProps(server::ItemInstance& item, server::PropId id) override;

  // --- server::EntityCurrency (sim/entity/currency.cpp)
  int64_t getGold() const override { return gold_; }
  Error useGold(const Value& amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  int64_t getMoney() const override { return money_; }
  void useMoney(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  int64_t getCoupon() const override { return coupon_; }
  Error useCoupon(const Value& amount, server::ReasonCode reason = 0) override;
  int64_t getHonor() const override { return honor_; }
  void useHonor(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  void addGold(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  void addMoney(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  void addCoupon(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  void addHonor(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  void addExp(double amount, server::ReasonCode reason = 0, int64_t detail = 0) override;
  double getExp() const override { return exp_; }

  // --- server::EntityGenes (sim/entity/genes.cpp)
  void addGene(int32_t gene) override;
  void addGeneEx(int32_t gene, int32_t group, int32_t gene_class, double duration_s, int32_t dead, double x,
                 double y, double z) override;
  void rmvGene(int32_t gene) override;
  void addEffect(int32_t effect) override;
  void rmvEffect(int32_t effect) override;
  Error studySkill(int32_t skill) override;
  Error addSkill(int32_t skill) override;
  Error rmvSkill(int32_t skill) override;
  int32_t hasSkill(int32_t skill) const override { return skills_.count(skill) ? 1 : 0; }
  void castSkill(int32_t skill) override;
  void useItemSkill(int32_t skill, server::EntityId target) override;
  void syncEntityBeUsedSkill(int32_t skill) override;
  void onEvent(int32_t group, int32_t event, double d1, double d2, double d3, server::Entity* entity = nullptr) override;
  void addRmvCleanEntity(server::Entity& object) override;

  // --- server::EntityCombat (sim/entity/combat.cpp)
  server::CombatSys* getCombatSys() override { return combat_.get(); }
  server::Entity* getCombatKiller() const override;
  server::Entity* getCombatOwner() const override;
  void syncPlayerCombatCombo() override;
  void syncEntityMaxHpChange() override;

  // --- server::EntityTravel (sim/entity/travel.cpp)
  server::Scene* getScene() const override;
  server::Cell getPosition() const override { return pos_; }
  double getPositionX() const override { return pos_.x; }
  double getPositionY() const override { return pos_.y; }
  void jumpToCrossServer() override;

  // --- server::EntityTeam (sim/entity/team.cpp)
  server::Entity* getTeamLeader() const override;
  void forEachTeamMember(const server::EntityVisitor& f) override;
  void createTeam() override;
  server::Guild* getGuild() const override;
  void addGuildContribution(double amount, bool flag) override;

  // --- server::EntityEventData (sim/entity/event_data.cpp)
  server::EventData getEventData(server::EventId eid) const override { return event_data_.get(eid); }
  double getEventDataX(server::EventId eid) const override { return event_data_.get(eid).x; }
  double getEventDataY(server::EventId eid) const override { return event_data_.get(eid).y; }
  double getEventDataZ(server::EventId eid) const override { return event_data_.get(eid).z; }
  void setEventData(server::EventId eid, double x, double y, double z) override;
  void setEventDataX(server::EventId eid, double value) override { event_data_.at(eid).x = value; }
  void setEventDataY(server::EventId eid, double value) override { event_data_.at(eid).y = value; }
  void setEventDataZ(server::EventId eid, double value) override { event_data_.at(eid).z = value; }
  void addEventDataX(server::EventId eid, double delta = 1) override { event_data_.at(eid).x += delta; }
  void addEventDataY(server::EventId eid, double delta = 1) override { event_data_.at(eid).y += delta; }
  void saveEventData(server::EventId eid) override { event_data_.save(eid); }
  void syncEventData(server::EventId eid) override;

  // --- server::EntityTimers (sim/entity/timers.cpp)
  void addTimerEvent(int32_t timer, int64_t ms, int32_t count = 1) override;

  // --- server::EntityMessages (sim/entity/messages.cpp)
  void sendFuncMsg(int32_t func, const Value& datax = {}, const Value& datay = {}, const Value& dataz = {},
                   const Value& datas = {}) override;
  void syncTeamChatMsg(std::string_view text) override;
  int64_t getLastChatAmount(int32_t channel, int64_t seconds) const override;
  std::optional<int64_t> getChatStatistics(int32_t channel, int64_t history) const override;
  std::optional<int64_t> getPrivateChatPartnerCount(int64_t seconds) const override;

  // --- server::EntityPets (sim/entity/pets.cpp)
  void summonDog(double datax) override;
  void summonDogEx(double datax, double datay, double dataz) override;
  Error addPet(int32_t pet, std::string_view name) override;
  Error releaseImprisonPet(int32_t pet) override;
  server::Entity* getSubEntity(int32_t pet, double pet_on) const override;

  // --- server::EntityQuests (sim/entity/quests.cpp)
  server::Quest* getQuest(int32_t line) override;
  void addQuest(int32_t a, int32_t b) override;
  void deleteQuest(server::Quest& quest) override;
  void updateQuest(server::Quest& quest) override;

  // --- server::EntityMisc (sim/entity/misc.cpp)
  void WeaponFashionSettingChange(server::PropId hide_prop) override;
  void reborn() override;

  // --- the stand-in's own view (tests and the other server files)
  Server& server() const { return server_; }
  EntityKind kind() const { return kind_; }
  bool removed() const { return removed_; }
  server::InstanceId scene_id() const { return scene_; }
  PropStore& props() { return props_; }
  const PropStore& props() const { return props_; }
  EventDataStore& event_data() { return event_data_; }
  const EventDataStore& event_data() const { return event_data_; }
  SimCombat* combat() { return combat_.get(); }
  // Test control: the entity loses its combat system (`getCombatSys` answers nothing).
  void drop_combat() { combat_.reset(); }

  void set_name(std::string n) { name_ = std::move(n); }
  void set_level(int32_t l) { level_ = l; }
  void set_gender(int32_t g) { gender_ = g; }
  void set_global_id(server::GlobalId g) { global_id_ = g; }
  void set_owner(server::EntityId owner) { owner_ = owner; }
  server::EntityId owner_id() const { return owner_; }
  void set_staff(bool s) { staff_ = s; }
  bool staff() const { return staff_; }
  void set_online(bool o) { online_ = o; }
  bool online() const { return online_; }
  int32_t state() const { return state_; }

  // Bag: cells 1..n; worn slots -17..-1; other containers (warehouse) searched by `Bag_All`.
  void set_bag_cells(int32_t n);
  int32_t bag_cells() const { return static_cast<int32_t>(cells_.size()); }
  // Puts an instance into a worn slot or the warehouse (test set-up).
  SimItem& wear(int32_t position, server::ItemSid sid, bool bound = false);
  SimItem& store(server::ItemSid sid, int64_t count, bool bound = false);
  // Keeps a stack of that item in the first free bag cell as it is, without applying it (test
  // set-up: a currency item held in the bag, as a host that keeps them would); null when no cell
  // is free.
  SimItem* keep_in_bag(server::ItemSid sid, int64_t count, bool bound = false);
  // A restart: the properties of every instance held (bag, worn, warehouse) keep what was saved.
  void restore_saved_items();
  // Current instances in bag order, for tests.
  std::vector<const SimItem*> bag_items() const;
  // An instance in a bag cell or a worn slot / in a bag cell only; null when there is none.
  SimItem* find_item(server::ItemIid iid) const;
  SimItem* bag_item(server::ItemIid iid) const;
  // Wearing, as the server's put-on and take-off do it (no hooks here): moves the bag instance
  // `iid` into the worn slot `position` and the piece worn there, if any, into the bag cell it
  // leaves, returning that piece (null when the slot was empty or `iid` is not in the bag) /
  // moves the piece worn at `position` into the first free bag cell (false when nothing is worn
  // there or no cell is free).
  SimItem* move_to_worn(server::ItemIid iid, int32_t position);
  bool move_to_bag(int32_t position);
  // Sets the currencies directly (test set-up; not a grant).
  void set_gold(int64_t v) { gold_ = v; }
  void set_money(int64_t v) { money_ = v; }
  void set_coupon(int64_t v) { coupon_ = v; }
  void set_honor(int64_t v) { honor_ = v; }
  void set_exp(double v) { exp_ = v; }

  const std::map<int32_t, GeneState>& genes() const { return genes_; }
  bool has_gene(int32_t gene) const { return genes_.count(gene) != 0; }
  const std::set<int32_t>& effects() const { return effects_; }
  const std::set<int32_t>& titles() const { return titles_; }
  std::set<int32_t>& titles() { return titles_; }
  const std::set<int32_t>& skills() const { return skills_; }
  // One gene tick: `onUpdate` of each gene, then the timed ones count down and end.
  void tick_genes();
  // Attaches a head title's gene (title hooks), held for `duration_s` seconds when above 0 /
  // detaches it.
  void attach_title_gene(int32_t gene, double duration_s = 0);
  void detach_title_gene(int32_t gene);

  TimerSet& timers() { return timers_; }
  const TimerSet& timers() const { return timers_; }

  // Set by the server.
  void place(server::InstanceId scene, server::Cell cell) {
    scene_ = scene;
    pos_ = cell;
  }
  void set_removed() { removed_ = true; }
  void set_alive(bool a) { alive_ = a; }
  void set_killer(server::EntityId k) { killer_ = k; }
  server::EntityId killer_id() const { return killer_; }
  // The last attacker, also read as the property `attr_last_attacker` (its entity id; 0: none).
  void set_last_attacker(server::EntityId a) {
    last_attacker_ = a;
    props_.set(value_of(EntityProp::attr_last_attacker), static_cast<double>(a));
  }
  server::EntityId last_attacker() const { return last_attacker_; }
  // What only some entities hold (see More below): the plain accessors read and make nothing;
  // the `..._mut` ones make the entity's block for writing. `chat_lines` and the board's two
  // counters stay writable under their plain names: tests set them up through them.
  const std::optional<BackPlace>& back() const { return seen().back; }
  std::optional<BackPlace>& back_mut() { return more().back; }
  const std::vector<server::EntityId>& clean_with_me() const { return seen().clean_with_me; }
  std::vector<ChatLine>& chat_lines() { return more().chat_lines; }
  int64_t team() const { return team_; }
  void set_team(int64_t t) { team_ = t; }
  server::GuildId guild_id() const { return guild_; }
  void set_guild(server::GuildId g) { guild_ = g; }
  const std::optional<int32_t>& last_safe_area() const { return seen().last_safe_area; }
  std::optional<int32_t>& last_safe_area_mut() { return more().last_safe_area; }
  const std::map<int32_t, std::unique_ptr<SimQuest>>& quests() const { return seen().quests; }
  const std::map<int32_t, server::EntityId>& pets() const { return seen().pets; }
  // Test control: the player's pet `pet` is imprisoned; only `releaseImprisonPet` of this very
  // player frees it.
  void imprison_pet(int32_t pet) { more().imprisoned_pets.insert(pet); }
  bool pet_imprisoned(int32_t pet) const { return seen().imprisoned_pets.count(pet) != 0; }
  // A used item's effect rides on `gene`: the item's `onDetach` runs once when the gene leaves.
  void tie_gene_to_item(int32_t gene, server::ItemSid sid) { more().gene_items[gene] = sid; }
  // Test set-up: the player's pet of that id (added when he has none) is put in play
  // (`attr_pet_on` its id); answers the pet.
  SimEntity& put_pet_in_play(int32_t pet);
  // Generator bookkeeping: monsters it spawned, and the interval its refresh is armed with.
  const std::vector<server::EntityId>& spawned() const { return seen().spawned; }
  std::vector<server::EntityId>& spawned_mut() { return more().spawned; }
  int64_t refresh_interval_armed() const { return seen().refresh_armed; }
  int64_t& refresh_interval_armed_mut() { return more().refresh_armed; }
  uint64_t refresh_arming() const { return seen().refresh_arming; }
  uint64_t& refresh_arming_mut() { return more().refresh_arming; }
  // Scene objects: seconds each visitor has stood on the object since its last update.
  const std::map<server::EntityId, double>& visitors() const { return seen().visitors; }
  std::map<server::EntityId, double>& visitors_mut() { return more().visitors; }
  // Ground items: the stack.
  int64_t ground_count = 0;
  // The dice board: the token's cell and how often the stage's cell events were dealt.
  int64_t& board_cell() { return more().board_cell; }
  int64_t& board_deals() { return more().board_deals; }

 private:
  friend class SimCombat;
  Error grant(server::ItemSid sid, int64_t count, server::ReasonCode reason, bool bound);
  // Units of an item in the bag, and with `everywhere` also worn and in storage.
  int64_t units_held(server::ItemSid sid, bool everywhere) const;
  // Whole units, exact: a charge the balance cannot cover, or a grant past kCountCeiling, is
  // refused (false) and changes nothing.
  bool take_currency(int64_t& balance, const char* what, int64_t units, server::ReasonCode reason, int64_t detail);
  bool give_currency(int64_t& balance, const char* what, int64_t units, server::ReasonCode reason, int64_t detail);
  bool give_exp(double amount, server::ReasonCode reason, int64_t detail);
  void attach_gene(int32_t gene, GeneState state);
  // A monster's gene immunities refuse this gene (logged).
  bool immune_to(int32_t gene, const GeneState& g) const;
  // The poison gene, just added to a monster it still holds: the monster is told it is poisoned.
  void raise_poisoned(int32_t gene, const GeneState& g);
  // What the server itself does for a gene's class while it is held (sign 1 attach, -1 detach).
  void class_effect(const GeneState& g, double sign);
  void detach_gene(int32_t gene);
  std::unique_ptr<SimItem> take_instance(server::ItemIid iid);
  // Offers an experience gain to the exp jades the player carries.
  void feed_jades(double exp);
  // Levels a pet by `gdPetGrow`.
  void level_pet(const Env* env);
  bool may_summon(const char* op);
  void count_dogs();

  Server& server_;
  EntityKind kind_;
  server::EntityId id_;
  int32_t static_id_;
  std::string name_;
  server::GlobalId global_id_ = 0;
  int32_t level_ = 1;
  int32_t gender_ = 1;
  bool alive_ = true;
  bool removed_ = false;
  bool staff_ = false;
  bool online_ = true;
  int32_t state_ = 0;
  server::EntityId owner_ = 0;
  server::InstanceId scene_ = 0;
  server::Cell pos_;

  PropStore props_;
  EventDataStore event_data_;

  std::vector<std::unique_ptr<SimItem>> cells_;  // index 0 is cell 1
  std::map<int32_t, std::unique_ptr<SimItem>> worn_;
  std::vector<std::unique_ptr<SimItem>> storage_;
  server::ItemIid last_add_ = 0;  // looked up again: the instance may be gone
  int64_t gold_ = 0, money_ = 0, coupon_ = 0, honor_ = 0;
  double exp_ = 0;

  std::unique_ptr<SimCombat> combat_;
  std::map<int32_t, GeneState> genes_;
  std::set<int32_t> effects_;
  std::set<int32_t> skills_;
  std::set<int32_t> titles_;
  server::EntityId killer_ = 0;
  server::EntityId last_attacker_ = 0;

  TimerSet timers_;
  int64_t team_ = 0;
  server::GuildId guild_ = 0;

  // What only some entities ever hold (a player's quests, pets and chat, a generator's monsters,
  // a scene object's visitors ...), made the first time it is written: the many short-lived
  // entities of a fight (traps, flames) stay small.
  struct More {
    std::optional<BackPlace> back;
    std::optional<int32_t> last_safe_area;
    std::vector<server::EntityId> clean_with_me;
    std::vector<ChatLine> chat_lines;
    std::map<int32_t, std::unique_ptr<SimQuest>> quests;
    std::vector<std::unique_ptr<SimQuest>> dropped_quests;
    std::map<int32_t, server::EntityId> pets;
    std::set<int32_t> imprisoned_pets;
    std::map<int32_t, server::ItemSid> gene_items;
    std::vector<server::EntityId> spawned;
    int64_t refresh_armed = 0;
    uint64_t refresh_arming = 0;
    std::map<server::EntityId, double> visitors;
    int64_t board_cell = 0;
    int64_t board_deals = 0;
  };
  More& more() {
    if (!more_) more_ = std::make_unique<More>();
    return *more_;
  }
  const More& seen() const {
    static const More none;
    return more_ ? *more_ : none;
  }
  std::unique_ptr<More> more_;
};

}  // namespace rpg::sim
