// The client's accessors of NPC pages (data/npc_data `gdNPC`): a page by id, logged when absent,
// and the fields its screens show.
#pragma once

#include <cstdint>
#include <string>

#include "core/host.h"
#include "design/npc/npc_pages.h"
#include "table/env.h"

namespace rpg::client {

// `cb_get_npc_data` (nid): the page record (shared with the table), or null; a missing page is
// logged as an error ("cb_get_npc_data, unknown nid:" and the id).
TableRef cb_get_npc_data(const Env& env, Host& host, int64_t nid);

// Fields of a page, through cb_get_npc_data (so a missing page is logged), with "" or 0 for a
// missing page or field.
std::string npc_page_name(const Env& env, Host& host, int64_t nid);
int64_t npc_hide_in_world_map(const Env& env, Host& host, int64_t nid);
// Number of menu entries: the length of `nFunction` (positions from 1 up to the first gap);
// 0 when the page has no menu.
int64_t npc_menu_count(const Env& env, Host& host, int64_t nid);
// `caption` of the menu entry at `position` (from 1), "" when there is none.
std::string npc_menu_caption(const Env& env, Host& host, int64_t nid, int64_t position);
// True when the page's name is exactly kPortalNpcName.
bool npc_is_portal(const Env& env, Host& host, int64_t nid);

}  // namespace rpg::client
