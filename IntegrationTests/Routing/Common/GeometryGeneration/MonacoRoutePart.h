/*
 * Turns two positions into a car or pedestrian route part for the geometry tests. Each helper
 * selects the vehicle, makes the two requests and hands them to PartOf, which adds the fixture's
 * provider, status, settings and avoids and runs the search. Parts built within one test therefore
 * share that state.
 */
#pragma once

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"
#include "Routing/Support/MonacoPlaces.h"
#include "Routing/Support/MonacoRouting.h"

#include "Routing/Common/GeometryGeneration/RoutePartOfSearch.h"

#include "Routing/Source/Routing/Common/GeometryGeneration/RoadCache.h"

#include <memory>

namespace RoutingTest
{
// A route part of Monaco as route computation makes it: a real search between two requests, and one route element
// per graph element of its path, not yet given geometry (RoutePartOfSearch.h).
class MonacoRoutePart : public MonacoRouting
{
protected:
    std::shared_ptr<Routing::CTrackWPPartInterface> CarPart(const Library::LONGPOSITION& from,
                                                            const Library::LONGPOSITION& to)
    {
        UseVehicle(Routing::CarBasic, Routing::Fastest);
        // Kept in a variable because the car search also takes the start time as an argument of
        // its own, and both must come from the same request.
        const Routing::CComputeRequest start = RequestNear(from, Routing::CarBasic);
        return PartOf<RouteCompute::Car::CRoutingCar>(start, RequestNear(to, Routing::CarBasic), false,
                                                      RouteCompute::RecomputeRoute(),
                                                      static_cast<int>(start.GetStartTime()), NoTrafficAvoids());
    }
    std::shared_ptr<Routing::CTrackWPPartInterface> PedestrianPart(const Library::LONGPOSITION& from,
                                                                   const Library::LONGPOSITION& to)
    {
        UseVehicle(Routing::Pedestrian, Routing::Shortest);
        return PartOf<RouteCompute::Pedestrian::CRoutingPedestrian>(
            RequestNear(from, Routing::Pedestrian), RequestNear(to, Routing::Pedestrian), NoTrafficAvoids());
    }

    // GoogleTest creates a new fixture for each test, so roads gathered here carry over between
    // parts of one test but not between tests.
    RouteCompute::RoadCache m_roads;

private:
    // Setup can't be deduced and is named by the caller; the trailing arguments differ with it,
    // four for the car and one for the pedestrian.
    template <class Setup, class... Arguments>
    std::shared_ptr<Routing::CTrackWPPartInterface> PartOf(const Routing::CComputeRequest& from,
                                                           const Routing::CComputeRequest& to, Arguments&&... arguments)
    {
        return RoutePartOfSearch<Setup>(*m_provider, m_status, m_settings, m_avoids, from, to,
                                        std::forward<Arguments>(arguments)...);
    }
};
}  // namespace RoutingTest
