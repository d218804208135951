/*
 * Copies map tables out of Env into compact C++ containers, checking each entry on the way, so
 * later cell reads need no table access or type tests. An absent global gives an empty result,
 * while malformed content raises DataError. The spawn index is not kept as a copy: each query
 * reads and checks the monster's rows again, with the same reader that the load step uses.
 */
#include "design/maps/map_grids.h"

#include "core/record.h"
#include "core/whole.h"

namespace rpg::design {

namespace {

constexpr std::string_view kIndexWhere = "data/monstermap_data gdMonsterWithMap";

[[noreturn]] void bad_global(const std::string& where, std::string_view problem) {
  throw DataError(where + ": " + std::string(problem));
}

}  // namespace

// ---- cell grids ----

std::optional<CellGrid> CellGrid::load(const Env& env, std::string_view art) {
  const std::string global = "map_" + std::string(art);
  const Value v = env.get(global);
  if (v.is_nil()) return std::nullopt;
  const Value key(global);
  if (!v.is_table())
    bad_global(std::string(kMapsBlockModule) + ", key " + global,
               std::string("expected a list of rows, got a ") + type_name(v.type()));
  const Table& rows = v.as_table();
  RecordReader grid(kMapsBlockModule, key, rows);

  CellGrid g;
  g.art_ = std::string(art);
  g.height_ = rows.length();
  // The length counts entries 1 to n and the size counts all entries, so a difference means a gap
  // or a foreign key. The error path names n + 1, the first position not in the list.
  if (static_cast<size_t>(g.height_) != rows.size())
    grid.fail_path("[" + std::to_string(g.height_ + 1) + "]",
                   "a grid is a list of rows 1 to n without gaps or other keys");
  for (int64_t r = 1; r <= g.height_; ++r) {
    RecordReader row = grid.element(r);
    const int64_t n = row.table().length();
    if (r == 1) {
      // The first row sets the width that the later rows must match. A grid without rows keeps
      // width and height 0, so `at` answers Outside for every cell.
      g.width_ = n;
      g.cells_.reserve(static_cast<size_t>(g.width_ * g.height_));
    }
    if (n != g.width_ || static_cast<size_t>(n) != row.table().size())
      row.fail_path(row.index_path(n + 1), "a row holds " + std::to_string(row.table().size()) +
                                               " entries; every row must be " + std::to_string(g.width_) +
                                               " cells without gaps");
    for (int64_t c = 1; c <= n; ++c) {
      const int64_t cell = row.whole_at(c);
      if (cell != 0 && cell != 1)
        row.fail_path(row.index_path(c), "expected 0 or 1, got " + std::to_string(cell));
      // Rows and cells are appended in ascending order, which is the layout that `at` relies on
      // for its index.
      g.cells_.push_back(static_cast<uint8_t>(cell));
    }
  }
  return g;
}

CellState CellGrid::at(int64_t x, int64_t y) const noexcept {
  // The range test must come first, since a negative coordinate cast to size_t would become a huge
  // index. In a grid 10 cells wide, cell (3, 2) is at index 23, which is entry 4 of row 3 in the
  // table.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CellState::Outside;
  return cells_[static_cast<size_t>(y * width_ + x)] ? CellState::Blocked : CellState::Open;
}

// ---- free-cell lists ----

std::optional<FreeCellList> FreeCellList::load(const Env& env, std::string_view art) {
  const std::string global = "map_empty_" + std::string(art);
  const Value v = env.get(global);
  if (v.is_nil()) return std::nullopt;
  const Value key(global);
  if (!v.is_table())
    bad_global(std::string(kMapsEmptyModule) + ", key " + global,
               std::string("expected a list of cells, got a ") + type_name(v.type()));
  const Table& list = v.as_table();
  RecordReader l(kMapsEmptyModule, key, list);
  const int64_t n = list.length();
  if (static_cast<size_t>(n) != list.size())
    l.fail_path("[" + std::to_string(n + 1) + "]",
                "a free-cell list is a list of cells 1 to n without gaps or other keys");

  FreeCellList out;
  out.art_ = std::string(art);
  out.cells_.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i) {
    RecordReader c = l.element(i);
    out.cells_.push_back({c.whole("x"), c.whole("y")});
  }
  return out;
}

std::optional<MapCell> FreeCellList::at(int64_t index) const noexcept {
  // Testing for values below 1 first keeps negative numbers out of the unsigned comparison. Index
  // 1 maps to element 0, and index size() is the last valid one.
  if (index < 1 || static_cast<uint64_t>(index) > cells_.size()) return std::nullopt;
  return cells_[static_cast<size_t>(index - 1)];
}

// ---- monster spawn index ----

namespace {

// Shared by the lookup and the load check, so both accept the same rows and raise the same errors.
// It reads positions 1 to the length and, unlike the grid and free-cell loaders, does not compare
// the length with the table's size.
std::vector<MonsterPosition> read_positions(const Value& key, const Value& rows) {
  if (!rows.is_table())
    throw DataError(std::string(kIndexWhere) + ", key " + to_display(key) +
                    ": expected a list of positions, got a " + type_name(rows.type()));
  RecordReader l(kIndexWhere, key, rows.as_table());
  std::vector<MonsterPosition> out;
  const int64_t n = rows.as_table().length();
  out.reserve(static_cast<size_t>(n));
  for (int64_t i = 1; i <= n; ++i) {
    RecordReader p = l.element(i);
    out.push_back({p.whole("id"), p.whole("posx"), p.whole("posy")});
  }
  return out;
}

}  // namespace

std::vector<MonsterPosition> monster_positions(const Env& env, int64_t monster) {
  TableRef index = env.table("gdMonsterWithMap");
  if (!index) return {};
  const Value* rows = index->find(monster);
  if (!rows) return {};
  return read_positions(Value(monster), *rows);
}

std::vector<MonsterPosition> monster_positions_in_map(const Env& env, int64_t monster, int64_t map) {
  std::vector<MonsterPosition> out;
  // The loop runs over a temporary vector, which the range-for keeps alive until it ends.
  for (const MonsterPosition& p : monster_positions(env, monster))
    if (p.map == map) out.push_back(p);
  return out;
}

void step_monstermap_data(Layer& layer) {
  TableRef index = layer.env().table("gdMonsterWithMap");
  if (!index) return;
  index->for_each([](const Value& key, const Value& rows) {
    whole_key(kIndexWhere, key);
    // The positions are dropped; the call is made for the DataError it raises on a bad row.
    read_positions(key, rows);
  });
}

}  // namespace rpg::design
