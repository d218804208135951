/*
 * Breaks chat text with bracketed markup into a series of coded steps and passes them to a
 * receiver. MarkupScanner finds the tokens from left to right, send_chat_text sends the plain text
 * between them as labels and each token as its own step, and build_line puts the channel icon and
 * speaker in front. What becomes of the steps depends on the receiver: one raises events, one
 * checks item links and one writes coloured text. Receivers rely on the position of each value:
 * the step code comes first and the chat type second, except in the line start, which has the code
 * alone.
 */
#include "client/access/chat_builder.h"

#include <array>

#include "client/access/accessor_row.h"
#include "client/access/activity_panel.h"
#include "client/access/items.h"
#include "client/access/maps.h"
#include "client/access/monsters.h"
#include "client/access/npc_pages.h"
#include "client/api/native_client.h"
#include "client/client_layer.h"
#include "client/layout/layout.h"
#include "client/store/hand_off.h"

namespace rpg::client::chat_func {

namespace {

// These tests compare plain ASCII, so the bytes of a multi-byte UTF-8 character never count as a
// blank, letter or digit and cannot be mistaken for markup.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// A minus sign or a dot is not an id character; it ends the list and begins the token's rest.
bool is_id_char(char c) { return is_digit(c) || c == ',' || c == ' '; }

// The keys of chat markup and the step each one sends.
enum class Key { Emoticon, Item, Scene, Npc, Monster, Activity, Position, Player, Team, Unknown };

Key key_of(std::string_view key) {
  struct Row {
    std::string_view name;
    Key key;
  };
  static constexpr std::array<Row, 9> kKeys = {{{"emoticons", Key::Emoticon},
                                                {"item", Key::Item},
                                                {"scene", Key::Scene},
                                                {"npc", Key::Npc},
                                                {"monster", Key::Monster},
                                                {"activity", Key::Activity},
                                                {"position", Key::Position},
                                                {"player", Key::Player},
                                                {"team", Key::Team}}};
  // The match is exact and case matters, so "Item" is an unknown key.
  for (const Row& r : kKeys)
    if (r.name == key) return r.key;
  return Key::Unknown;
}

int64_t link_step(Key k) {
  switch (k) {
    case Key::Item: return kItemLink;
    case Key::Scene: return kSceneLink;
    case Key::Npc: return kNpcLink;
    case Key::Monster: return kMonsterLink;
    case Key::Activity: return kActivityLink;
    // Of the keys that send_token passes here, only Position reaches the default.
    default: return kPositionLink;
  }
}

constexpr std::string_view kInviteCaption = "“同意”";

// The text of an argument that stands for a text: a text as it is, a number as number_to_text,
// anything else "".
std::string text_of(const Value& v) {
  if (v.is_string()) return std::string(v.as_string());
  if (v.is_number()) return number_to_text(v.as_number());
  return {};
}

// The first three ids of a token (the steps pass no more), as values: nil where the list has
// none.
struct FirstIds {
  std::array<Value, 3> v;
  explicit FirstIds(const ChatToken& t) {
    size_t n = 0;
    t.each_id([&](double d) {
      // Ids past the third are dropped by the bound, which also keeps the write inside the array.
      if (n < v.size()) v[n++] = Value(d);
    });
  }
};

// The span points into the list's temporary array, which lives only for this call, so a receiver
// must copy any value it wants to keep.
void send(const StepReceiver& r, std::initializer_list<Value> values) {
  r(std::span<const Value>(values.begin(), values.size()));
}

// The steps of one token; nothing for a key that is not in the table, or a name or invitation
// where links are not honoured (the caller keeps those in the label).
void send_token(const StepReceiver& r, const Value& type, const ChatToken& t) {
  const Key k = key_of(t.key);
  switch (k) {
    case Key::Unknown: return;
    case Key::Emoticon: {
      std::string image = "emoticons";
      // The id list is appended as raw text, not as numbers: "[emoticons:12]" gives the image
      // "emoticons12".
      image += t.id_list;
      send(r, {Value(kImage), type, Value(image), Value("chat")});
      return;
    }
    case Key::Player: {
      const FirstIds ids(t);
      // The rest of the token is the name shown and the first id is the player: "[player:42Bob]"
      // sends "Bob" and 42.
      send(r, {Value(kPlayerName), type, Value(t.rest), ids.v[0]});
      return;
    }
    case Key::Team: {
      const FirstIds ids(t);
      // The caption is fixed, so any text after the id in the token is not shown.
      send(r, {Value(kTeamLink), type, Value(kInviteCaption), ids.v[0]});
      return;
    }
    default: {
      const FirstIds ids(t);
      // The slots are always filled up to five values, with nil for a missing id, so receivers can
      // read an id by its position.
      send(r, {Value(link_step(k)), type, ids.v[0], ids.v[1], ids.v[2]});
      return;
    }
  }
}

bool is_link_key(std::string_view key) { return key == "player" || key == "team"; }

// sendChatText with the honouring of names and invitations given.
void send_chat_text(const StepReceiver& r, const Value& type, std::string_view text, bool links) {
  MarkupScanner scan(text);
  // `p` is the start of the text not yet sent. A token that is passed over leaves it in place, so
  // with links off "a[player:1Bob]b[item:5]" sends the label "a[player:1Bob]b" and then the item
  // step. A token with an unknown key does move `p`, so its markup appears nowhere.
  size_t p = 0;
  for (std::optional<ChatToken> t = scan.next(0); t; t = scan.next(t->end)) {
    if (!links && is_link_key(t->key)) continue;  // stays in the label around it
    gdChatBuilderHelper::sendLabel(r, type, text.substr(p, t->begin - p));
    send_token(r, type, *t);
    p = t->end;
  }
  gdChatBuilderHelper::sendLabel(r, type, text.substr(p));
}

StepReceiver raising(ClientLayer& layer, std::string_view source) {
  // The closure keeps a reference and a view, so the layer and the source text must outlive it;
  // the callers pass string literals. Values beyond a step's end are raised as nil.
  return [&layer, source](std::span<const Value> v) {
    auto at = [&](size_t i) { return i < v.size() ? v[i] : Value(); };
    g_dispatcherEvent(layer, Value("lua_change"),
                      {.source = Value(source), .target = Value(""), .value_1 = at(0), .value_2 = at(1),
                       .value_3 = at(2), .value_4 = at(3), .value_5 = at(4)});
  };
}

void build_line(ClientLayer& layer, const StepReceiver& r, const Value& chat_type, const Value& pid,
                const Value& player_name, const Value& gender, const Value& vip_level, const Value& chat_text) {
  namespace h = gdChatBuilderHelper;
  const Value type = chat_type.is_nil() ? Value(0) : chat_type;
  const bool addressed = type == Value(kPrivateChat) || type == Value(kGmChat);
  // A negative pid marks a line the user sent. In an addressed chat it puts "您对" before the name
  // and "说" after it; otherwise "对您说" follows the name.
  const bool sent_by_me = compared_size(pid) < 0;
  h::start(r);
  send(r, {Value(kImage), type, Value("channelIcon" + to_display(type)), Value("chat")});
  if (addressed && sent_by_me) h::sendLabel(r, type, "您对");
  // System lines and lines without a name skip the whole speaker part, with its gender and VIP
  // icons.
  if (type != Value(kSystemChat) && !text_of(player_name).empty()) {
    if (type == Value(kGmChat)) {
      send(r, {Value(kImage), type, Value("logo"), Value("chat")});
      send(r, {Value(kGmName), type, player_name, pid});
    } else {
      send(r, {Value(kPlayerName), type, player_name, pid});
      const Value icon = get_layout_string(layer, Value("chat"), Value(gender == Value(2) ? "girl" : "boy")).text;
      // A missing layout string becomes "", so the gender step is sent for each named speaker
      // other than a GM.
      send(r, {Value(kGenderIcon), type, icon.is_nil() ? Value("") : icon});
      if (compared_size(vip_level) > 0)
        send(r, {Value(kImage), type, Value("vip" + to_display(vip_level)), Value("common")});
    }
  }
  if (addressed) h::sendLabel(r, type, sent_by_me ? "说" : "对您说");
  // Name and invitation markup turns into links only in system lines; in other chat types it stays
  // visible as typed.
  send_chat_text(r, type, text_of(chat_text), type == Value(kSystemChat));
  h::stop(r, type);
}

}  // namespace

std::vector<double> ChatToken::ids() const {
  std::vector<double> out;
  each_id([&](double d) { out.push_back(d); });
  return out;
}

size_t MarkupScanner::close_from(size_t at) {
  // Remembers the last ']' found and searches again only once the position has passed it, so a
  // text with many '[' is not rescanned each time. This holds because positions never go back:
  // token_at meets no '[' before the end of its id list, so the next candidate starts at or after
  // it. A scanner must therefore be used from left to right. With no ']' left the answer is the
  // text's length.
  if (!close_known_ || close_ < at) {
    const size_t f = text_.find(']', at);
    close_ = f == std::string_view::npos ? text_.size() : f;
    close_known_ = true;
  }
  return close_;
}

// Reads one token at a '[': blanks, a key of letters, blanks, a colon, an id list, then free text
// up to the first ']'. Anything that does not fit gives nothing, and the bracket stays plain text.
std::optional<ChatToken> MarkupScanner::token_at(size_t open) {
  const size_t n = text_.size();
  size_t i = open + 1;
  while (i < n && is_space(text_[i])) ++i;
  const size_t key_begin = i;
  while (i < n && is_letter(text_[i])) ++i;
  if (i == key_begin) return std::nullopt;
  const size_t key_end = i;
  while (i < n && is_space(text_[i])) ++i;
  if (i >= n || text_[i] != ':') return std::nullopt;
  const size_t blank_begin = ++i;
  while (i < n && is_space(text_[i])) ++i;
  size_t id_begin = i;
  if (i < n && is_id_char(text_[i])) {
    while (i < n && is_id_char(text_[i])) ++i;
  } else {
    // Nothing after the blanks can start an id list: the last space among them is the list.
    size_t s = i;
    while (s > blank_begin && text_[s - 1] != ' ') --s;
    // A space is thus required when there are no ids: "[player: Bob]" has the list " " and the
    // rest "Bob", while "[player:Bob]" is no token.
    if (s == blank_begin) return std::nullopt;
    id_begin = s - 1;
    i = s;
  }
  const size_t id_end = i;
  const size_t close = close_from(id_end);
  if (close >= n) return std::nullopt;
  // Trims blanks at the end of the rest, but never back into the id list.
  size_t rest_end = close;
  while (rest_end > id_end && is_space(text_[rest_end - 1])) --rest_end;
  // The key, list and rest are views into the scanned text, so a token is valid only as long as
  // that text is. `end` lies one past the ']', where the next scan begins.
  ChatToken t;
  t.begin = open;
  t.end = close + 1;
  t.key = text_.substr(key_begin, key_end - key_begin);
  t.id_list = text_.substr(id_begin, id_end - id_begin);
  t.rest = text_.substr(id_end, rest_end - id_end);
  return t;
}

std::optional<ChatToken> MarkupScanner::next(size_t from) {
  // A '[' that starts no token is stepped over by one byte, so a token further inside can still be
  // found.
  for (size_t at = text_.find('[', from); at != std::string_view::npos; at = text_.find('[', at + 1))
    if (std::optional<ChatToken> t = token_at(at)) return t;
  return std::nullopt;
}

namespace gdChatBuilderHelper {

void start(const StepReceiver& receiver) { send(receiver, {Value(kLineStart)}); }
void stop(const StepReceiver& receiver, const Value& chat_type) { send(receiver, {Value(kLineEnd), chat_type}); }
void sendLabel(const StepReceiver& receiver, const Value& chat_type, std::string_view text) {
  // Empty text sends no step, so callers can pass the gap between two adjacent tokens without
  // checking it.
  if (!text.empty()) send(receiver, {Value(kLabel), chat_type, Value(text)});
}
void sendChatText(const StepReceiver& receiver, const Value& chat_type, std::string_view text) {
  send_chat_text(receiver, chat_type, text, chat_type == Value(kSystemChat));
}

}  // namespace gdChatBuilderHelper

void cb_build_chat_msg(ClientLayer& layer, const Value& chat_type, const Value& pid, const Value& player_name,
                       const Value& gender, const Value& vip_level, const Value& chat_text,
                       const StepReceiver* receiver) {
  // A given receiver gets the steps directly and no event is raised.
  if (receiver) build_line(layer, *receiver, chat_type, pid, player_name, gender, vip_level, chat_text);
  else build_line(layer, raising(layer, "cb_build_chat_msg"), chat_type, pid, player_name, gender, vip_level, chat_text);
}

void cb_build_mini_chat_msg(ClientLayer& layer, const Value& chat_type, const Value& pid, const Value& player_name,
                            const Value& gender, const Value& vip_level, const Value& chat_text) {
  build_line(layer, raising(layer, "cb_build_mini_chat_msg"), chat_type, pid, player_name, gender, vip_level,
             chat_text);
}

int cb_test_chat_send_item(ClientLayer& layer, const Value& chat_text) {
  // The result only ever changes from 0 to 1, so a single bad item link decides it, and a text
  // without item links gives 0.
  int result = 0;
  const StepReceiver check = [&](std::span<const Value> v) {
    if (v.empty() || v[0] != Value(kItemLink)) return;
    // Value 2 is the link's first id, the item, and value 4 its third, the instance. With ids
    // 1001, 1 and 55, getItemSID(55) must answer 1001. A link without a third id fails at once.
    const Value& item = v.size() > 2 ? v[2] : Value();
    const Value& instance = v.size() > 4 ? v[4] : Value();
    if (instance.is_nil()) {
      result = 1;
      return;
    }
    const Value sid = layer.client().getItemSID(instance);
    if (!sid.is_number() || sid.as_number() <= 0 || sid != item) result = 1;
  };
  send_chat_text(check, Value(0), text_of(chat_text), false);
  return result;
}

std::string cb_convert_top_note_msg(ClientLayer& layer, const Value& text) {
  std::string out;
  // Builds the text from the steps as they arrive. Images and team invitations match no branch, so
  // they leave nothing in the result.
  const StepReceiver fragment = [&](std::span<const Value> v) {
    auto at = [&](size_t i) { return i < v.size() ? v[i] : Value(); };
    const Value code = at(0);
    auto wrap = [&](std::string_view open, const std::string& body, std::string_view close) {
      out += open;
      out += body;
      out += close;
    };
    if (code == Value(kLabel)) wrap("{y", text_of(at(2)), "}");
    else if (code == Value(kPlayerName)) wrap("{b", text_of(at(2)), "}");
    else if (code == Value(kItemLink)) wrap("{y[", text_of(common_fun::g_get_item_name(layer, at(2))), "]}");
    else if (code == Value(kSceneLink)) wrap("{b", text_of(common_fun::cb_get_scene_name(layer, at(2))), "}");
    else if (code == Value(kNpcLink)) wrap("{y", text_of(common_fun::cb_get_npc_name(layer, at(2))), "}");
    else if (code == Value(kMonsterLink)) wrap("{g", text_of(common_fun::g_get_monster_name(layer, at(2))), "}");
    else if (code == Value(kActivityLink)) wrap("{y", text_of(activity_func::get_activity_name(layer, at(2))), "}");
    else if (code == Value(kPositionLink)) {
      // The coordinates are the first two ids: 10 and 20 give "{w(10,20)}", and a missing one is
      // written as 0.
      auto coord = [&](size_t i) { return at(i).is_nil() ? std::string("0") : text_of(at(i)); };
      wrap("{w(", coord(2) + "," + coord(3), ")}");
    }
  };
  // Links are switched on explicitly here, so player names come out as coloured names whatever the
  // chat type. The temporary string lasts until the call returns, which covers the views taken
  // into it.
  send_chat_text(fragment, Value(0), text_of(text), true);
  return out;
}

}  // namespace rpg::client::chat_func
