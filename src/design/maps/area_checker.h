// `AreaChecker`: the point-in-area queries over the polygon areas of `gdAreaToMap` that the
// native client calls. The module `data/area_checker` keeps the global table `AreaChecker`
// across reloads; its five functions are the members of this class, which read `gdAreaToMap`
// only when called, so the order in which the two modules load does not matter.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "core/layer.h"
#include "design/maps/maps.h"

namespace rpg::design {

// Even-odd crossing test with a ray from (x, y) toward growing x, over the corners in order (the
// last edge closes the polygon). A corner equal to the cell is inside at once; each edge counts
// its upper end and not its lower end; edges along x never count; a crossing at the cell itself
// counts. The arithmetic is double precision in a fixed order, so cells on slanted edges follow
// the rounding of the crossing.
bool in_area_polygon(std::span<const AreaCorner> corners, double x, double y);

class AreaChecker {
 public:
  explicit AreaChecker(Layer& layer) : env_(layer.env()), host_(layer.host()) {}

  // The length of gdAreaToMap as a sequence (ids 1 to n without gaps).
  int64_t getAreaCnt() const;
  // Corner count of an area; for an id without an area prints "Area Checker Unknow id = " with
  // the id and gives 0.
  int64_t getPointCnt(const Value& id) const;
  // Corner `index` (from 1) of an area as x and y; nothing for an id without an area or an index
  // outside 1..getPointCnt.
  std::optional<AreaCorner> getPoint(const Value& id, const Value& index) const;
  // The area's type (0 safe area, 1 race finish); nothing for a record without type or an id
  // without an area.
  std::optional<int64_t> getType(const Value& id) const;
  // Whether cell (x, y) lies in the area (in_area_polygon); false for an id without an area.
  bool isinArea(const Value& id, double x, double y) const;

 private:
  const Env& env_;
  Host& host_;
};

}  // namespace rpg::design
