// The message table, the module step, and the handlers that set, send or forward.
#include "server/func/func_rules.h"

#include <memory>
#include <string>

#include "server/api/entity.h"
#include "server/api/services.h"
#include "server/func/func_handlers.h"
#include "server/hooks/server_layer.h"

namespace rpg::server {

namespace {

using S = FuncSender;

// Four rows have no handlers and get no entry in the step below, though func_messages still lists
// them. The last column is called when the step runs, to fill an entry, not when a message
// arrives.
constexpr FuncMessage kMessages[] = {
    {FuncProp::team_call, S::Rule, true, "to client: none; back: datax 1 accept, 0 decline", team_call_handlers},
    {FuncProp::player_setting, S::None, true, "back: datax setting property, datay value", player_setting_handlers},
    {FuncProp::item_use, S::Rule, false, "to client: datax item id", item_use_handlers},
    {FuncProp::player_relive, S::Server, true, "back: datax relive kind", player_relive_handlers},
    {FuncProp::kick_from_guild, S::Server, false, "", nullptr},
    {FuncProp::gift_reward, S::None, true, "back: datax gift index", gift_handlers},
    {FuncProp::NSLogin, S::None, true, "back: the login gift claim", login_gift_handlers},
    {FuncProp::findback_item, S::None, true, "back: datax item instance id", findback_item_handlers},
    {FuncProp::guild_call, S::Rule, true,
     "to client: datax caller's global id, datay, dataz, datas caller's name; back: datax caller, datay 1 accept, 0 "
     "decline",
     guild_call_handlers},
    {FuncProp::recharge_once, S::Server, true, "to client: datax set or clear, datay gift id, dataz index; back: datax gift index",
     gift_handlers},
    {FuncProp::CaiShenLanLu, S::Rule, false, "to client: datax opponent's global id, datay minus his rank", nullptr},
    {FuncProp::BoothNote, S::None, false, "", nullptr},
    {FuncProp::offlineExp, S::None, true, "back: datax pill item id or 0", offline_exp_handlers},
    {FuncProp::dailyReward, S::None, true, "back: datax index, datay 0 finish, 1 claim", daily_reward_handlers},
    {FuncProp::goldbowl, S::None, true, "back: datax 1 small bowl, 2 big bowl", goldbowl_handlers},
    {FuncProp::changeItem, S::None, true, "back: datax exchange key, datay item wanted, dataz count (unread)",
     change_item_handlers},
    {FuncProp::maildata, S::None, true, "back: datax gift index", gift_handlers},
    {FuncProp::luckycircle, S::Rule, true, "to client: datax the drawn wheel position; back: a draw", lucky_circle_handlers},
    {FuncProp::repayreward, S::None, true, "back: datax repay row key", repay_reward_handlers},
    {FuncProp::rename, S::None, false, "", nullptr},
    {FuncProp::bind_item, S::None, true, "back: datax binding charm sid, datay worn position (negative), dataz 1", bind_item_handlers},
    {FuncProp::MSQG, S::None, true, "back: datax sale row key", msqg_handlers},
    {FuncProp::FKQG, S::None, true, "back: datax sale row key", fkqg_handlers},
};

// The four settings a client may change, and whether each changes the shown appearance.
struct Setting {
  EntityProp prop;
  bool appearance;
};
// The property id comes from the client, so this list is what limits the message: an id outside
// it, such as attr_vip_level, changes nothing.
constexpr Setting kSettings[] = {
    {EntityProp::attr_refuse_addfriend, false},
    {EntityProp::attr_refuse_trade, false},
    {EntityProp::attr_hideFashion, true},
    {EntityProp::attr_hideWeapon, true},
};

// The client's number where a forwarder needs one: absent, the message is refused.
constexpr Error kMissing = Error::InvalidParam;

}  // namespace

std::span<const FuncMessage> func_messages() { return kMessages; }

// Calls the handler function of each row that has one. Many of the lambdas stored this way capture
// `layer` by reference, so the layer must outlive the entries in gdFuncExtension.
void step_func_data_extension(ServerLayer& layer) {
  auto& table = layer.hooks().gdFuncExtension;
  for (const FuncMessage& m : kMessages) {
    if (!m.handlers) continue;
    // Each id gets a fresh entry, so the three messages served by gift_handlers do not share one,
    // and changing one id's entry leaves the others alone.
    auto entry = std::make_shared<FuncHooks>();
    m.handlers(layer, *entry);
    table.set(value_of(m.id), std::move(entry));
  }
}

void player_setting_handlers(ServerLayer&, FuncHooks& entry) {
  entry.ClientResponse = [](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int64_t> prop = whole(d.datax);
    // A message without a usable property id or without a value is ignored and answered with
    // Success, not refused; an id outside kSettings ends the same way.
    if (!prop || !d.datay) return Error::Success;
    for (const Setting& s : kSettings) {
      if (*prop != value_of(s.prop)) continue;
      e.setProps(value_of(s.prop), *d.datay);
      e.saveProps(value_of(s.prop));
      e.syncProps(value_of(s.prop));
      if (s.appearance) e.WeaponFashionSettingChange(value_of(s.prop));
    }
    return Error::Success;
  };
}

// The message goes to the player `e` himself. An absent item id is sent as an empty Value, not as
// 0, and the call still succeeds.
void item_use_handlers(ServerLayer&, FuncHooks& entry) {
  entry.ClientRequest = [](Entity& e, const FuncData& d) -> HookResult {
    e.sendFuncMsg(value_of(FuncProp::item_use), d.datax ? Value(*d.datax) : Value());
    return Error::Success;
  };
}

// The kind is not checked against a list here: whole numbers in the int32 range go on to revive,
// whose answer is returned unchanged. An absent, fractional or larger number stops at
// InvalidParam.
void player_relive_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int32_t> kind = whole<int32_t>(d.datax);
    if (!kind) return kMissing;
    return layer.server().entity_table().revive(e, *kind);
  };
}

