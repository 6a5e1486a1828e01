#pragma once

#include "Support/RoutingGraph/OsmCarRules.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MorvaTest::RoutingGraph
{
// A divided road as the extract draws it: two one-way ways of one name (its "name" and "ref"), each a carriageway,
// the drive along one the other way round along the other. Its turns back are the drives from one carriageway onto
// the other heading back (150 degrees or more between the last step on the one and the first on the other), straight
// at a node where both meet or over links of at most kDividedRoadLinkMetres between them (a gap in the median, a
// turning bay). No tag in the extracts says a road is divided ("dual_carriageway", "divider"): the shape tells.
inline constexpr double kDividedRoadLinkMetres = 40.0;

struct DividedRoadTurn
{
    size_t point = 0;         // the route point where the drive leaves the first carriageway
    int64_t from = 0;         // the ways of the carriageways
    int64_t to = 0;
    double linkMetres = 0.0;  // driven between them
};

// The turns back across divided roads that the route through the points (as OsmCarRules::Breaches takes them)
// makes.
std::vector<DividedRoadTurn> TurnsBackAcrossDividedRoads(const OsmCarRules::Data& data,
                                                         const std::vector<Library::LONGPOSITION>& points);
}  // namespace MorvaTest::RoutingGraph
