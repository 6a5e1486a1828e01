#pragma once

#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/Routing/Track/RouteJson/RouteExport.h"

#include "Library/Source/Codecs/CGooglePolyline.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Support/Engine/RoutePoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RoutingTest
{
// What the engine answered for one pair of ends: the route's points in driving order as the route model holds them,
// its exported polyline decoded, its length and duration; or, where it failed, the result and what it says.
struct PairRoute
{
    bool routed = false;
    int32_t result = 0;
    std::string words;
    std::vector<Library::LONGPOSITION> points;
    std::vector<Library::LONGPOSITION> exported;  // empty where the export failed
    double metres = 0.0;
    double seconds = 0.0;
    // The instructions at the route's junctions, each with the metres driven to it from the route's start.
    std::vector<std::pair<Routing::CJunctionBaseData::EJunctionType, double>> junctions;
};

inline PairRoute PairRouteOf(const std::shared_ptr<Routing::IRoute>& route)
{
    PairRoute answer;
    if (!route)
        return answer;
    answer.routed = true;
    answer.points = MorvaTest::RoutePoints(*route);
    const Routing::RouteSerialize::RoutePolylines polylines = Routing::RouteSerialize::routeToGooglePolyline(route, {});
    if (polylines.success)
        Library::CGooglePolyline::Decode(polylines.route, answer.exported);
    answer.metres = route->Length();
    answer.seconds = route->Duration();
    double partStart = 0.0;
    for (size_t p = 0; p < route->PartCount(); ++p)
    {
        const Routing::CTrackWPPartInterface& part = *route->At(p);
        for (size_t j = 0; j < part.GetJunctionsCount(); ++j)
        {
            const Routing::CJunctionEntry& junction = *part.GetJunctionAt(static_cast<int>(j));
            answer.junctions.emplace_back(junction.type, partStart + junction.fromStartDistance);
        }
        partStart += part.GetLength();
    }
    return answer;
}
}  // namespace RoutingTest