// The index is handed on without the message id, so gift_reward, recharge_once and maildata all
// make the same service call for the same index.
void gift_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int32_t> index = whole<int32_t>(d.datax);
    if (!index) return kMissing;
    return layer.server().Gift().getPlayerGift(e, *index);
  };
}

void login_gift_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData&) -> HookResult {
    return layer.server().Gift().getNSLoginGift(e);
  };
}

// The instance id is taken as int64, wider than the int32 of the other forwarders, so ids above
// 2147483647 pass. It arrives as a double, which holds whole numbers exactly up to 2^53.
void findback_item_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    const std::optional<int64_t> iid = whole(d.datax);
    if (!iid) return kMissing;
    return layer.server().Item().findHollowItem(e, *iid);
  };
}

void daily_reward_handlers(ServerLayer& layer, FuncHooks& entry) {
  entry.ClientResponse = [&layer](Entity& e, const FuncData& d) -> HookResult {
    auto text = [](const std::optional<double>& v) { return v ? number_to_text(*v) : std::string("nil"); };
    // Logged before any test, so refused and ignored messages show up too; an absent number is
    // written as nil.
    layer.server().log_info("dailyReward datax = " + text(d.datax) + ", datay = " + text(d.datay));
    const std::optional<int32_t> index = whole<int32_t>(d.datax);
    const std::optional<int64_t> what = whole(d.datay);
    // `datay` is judged before the index. With datax absent, a datay of 5 is ignored with Success,
    // while a datay of 1 goes on and is refused with InvalidParam.
    if (!what || (*what != 0 && *what != 1)) return Error::Success;
    if (!index) return kMissing;
    if (*what == 0) return layer.server().DailyAct().Finish(e, *index);
    return layer.server().DailyAct().GetReward(e, *index);
  };
}

}  // namespace rpg::server
