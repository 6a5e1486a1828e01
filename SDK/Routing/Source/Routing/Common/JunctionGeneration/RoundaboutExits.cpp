/*
 * Answers two questions about a junction on a roundabout: whether its side road is an exit, and
 * which point of a given road lies next to it. Both read an entry that has already been filled;
 * the first needs the road indexes, the second the shapes stored parallel to the roads.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionAnalysis.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

namespace RouteCompute
{
namespace
{
// The limits mirror each other: 360 - 70 = 290.
constexpr float kRightHandExitAngle = 70.0f;
constexpr float kLeftHandExitAngle = 290.0f;
}  // namespace

bool _IsJunctionRBExit(const Routing::CJunctionEntry& junction, const Library::LONGPOSITION& centre, bool& isExit)
{
    const std::vector<Routing::CRoadElementAttribute>& roads = junction.roads;
    if (junction.toRoadIndex >= roads.size())
        return false;
    // Where the ring goes on from the junction.
    Library::LONGPOSITION onRing = roads[junction.toRoadIndex].GetToPosition();
    // The route leaves the ring here, so the first other roundabout road shows where the ring goes
    // on.
    if (!RoadKinds::IsRoundabout(roads[junction.toRoadIndex].m_attributes))
    {
        for (size_t i = 0; i < roads.size(); ++i)
        {
            if (i != junction.fromRoadIndex && RoadKinds::IsRoundabout(roads[i].m_attributes))
            {
                onRing = roads[i].GetToPosition();
                break;
            }
        }
    }
    // With several side roads, the first in the list decides.
    const Routing::CRoadElementAttribute* side = nullptr;
    for (size_t i = 0; i < roads.size() && side == nullptr; ++i)
    {
        if (i != junction.fromRoadIndex && !RoadKinds::IsRoundabout(roads[i].m_attributes))
            side = &roads[i];
    }
    if (side == nullptr)
        return false;
    const float sideAngle =
        Library::LONGPOSITION::GetAngle(centre, side->GetFromPosition(), side->GetToPosition()).Get();
    const float ringAngle = Library::LONGPOSITION::GetAngle(centre, side->GetFromPosition(), onRing).Get();
    // For side 2, a side angle of 60 is an exit outright; 120 is one with the ring at 95, but not
    // at 130.
    if (junction.drivingSide == 2)
        isExit = sideAngle < kRightHandExitAngle || ringAngle < sideAngle;
    else
        isExit = sideAngle > kLeftHandExitAngle || ringAngle > sideAngle;
    return true;
}

void _GetPositionRoundaboutExit(const Routing::CJunctionEntry* junction, Library::LONGPOSITION& position,
                                const MapReader::CObjectId& road)
{
    for (size_t i = 0; i < junction->roads.size() && i < junction->roadShapes.size(); ++i)
    {
        if (junction->roads[i].GetRoadId() != road)
            continue;
        const std::vector<Library::LONGPOSITION>& shape = junction->roadShapes[i];
        if (shape.size() >= 2)
        {
            // Shapes may run either way: for A, B, C with the junction at C, the result is B.
            if (shape.front() == junction->position)
                position = shape[1];
            else if (shape.back() == junction->position)
                position = shape[shape.size() - 2];
        }
        return;
    }
}
}  // namespace RouteCompute
