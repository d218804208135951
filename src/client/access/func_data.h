// The client's function-message handler (script/func_data): the server tells one player's client
// what happened on its side by a function message, a `FuncProp` id with three numbers `datax`,
// `datay`, `dataz` and one text `datas`. The native client hands every such message to
// `FuncHandler`, which runs the handler that `gdFuncData` names for the id: it opens a panel
// ("ui_open", target "GameUI"), shows a note through the host's `addNote`, raises the fireworks
// notice or updates the store. The module also holds three small entries the native client calls
// for its mail and memory handling.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "table/value.h"

namespace rpg::client {

class ClientLayer;

namespace func_data {

// The module's step: `gdFuncData` is made only when it is absent, so that a reload keeps the
// table; the handlers are assigned into it again. Throws ScriptError when FuncProp is not
// loaded (the table is keyed by its members).
//
// An entry of `gdFuncData` is the name of one of this module's handlers ("team_call",
// "item_use", ...); an id whose entry names none, or that has no entry, is not handled.
void step(ClientLayer& layer);

// `FuncHandler` (id, datax, datay, dataz, datas): the handler that `gdFuncData` holds for the id
// gets `datax`, `datay`, `dataz`, `datas`; no handler, nothing happens (no log line). Any value
// may be absent (nil).
void FuncHandler(ClientLayer& layer, const Value& id, const Value& datax = {}, const Value& datay = {},
                 const Value& dataz = {}, const Value& datas = {});

// `showIconTips` (id): 1 for the ids the host announces with an icon tip (`gift_reward`,
// `maildata`), 0 for every other value.
int64_t showIconTips(const Value& id);

// `translateMail` (text): the pieces of a mail text of the form
// "@title:" title "@issue:" body "@gift:" attachments, each "" when its markers are missing.
struct MailParts {
  std::string title, issue, gift;
};
MailParts translateMail(std::string_view text);

// `getNowMemory` (): the device's free-memory level from store "platform" "phone_info": 2 at
// most 200 MB, 1 above 200 and at most 400 MB, 0 otherwise or when no figure reads. A figure
// not found writes "error,not found memory GB" / "... MB" to the developer output.
int64_t getNowMemory(ClientLayer& layer);

}  // namespace func_data
}  // namespace rpg::client
