/*
 * Answers the client's area queries by looking up the area record afresh on each call through
 * find_area, so no area data is kept between calls. Unknown ids give an empty, zero or false
 * answer instead of an error. The point test copies the corners out and hands them to
 * in_area_polygon.
 */
#include "design/maps/area_checker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/whole.h"

namespace rpg::design {

// For the square (0,0), (4,0), (4,4), (0,4) and cell (2,2), only the edge at x = 4 is crossed, so
// `inside` flips once and ends true. An empty list gives false.
bool in_area_polygon(std::span<const AreaCorner> corners, double x, double y) {
  bool inside = false;
  const size_t n = corners.size();
  for (size_t i = 0; i < n; ++i) {
    const AreaCorner& p1 = corners[i];
    const AreaCorner& p2 = corners[i + 1 < n ? i + 1 : 0];
    if (p1.x == x && p1.y == y) return true;
    const double lo = std::min(p1.y, p2.y);
    const double hi = std::max(p1.y, p2.y);
    if (p1.x != p2.x) {
      const double k = (p2.y - p1.y) / (p2.x - p1.x);
      const double b = (p2.y * p1.x - p2.x * p1.y) / (p1.x - p2.x);
      // The half-open range makes a corner between two rising edges count once: at y = 2, an edge
      // from 0 to 2 counts and one from 2 to 4 does not.
      if (lo < y && y <= hi) {
        // lo < hi here, so k is not 0
        const double c = (y - b) / k;
        if (c >= x) inside = !inside;
      }
    } else if (lo < y && y <= hi && p1.x >= x) {
      inside = !inside;
    }
  }
  return inside;
}

int64_t AreaChecker::getAreaCnt() const {
  TableRef areas = env_.table("gdAreaToMap");
  return areas ? areas->length() : 0;
}

int64_t AreaChecker::getPointCnt(const Value& id) const {
  std::optional<AreaView> area = find_area(env_, id);
  if (!area) {
    host_.print({Value("Area Checker Unknow id = " + to_display(id))});
    return 0;
  }
  return area->corner_count();
}

std::optional<AreaCorner> AreaChecker::getPoint(const Value& id, const Value& index) const {
  std::optional<int64_t> i = to_whole(index);
  if (!i) return std::nullopt;
  std::optional<AreaView> area = find_area(env_, id);
  if (!area) return std::nullopt;
  return area->corner(*i);
}

std::optional<int64_t> AreaChecker::getType(const Value& id) const {
  std::optional<AreaView> area = find_area(env_, id);
  if (!area) return std::nullopt;
  return area->type();
}

bool AreaChecker::isinArea(const Value& id, double x, double y) const {
  std::optional<AreaView> area = find_area(env_, id);
  if (!area) return false;
  std::vector<AreaCorner> corners = area->corners();
  return in_area_polygon(corners, x, y);
}

}  // namespace rpg::design
