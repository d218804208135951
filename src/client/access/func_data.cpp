#include "client/access/func_data.h"

#include <array>
#include <optional>

#include "client/access/accessor_row.h"
#include "client/client_layer.h"
#include "client/store/game_module_fun.h"
#include "client/store/hand_off.h"
#include "defs/ids.h"

namespace rpg::client::func_data {

namespace {

namespace gmf = game_module_fun;

// One function message as the handlers take it: `datax`, `datay`, `dataz`, `datas`.
struct Message {
  const Value &x, &y, &z, &s;
};

using Handler = void (*)(ClientLayer&, const Message&);

// ---- panels and notes

constexpr std::string_view kSource = "FuncHandler";
constexpr std::string_view kGameUI = "GameUI";

// Note kinds the item rows use.
constexpr int64_t kDebugNote = 0;
constexpr int64_t kNormalNote = 1;

// A "ui_open" request of a panel with up to four values after the panel's name; a value left
// nil is not written, so the record keeps what an earlier "ui_open" left there.
void open_panel(ClientLayer& layer, const Value& panel, const Value& v2 = {}, const Value& v3 = {},
                const Value& v4 = {}, const Value& v5 = {}) {
  g_dispatcherEvent(layer, "ui_open",
                    {.source = kSource, .target = kGameUI, .value_1 = panel, .value_2 = v2, .value_3 = v3,
                     .value_4 = v4, .value_5 = v5});
}

void note(ClientLayer& layer, std::string_view text, int64_t kind) {
  layer.client().addNote(Value(text), Value(kind));
}

// ---- the item table of `item_use`, keyed by the used item's id

// A panel value: a number, or a text where the row says so.
struct PanelValue {
  double number = 0;
  std::string_view text = {};
  bool is_text = false;
  Value value() const { return is_text ? Value(text) : Value(number); }
};
constexpr PanelValue text(std::string_view t) { return {0, t, true}; }
constexpr PanelValue num(double n) { return {n, {}, false}; }

enum class ItemAction : uint8_t {
  Fireworks,    // "ui_notify" of the fireworks with the item id
  Panel,        // "ui_open" of `panel` with the row's values
  BeastSoul,    // the summoned-beast panel for a taoist with beasts, else a note
  GuildRename,  // the guild rename panel for the guild's master, else a note
  Note,         // a note of `panel` as text and `kind`
};

struct ItemRow {
  int32_t first, last;            // the ids first to last ...
  std::array<int32_t, 3> also;    // ... and these (0: none)
  ItemAction action;
  std::string_view panel = {};    // the panel's name, or the note's text
  std::array<PanelValue, 4> values = {};
  size_t value_count = 0;
  int64_t kind = 0;               // the note's kind

