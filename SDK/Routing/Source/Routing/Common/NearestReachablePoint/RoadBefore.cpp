#include "Routing/Source/Routing/Common/NearestReachablePoint/RoadBefore.h"

#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/Heading.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace RouteCompute::NearestReachablePoint
{
namespace
{
struct Placed
{
    PlaceOnRoad place;
    double metresOff = 0.0;  // from the position to its place on the road
    Library::Heading heading;  // of the segment the place lies on, from its first point
};

std::optional<Placed> PlaceOn(const MapReader::IRoadExtended& road, const Library::LONGPOSITION& position)
{
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry();
    if (!geometry)
        return std::nullopt;
    const std::optional<PlaceOnRoad> place = PlaceAlongRoad(*geometry, position);
    if (!place)
        return std::nullopt;
    const Library::LONGPOSITION& from = (*geometry)[place->segment];
    const Library::LONGPOSITION& to = (*geometry)[place->segment + 1];
    return Placed{*place, Library::Geometry::HaversineDistance(position, place->point),
                  Library::Heading(Library::Heading::FromPoints(from.lX, from.lY, to.lX, to.lY))};
}

// A place within a metre of its road's end lies at that junction, whatever road meets it there.
bool AtAnEnd(const PlaceOnRoad& place)
{
    return std::min(place.fromFirst, place.toLast) < RoadPlace::kAtJunctionMetres;
}

// Ways drawn over each other run along each other, either way round; a road crossing another does not.
bool RunAlong(const Placed& one, const Placed& other)
{
    const float apart = std::fabs(one.heading - other.heading);
    return std::min(apart, 180.0f - apart) <= kAlongDegrees;
}

// The level the map gives a road: in a tunnel or not.
bool OnOneLevel(const MapReader::IRoadExtended& one, const MapReader::IRoadExtended& other)
{
    return one.GetAttribute().GetAttribute(MapReader::Brunnel) == other.GetAttribute().GetAttribute(MapReader::Brunnel);
}
}  // namespace

void BindToTheRoadBeforeWhereAsNear(std::vector<Routing::CComputeRequest>& requests)
{
    for (size_t i = 1; i < requests.size(); ++i)
    {
        Routing::CComputeRequest& request = requests[i];
        const auto& before = requests[i - 1].GetSnappedRoad();
        const auto& own = request.GetSnappedRoad();
        if (!before || !own || before->GetId() == own->GetId() || request.IsNAPSet())
            continue;
        const Library::LONGPOSITION& position = request.GetSnappedPosition();
        const std::optional<Placed> onOwn = PlaceOn(*own, position);
        const std::optional<Placed> onBefore = PlaceOn(*before, position);
        if (onOwn && onBefore && !AtAnEnd(onOwn->place) && !AtAnEnd(onBefore->place) &&
            onBefore->metresOff <= onOwn->metresOff + kAsNearMetres && RunAlong(*onOwn, *onBefore) &&
            OnOneLevel(*own, *before))
            request.SetSnappedInfo(before, position, onBefore->place.segment);
    }
}
}  // namespace RouteCompute::NearestReachablePoint
