#pragma once

#include "Routing/Support/LegSearch.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/FutureTestHelpers.h"

#include <filesystem>
#include <string>

namespace RoutingTest
{
// The map the build makes from the Monaco extract (or another the test names), loaded as "mco", with requests bound to its roads by the road
// locator and paths told by street names.
class MonacoRouting : public LegSearch
{
protected:
    using LegSearch::LegSearch;

    void SetUp() override
    {
        LegSearch::SetUp();
        // The file layer reads below its roots only.
        std::filesystem::copy(MapsFolder(), m_roots.Writable("maps"), std::filesystem::copy_options::recursive);
        LoadStoredMap(MapCode());
        m_provider.emplace(RoutingMaps());
    }

    // The folder of the map loaded and its code: the default map's, "mco".
    virtual std::filesystem::path MapsFolder() const { return MorvaTest::DefaultMapsFolder(); }
    virtual std::string MapCode() const { return "mco"; }

    // Bound to the road nearest to the position.
    Routing::CComputeRequest RequestNear(const Library::LONGPOSITION& position, Routing::ERouteVehicle vehicle) const
    {
        Routing::CComputeRequest request =
            Routing::CComputeRequest::CreateFromPosition(position, vehicle, Routing::Exact);
        EXPECT_TRUE(request.IsBoundToRoadNetwork());
        return request;
    }

    // The street names along the path, each once per stretch: "Avenue A, Rue B"; "?" for a road without one.
    std::string Describe(const std::list<CGraphElement>& path) override
    {
        std::string streets;
        std::string last;
        for (const CGraphElement& element : path)
        {
            const auto road = m_provider->GetExtendedRoad(element.GetRoadId());
            const auto name = road ? TakeInTime(road->GetName(MapReader::IName::StreetName)) : nullptr;
            std::string street = name ? name->ToString().GetBuffer() : "";
            if (street.empty())
                street = "?";
            if (street != last)
                streets += (streets.empty() ? "" : ", ") + street;
            last = street;
        }
        return streets;
    }
};
}  // namespace RoutingTest
