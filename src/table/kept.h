// What a rule derives from one table, kept while the table keeps its stamp (`Table::stamp`): a
// few tables at once, each in the place its address picks. A table made where a freed one was has
// a new stamp, so a kept entry never stands for another table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "table/table.h"

namespace rpg {

template <class T, size_t N = 4>
class KeptByTable {
 public:
  // What `read(table)` gives, read again only when `table` is another one or changed since. A
  // read that throws leaves the place as it was.
  template <class Read>
  const T& get(const Table& table, Read&& read) {
    Entry& e = kept_[(reinterpret_cast<uintptr_t>(&table) / alignof(Table)) % N];
    if (e.table != &table || e.stamp != table.stamp()) {
      e.value = read(table);
      e.table = &table;
      e.stamp = table.stamp();
    }
    return e.value;
  }

 private:
  struct Entry {
    const Table* table = nullptr;
    uint64_t stamp = 0;
    T value{};
  };
  Entry kept_[N];
};

}  // namespace rpg
