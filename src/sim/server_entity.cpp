// Stand-in entities: identity, properties, player event data, function messages and chat
// counters, summons and pets, quests.
#include <algorithm>
#include <set>
#include <string>

#include "sim/server.h"
#include "sim/server_services.h"

namespace rpg::sim {

// Works on state the entity holds itself (property store, event data, chat lines, pets, quests)
// and reaches everything else through its Server reference: entities and scenes are looked up
// there by id, timers armed there. Calls with an outward effect, such as a sync, a message, a
// summon or a quest change, end as a journal entry under the entity's id, with the method name as
// its label. Owner, scene and pets are kept as ids and resolved on use, and id 0 stands for no
// owner. Summoning goes through one shared check before a beast is made.
const char* kind_name(EntityKind k) noexcept {
  switch (k) {
    case EntityKind::Player: return "player";
    case EntityKind::Monster: return "monster";
    case EntityKind::Pet: return "pet";
    case EntityKind::Dog: return "dog";
    case EntityKind::Generator: return "generator";
    case EntityKind::Object: return "object";
    case EntityKind::GroundItem: return "ground item";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "entity";
}

namespace {

// Decides which kinds get a SimCombat at construction. For generators, objects and ground items
// combat() is null, so callers must check before using it.
bool has_combat(EntityKind k) {
  return k == EntityKind::Player || k == EntityKind::Monster || k == EntityKind::Pet || k == EntityKind::Dog;
}

// Properties the server maintains itself and persists whenever they change, so that a restart
// cannot bring back an old value (a claimed offline time, a level change).
bool host_persisted(server::PropId id) {
  return id == value_of(EntityProp::attr_ex_exp_time) || id == value_of(EntityProp::attr_level_change_time);
}

// On a generator, a change to one of these ids makes setProps and addProps run configure_generator
// again.
bool is_generator_setting(server::PropId id) {
  return id == value_of(EntityProp::attr_mg_refresh_interval) || id == value_of(EntityProp::attr_mg_refresh_range) ||
         id == value_of(EntityProp::attr_mg_refresh_sid_begin) ||
         id == value_of(EntityProp::attr_mg_refresh_count_begin) ||
         id == value_of(EntityProp::attr_mg_refresh_limit_begin);
}

}  // namespace

SimEntity::SimEntity(Server& server, EntityKind kind, server::EntityId id, int32_t static_id)
    : server_(server), kind_(kind), id_(id), static_id_(static_id), name_(kind_name(kind)) {
  if (has_combat(kind)) combat_ = std::make_unique<SimCombat>(*this);
}

SimEntity::~SimEntity() = default;

int32_t SimEntity::getType() const {
  switch (kind_) {
    case EntityKind::Player: return value_of(EntityProp::ett_Player);
    case EntityKind::Pet: return value_of(EntityProp::ett_Pet);
    case EntityKind::Monster: return 3;
    case EntityKind::Dog: return 4;
    case EntityKind::Generator: return 5;
    case EntityKind::Object: return 6;
    case EntityKind::GroundItem: return 7;
  }
  return 0;
}

// The owner is looked up by id on each call, so no pointer to it is kept here.
server::Entity* SimEntity::getOwner() const { return owner_ ? server_.entity(owner_) : nullptr; }

void SimEntity::setState(int32_t state) { state_ = state; }

// --- properties

void SimEntity::setProps(server::PropId id, double value) {
  // The store is written first: save gets only the id and configure_generator only the entity, so
  // both depend on the new value already being there.
  props_.set(id, value);
  if (host_persisted(id)) props_.save(id);
  if (kind_ == EntityKind::Generator && is_generator_setting(id)) server_.configure_generator(*this);
}

double SimEntity::addProps(server::PropId id, double delta) {
  const double v = props_.add(id, delta);
  if (host_persisted(id)) props_.save(id);
  if (kind_ == EntityKind::Generator && is_generator_setting(id)) server_.configure_generator(*this);
  return v;
}

void SimEntity::saveProps(server::PropId id) { props_.save(id); }

// The journal data is the id, the value and then, for any entity that is not a player, the ids of
// the players in its scene. A monster sharing a scene with players 7 and 9 gives {id, value, 7,
// 9}; without a scene the list stops after the value. A player's own sync names no receivers.
void SimEntity::syncProps(server::PropId id) {
  const double v = props_.sync(id);
  std::vector<Value> data{Value(id), Value(v)};
  if (!isP()) {
    // A monster's value reaches the players of its scene.
    if (SimScene* s = server_.scene(scene_))
      for (SimEntity* p : s->live_members())
        if (p->isP()) data.emplace_back(p->getID());
  }
  server_.journal_add(JournalEntry::Kind::Sync, "syncProps", id_, {}, std::move(data));
}

void SimEntity::syncSceneProps(server::PropId scene_prop) {
  SimScene* s = server_.scene(scene_);
  // An entity without a scene still journals the sync, with 0 as the value.
  const double v = s ? s->getProps(scene_prop) : 0;
  server_.journal_add(JournalEntry::Kind::Sync, "syncSceneProps", id_, {}, {Value(scene_prop), Value(v)});
}

void SimEntity::syncSceneString(server::PropId scene_prop) {
  SimScene* s = server_.scene(scene_);
  const std::string v = s ? s->getString(scene_prop) : std::string();
  server_.journal_add(JournalEntry::Kind::Sync, "syncSceneString", id_, v, {Value(scene_prop)});
}

// --- player event data

void SimEntity::setEventData(server::EventId eid, double x, double y, double z) { event_data_.at(eid) = {x, y, z}; }

void SimEntity::syncEventData(server::EventId eid) {
  event_data_.sync(eid);
  const server::EventData d = event_data_.get(eid);
  server_.journal_add(JournalEntry::Kind::Sync, "syncEventData", id_, {},
                      {Value(eid), Value(d.x), Value(d.y), Value(d.z)});
}

// --- monster timers

void SimEntity::addTimerEvent(int32_t timer, int64_t ms, int32_t count) {
  // A removed entity arms no new timers.
  if (removed_) return;
  server_.arm_timer(timers_, timer, ms, count, 0, id_);
}

// --- function messages and chat

void SimEntity::sendFuncMsg(int32_t func, const Value& datax, const Value& datay, const Value& dataz,
                            const Value& datas) {
  // All five values are always journaled in this order, defaulted ones included, so a reader can
  // rely on the positions.
  server_.journal_add(JournalEntry::Kind::FuncMsg, "sendFuncMsg", id_, {}, {Value(func), datax, datay, dataz, datas});
}

// Journals the text only; it is not added to the chat lines, so the chat counters below do not see
// it.
void SimEntity::syncTeamChatMsg(std::string_view text) {
  server_.journal_add(JournalEntry::Kind::TeamChat, "syncTeamChatMsg", id_, std::string(text));
}

int64_t SimEntity::getLastChatAmount(int32_t channel, int64_t seconds) const {
  const int64_t now = server_.unix_time();
  return std::count_if(chat_lines_.begin(), chat_lines_.end(), [&](const ChatLine& l) {
    // The window is strict: at time 1000 with 60 seconds, a line from 941 counts and one from 940
    // does not.
    return l.channel == channel && now - l.unix_time < seconds;
  });
}

std::optional<int64_t> SimEntity::getChatStatistics(int32_t channel, int64_t history) const {
  // The number of identical lines among the last `history` lines on the channel: the count of
  // the most repeated text, so it never exceeds the history length.
  std::vector<const std::string*> last;
  // Walks from the newest line back; lines on other channels are skipped and use up none of the
  // history. With history 3 and the channel's lines a, b, a, a from newest to oldest, the first
  // three are kept and the result is 2. No matching line, or a history of 0, gives 0.
  for (auto it = chat_lines_.rbegin(); it != chat_lines_.rend() && static_cast<int64_t>(last.size()) < history; ++it)
    if (it->channel == channel) last.push_back(&it->text);
  int64_t best = 0;
  for (const std::string* t : last)
    best = std::max<int64_t>(best, std::count_if(last.begin(), last.end(), [&](const std::string* o) { return *o == *t; }));
  return best;
}

std::optional<int64_t> SimEntity::getPrivateChatPartnerCount(int64_t seconds) const {
  const int64_t now = server_.unix_time();
  // The set counts a partner once however many lines were exchanged.
  std::set<server::GlobalId> partners;
  for (const ChatLine& l : chat_lines_)
    if (l.partner && now - l.unix_time < seconds) partners.insert(*l.partner);
  return static_cast<int64_t>(partners.size());
}

// --- summons and pets

// An instance with `prop_scene_dog_limit_in` set takes no summoned beast.
bool SimEntity::may_summon(const char* op) const {
  SimScene* s = server_.scene(scene_);
  // Refuses silently here, while the scene's limit below is logged. A true answer therefore
  // guarantees the caller a player in an existing scene, which is why the summon methods use the
  // scene without a check.
  if (!s || !isP()) return false;
  if (s->getProps(value_of(SceneProp::prop_scene_dog_limit_in)) == 0) return true;
  server_.log_error(std::string(op) + ": instance " + std::to_string(s->getID()) + " takes no summoned beast");
  return false;
}

void SimEntity::summonDog(double datax) {
  if (!may_summon("summonDog")) return;
  SimScene* s = server_.scene(scene_);
  SimEntity& dog = server_.make_entity(EntityKind::Dog, static_cast<int32_t>(datax));
  // Owner and vitals are set before enter, so the beast is complete when it joins the scene at its
  // owner's position.
  dog.set_owner(id_);
  dog.combat()->set_vitals(100, 0);
  server_.enter(dog, *s, pos_);
  server_.journal_add(JournalEntry::Kind::Service, "summonDog", id_, {}, {Value(datax), Value(dog.getID())});
}

// Summons exactly as summonDog does: datax, cut to a whole number, is the static id. datay and
// dataz are only journaled.
void SimEntity::summonDogEx(double datax, double datay, double dataz) {
  if (!may_summon("summonDogEx")) return;
  SimScene* s = server_.scene(scene_);
  SimEntity& dog = server_.make_entity(EntityKind::Dog, static_cast<int32_t>(datax));
  dog.set_owner(id_);
  dog.combat()->set_vitals(100, 0);
  server_.enter(dog, *s, pos_);
  server_.journal_add(JournalEntry::Kind::Service, "summonDogEx", id_, {},
                      {Value(datax), Value(datay), Value(dataz), Value(dog.getID())});
}

// A player holds at most one pet per static id; a second one is refused before any entity is made.
// The pet is registered by its entity id but not entered into a scene here, and an empty name
// leaves the name it was made with.
Error SimEntity::addPet(int32_t pet, std::string_view name) {
  if (!isP()) return Error::InvalidEntity;
  if (pets_.count(pet)) return Error::PetTooMuch;
  SimEntity& p = server_.make_entity(EntityKind::Pet, pet);
  p.set_owner(id_);
  if (!name.empty()) p.set_name(std::string(name));
  p.combat()->set_vitals(100, 0);
  pets_[pet] = p.getID();
  server_.journal_add(JournalEntry::Kind::Service, "addPet", id_, std::string(name), {Value(pet), Value(p.getID())});
  return Error::Success;
}

Error SimEntity::releaseImprisonPet(int32_t pet) {
  // Journaled before the answer is fetched, so the request is on record whatever the answer is.
  server_.journal_add(JournalEntry::Kind::Service, "releaseImprisonPet", id_, {}, {Value(pet)});
  return server_.service_answer("releaseImprisonPet");
}

// Tries `pet` as a static id first, and only when no such pet is held compares `pet_on` with the
// pets' entity ids. With pet 12 held as entity 305, both (12, 0) and (0, 305) find it.
server::Entity* SimEntity::getSubEntity(int32_t pet, double pet_on) const {
  auto it = pets_.find(pet);
  if (it != pets_.end()) return server_.entity(it->second);
  for (const auto& [sid, eid] : pets_)
    if (static_cast<double>(eid) == pet_on) return server_.entity(eid);
  return nullptr;
}

// --- quests

server::Quest* SimEntity::getQuest(int32_t line) {
  auto it = quests_.find(line);
  return it == quests_.end() ? nullptr : it->second.get();
}

void SimEntity::addQuest(int32_t a, int32_t b) {
  // The line `a` is the key and `b` the quest's static id. Adding to an occupied line destroys the
  // quest there, so pointers got earlier from getQuest for that line become invalid.
  quests_[a] = std::make_unique<SimQuest>(b);
  server_.journal_add(JournalEntry::Kind::Service, "addQuest", id_, {}, {Value(a), Value(b)});
}

void SimEntity::deleteQuest(server::Quest& quest) {
  for (auto it = quests_.begin(); it != quests_.end(); ++it) {
    // Matched by address, not by static id; a quest this entity does not hold changes nothing and
    // is not journaled.
    if (it->second.get() != &quest) continue;
    server_.journal_add(JournalEntry::Kind::Sync, "deleteQuest", id_, {}, {Value(quest.getStaticID())});
    dropped_quests_.push_back(std::move(it->second));  // still readable by the caller
    quests_.erase(it);
    // Leaves at once, because the erase has invalidated the iterator.
    return;
  }
}

void SimEntity::updateQuest(server::Quest& quest) {
  // The cast requires the quest to be a SimQuest, which is what addQuest creates.
  const auto* q = static_cast<const SimQuest*>(&quest);
  server_.journal_add(JournalEntry::Kind::Sync, "updateQuest", id_, {}, {Value(q->getStaticID()), Value(q->state())});
}

// --- anything else

void SimEntity::WeaponFashionSettingChange(server::PropId hide_prop) {
  server_.journal_add(JournalEntry::Kind::Sync, "WeaponFashionSettingChange", id_, {},
                      {Value(hide_prop), Value(props_.get(hide_prop))});
}

// The stand-in's rebirth counts one more rebirth (`attr_reborn`, which the server keeps and
// persists itself) and pushes it; it sets no conditions of its own.
void SimEntity::reborn() {
  if (!isP()) return;
  const server::PropId id = value_of(EntityProp::attr_reborn);
  props_.add(id, 1);
  // Saved explicitly, since host_persisted does not list this property and addProps would not
  // persist it.
  props_.save(id);
  syncProps(id);
  server_.journal_add(JournalEntry::Kind::Service, "reborn", id_, {}, {Value(props_.get(id))});
}

void SimEntity::jumpToCrossServer() { server_.journal_add(JournalEntry::Kind::Convey, "jumpToCrossServer", id_); }

}  // namespace rpg::sim