  bool holds(int64_t id) const {
    if (id >= first && id <= last) return true;
    for (int32_t a : also)
      if (a != 0 && a == id) return true;
    return false;
  }
};

constexpr ItemRow panel_row(int32_t first, int32_t last, std::array<int32_t, 3> also, std::string_view panel,
                            std::array<PanelValue, 4> values, size_t count) {
  return {first, last, also, ItemAction::Panel, panel, values, count, 0};
}
// The four numbers 0, 0, 0 after a panel's first value, as most rows pass them.
constexpr std::array<PanelValue, 4> tab(double t, double a = 0, double b = 0, double c = 0) {
  return {num(t), num(a), num(b), num(c)};
}

// The partner whose VIP customer service the card of item 40146 names (a setting of this client).
constexpr std::string_view kPartnerServiceNote = "请联系合作方vip客服";

constexpr ItemRow kItemSwitch[] = {
    {30144, 30156, {}, ItemAction::Fireworks},                            // fireworks
    panel_row(40000, 40004, {}, "MergeMainPanel", tab(0), 4),             // spirit stones 1 to 5
    panel_row(40005, 40006, {}, "MergeMainPanel", tab(3), 4),             // spirit-light, washing fragments
    panel_row(40007, 40007, {}, "MergeMainPanel", tab(4), 4),             // white feather
    panel_row(40013, 40013, {}, "MergeMainPanel", tab(4), 4),             // wing-merge charm
    panel_row(40008, 40012, {}, "ForgingMainPanel", tab(1), 4),           // black iron ... protection charm
    panel_row(40077, 40077, {}, "ForgingMainPanel", tab(1), 4),           // phoenix plume
    panel_row(40125, 40127, {}, "ForgingMainPanel", tab(1), 4),           // perfect enhancement charms
    panel_row(40041, 40042, {40060}, "ForgingMainPanel", tab(2), 4),      // washing pill, lock, atlas
    panel_row(40016, 40016, {}, "ForgingMainPanel", tab(4), 4),           // footprint crystal
    panel_row(40022, 40022, {40043, 40044}, "ForgingMainPanel", tab(5), 4),  // washing and transfer charms
    panel_row(40014, 40015, {}, "ForgingMainPanel", tab(6), 4),           // refining, war-god crystals
    panel_row(40040, 40040, {40053, 40140, 40141}, "RolePanel", tab(3), 4),  // pet charms and collar
    panel_row(40045, 40045, {}, "MainPanel", tab(1), 4),                  // quest completion charm
    panel_row(40148, 40148, {}, "MainPanel", tab(3, 6, 18), 4),           // enchantment scroll
    panel_row(40149, 40150, {}, "MainPanel", tab(3, 6, 19), 4),           // enchantment charms
    panel_row(40068, 40068, {}, "BagUnlock", {}, 0),                      // bag expansion charm
    panel_row(40132, 40132, {}, "SocialPanel", {num(0), num(4)}, 2),      // tracking token
    panel_row(40116, 40116, {}, "TreasurePanel", {num(1)}, 1),            // treasure map
    panel_row(40138, 40138, {}, "ChatPanel", {num(7)}, 1),                // horn
    panel_row(40143, 40143, {}, "PanLongEquipPanel", {}, 0),              // wish box
    panel_row(40147, 40147, {}, "ItemBindListPanel", {}, 0),              // equipment binding charm
    {40113, 40113, {}, ItemAction::BeastSoul},                            // summoned-beast soul
    panel_row(40133, 40133, {}, "HVTips", {text("RenamePanel")}, 1),      // character rename card
    {40134, 40134, {}, ItemAction::GuildRename},                          // guild rename card
    {40144, 40144, {}, ItemAction::Note, "请联系vip客服", {}, 0, kNormalNote},  // customer-service card
    {40146, 40146, {}, ItemAction::Note, kPartnerServiceNote, {}, 0, kNormalNote},  // partner's card
};

constexpr int64_t kTaoist = 3;
constexpr int32_t kBeastCountProp = 291;  // EntityProp id of the summoned-beast count
constexpr int32_t kGuildIdProp = 10;      // EntityProp id of the player's guild id

Value hero(ClientLayer& layer, std::string_view key) { return gmf::get_data(layer, "hero", key); }
Value hero_prop(ClientLayer& layer, int32_t prop) {
  return hero(layer, "prop_" + std::to_string(prop));
}

void beast_soul(ClientLayer& layer) {
  const Value job = hero(layer, "job");
  const bool taoist = job.is_number() && job.as_number() == static_cast<double>(kTaoist);
  if (taoist && hero_prop(layer, kBeastCountProp).number_or(0) > 0)
    open_panel(layer, "FloatPanel", 12, "3", 0, 0);
  else
    note(layer, "您还没有召唤兽！", kDebugNote);
}

void guild_rename(ClientLayer& layer) {
  // The player must be the master: an own id that the host has not written matches nobody.
  const Value pid = hero(layer, "pid");
  const bool master = hero_prop(layer, kGuildIdProp).number_or(0) > 0 && !pid.is_nil() &&
                      pid == gmf::get_data(layer, "guild", "guild_masterid");
  if (master)
    open_panel(layer, "HVTips", "RenamePanel", 1);
  else
    note(layer, "只有宗门首领才能更改宗门名称。", kNormalNote);
}

void run_item_row(ClientLayer& layer, const ItemRow& row, const Value& item) {
  switch (row.action) {
    case ItemAction::Fireworks:
      g_dispatcherEvent(layer, "ui_notify",
                        {.source = "useFireworks", .target = kGameUI, .value_1 = 0, .value_2 = item});
      return;
    case ItemAction::Panel: {
      std::array<Value, 4> v;
      for (size_t i = 0; i < row.value_count; ++i) v[i] = row.values[i].value();
      open_panel(layer, row.panel, v[0], v[1], v[2], v[3]);
      return;
    }
    case ItemAction::BeastSoul: beast_soul(layer); return;
    case ItemAction::GuildRename: guild_rename(layer); return;
    case ItemAction::Note: note(layer, row.panel, row.kind); return;
  }
}

// ---- the handlers

void team_call(ClientLayer& layer, const Message&) {
  open_panel(layer, "FloatPanel", 37, value_of(FuncProp::team_call), 0, 0);
}

void item_use(ClientLayer& layer, const Message& m) {
  if (!m.x.is_number() || !m.x.is_integer()) return;
  const auto id = static_cast<int64_t>(m.x.as_number());
  for (const ItemRow& row : kItemSwitch)
    if (row.holds(id)) return run_item_row(layer, row, m.x);
}

void player_relive(ClientLayer& layer, const Message& m) { open_panel(layer, "ReliveAlertPanel", m.s, m.y, m.z, m.x); }

void kick_from_guild(ClientLayer& layer, const Message&) { open_panel(layer, "FloatPanel", 38); }

void NSLogin(ClientLayer&, const Message&) {}

// The reply goes back with the caller's global id (`datax`), which the panel request leaves out.
void guild_call(ClientLayer& layer, const Message& m) { open_panel(layer, "FloatPanel", 48, m.s); }

// Marks (or, with `datax` 0, clears) gift `datay` of single-recharge list `dataz` for the
// native client. A message without `datax` says neither and changes nothing.
void recharge_once(ClientLayer& layer, const Message& m) {
  if (!m.x.is_number()) return;
  const Value gift = m.y.is_number() ? m.y : Value(0);
  const Value index = m.z.is_number() ? m.z : Value(0);
  const std::string sub = "single_recharge_reward_" + number_to_text(index.as_number());
  if (m.x.as_number() == 0)
    gmf::clear_sub_data(layer, "activity", sub, gift);
  else
    gmf::set_sub_data(layer, "activity", sub, gift, "data", 1);
}

// The opponent's player id and his ranking place (a negative number).
void CaiShenLanLu(ClientLayer& layer, const Message& m) { open_panel(layer, "ArenaFightPanel", m.x, m.y); }

struct HandlerRow {
  FuncProp id;
  std::string_view name;
  Handler run;
};

constexpr HandlerRow kHandlers[] = {
    {FuncProp::team_call, "team_call", team_call},
    {FuncProp::item_use, "item_use", item_use},
    {FuncProp::player_relive, "player_relive", player_relive},
    {FuncProp::kick_from_guild, "kick_from_guild", kick_from_guild},
    {FuncProp::NSLogin, "NSLogin", NSLogin},
    {FuncProp::guild_call, "guild_call", guild_call},
    {FuncProp::recharge_once, "recharge_once", recharge_once},
    {FuncProp::CaiShenLanLu, "CaiShenLanLu", CaiShenLanLu},
};

const HandlerRow* handler_named(std::string_view name) {
  for (const HandlerRow& h : kHandlers)
    if (h.name == name) return &h;
  return nullptr;
}

// ---- memory

// The figure of the first field reading "availmemory=", one or more characters, then `unit`: the
// text between "availmemory=" and the field's last `unit` (a field ends at "*").
std::optional<std::string_view> memory_figure(std::string_view info, std::string_view unit) {
  constexpr std::string_view kKey = "availmemory=";
  for (size_t at = info.find(kKey); at != std::string_view::npos; at = info.find(kKey, at + 1)) {
    std::string_view rest = info.substr(at + kKey.size());
    rest = rest.substr(0, rest.find('*'));
    const size_t u = rest.rfind(unit);
    if (u != std::string_view::npos && u >= 1) return rest.substr(0, u);
  }
  return std::nullopt;
}

constexpr double kLowMemoryMB = 200;
constexpr double kMidMemoryMB = 400;
constexpr double kMBPerGB = 1024;

std::optional<int64_t> memory_level(double mb) {
  if (mb <= kLowMemoryMB) return 2;
  if (mb <= kMidMemoryMB) return 1;
  return std::nullopt;
}

}  // namespace

void step(ClientLayer& layer) {
  if (!layer.env().table("FuncProp")) throw ScriptError("FuncProp is not defined");
  TableRef table = layer.env().guarded("gdFuncData");
  for (const HandlerRow& h : kHandlers) table->set(value_of(h.id), Value(h.name));
}

void FuncHandler(ClientLayer& layer, const Value& id, const Value& datax, const Value& datay, const Value& dataz,
                 const Value& datas) {
  if (!id.is_number()) return;
  const TableRef table = layer.env().table("gdFuncData");
  if (!table) return;
  const Value entry = table->get(id);
  if (!entry.is_string()) return;
  if (const HandlerRow* h = handler_named(entry.as_string())) h->run(layer, Message{datax, datay, dataz, datas});
}

int64_t showIconTips(const Value& id) {
  return id == Value(value_of(FuncProp::gift_reward)) || id == Value(value_of(FuncProp::maildata)) ? 1 : 0;
}

MailParts translateMail(std::string_view text) {
  constexpr std::string_view kTitle = "@title:", kIssue = "@issue:", kGift = "@gift:";
  const size_t title = text.find(kTitle), issue = text.find(kIssue), gift = text.find(kGift);
  constexpr size_t npos = std::string_view::npos;
  // The text from the end of one marker to the start of the next; "" when either is missing or
  // they overlap.
  auto between = [&](size_t from, size_t size, size_t to) -> std::string {
    if (from == npos || to == npos || from + size > to) return {};
    return std::string(text.substr(from + size, to - from - size));
  };
  MailParts out;
  out.title = between(title, kTitle.size(), issue);
  out.issue = between(issue, kIssue.size(), gift);
  if (gift != npos) out.gift = std::string(text.substr(gift + kGift.size()));
  return out;
}

int64_t getNowMemory(ClientLayer& layer) {
  const Value info_value = gmf::get_data(layer, "platform", "phone_info");
  const std::string_view info = info_value.string_or("");
  Host& host = layer.client();
  const std::optional<std::string_view> gb = memory_figure(info, "GB");
  const std::optional<double> gb_number = gb ? read_number(*gb) : std::nullopt;
  if (gb_number) {
    if (auto level = memory_level(*gb_number * kMBPerGB)) return *level;
  } else {
    host.output("error,not found memory GB");
  }
  const std::optional<std::string_view> mb = memory_figure(info, "MB");
  const std::optional<double> mb_number = mb ? read_number(*mb) : std::nullopt;
  if (mb_number) {
    if (auto level = memory_level(*mb_number)) return *level;
  } else {
    host.output("error,not found memory MB");
  }
  return 0;
}

}  // namespace rpg::client::func_data
