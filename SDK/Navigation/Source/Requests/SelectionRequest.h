#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"
#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

namespace Navigation
{
// The road a reverse-geocoding selection found, as routing binds a waypoint to it: routing does not know the
// search module, so whoever knows both converts. A null selection is no road.
//
//   Routing::CComputeRequest start = RequestAtSelection(*selection, Routing::Exact, vehicle,
//                                                       Library::Heading::Invalid);
Routing::RoadAtPosition RoadAtSelection(const Search::IReverseSearchResult::Handle& selection);

// A waypoint bound to the selection's road at its point, for the position that was queried; the start time is now.
Routing::CComputeRequest RequestAtSelection(const Search::IReverseSearchResult& selection,
                                            Routing::EComputeWayPointType type, Routing::ERouteVehicle vehicle,
                                            Library::Heading heading, const Root::CString& payload = Root::CString(),
                                            double initialSpeed = 0.0,
                                            const Library::LONGRECT& boundingBox = Library::LONGRECT::Invalid);
}  // namespace Navigation
