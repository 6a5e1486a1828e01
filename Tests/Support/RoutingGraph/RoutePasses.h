#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// Where a route's points (1e-5 degree, in driving order) first pass within a metre of its last point while more than
// 30 m are still to drive from there: the point before the pass and the metres left. None for a route that comes to
// its end only once; coming near the end beside the start where the route leaves it is no pass, nor on a segment
// (by the index of its first point) that onTheEndsRoad says lies on another road than the end's.
std::optional<std::pair<size_t, double>>
PassOfTheEnd(const std::vector<Library::LONGPOSITION>& points,
             const std::function<bool(size_t segment)>& onTheEndsRoad = [](size_t) { return true; });
}  // namespace MorvaTest::RoutingGraph
