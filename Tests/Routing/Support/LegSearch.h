#pragma once

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/SearchEnds.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

namespace RoutingTest
{
// What one search of a leg gave.
struct LegOutcome
{
    bool computed = false;
    std::string path;  // as the fixture describes it: road names "AB BC" on a picture
    uint32_t visited = 0;
    uint32_t expanded = 0;  // entries the forward search took off its front
    int32_t arrival = -1;
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
};

// A picture map with what a vehicle set-up needs: map access, settings, avoids and a status. Search runs a set-up
// of type Setup between two requests, constructed with the arguments after the traffic source.
class LegSearch : public PictureSearch
{
protected:
    using PictureSearch::PictureSearch;

    void Load(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        LoadPicture(picture);
        m_provider.emplace(RoutingMaps());
    }
    // The built map changed before it is written (PictureRouting::LoadPicture).
    void Load(const MorvaTest::BuiltMaps::MapPicture& picture, const std::function<void(MapBuilder::MapBuild&)>& change)
    {
        LoadPicture(picture, change);
        m_provider.emplace(RoutingMaps());
    }

    void UseVehicle(Routing::ERouteVehicle vehicle, Routing::ERouteComputeType type)
    {
        Routing::CRoutingSettings routing = CarSettings();
        routing.m_eVehicle = vehicle;
        routing.m_eRouteComputeType = type;
        m_settings = Routing::CRouteComputeSettings(routing);
    }

    template <class Setup, class... Arguments>
    LegOutcome Search(const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                      Arguments&&... arguments)
    {
        const auto start = RouteCompute::Track::CWaypoint::Create(*m_provider, from, m_settings);
        const auto target = RouteCompute::Track::CWaypoint::Create(*m_provider, to, m_settings);
        Setup search(m_status, *m_provider, start.get(), target.get(), m_avoids, m_settings,
                     std::forward<Arguments>(arguments)...);
        LegOutcome outcome;
        std::list<CGraphElement> path;
        outcome.computed = search.ComputeMinPath(path, outcome.visited, outcome.arrival);
        outcome.expanded = search.ExpandedEntries();
        outcome.path = Describe(path);
        outcome.result = m_status.GetLastError();
        return outcome;
    }

    virtual std::string Describe(const std::list<CGraphElement>& path) { return Names(path); }

    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;  // reads the maps, so made once they are up
    Routing::CRouteComputeSettings m_settings{CarSettings()};
    Routing::CAvoids m_avoids;
    Routing::CComputeStatus m_status{nullptr, {}};
};
}  // namespace RoutingTest
