#pragma once

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Routing/Support/SearchEnds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace NavigationTest
{
// A car route through the requests, one part per consecutive pair, computed offline as the routing module computes
// it; null, with a failure, when the computation fails.
inline std::shared_ptr<Routing::IRoute> ComputeCarRoute(RouteCompute::MapReaderServiceProvider& provider,
                                                        const Routing::CRoutingSettings& settings,
                                                        const std::vector<Routing::CComputeRequest>& requests)
{
    std::shared_ptr<Routing::IRoute> route =
        std::make_shared<RouteCompute::CRoute>(provider, Routing::Offline, requests, settings, /*alternative=*/false);
    RouteCompute::OfflineComputeProvider compute(
        provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
        RoutingTest::NoTrafficAvoids());
    if (!compute.DirectRouteCompute(route))
    {
        ADD_FAILURE() << "route not computed: " << compute.GetStatus().GetLastError();
        return nullptr;
    }
    return route;
}
}  // namespace NavigationTest
