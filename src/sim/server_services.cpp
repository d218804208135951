// Stand-in service tables. The forwarding services (gifts, daily finishes and rewards, hollow
// items, repairs, the red-name clearing, revives, escorts) answer the code a test set with
// `set_service_answer`, Success by default, and record their call in the journal. Daily target
// counts, head titles and their genes are kept for real. A title whose record names a
// `durationgene` and a `durationtime` holds that gene (title gene hooks) for that many seconds;
// when it runs out its `onDetach` runs, which takes the title away.
#include "core/whole.h"
#include "design/titles/head_titles.h"
#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

namespace {
Error forward(Server& s, std::string_view op, const server::Entity& e, std::vector<Value> data = {}) {
  s.journal().add(JournalEntry::Kind::Service, std::string(op), e.getID(), {}, std::move(data));
  return s.controls().service_answer(op);
}
}  // namespace

Error SimGiftTable::getPlayerGift(server::Entity& entity, int32_t gift_index) {
  return forward(s_, "Gift.getPlayerGift", entity, {Value(gift_index)});
}
Error SimGiftTable::getNSLoginGift(server::Entity& entity) {
  return forward(s_, "Gift.getNSLoginGift", entity);
}

Error SimDailyActTable::Finish(server::Entity& entity, int32_t index) {
  return forward(s_, "DailyAct.Finish", entity, {Value(index)});
}
Error SimDailyActTable::GetReward(server::Entity& entity, int32_t index) {
  return forward(s_, "DailyAct.GetReward", entity, {Value(index)});
}
void SimDailyActTable::AddTargetCnt(server::Entity& entity, server::EventId eid) {
  if (!entity.isP()) return;
  ++targets_[{entity.getGlobalID(), eid}];
  s_.journal().add(JournalEntry::Kind::Service, "DailyAct.AddTargetCnt", entity.getID(), {}, {Value(eid)});
}

int64_t SimDailyActTable::target_count(server::GlobalId player, server::EventId eid) const {
  auto it = targets_.find({player, eid});
  return it == targets_.end() ? 0 : it->second;
}

int32_t SimHeadTitleTable::title_gene(const SimEntity& player, int32_t title) const {
  const Table* rec = s_.core().layer_env() ? design::find_title(*s_.core().layer_env(), title) : nullptr;
  if (!rec) return 0;
  const Value genes = rec->raw_get("geneid");
  if (!genes.is_table()) return 0;
  const int64_t slot = 2 * (player.getStaticID() - 1) + player.getGender();
  return to_whole<int32_t>(genes.as_table().raw_get(Value(slot))).value_or(0);
}

SimHeadTitleTable::TitleTimer SimHeadTitleTable::title_timer(int32_t title) const {
  const Table* rec = s_.core().layer_env() ? design::find_title(*s_.core().layer_env(), title) : nullptr;
  if (!rec) return {};
  const int32_t gene = to_whole<int32_t>(rec->raw_get("durationgene")).value_or(0);
  const double seconds = rec->raw_get("durationtime").number_or(0);
  if (gene == 0 || seconds <= 0) return {};
  return {gene, seconds};
}

Error SimHeadTitleTable::entityGetHeadTitle(server::Entity& entity, int32_t title) {
  SimEntity& p = sim_of(entity);
  if (!p.isP()) return Error::InvalidEntity;
  if (s_.core().layer_env() && s_.core().layer_env()->table("gdHeadTitle") && !design::find_title(*s_.core().layer_env(), title))
    return Error::InvalidParam;
  if (!p.titles().insert(title).second) return Error::AlreadyGet;
  s_.journal().add(JournalEntry::Kind::Service, "HeadTitle.entityGetHeadTitle", p.getID(), {}, {Value(title)});
  if (const int32_t gene = title_gene(p, title)) p.attach_title_gene(gene);
  if (const TitleTimer t = title_timer(title); t.gene != 0) p.attach_title_gene(t.gene, t.seconds);
  return Error::Success;
}

void SimHeadTitleTable::syncAndSaveHas(server::Entity& entity) {
  SimEntity& p = sim_of(entity);
  std::vector<Value> data;
  for (int32_t t : p.titles()) data.emplace_back(t);
  s_.journal().add(JournalEntry::Kind::Sync, "HeadTitle.syncAndSaveHas", p.getID(), {}, std::move(data));
}

void SimHeadTitleTable::entityRmvHeadTitle(server::Entity& entity, int32_t title) {
  SimEntity& p = sim_of(entity);
  if (!p.titles().erase(title)) return;
  s_.journal().add(JournalEntry::Kind::Service, "HeadTitle.entityRmvHeadTitle", p.getID(), {}, {Value(title)});
  if (const int32_t gene = title_gene(p, title)) p.detach_title_gene(gene);
  // a title taken away early takes its timer along (the timer's end finds the title gone)
  if (const TitleTimer t = title_timer(title); t.gene != 0) p.detach_title_gene(t.gene);
}

void SimHeadTitleTable::checkPrayCnt(server::Entity& entity) {
  s_.journal().add(JournalEntry::Kind::Service, "HeadTitle.checkPrayCnt", entity.getID(), {},
                 {Value(entity.getProps(value_of(EntityProp::attr_worldpray_cnt)))});
}

Error SimItemTable::findHollowItem(server::Entity& entity, server::ItemIid iid) {
  return forward(s_, "Item.findHollowItem", entity, {Value(iid)});
}
Error SimItemTable::RepairAllItem(server::Entity& entity) {
  return forward(s_, "Item.RepairAllItem", entity);
}
void SimItemTable::onPutOff(server::Entity& entity, server::ItemInstance& item) {
  forward(s_, "Item.onPutOff", entity, {Value(item.getIID())});
}
void SimItemTable::onPutOn(server::Entity& entity, server::ItemInstance& item) {
  forward(s_, "Item.onPutOn", entity, {Value(item.getIID())});
}

Error SimVipTable::useClearRedName(server::Entity& entity) {
  return forward(s_, "Vip.useClearRedName", entity);
}

Error SimEntityTable::revive(server::Entity& entity, int32_t relive_kind) {
  return forward(s_, "Entity.revive", entity, {Value(relive_kind)});
}

bool SimEntityTable::checkEntityMaxLevel(server::Entity& entity) const {
  // The cap is the last level of the experience curve (95 without one).
  int64_t cap = 95;
  if (const Env* env = s_.core().layer_env())
    if (TableRef curve = env->table("gdlevelupexp"); curve && curve->max_index() > 0) cap = curve->max_index();
  return entity.getLevel() >= cap;
}

void SimNewServerTable::rewardBest(int32_t which) {
  s_.journal().add(JournalEntry::Kind::Service, "gNewServer.rewardBest", 0, {}, {Value(which)});
}

}  // namespace rpg::sim
