#pragma once

#include "Routing/Support/PictureRouting.h"

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Track/Avoids/RoadAvoid.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <list>
#include <string>

namespace RoutingTest
{
// A search without traffic.
inline RouteCompute::TrafficAvoidSource NoTrafficAvoids()
{
    return [](const Routing::CRouteComputeSettings&) { return Library::MakeReadyFuture(std::list<CRoadAvoid>()); };
}

// Picture routing with the requests and waypoints of a leg, and the path of a search told by road names.
class PictureSearch : public PictureRouting
{
protected:
    using PictureRouting::PictureRouting;

    // An exact request halfway along the road, without a heading: a one-way road is left at its end and arrived
    // at from its start.
    Routing::CComputeRequest RequestOn(const std::string& road, Routing::ERouteVehicle vehicle = Routing::CarBasic,
                                       Routing::EComputeWayPointType type = Routing::Exact,
                                       const Library::LONGRECT& box = Library::LONGRECT::Invalid) const
    {
        const Library::LONGPOSITION at = Between(road[0], road[1], 0.5);
        return Routing::CComputeRequest(Road(road), at, at, 0, type, vehicle, Library::Heading::Invalid,
                                        Root::CString(), 0.0, box);
    }

    // "AB BC" for the level-0 roads of the path, "road N" for a road of no letters.
    std::string Names(const std::list<CGraphElement>& path) const
    {
        std::string names;
        for (const CGraphElement& element : path)
            names += (names.empty() ? "" : " ") + m_map->RoadName(element.m_nRoadOffset);
        return names;
    }
};
}  // namespace RoutingTest
