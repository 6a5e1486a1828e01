#include "Routing/Source/Routing/Common/NearestReachablePoint/RoadBefore.h"

#include "Routing/Source/Routing/Common/MapAccess/PlaceOnRoad.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>
#include <optional>

namespace RouteCompute::NearestReachablePoint
{
namespace
{
struct Placed
{
    PlaceOnRoad place;
    double metresOff = 0.0;  // from the position to its place on the road
};

std::optional<Placed> PlaceOn(const MapReader::IRoadExtended& road, const Library::LONGPOSITION& position)
{
    const std::shared_ptr<const MapReader::RoadGeometry> geometry = road.GetGeometry();
    if (!geometry)
        return std::nullopt;
    const std::optional<PlaceOnRoad> place = PlaceAlongRoad(*geometry, position);
    if (!place)
        return std::nullopt;
    return Placed{*place, Library::Geometry::HaversineDistance(position, place->point)};
}

// A place within a metre of its road's end lies at that junction, whatever road meets it there.
bool AtAnEnd(const PlaceOnRoad& place)
{
    return std::min(place.fromFirst, place.toLast) < RoadPlace::kAtJunctionMetres;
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
            onBefore->metresOff <= onOwn->metresOff + kAsNearMetres)
            request.SetSnappedInfo(before, position, onBefore->place.segment);
    }
}
}  // namespace RouteCompute::NearestReachablePoint
