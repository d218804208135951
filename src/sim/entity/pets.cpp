// Stand-in entities: summoned beasts and pets.
#include <string>

#include "core/whole.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

// An instance with `prop_scene_dog_limit_in` set takes no summoned beast.
bool SimEntity::may_summon(const char* op) const {
  SimScene* s = server_.scene(scene_);
  if (!s || !isP()) return false;
  if (s->getProps(value_of(SceneProp::prop_scene_dog_limit_in)) == 0) return true;
  server_.log_error(std::string(op) + ": instance " + std::to_string(s->getID()) + " takes no summoned beast");
  return false;
}

void SimEntity::summonDog(double datax) {
  if (!may_summon("summonDog")) return;
  const std::optional<int32_t> kind = to_whole<int32_t>(datax);
  if (!kind) {
    server_.log_error("summonDog: no beast " + number_to_text(datax));
    return;
  }
  SimScene* s = server_.scene(scene_);
  SimEntity& dog = server_.core().make_entity(EntityKind::Dog, *kind);
  dog.set_owner(id_);
  dog.combat()->set_vitals(100, 0);
  server_.core().enter(dog, *s, pos_);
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
  server_.journal().add(JournalEntry::Kind::Service, "summonDogEx", id_, {},
                      {Value(datax), Value(datay), Value(dataz), Value(dog.getID())});
}

Error SimEntity::addPet(int32_t pet, std::string_view name) {
  if (!isP()) return Error::InvalidEntity;
  if (pets_.count(pet)) return Error::PetTooMuch;
  SimEntity& p = server_.core().make_entity(EntityKind::Pet, pet);
  p.set_owner(id_);
  if (!name.empty()) p.set_name(std::string(name));
  p.combat()->set_vitals(100, 0);
  pets_[pet] = p.getID();
  server_.journal().add(JournalEntry::Kind::Service, "addPet", id_, std::string(name), {Value(pet), Value(p.getID())});
  return Error::Success;
}

Error SimEntity::releaseImprisonPet(int32_t pet) {
  server_.journal().add(JournalEntry::Kind::Service, "releaseImprisonPet", id_, {}, {Value(pet)});
  return server_.controls().service_answer("releaseImprisonPet");
}

server::Entity* SimEntity::getSubEntity(int32_t pet, double pet_on) const {
  auto it = pets_.find(pet);
  if (it != pets_.end()) return server_.entity(it->second);
  for (const auto& [sid, eid] : pets_)
    if (static_cast<double>(eid) == pet_on) return server_.entity(eid);
  return nullptr;
}

}  // namespace rpg::sim
