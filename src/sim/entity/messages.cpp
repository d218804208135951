// Stand-in entities: function messages, team chat and the chat counters.
#include <algorithm>
#include <set>
#include <string>

#include "sim/server_core.h"
#include "sim/server_services.h"

namespace rpg::sim {

void SimEntity::sendFuncMsg(int32_t func, const Value& datax, const Value& datay, const Value& dataz,
                            const Value& datas) {
  server_.journal().add(JournalEntry::Kind::FuncMsg, "sendFuncMsg", id_, {}, {Value(func), datax, datay, dataz, datas});
}

void SimEntity::syncTeamChatMsg(std::string_view text) {
  server_.journal().add(JournalEntry::Kind::TeamChat, "syncTeamChatMsg", id_, std::string(text));
}

int64_t SimEntity::getLastChatAmount(int32_t channel, int64_t seconds) const {
  const int64_t now = server_.unix_time();
  return std::count_if(seen().chat_lines.begin(), seen().chat_lines.end(), [&](const ChatLine& l) {
    return l.channel == channel && now - l.unix_time < seconds;
  });
}

std::optional<int64_t> SimEntity::getChatStatistics(int32_t channel, int64_t history) const {
  // The number of identical lines among the last `history` lines on the channel: the count of
  // the most repeated text, so it never exceeds the history length.
  std::vector<const std::string*> last;
  for (auto it = seen().chat_lines.rbegin(); it != seen().chat_lines.rend() && static_cast<int64_t>(last.size()) < history; ++it)
    if (it->channel == channel) last.push_back(&it->text);
  int64_t best = 0;
  for (const std::string* t : last)
    best = std::max<int64_t>(best, std::count_if(last.begin(), last.end(), [&](const std::string* o) { return *o == *t; }));
  return best;
}

std::optional<int64_t> SimEntity::getPrivateChatPartnerCount(int64_t seconds) const {
  const int64_t now = server_.unix_time();
  std::set<server::GlobalId> partners;
  for (const ChatLine& l : seen().chat_lines)
    if (l.partner && now - l.unix_time < seconds) partners.insert(*l.partner);
  return static_cast<int64_t>(partners.size());
}

}  // namespace rpg::sim
