// The cell-by-cell map tables the hosts read: cell grids `map_<art name>` (data/maps_block),
// free-cell lists `map_empty_<art name>` (data/maps_empty) and the monster spawn index
// `gdMonsterWithMap` (data/monstermap_data).
//
// Cell coordinates: x is the position within a grid row and y the row, both counted from 0, so
// cell (x, y) is entry x + 1 of row y + 1 of the grid. The art name of a map is the `resource` of
// its gdMaps record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/layer.h"

namespace rpg::design {

inline constexpr std::string_view kMapsBlockModule = "data/maps_block";
inline constexpr std::string_view kMapsEmptyModule = "data/maps_empty";
inline constexpr std::string_view kMonsterMapModule = "data/monstermap_data";

struct MapCell {
  int64_t x = 0;
  int64_t y = 0;
  friend bool operator==(const MapCell&, const MapCell&) = default;
};

enum class CellState { Open, Blocked, Outside };

// A checked copy of one cell grid: a list of rows of 0 (open) and 1 (blocked), all rows of one
// length. Reads outside the grid answer Outside, never touching memory beyond it.
class CellGrid {
 public:
  // The grid `map_<art>`, or nothing when that global is absent. A grid that is not a list of
  // equal rows of 0 and 1 is a DataError naming the global, the row and the entry.
  static std::optional<CellGrid> load(const Env& env, std::string_view art);

  const std::string& art() const noexcept { return art_; }
  int64_t width() const noexcept { return width_; }    // cells per row
  int64_t height() const noexcept { return height_; }  // rows
  CellState at(int64_t x, int64_t y) const noexcept;
  bool is_open(int64_t x, int64_t y) const noexcept { return at(x, y) == CellState::Open; }

 private:
  std::string art_;
  int64_t width_ = 0;
  int64_t height_ = 0;
  std::vector<uint8_t> cells_;  // row-major, width_ * height_
};

// A checked copy of one free-cell list: cells {x, y} in the list's order (row-major in the
// content: ascending y, within one y ascending x).
class FreeCellList {
 public:
  // The list `map_empty_<art>`, or nothing when that global is absent. An entry that is not a
  // cell of two whole numbers is a DataError naming the global and the entry.
  static std::optional<FreeCellList> load(const Env& env, std::string_view art);

  const std::string& art() const noexcept { return art_; }
  const std::vector<MapCell>& cells() const noexcept { return cells_; }
  size_t size() const noexcept { return cells_.size(); }
  // Entry `index` from 1, or nothing outside 1..size().
  std::optional<MapCell> at(int64_t index) const noexcept;

 private:
  std::string art_;
  std::vector<MapCell> cells_;
};

// One row of the monster spawn index: the monster is found in map `map` at (posx, posy).
struct MonsterPosition {
  int64_t map = 0;  // the row's `id`
  int64_t posx = 0;
  int64_t posy = 0;
  friend bool operator==(const MonsterPosition&, const MonsterPosition&) = default;
};

// Every position of `monster` in `gdMonsterWithMap`, in list order; empty for a monster without
// an entry. A row that is not {id, posx, posy} of whole numbers is a DataError.
std::vector<MonsterPosition> monster_positions(const Env& env, int64_t monster);
// The positions of `monster` in map `map`, in list order.
std::vector<MonsterPosition> monster_positions_in_map(const Env& env, int64_t monster, int64_t map);

// The C++ step of `data/monstermap_data`: checks every row of the index, so that a wrong field
// type stops the load with a DataError naming the monster and the field.
void step_monstermap_data(Layer& layer);

}  // namespace rpg::design
