#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// Where a route's points (1e-5 degree, in driving order) first pass within a metre of its last point while more than
// 30 m are still to drive from there: the point before the pass and the metres left. None for a route that comes to
// its end only once; coming near the end on another road (a one-way loop round it), or beside the start where the
// route leaves it, is no pass.
std::optional<std::pair<size_t, double>> PassOfTheEnd(const std::vector<Library::LONGPOSITION>& points);
}  // namespace MorvaTest::RoutingGraph
