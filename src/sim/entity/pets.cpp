// Stand-in entities: summoned beasts and pets.
#include <string>

#include "core/whole.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

// An instance with `prop_scene_dog_limit_in` set takes no summoned beast.
// `attr_dog_cnt` counts the player's living beasts; none is summoned beyond a set `attr_dog_max`.
bool SimEntity::may_summon(const char* op) {
  SimScene* s = server_.scene(scene_);
  if (!s || !isP()) return false;
  if (s->getProps(value_of(SceneProp::prop_scene_dog_limit_in)) != 0) {
    server_.log_error(std::string(op) + ": instance " + std::to_string(s->getID()) + " takes no summoned beast");
    return false;
  }
  // Recounted here so that a beast that died or left the scene since the last summon no longer
  // counts against the limit.
  count_dogs();
  const int32_t max = value_of(EntityProp::attr_dog_max);
  // The cap holds only when the property is present. With a maximum of 2, one living beast lets
  // the summon through and two refuse it (2 >= 2); a stored maximum of 0 refuses the first.
  if (props_.has(max) && getProps(value_of(EntityProp::attr_dog_cnt)) >= getProps(max)) {
    server_.log_error(std::string(op) + ": the beast limit is reached");
    return false;
  }
  return true;
}

// Rebuilds the count from the live members of the owner's current scene, so beasts elsewhere are
// left out and an absent scene gives 0.
void SimEntity::count_dogs() {
  double n = 0;
  if (SimScene* s = server_.scene(scene_))
    for (SimEntity* e : s->live_members())
      if (e->isDog() && e->isAlive() && e->owner_id() == id_) ++n;
  props_.set(value_of(EntityProp::attr_dog_cnt), n);
}

void SimEntity::summonDog(double datax) {
  if (!may_summon("summonDog")) return;
  // Converted before make_entity, so a number without an int32_t value leaves no entity behind.
  const std::optional<int32_t> kind = to_whole<int32_t>(datax);
  if (!kind) {
    server_.log_error("summonDog: no beast " + number_to_text(datax));
    return;
  }
  SimScene* s = server_.scene(scene_);
  SimEntity& dog = server_.core().make_entity(EntityKind::Dog, *kind);
  dog.set_owner(id_);
  dog.combat()->set_vitals(100, 0);
  // The owner is set before this and the recount follows it, because count_dogs finds a beast by
  // its owner among the scene's members.
  server_.core().enter(dog, *s, pos_);
  count_dogs();
  server_.journal().add(JournalEntry::Kind::Service, "summonDog", id_, {}, {Value(datax), Value(dog.getID())});
}

void SimEntity::summonDogEx(double datax, double datay, double dataz) {
  if (!may_summon("summonDogEx")) return;
  const std::optional<int32_t> kind = to_whole<int32_t>(datax);
  if (!kind) {
    server_.log_error("summonDogEx: no beast " + number_to_text(datax));
    return;
  }
  SimScene* s = server_.scene(scene_);
  SimEntity& dog = server_.core().make_entity(EntityKind::Dog, *kind);
  dog.set_owner(id_);
  dog.combat()->set_vitals(100, 0);
  server_.core().enter(dog, *s, pos_);
  count_dogs();
  server_.journal().add(JournalEntry::Kind::Service, "summonDogEx", id_, {},
                      {Value(datax), Value(datay), Value(dataz), Value(dog.getID())});
}

// A pet id can be held once: a second call with it returns PetTooMuch before an entity is made.
Error SimEntity::addPet(int32_t pet, std::string_view name) {
  if (!isP()) return Error::InvalidEntity;
  if (seen().pets.count(pet)) return Error::PetTooMuch;
  SimEntity& p = server_.core().make_entity(EntityKind::Pet, pet);
  p.set_owner(id_);
  if (!name.empty()) p.set_name(std::string(name));
  p.combat()->set_vitals(100, 0);
  more().pets[pet] = p.getID();
  server_.journal().add(JournalEntry::Kind::Service, "addPet", id_, std::string(name), {Value(pet), Value(p.getID())});
  return Error::Success;
}

// Frees only an imprisoned pet of this very player; anything else is refused and changes nothing.
Error SimEntity::releaseImprisonPet(int32_t pet) {
  // The erase is both the test and the release: 0 erased means the pet was not held.
  if (!isP() || more().imprisoned_pets.erase(pet) == 0) return Error::InvalidEntity;
  server_.journal().add_number(JournalEntry::Kind::Service, "releaseImprisonPet", id_, pet);
  return Error::Success;
}

// The pet id is tried first as a key, then pet_on is compared with entity ids. With pets {7: 501},
// the calls (7, 0) and (3, 501) both look up entity 501, while (3, 7) gives null.
server::Entity* SimEntity::getSubEntity(int32_t pet, double pet_on) const {
  const auto& pets = seen().pets;
  auto it = pets.find(pet);
  if (it != pets.end()) return server_.entity(it->second);
  for (const auto& [sid, eid] : pets)
    if (static_cast<double>(eid) == pet_on) return server_.entity(eid);
  return nullptr;
}

// Needs a player: addPet refuses others, and at() relies on the entry being there.
SimEntity& SimEntity::put_pet_in_play(int32_t pet) {
  if (!seen().pets.count(pet)) addPet(pet, "");
  setProps(value_of(EntityProp::attr_pet_on), pet);
  return *server_.entity(seen().pets.at(pet));
}

}  // namespace rpg::sim
