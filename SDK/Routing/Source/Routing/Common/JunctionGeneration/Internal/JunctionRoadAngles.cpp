#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionRoadAngles.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionBox.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadDirection.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

namespace RouteCompute
{
namespace
{
// The vertex next to the junction of a shape that starts or ends there.
std::optional<Library::LONGPOSITION> NeighbourAt(const std::vector<Library::LONGPOSITION>& shape,
                                                 const Library::LONGPOSITION& junction)
{
    if (shape.size() < 2)
        return std::nullopt;
    if (shape.front() == junction)
        return shape[1];
    if (shape.back() == junction)
        return shape[shape.size() - 2];
    return std::nullopt;
}

// Counter-clockwise at the junction from the direction towards a to the direction towards b, in [0, 360).
float AngleBetween(const Library::LONGPOSITION& a, const Library::LONGPOSITION& junction,
                   const Library::LONGPOSITION& b)
{
    if (a == junction || b == junction)
        return 0.0f;
    return Library::LONGPOSITION::GetAngle(a, junction, b).Get();
}

// Where road j heads from the junction: a ring road by its tangent there, the vertex next to the junction, since
// the ring bends away within a few metres; the incoming and the outgoing road by the route when it is given (and has
// geometry there); any other road by its shape a reach along.
Library::LONGPOSITION HeadingPoint(const Routing::CJunctionEntry& junction, size_t j, const RouteReach* route)
{
    const std::vector<Library::LONGPOSITION>& shape = junction.roadShapes[j];
    if (RoadKinds::IsRoundabout(junction.roads[j].m_attributes))
        return *NeighbourAt(shape, junction.position);
    if (route && j == junction.fromRoadIndex && route->before != junction.position)
        return route->before;
    if (route && j == junction.toRoadIndex && route->after != junction.position)
        return route->after;
    return *RoadDirectionPoint(shape, junction.position);
}
}  // namespace

bool FindJunctionRoadIndexes(Routing::CJunctionEntry& junction)
{
    if (junction.roads.size() != junction.roadShapes.size())
        return false;
    junction.fromRoadIndex = Routing::CJunctionBaseData::kNoRoad;
    junction.toRoadIndex = Routing::CJunctionBaseData::kNoRoad;
    for (size_t i = 0; i < junction.roads.size(); ++i)
    {
        if (junction.roads[i].GetRoadId() == junction.fromRoadId)
            junction.fromRoadIndex = i;
        if (junction.roads[i].GetRoadId() == junction.toRoadId)
            junction.toRoadIndex = i;
    }
    return junction.fromRoadIndex != Routing::CJunctionBaseData::kNoRoad &&
           junction.toRoadIndex != Routing::CJunctionBaseData::kNoRoad;
}

std::optional<JunctionRoadAngles> MeasureJunctionRoads(Routing::CJunctionEntry& junction, const RouteReach* route)
{
    const std::vector<Library::LONGPOSITION>& incomingShape = junction.roadShapes[junction.fromRoadIndex];
    const std::optional<Library::LONGPOSITION> incoming = NeighbourAt(incomingShape, junction.position);
    if (!incoming)
        return std::nullopt;
    const Library::LONGPOSITION from = HeadingPoint(junction, junction.fromRoadIndex, route);
    junction.roadAngles.assign(junction.roadShapes.size(), Library::AngleDegrees(180.0f));
    GrowBox(junction.roundaboutBoundary, junction.position);
    GrowBox(junction.roundaboutBoundary, *incoming);

    JunctionRoadAngles angles;
    for (size_t j = 0; j < junction.roadShapes.size(); ++j)
    {
        if (junction.roadShapes[j].size() < 2)
            continue;
        const std::optional<Library::LONGPOSITION> vertex = NeighbourAt(junction.roadShapes[j], junction.position);
        if (!vertex)
            return std::nullopt;
        GrowBox(junction.roundaboutBoundary, *vertex);
        const float angle =
            j == junction.fromRoadIndex ? 0.0f : AngleBetween(from, junction.position, HeadingPoint(junction, j, route));
        junction.roadAngles[j] = angle;
        if (j != junction.toRoadIndex && angle != 0.0f)
        {
            angles.minimum = std::min(angles.minimum, angle);
            angles.maximum = std::max(angles.maximum, angle);
        }
        const AngledRoad road{angle, int64_t(j), junction.roads[j]};
        if (Deviation(angles.best.angle) >= Deviation(angle))
        {
            angles.second = angles.best;
            angles.best = road;
        }
        else if (Deviation(angles.second.angle) >= Deviation(angle) && angle != 0.0f)
        {
            angles.second = road;
        }
    }
    angles.outgoing = junction.roadAngles[junction.toRoadIndex].Get();
    return angles;
}
}  // namespace RouteCompute
