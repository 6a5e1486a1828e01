#pragma once

#include "Interface/Core/Routing/RouteRecorder.h"

#include "Core/Routing/Manager/RouteManager.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace InterfaceTest
{
// Near the casino, on Boulevard Albert 1er and at the far end of Avenue de la Costa.
inline constexpr Morva::Position::GeoCoordinates kCasino(43.73945, 7.42783);
inline constexpr Morva::Position::GeoCoordinates kHarbour(43.73553, 7.42322);
inline constexpr Morva::Position::GeoCoordinates kCosta(43.74162, 7.42549);

// The engine with its routing module over the built Monaco map, the public route manager and every signal it sent.
class RoutingFixture : public MorvaTest::MonacoEngineFixture
{
protected:
    using Waypoints = Morva::Router::RouteManager::Waypoints;

    explicit RoutingFixture(Context::EngineOptions options = {.modules = {Context::EModule::Routing}})
        : MonacoEngineFixture(std::move(options))
    {
    }
    // The manager lives as long as the process: no penalty outlives its test.
    ~RoutingFixture() override { m_routes->dynamicPenalty.RemoveAllAvoids(); }

    // The engine's default mode computed offline, without alternatives, as the host computes.
    static Morva::Router::RouteComputeMode::Ptr OfflineMode()
    {
        using namespace Morva::Router;
        const RouteComputeMode::Ptr mode = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
        mode->SetRouteComputeService(ERoutingService::Offline);
        mode->EnableAlternatives(false);
        return mode;
    }
    static Waypoints Ends(const Morva::Position::GeoCoordinates& from, const Morva::Position::GeoCoordinates& to)
    {
        using namespace Morva::Router;
        return {Waypoint::WaypointWithPosition(from, EWaypointType::Start, "from", EWaypointStatus::Ahead),
                Waypoint::WaypointWithPosition(to, EWaypointType::End, "to", EWaypointStatus::Ahead)};
    }
    bool WaitFor(const Morva::Router::RouteID& job, const char* last = "finished")
    {
        return Dispatch::RunMainQueueUntil([&] { return m_signals.Ended(job, last); }, std::chrono::seconds(60));
    }
    // The job's signals, a failure with its code.
    std::vector<std::string> SignalsOf(const Morva::Router::RouteID& job) const
    {
        std::vector<std::string> names;
        for (const RouteRecorder::Event& event : m_signals.Of(job))
            names.push_back(event.signal + (event.signal == "failed"
                                                ? " " + std::to_string(static_cast<int>(event.error))
                                                : std::string()));
        return names;
    }
    // The primary route of an offline job between the waypoints; null when the job failed.
    Morva::Router::RoutePtr Computed(const Waypoints& waypoints)
    {
        const Morva::Router::RouteManager::RouteIDPtr job = m_routes->CalculateRouteWithStops(waypoints, OfflineMode());
        if (!WaitFor(*job))
            return nullptr;
        for (const RouteRecorder::Event& event : m_signals.Of(*job))
            if (event.signal == "primary")
                return event.route;
        return nullptr;
    }

    // The routes between seeded pairs of car-road junctions of the extract (count junctions read from its own
    // OpenStreetMap data), its map loaded beside Monaco's; the pairs without a route are left out.
    std::vector<Morva::Router::RoutePtr> SeededRoutes(const MorvaTest::BuiltExtract& extract, size_t count,
                                                      uint32_t seed)
    {
        if (std::string(extract.code) != "mco")
            LoadExtractMap(extract);
        const std::vector<Library::LONGPOSITION> ends =
            MorvaTest::RoutingGraph::OsmCarRules(MorvaTest::OsmExtractPath(extract.name)).RandomJunctions(count, seed);
        std::vector<Morva::Router::RoutePtr> routes;
        for (size_t pair = 0; pair + 1 < ends.size(); pair += 2)
        {
            Morva::Position::GeoCoordinates from, to;
            Morva::Position::GeoCoordinatesFactory::GetFromLONGPOSITION(from, ends[pair]);
            Morva::Position::GeoCoordinatesFactory::GetFromLONGPOSITION(to, ends[pair + 1]);
            if (const Morva::Router::RoutePtr route = Computed(Ends(from, to)))
                routes.push_back(route);
        }
        return routes;
    }

    const std::shared_ptr<Morva::Router::RouteManager> m_routes = Morva::Router::RouteManager::SharedRouteManager();
    ProvidedUIThreadDispatcher m_dispatcher;
    RouteRecorder m_signals{*m_routes};
};
}  // namespace InterfaceTest
