#pragma once

#include "Routing/Support/ElementWith.h"

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <cmath>
#include <utility>
#include <vector>

namespace RoutingTest
{
using RoadAttributes = std::vector<std::pair<int, int>>;

// A road leaving a hand-made junction at an angle counter-clockwise from the incoming road (180 straight on,
// below 180 to the right).
struct Arm
{
    float angle;
    RoadAttributes attributes;
};

// A junction at (0, 0), entered from the south: the incoming road, then the arms, each a road of its own ending
// there 1000 map units long. The route leaves on arm outgoing; -1 leaves on the incoming road.
//
//        arm 180
//           |
//  arm 270 -J- arm 90
//           |
//        incoming
inline Routing::CJunctionEntry JunctionOf(const RoadAttributes& incoming, const std::vector<Arm>& arms, int outgoing,
                                          uint32_t drivingSide = 2)
{
    Routing::CJunctionEntry junction;
    junction.position = {0, 0};
    junction.drivingSide = drivingSide;
    const auto add = [&junction](const RoadAttributes& attributes, uint32_t offset, const Library::LONGPOSITION& end)
    {
        CGraphElement element = ElementWith(attributes);
        element.m_nRoadOffset = offset;
        Routing::CRoadElementAttribute road;
        road.m_roadId = element.GetRoadId();
        road.m_attributes = element.m_attributes;
        road.m_fromPosition = end;
        road.m_toPosition = {0, 0};
        junction.roads.push_back(road);
        junction.roadShapes.push_back({end, {0, 0}});
        return road;
    };
    const Routing::CRoadElementAttribute from = add(incoming, 1, {0, -1000});
    junction.fromRoadId = from.GetRoadId();
    junction.fromAttributes = from.m_attributes;
    junction.toRoadId = from.GetRoadId();
    junction.toAttributes = from.m_attributes;
    for (size_t i = 0; i < arms.size(); ++i)
    {
        // The bearing from the junction is 180 minus the angle.
        const double bearing = (180.0 - arms[i].angle) * M_PI / 180.0;
        const Routing::CRoadElementAttribute road =
            add(arms[i].attributes, uint32_t(2 + i),
                {int32_t(std::lround(1000 * std::sin(bearing))), int32_t(std::lround(1000 * std::cos(bearing)))});
        if (int(i) == outgoing)
        {
            junction.toRoadId = road.GetRoadId();
            junction.toAttributes = road.m_attributes;
        }
    }
    return junction;
}
}  // namespace RoutingTest
