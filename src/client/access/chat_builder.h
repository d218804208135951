// The chat message builder (script/chat_func): chat lines reach the native chat view as draw
// steps, each a call of a step receiver with up to five values (the step code, the chat type,
// then the step's own values). The default receiver raises "lua_change" from the builder's name
// to "" with the values in `value_1` on; a value a step does not pass is not written.
//
// Chat markup: "[", optional whitespace, a key of ASCII letters, optional whitespace, ":",
// optional whitespace, an id list of digits, commas and spaces, the rest (as short as it can
// be), optional whitespace, "]". The scan works on bytes, in time linear in the text.
//
// Name and team-invitation tokens are honoured only in system lines (chat type 1) and in the
// top notes (server texts): a player could otherwise type them into any channel and draw a name
// link or an invitation for someone else. Elsewhere the scan takes such a token whole but sends
// no step for it: it stays, as written, in the label around it.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace chat_func {

// Step codes.
inline constexpr int64_t kLineStart = 1;
inline constexpr int64_t kLineEnd = 2;
inline constexpr int64_t kLabel = 3;
inline constexpr int64_t kImage = 4;
inline constexpr int64_t kPlayerName = 5;
inline constexpr int64_t kGenderIcon = 6;
inline constexpr int64_t kItemLink = 7;
inline constexpr int64_t kSceneLink = 8;
inline constexpr int64_t kNpcLink = 9;
inline constexpr int64_t kMonsterLink = 10;
inline constexpr int64_t kActivityLink = 11;
inline constexpr int64_t kPositionLink = 12;
inline constexpr int64_t kTeamLink = 13;
inline constexpr int64_t kGmName = 20;

// Chat types (channels); 0 when none is given.
inline constexpr int kSystemChat = 1;
inline constexpr int kPrivateChat = 6;
inline constexpr int kGmChat = 8;

// A step receiver: the values of one step, one to five.
using StepReceiver = std::function<void(std::span<const Value>)>;

// One token of chat markup: where it stands ([begin, end) holds it from "[" to "]"), its key,
// its id list as written and its rest (used by names only).
struct ChatToken {
  size_t begin = 0, end = 0;
  std::string_view key, id_list, rest;
  // The digit runs of the id list, read as decimal numbers, in order (a run beyond the range of
  // numbers reads as infinity, as a script's number conversion does).
  std::vector<double> ids() const;
  template <class F>
  void each_id(F&& f) const {
    size_t i = 0;
    while (i < id_list.size()) {
      if (id_list[i] < '0' || id_list[i] > '9') {
        ++i;
        continue;
      }
      size_t run_end = i;
      while (run_end < id_list.size() && id_list[run_end] >= '0' && id_list[run_end] <= '9') ++run_end;
      double d = 0;
      if (std::from_chars(id_list.data() + i, id_list.data() + run_end, d).ec == std::errc::result_out_of_range)
        d = std::numeric_limits<double>::infinity();
      f(d);
      i = run_end;
    }
  }
};

// Finds the tokens of one text in order; each search starts where the one before ended.
class MarkupScanner {
 public:
  explicit MarkupScanner(std::string_view text) : text_(text) {}
  // The first token that begins at or after `from`; nothing when no "[" from there starts one.
  std::optional<ChatToken> next(size_t from);

 private:
  std::optional<ChatToken> token_at(size_t open);
  // The first "]" at or after `at` (the text's size when there is none); `at` never decreases
  // from call to call, so the whole scan reads each byte a bounded number of times.
  size_t close_from(size_t at);
  std::string_view text_;
  size_t close_ = 0;
  bool close_known_ = false;
};

// The four building operations, each taking the receiver first.
namespace gdChatBuilderHelper {
void start(const StepReceiver& receiver);
void stop(const StepReceiver& receiver, const Value& chat_type);
// Nothing for an empty text.
void sendLabel(const StepReceiver& receiver, const Value& chat_type, std::string_view text);
// The steps of a text with chat markup: labels between the tokens and a step per token.
void sendChatText(const StepReceiver& receiver, const Value& chat_type, std::string_view text);
}  // namespace gdChatBuilderHelper

// `cb_build_chat_msg` (chatType, pid, playerName, gender, vipLevel, chatText[, receiver]): the
// steps of one chat line, into `receiver` or, without one, the default receiver raising from
// "cb_build_chat_msg". pid is negative for a private or gm line the own player sent.
void cb_build_chat_msg(ClientLayer& layer, const Value& chat_type, const Value& pid, const Value& player_name,
                       const Value& gender, const Value& vip_level, const Value& chat_text,
                       const StepReceiver* receiver = nullptr);
// `cb_build_mini_chat_msg`: the same line for the mini chat view, raised from
// "cb_build_mini_chat_msg".
void cb_build_mini_chat_msg(ClientLayer& layer, const Value& chat_type, const Value& pid, const Value& player_name,
                            const Value& gender, const Value& vip_level, const Value& chat_text);
// `cb_test_chat_send_item` (chatText): 0 when every item token links a held instance (its third
// id) of the token's item (its first id), otherwise 1.
int cb_test_chat_send_item(ClientLayer& layer, const Value& chat_text);
// `cb_convert_top_note_msg` (text): the text in brace colour markup, one fragment per step; a
// position with fewer than two ids writes 0 for each missing one.
std::string cb_convert_top_note_msg(ClientLayer& layer, const Value& text);

}  // namespace chat_func
}  // namespace rpg::client
