#pragma once

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadDirection.h"
#include "Routing/Source/Routing/Track/Elements/CRoadElementAttribute.h"

#include <optional>

namespace Routing
{
class CJunctionEntry;
}  // namespace Routing

namespace RouteCompute
{
// A road at a junction as the classification keeps it: its angle, index and entry; an empty entry (no attributes)
// and index -1 for none.
struct AngledRoad
{
    float angle = 0.0f;
    int64_t index = -1;
    Routing::CRoadElementAttribute road;

    bool Exists() const { return index >= 0; }
};

// What the geometry of a junction gives its classification.
struct JunctionRoadAngles
{
    float outgoing = 0.0f;   // a: the angle of the outgoing road
    float minimum = 360.0f;  // of the other roads' non-zero angles, the outgoing road left out
    float maximum = 0.0f;
    AngledRoad best;    // the straightest road
    AngledRoad second;  // and the next straightest
};

// Sets the indexes of the incoming and the outgoing road in the junction's roads (the later of two equal ids);
// false when the road and shape lists differ or either road is missing.
bool FindJunctionRoadIndexes(Routing::CJunctionEntry& junction);

// Measures the angle of every road at the junction (counter-clockwise from
// the incoming road, 180 straight on) and grows the junction's box by each road's vertex next to it. None when the
// incoming road's shape, or a shape of two or more points, does not end at the junction.
// route: where the route comes from and goes to, which measures the incoming and the outgoing road; without, their
// shapes do.
std::optional<JunctionRoadAngles> MeasureJunctionRoads(Routing::CJunctionEntry& junction,
                                                       const RouteReach* route = nullptr);

// |angle - 180|: how far an angle is from straight on.
inline float Deviation(float angle)
{
    return angle > 180.0f ? angle - 180.0f : 180.0f - angle;
}
}  // namespace RouteCompute
