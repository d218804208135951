#include "client/access/random_texts.h"

namespace rpg::client {

namespace {

// A whole draw from the list's entries 1..length; nothing (no draw) for an empty list.
std::string draw(const Table* list, Host& host, std::string_view fallback) {
  const int64_t n = list ? list->length() : 0;
  if (n < 1) return std::string(fallback);
  const Value v = list->get(host.random_int(n));
  return v.is_string() ? std::string(v.as_string()) : to_display(v);
}

const Table* list_of(const TableRef& t, std::string_view key) {
  if (!t) return nullptr;
  const Value* v = t->find(key);
  return v ? v->table_ptr() : nullptr;
}

}  // namespace

std::string cb_get_random_name(const Env& env, Host& host, const Value& gender) {
  host.random_real();  // the first draw after seeding is discarded
  TableRef names = env.table("gdNames");
  std::string name = draw(list_of(names, "nameA"), host, "李");
  const bool man = gender.is_number() && gender.as_number() == 1;
  name += draw(list_of(names, man ? "nameB" : "nameC"), host, "明");
  return name;
}

std::string g_get_random_tips(const Env& env, Host& host) {
  host.random_real();  // the first draw after seeding is discarded
  TableRef tips = env.table("gdRandomTips");
  return draw(tips.get(), host, "");
}

}  // namespace rpg::client
