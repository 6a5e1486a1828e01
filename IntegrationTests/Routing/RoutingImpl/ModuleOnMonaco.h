#pragma once

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/MonacoPlaces.h"
#include "Routing/Support/MonacoRouting.h"
#include "Routing/Support/RoutingSignalRecorder.h"

#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Geometry/IGeometry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "PAL/System/CLowTime.h"
#include "Support/Engine/RoutePoints.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Threads/CGate.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace RoutingTest
{
// A routing module of the test's own over the engine's built Monaco and traffic, its signals recorded, and a clock
// the test may set (0: the engine's).
class ModuleOnMonaco : public MonacoRouting
{
protected:
    using Names = std::vector<std::string>;

    void SetUp() override
    {
        MonacoRouting::SetUp();
        m_routing = std::make_unique<Routing::CSDKRouting>(
            RoutingMaps(), m_engine->Traffic(), m_engine->CommonPool(), m_engine->Dispatcher(),
            [this] { return m_nNow != 0 ? m_nNow.load() : CLowTime::TimeGetTickApp(); });
        m_recorder = std::make_unique<RoutingSignalRecorder>(*m_routing);
    }
    void TearDown() override
    {
        m_gate.Open();
        if (m_routing)
            m_routing->Deinitialize();
        // Joins the test pool's workers: no job runs on once the module is gone.
        m_pool.reset();
        Drain();
        m_recorder.reset();
        m_routing.reset();
        MonacoRouting::TearDown();
    }

    // threads 0: the module's own pool; else a pool of that many, which the test may hold (Hold).
    void Start(unsigned threads)
    {
        if (threads == 0)
        {
            m_routing->Initialize(nullptr);
            return;
        }
        m_pool = std::make_shared<Library::CThreadPool<>>("Route compute test pool", threads);
        m_pool->TryCreate();
        m_routing->Initialize(m_pool);
    }
    // The test pool's one worker waits for the gate, so that jobs queue behind it.
    void Hold()
    {
        m_pool->Post([this] { m_gate.Wait(); });
    }

    static Routing::CRoutingSettings Settings(Routing::ERouteComputeType type,
                                              std::vector<Routing::ERouteAlternativeType> alternatives = {})
    {
        Routing::CRoutingSettings settings = CarSettings();
        settings.m_eRouteComputeType = type;
        settings.m_bComputeAlternatives = !alternatives.empty();
        settings.m_setAlternativeChoices = {alternatives.begin(), alternatives.end()};
        return settings;
    }
    std::vector<Routing::CComputeRequest> Requests(const std::vector<Library::LONGPOSITION>& positions) const
    {
        std::vector<Routing::CComputeRequest> requests;
        for (const Library::LONGPOSITION& position : positions)
            requests.push_back(RequestNear(position, Routing::CarBasic));
        return requests;
    }

    // The car route between the positions, computed by the started module; null when it failed.
    Routing::IRoutingSignals::Route Route(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                          Routing::ERouteComputeType type)
    {
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->Compute(id, Requests({from, to}), Settings(type));
        return PrimaryRoute(id);
    }

    static std::vector<Library::LONGPOSITION> Points(const Routing::IRoute& route)
    {
        return MorvaTest::RoutePoints(route);
    }

    // The primary route of the id, once the computation has ended; null when it failed or did not end in time.
    Routing::IRoutingSignals::Route PrimaryRoute(const Routing::IRoutingSignals::Id& id)
    {
        if (!WaitForEnd(id))
            return nullptr;
        for (const auto& event : m_recorder->Events(id))
        {
            if (event.name == "PrimaryComputeFinished")
                return event.route;
        }
        return nullptr;
    }
    // The computation of the id is complete or failed.
    bool WaitForEnd(const Routing::IRoutingSignals::Id& id)
    {
        const bool ended = WaitUntil(
            [&]
            {
                for (const std::string& name : m_recorder->Names(id))
                {
                    if (name == "AlternativeComputeFinishedAll" ||
                        (name.rfind("RouteComputeError", 0) == 0 && name != "RouteComputeError -15"))
                        return true;
                }
                return false;
            },
            std::chrono::seconds(120));
        Drain();
        return ended;
    }
    // The names without progress and cancel requests.
    std::vector<std::string> Outcome(const Routing::IRoutingSignals::Id& id) const
    {
        std::vector<std::string> names;
        for (const std::string& name : m_recorder->Names(id))
        {
            if (name.rfind("ComputeCancelRequest", 0) != 0)
                names.push_back(name);
        }
        return names;
    }
    static void Drain()
    {
        OnDispatcher([] {});
        OnDispatcher([] {});
    }

    CGate m_gate;  // before the pool, whose worker may wait on it
    std::shared_ptr<Library::CThreadPool<>> m_pool;
    std::atomic<uint32_t> m_nNow{0};
    std::unique_ptr<Routing::CSDKRouting> m_routing;
    std::unique_ptr<RoutingSignalRecorder> m_recorder;
};
}  // namespace RoutingTest
