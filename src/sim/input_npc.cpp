// The stand-in's NPC entries: a player opens an NPC page (its onClick runs, then the server tells
// the client which menu entries to show), or chooses an entry of its menu. The page and the
// entry are read from `gdNPC` and checked before any handler runs.
#include <utility>
#include <vector>

#include "core/whole.h"
#include "design/npc/npc_pages.h"
#include "sim/input.h"
#include "sim/server_core.h"

namespace rpg::sim {

namespace {

// The menu entry of a page whose `numid` is `numid`, or null.
const Table* menu_entry(const Table& page, int32_t numid) {
  const Value menu = page.raw_get("nFunction");
  if (!menu.is_table()) return nullptr;
  const Table* found = nullptr;
  menu.as_table().for_each_until([&](const Value&, const Value& entry) {
    if (entry.is_table() && entry.as_table().raw_get("numid") == Value(numid)) found = entry.table_ptr();
    return found == nullptr;
  });
  return found;
}

}  // namespace

Error SimInput::client_open_npc_page(SimEntity& player, int32_t page) {
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  if (const std::optional<Error> dead = refuse_dead(player, "client_open_npc_page")) return *dead;
  const Table* rec = s_.core().record("gdNPC", page);
  if (!rec) return s_.core().report(&player, "client_open_npc_page", Error::InvalidParam);
  SimHookRunner::Scope scope(s_.runner());
  const Error c =
      s_.runner().run_hook_value(Error::Success, &server::HookTables::gdNPCExtension, page, &server::NPCHooks::onClick, player);
  if (c != Error::Success) return s_.core().report(&player, "onClick", c);
  // The entries the client may show: those the page does not mark hidden and whose visibility
  // test, if any, does not answer 0; in menu order.
  std::vector<Value> shown;
  const Value menu = rec->raw_get("nFunction");
  if (menu.is_table()) {
    menu.as_table().for_each([&](const Value&, const Value& entry) {
      if (!entry.is_table() || entry.as_table().raw_get("show") == Value(0)) return;
      const Value numid = entry.as_table().raw_get("numid");
      const std::optional<int32_t> n = to_whole<int32_t>(numid);
      if (n && s_.runner().entry_shown(player, page, *n)) shown.push_back(numid);
    });
  }
  s_.journal().add(JournalEntry::Kind::Sync, "npc_menu", player.getID(), {}, std::move(shown));
  return Error::Success;
}

Error SimInput::client_npc_menu(SimEntity& player, int32_t page, int32_t numid) {
  constexpr std::string_view kOp = "client_npc_menu";
  if (!player.isP() || !player.online()) return Error::Player_is_OffLine;
  if (const std::optional<Error> dead = refuse_dead(player, kOp)) return *dead;
  const Table* rec = s_.core().record("gdNPC", page);
  const Table* entry = rec ? menu_entry(*rec, numid) : nullptr;
  if (!entry || entry->raw_get("ntype") != Value(design::kMenuServerHandler) || entry->raw_get("show") == Value(0))
    return s_.core().report(&player, kOp, Error::InvalidParam);
  SimHookRunner::Scope scope(s_.runner());
  // A test that fails to answer hides the entry.
  if (!s_.runner().entry_shown(player, page, numid))
    return s_.core().report(&player, kOp, Error::InvalidParam);
  const Error c =
      s_.runner().run_hook_value(Error::Success, &server::HookTables::gdNPCExtension, page, &server::NPCHooks::handlers, numid, player);
  return s_.core().report(&player, kOp, c);
}

}  // namespace rpg::sim
