/*
 * Two filters around the filling of gaps: one drops ambiguous nodes before it, the other repeated
 * and side roads after it. Both keep the first and last element and judge each middle one by its
 * neighbours in the input, not by what has been kept so far.
 */
#include "Position/Source/PathBrowse/OnlineRoute/MatchedRoadsTidy.h"

#include "Position/Source/PathBrowse/TrajectoryCache/PathUtils.h"

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>

namespace Position::Online
{
namespace
{
using Node = MapMatching::RoadCandidate;
using Road = std::shared_ptr<MapReader::IRoadSimple>;

// Positions are compared exactly, so a node just short of the junction is not at an end. Empty
// geometry has no ends.
bool IsEndOf(const Library::LONGPOSITION& point, const Node& node)
{
    const auto& geometry = *node->GetRoadData()->GetGeometry();
    return !geometry.empty() && (point == geometry.front() || point == geometry.back());
}

// Only neighbouring repeats go: A, A, B, A becomes A, B, A, so a route that returns to a road
// keeps both passes.
void CollapseRepeats(Roads& roads)
{
    roads.erase(
        std::unique(roads.begin(), roads.end(), [](const Road& a, const Road& b) { return a->GetId() == b->GetId(); }),
        roads.end());
}
}  // namespace

std::vector<Node> WithoutJunctionNodes(const std::vector<Node>& nodes)
{
    if (nodes.size() < 3)
        return nodes;
    std::vector<Node> kept{nodes.front()};
    for (size_t i = 1; i + 1 < nodes.size(); ++i)
    {
        const Library::LONGPOSITION point = nodes[i]->GetPosition();
        // The node must sit on an end of its own road too; a point in the middle of its road stays
        // even where a neighbour's road ends.
        const bool atSharedJunction =
            IsEndOf(point, nodes[i]) && (IsEndOf(point, nodes[i - 1]) || IsEndOf(point, nodes[i + 1]));
        if (!atSharedJunction)
            kept.push_back(nodes[i]);
    }
    kept.push_back(nodes.back());
    return kept;
}

Roads WithoutRepeatsAndSideRoads(Roads roads)
{
    CollapseRepeats(roads);
    if (roads.size() >= 3)
    {
        Roads kept{roads.front()};
        for (size_t k = 1; k + 1 < roads.size(); ++k)
        {
            if (!Utils::SideRoad(roads[k], roads[k - 1], roads[k + 1]))
                kept.push_back(roads[k]);
        }
        kept.push_back(roads.back());
        roads = std::move(kept);
        // Taking out a road can bring two equal ones together: A, S, A without S is A, A, which
        // becomes A.
        CollapseRepeats(roads);
    }
    return roads;
}
}  // namespace Position::Online
