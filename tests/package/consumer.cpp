// Reads a design row in the table notation into an Env and prints one of its fields: enough to
// show that the installed headers and libraries of the layer stand on their own.
#include <iostream>

#include "table/env.h"
#include "table/text.h"

int main() {
  rpg::Env env;
  rpg::run_text("gdItems = {[1] = {name = \"firework\", stack = 99}}", "consumer", env);
  rpg::TableRef items = env.table("gdItems");
  const rpg::Value* row = items ? items->find(1) : nullptr;
  if (!row || !row->is_table()) return 1;
  const rpg::Value* name = row->table_ref()->find("name");
  if (!name || !name->is_string()) return 1;
  std::cout << name->as_string() << "\n";
  return 0;
}
