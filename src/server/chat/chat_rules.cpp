#include "server/chat/chat_rules.h"

#include <optional>
#include <string>

#include "defs/ids.h"
#include "server/api/entity.h"

namespace rpg::server {

namespace {

constexpr int32_t kWorldChannel = 2;
constexpr int32_t kNearbyChannel = 3;

// The low-level burst test, shared by every channel that has a rule: a player of level 15 to 19
// who has held the level for 120 s or more, or of level 20 to 29 for 240 s or more, may not
// speak after 2 world lines, or 40 nearby lines, within the last minute.
bool burst_refuses(Layer& layer, Entity& entity, int32_t level) {
  bool low = level >= 15 && level <= 19;
  bool mid = level >= 20 && level <= 29;
  if (!low && !mid) return false;
  double changed = entity.getProps(static_cast<PropId>(EntityProp::attr_level_change_time));
  double duration = static_cast<double>(layer.host().unix_time()) - changed;
  if (duration < (low ? 120 : 240)) return false;
  return entity.getLastChatAmount(kWorldChannel, 60) >= 2 ||
         entity.getLastChatAmount(kNearbyChannel, 60) >= 40;
}

// A channel test's parameter; a rule row without it is a data fault, logged, that allows.
std::optional<double> parameter(Layer& layer, const Table& rule, int32_t channel,
                                std::string_view field) {
  const Value* v = rule.find(field);
  if (v && v->is_number()) return v->as_number();
  layer.host().log_error("gdChatRules[" + std::to_string(channel) + "]: the channel test needs a number in " +
                         std::string(field));
  return std::nullopt;
}

// The channel's own test: "repeat" (the server's count of repeated statements among the last
// datax lines on the channel) or "partner" (private partners within the last datax seconds);
// either refuses from datay on, and allows when the server has no count.
bool channel_test_refuses(Layer& layer, Entity& entity, int32_t channel, const Table& rule) {
  const Value* test = rule.find("chatIsAllowed");
  if (!test || !test->truthy()) return false;
  std::string_view name = test->string_or("");
  if (name != "repeat" && name != "partner") {
    layer.host().log_error("gdChatRules[" + std::to_string(channel) + "]: unknown channel test " +
                           to_display(*test));
    return false;
  }
  auto datax = parameter(layer, rule, channel, "datax");
  auto datay = parameter(layer, rule, channel, "datay");
  if (!datax || !datay) return false;
  std::optional<int64_t> count = name == "repeat"
                                     ? entity.getChatStatistics(channel, static_cast<int64_t>(*datax))
                                     : entity.getPrivateChatPartnerCount(static_cast<int64_t>(*datax));
  return count && static_cast<double>(*count) >= *datay;
}

}  // namespace

Error chatIsAllowed(Layer& layer, Entity& entity, int32_t channel, std::string_view /*data*/,
                        const Value& /*extra*/) {
  TableRef rules = layer.env().table("gdChatRules");
  const Value* rule_value = rules ? rules->find(channel) : nullptr;
  if (!rule_value || !rule_value->is_table()) return Error::Success;
  const Table& rule = rule_value->as_table();
  const Value* free_from = rule.find("level");
  if (!free_from || !free_from->is_number()) return Error::Success;

  int32_t level = entity.getLevel();
  if (level >= free_from->as_number()) return Error::Success;
  if (burst_refuses(layer, entity, level) || channel_test_refuses(layer, entity, channel, rule))
    return Error::PlayerNotAllowChat;
  return Error::Success;
}

}  // namespace rpg::server
