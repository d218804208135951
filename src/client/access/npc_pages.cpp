#include "client/access/npc_pages.h"

#include <string>

#include "client/access/accessor_row.h"
#include "core/record.h"

namespace rpg::client {

namespace {

constexpr std::string_view kNpcWhere = "data/npc_data gdNPC";

RecordReader page_reader(const TableRef& page, int64_t nid) {
  return RecordReader(kNpcWhere, Value(nid), *page);
}

}  // namespace

TableRef cb_get_npc_data(const Env& env, Host& host, int64_t nid) {
  return accessor_row(env, host, "gdNPC", "cb_get_npc_data", "nid", Value(nid));
}

std::string npc_page_name(const Env& env, Host& host, int64_t nid) {
  TableRef page = cb_get_npc_data(env, host, nid);
  return page ? std::string(page_reader(page, nid).text_or("name", "")) : std::string();
}

int64_t npc_hide_in_world_map(const Env& env, Host& host, int64_t nid) {
  TableRef page = cb_get_npc_data(env, host, nid);
  return page ? page_reader(page, nid).integer_or("hideInWorldMap", 0) : 0;
}

int64_t npc_menu_count(const Env& env, Host& host, int64_t nid) {
  TableRef page = cb_get_npc_data(env, host, nid);
  if (!page) return 0;
  const Table* menu = design::npc_page_menu(*page, nid);
  return menu ? menu->length() : 0;
}

std::string npc_menu_caption(const Env& env, Host& host, int64_t nid, int64_t position) {
  TableRef page = cb_get_npc_data(env, host, nid);
  if (!page) return {};
  const Table* menu = design::npc_page_menu(*page, nid);
  const Value* entry = menu ? menu->find(position) : nullptr;
  if (!entry) return {};
  const std::string where = design::npc_menu_where(nid);
  if (!entry->is_table())
    throw DataError(where + ", key " + number_to_text(static_cast<double>(position)) +
                    ": expected a menu entry, got a " + type_name(entry->type()));
  return std::string(RecordReader(where, Value(position), entry->as_table()).text_or("caption", ""));
}

bool npc_is_portal(const Env& env, Host& host, int64_t nid) {
  TableRef page = cb_get_npc_data(env, host, nid);
  return page && page_reader(page, nid).text_or("name", "") == design::kPortalNpcName;
}

}  // namespace rpg::client
