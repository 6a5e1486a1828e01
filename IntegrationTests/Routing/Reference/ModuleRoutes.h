#pragma once

#include "Routing/Support/RoutingSignalRecorder.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/RoutingImpl/ISDKRouting.h"

#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace RoutingTest
{
// The engine's routing module computing one route at a time from the requests to its routes signal, which is
// recorded for the object's life.
//
//   RoutingTest::ModuleRoutes module(m_engine->Routing());
//   const auto outcome = module.Compute({start, target}, settings);
//   if (outcome.route) ... outcome.route->Length() ...
class ModuleRoutes
{
public:
    struct Outcome
    {
        Routing::IRoutingSignals::Route route;  // null when the computation failed or did not end
        Routing::IRoutingSignals::Result result = Routing::CComputeStatus::csEGeneral;
        bool ended = false;  // the route or an error came within the deadline
    };

    // The module outlives the object.
    explicit ModuleRoutes(Routing::ISDKRouting& routing) : m_routing(routing), m_recorder(routing) {}
    ModuleRoutes(const ModuleRoutes&) = delete;
    ModuleRoutes& operator=(const ModuleRoutes&) = delete;

    Outcome Compute(const std::vector<Routing::CComputeRequest>& requests, const Routing::CRoutingSettings& settings,
                    std::chrono::milliseconds deadline = std::chrono::seconds(60)) const
    {
        Routing::ISDKRouting& routing = m_routing;
        const Routing::IRoutingSignals::Id id = routing.NewComputeId(nullptr);
        routing.Compute(id, requests, settings);
        Outcome outcome;
        outcome.ended = WaitUntil(
            [&]
            {
                for (const RoutingSignalRecorder::Event& event : m_recorder.Events(id))
                {
                    if (event.name == "PrimaryComputeFinished")
                    {
                        outcome.route = event.route;
                        outcome.result = Routing::CComputeStatus::csESuccess;
                        return true;
                    }
                    if (event.name.starts_with("RouteComputeError ") && event.name != "RouteComputeError -15")
                    {
                        outcome.result = static_cast<Routing::IRoutingSignals::Result>(
                            std::stoi(event.name.substr(event.name.find(' ') + 1)));
                        return true;
                    }
                }
                return false;
            },
            deadline);
        if (!outcome.ended)
            routing.CancelCompute(id);
        return outcome;
    }

private:
    // Every computation's signals, each found by its id; kept for the module's life, as slots may run after the
    // routes signal (the end of the alternatives).
    Routing::ISDKRouting& m_routing;
    RoutingSignalRecorder m_recorder;
};
}  // namespace RoutingTest
