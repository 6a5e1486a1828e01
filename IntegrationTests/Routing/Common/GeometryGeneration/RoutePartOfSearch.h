#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/Internal/ArtificialElements.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementCommon.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>

namespace RoutingTest
{
// A route part as route computation makes it: the search of type Setup between two requests, constructed with the
// arguments after its settings, and one route element per graph element of its path, not yet given geometry; the
// search's stretch into the target becomes the executor's end element, which has its geometry. The status is reset
// afterwards.
template <class Setup, class... Arguments>
std::shared_ptr<Routing::CTrackWPPartInterface>
RoutePartOfSearch(RouteCompute::MapReaderServiceProvider& provider, Routing::CComputeStatus& status,
                  Routing::CRouteComputeSettings& settings, Routing::CAvoids& avoids,
                  const Routing::CComputeRequest& from, const Routing::CComputeRequest& to, Arguments&&... arguments)
{
    const auto start = RouteCompute::Track::CWaypoint::Create(provider, from, settings);
    const auto target = RouteCompute::Track::CWaypoint::Create(provider, to, settings);
    Setup search(status, provider, start.get(), target.get(), avoids, settings, std::forward<Arguments>(arguments)...);
    std::list<CGraphElement> path;
    uint32_t visited = 0;
    int32_t arrival = 0;
    EXPECT_TRUE(search.ComputeMinPath(path, visited, arrival)) << status.GetLastError();
    status.Reset();
    auto part = std::make_shared<Routing::CTrackWPPartInterface>(settings.m_routingSettings, start, target,
                                                                 /*passed=*/false, /*alternative=*/false);
    for (const CGraphElement& element : path)
        part->AppendElement(std::make_unique<RouteCompute::Track::CWPPartElementCommon>(element));
    if (!path.empty() && path.back().IsArtifEnd())
    {
        EXPECT_TRUE(RouteCompute::ArtificialElements::AddEndArtificialElement(target, part));
    }
    return part;
}
}  // namespace RoutingTest
