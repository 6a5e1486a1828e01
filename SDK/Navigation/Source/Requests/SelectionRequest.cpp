#include "Navigation/Source/Requests/SelectionRequest.h"

namespace Navigation
{
namespace
{
Routing::RoadAtPosition RoadOf(const Search::IReverseSearchResult& selection)
{
    return Routing::RoadAtPosition{selection.GetRoadData(), selection.GetPosition(), selection.GetGeometrySnapIndex()};
}
}  // namespace

Routing::RoadAtPosition RoadAtSelection(const Search::IReverseSearchResult::Handle& selection)
{
    return selection ? RoadOf(*selection) : Routing::RoadAtPosition{};
}

Routing::CComputeRequest RequestAtSelection(const Search::IReverseSearchResult& selection,
                                            Routing::EComputeWayPointType type, Routing::ERouteVehicle vehicle,
                                            Library::Heading heading, const Root::CString& payload, double initialSpeed,
                                            const Library::LONGRECT& boundingBox)
{
    return Routing::CComputeRequest(RoadOf(selection), selection.GetReferencedPosition(), type, vehicle, heading,
                                    payload, initialSpeed, boundingBox);
}
}  // namespace Navigation
