#pragma once

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Library/Source/Geo/LongPosition.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

namespace MorvaTest
{
// The fastest car route between two positions, computed by the engine's routing module, once the engine is idle
// again; null when routing finds none (an end on no road, out of reach) or the engine does not become idle. With
// searchRecords the route keeps the search's debug records. Without GoogleTest: the benchmarks use it too.
//
//   const std::shared_ptr<Routing::IRoute> route = MorvaTest::ComputeFastestCarRoute(engine, from, to);
inline std::shared_ptr<Routing::IRoute> ComputeFastestCarRoute(Context::CEngineContext& engine,
                                                               const Library::LONGPOSITION& from,
                                                               const Library::LONGPOSITION& to,
                                                               bool searchRecords = false)
{
    // The route of one primary computation.
    class PrimaryRoute : public sigslot::has_slots<sigslot::multi_threaded_local>
    {
    public:
        explicit PrimaryRoute(Routing::ISDKRouting& routing)
        {
            routing.PrimaryComputeFinished.connect(this, &PrimaryRoute::Finished);
        }
        void Finished(Routing::IRoutingSignals::Id computed, Routing::IRoutingSignals::Route found)
        {
            if (computed == id)
                route = std::move(found);
        }

        Routing::IRoutingSignals::Id id;
        Routing::IRoutingSignals::Route route;
    };

    Routing::ISDKRouting& routing = engine.Routing();
    PrimaryRoute primary(routing);
    std::vector<Routing::CComputeRequest> requests;
    for (const Library::LONGPOSITION& stop : {from, to})
        requests.push_back(Routing::CComputeRequest::CreateFromPosition(stop, Routing::CarBasic, Routing::Exact));
    Routing::CRoutingSettings settings(false);
    settings.m_eRouteComputeType = Routing::Fastest;
    settings.SetGenerateExtInfoFlag(searchRecords);
    engine.OnEngine(
        [&]
        {
            primary.id = routing.NewComputeId(nullptr);
            routing.Compute(primary.id, requests, settings);
        });
    if (!engine.Idle().WaitForIdle())
        return nullptr;
    return primary.route;
}
}  // namespace MorvaTest
