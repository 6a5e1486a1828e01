#pragma once

#include "Routing/Reference/OsmExtracts.h"
#include "Routing/Reference/PairRoute.h"
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace RoutingTest
{
// The routing module over the map the build makes of an extract, routing its seeded pairs: each pair once per
// process for each vehicle and type, so that the checks of a suite share the routes.
class ModuleOnExtract : public ModuleOnMonaco
{
protected:
    virtual const OsmExtract& Extract() const = 0;

    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(0);
    }
    std::filesystem::path MapsFolder() const override { return Extract().MapsFolder(); }
    std::string MapCode() const override { return Extract().code; }

    // The route between the ends for the vehicle and type, computed on the first call.
    const PairRoute& RouteOf(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                             Routing::ERouteComputeType type, Routing::ERouteVehicle vehicle = Routing::CarBasic)
    {
        using Key = std::tuple<std::string, int32_t, int32_t, int32_t, int32_t, int, int>;
        static std::map<Key, PairRoute> known;
        const Key key{Extract().name, from.lX, from.lY, to.lX, to.lY, type, vehicle};
        const auto found = known.find(key);
        if (found != known.end())
            return found->second;
        Routing::CRoutingSettings settings = Settings(type);
        settings.m_eVehicle = vehicle;
        // As a user's settings have it unless told otherwise (Data/resources/settings.xml); a walker leaves it aside.
        settings.m_bAvoidUnPavedRoads = true;
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->Compute(id, {RequestNear(from, vehicle), RequestNear(to, vehicle)}, settings);
        PairRoute answer = PairRouteOf(PrimaryRoute(id));
        if (!answer.routed)
        {
            for (const std::string& name : m_recorder->Names(id))
            {
                if (name.starts_with("RouteComputeError "))
                    answer.result = std::stoi(name.substr(name.find(' ') + 1));
            }
            answer.words = Routing::CComputeStatus::GetErrorWords(
                static_cast<Routing::CComputeStatus::EResult>(answer.result), vehicle == Routing::Pedestrian);
        }
        return known.emplace(key, std::move(answer)).first->second;
    }
};
}  // namespace RoutingTest
