// NPC pages (data/npc_data): `gdNPC` by page id. An NPC's own page has the NPC's id; the pages
// its menu opens (sub-pages) have ids formed from their parent's id. Lookups read the table
// from the Env they are given; a field of the wrong type is a DataError naming table, key and
// field.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/host.h"
#include "table/env.h"

namespace rpg::design {

// How a menu choice is handled.
inline constexpr int64_t kMenuServerHandler = 4;  // the game server's handler for the page
inline constexpr int64_t kMenuOpenPage = 7;       // the client opens the page named by `nfunc`

// The name that makes an NPC a portal for the client.
inline constexpr std::string_view kPortalNpcName = "传送石";

// The menu (`nFunction`) of a page record: null when the page has none; a menu that is not a list
// is a DataError naming the page.
const Table* npc_page_menu(const Table& page, int64_t nid);
// Where errors about entries of a page's menu point ("data/npc_data gdNPC[nid].nFunction").
std::string npc_menu_where(int64_t nid);

// The first entry of a menu list (the form of `nFunction`), walking positions 1 to the list's
// length, or 1 to 20 when position 1 is empty, that is a record whose `ntype` equals `ntype` and
// whose `nfunc` equals `nfunc` (a text "129" does not equal the number 129); null when none does.
const Table* menu_entry_by_type(const Table& menu, const Value& ntype, const Value& nfunc);

// The caption of menu_entry_by_type of page `nid`'s menu. Nothing when the page, its menu
// or a matching entry is missing (the client's generic reader answers 0 then; nothing is
// logged); a matching entry without a caption gives "".
std::optional<std::string> npc_caption_by_type(const Env& env, int64_t nid, int64_t ntype,
                                               const Value& nfunc);

// Fills the live values of a page text or title in one pass: "X" followed by a digit run
// without a leading zero names value i of the run's number, and 1 <= i <= the number of values
// inserts that value's text (numbers as number_to_text, texts as they are); any other "X" and
// digits stay as written. Inserted text is never scanned again, so a name holding "X2" stays,
// and "X10" is value 10, never value 1 followed by "0".
std::string fill_page_placeholders(std::string_view text, std::span<const Value> values);

// The sub-page rule: `child` is `parent`'s id followed by its own number, one digit (1 to 9)
// or, for some pages, two digits (01 to 99). Ids are positive.
bool is_sub_page_id(int64_t parent, int64_t child);

}  // namespace rpg::design
