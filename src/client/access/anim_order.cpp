/*
 * Answers stacking questions by walking nested tables of the environment, two levels down to a row
 * and then to a value. The step must run before frame ranges are looked up under the names it
 * files; the lookups themselves only read.
 */
#include "client/access/anim_order.h"

#include <cstdio>

#include "client/client_layer.h"

namespace rpg::client {

namespace {

// Passes null through, so nested calls walk several levels and a miss at any of them ends as null.
const Table* sub(const Table* t, const Value& key) {
  if (!t || key.is_nil()) return nullptr;
  const Value* v = t->find(key);
  return v ? v->table_ptr() : nullptr;
}

// A listed row without the layer answers 3.
int64_t layer_value(const Table& row, const Value& layer) {
  const Value* v = layer.is_nil() ? nullptr : row.find(layer);
  return v && v->is_number() ? v->int_or(3) : 3;
}

}  // namespace

void step_anim_order_data(ClientLayer& layer) {
  TableRef dynamic = layer.env().guarded("gdAnimDynamicOrder");
  auto file = [&](const char* first, std::initializer_list<const char*> forms) {
    // Number 1 of the first form is this same name, which simply gets its own record back. Without
    // a record table nothing is filed.
    const Value record = dynamic->get(first);
    if (!record.is_table()) return;
    for (const char* form : forms)
      for (int wing = 1; wing <= 16; ++wing) {
        char name[16];
        std::snprintf(name, sizeof name, form, wing);
        dynamic->set(name, record);
      }
  };
  file("c_001_4", {"c_%03d_4"});
  file("i_001_0", {"i_%03d_0", "i_%03d_2", "i_%03d_3"});
  // As given: facing right, the female attack range runs from frame 3 back to frame 1.
  file("i_001_4", {"i_%03d_4"});
}

int64_t g_get_anim_order_data(const Env& env, const Value& direction, const Value& action, const Value& layer,
                              const Value& gender) {
  // Any gender but the number 1, nil included, reads the female table.
  const bool male = gender.is_number() && gender.as_number() == 1;
  TableRef order = env.table(male ? "gdAnimOrderM" : "gdAnimOrderW");
  const Table* row = sub(sub(order.get(), direction), action);
  return row ? layer_value(*row, layer) : 0;
}

int64_t g_is_need_to_fix_weapon(const Env& env, const Value& name) {
  TableRef order = env.table("gdAnimOrder2");
  return order && !name.is_nil() && order->has(name) ? 1 : 0;
}

int64_t g_get_anim_order_data_fixed(const Env& env, const Value& name, const Value& direction, const Value& layer) {
  TableRef order = env.table("gdAnimOrder2");
  const Table* row = sub(sub(order.get(), name), direction);
  return row ? layer_value(*row, layer) : 0;
}

DynamicOrder g_get_anim_dynamic_order_fixed(const Env& env, const Value& name, const Value& direction) {
  TableRef order = env.table("gdAnimDynamicOrder");
  const Table* range = sub(sub(order.get(), name), direction);
  if (!range) return {-1, -1, -1};
  // Slots 1, 2 and 3 are first frame, value and last frame: {3, 5, 8} means value 5 for frames 3
  // to 8. A slot without a usable number gives -1 on its own.
  auto at = [&](int i) { return range->get(i).int_or(-1); };
  return {at(1), at(2), at(3)};
}

}  // namespace rpg::client
