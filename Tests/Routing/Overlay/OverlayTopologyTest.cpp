// The overlay's topology over two neighbouring picture maps: a junction shares its cells with one of the other map at
// its place (their border), never with another junction of its own map there; a metric whose turn leaves its cell is
// refused.
#include "Routing/Source/Routing/Overlay/OverlayTopology.h"
#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"

#include "Routing/Support/LegSearch.h"
#include "Routing/Support/OverlayLegRun.h"

#include "Support/BuiltMaps/PictureMap.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{
class OverlayTopologyTest : public RoutingTest::LegSearch
{
protected:
    // Both maps of a picture that draws a border, "deu" west of it and "aut" east of it.
    void LoadBorderPicture(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        m_picture = picture;
        MorvaTest::BuiltMaps::PictureMaps maps = MorvaTest::BuiltMaps::BuildPictureMaps(picture);
        for (const MorvaTest::BuiltMaps::PictureMap& map : maps.maps)
            Write(map.build.folder);
        m_map = std::make_unique<MorvaTest::BuiltMaps::PictureMap>(std::move(maps.maps[0]));
        LoadStoredMaps({Library::CIso("deu"), Library::CIso("aut")});
        m_provider.emplace(RoutingMaps());
    }

    // The topology the car's legs are planned over.
    std::shared_ptr<const RouteCompute::Overlay::OverlayMetric> CarMetric(const Routing::CComputeRequest& from,
                                                                          const Routing::CComputeRequest& to)
    {
        std::list<CGraphElement> path;
        return RoutingTest::RunOverOverlay(
                   *m_provider, m_overlays, m_settings, from, to,
                   RoutingTest::MakeCarSearch(*m_provider, m_avoids, 0, RoutingTest::NoTrafficAvoids()), path)
            .metric;
    }

    RouteCompute::Overlay::RouteOverlays m_overlays;
};

// A and B lie at one place of the west map (a row is 0.1 m), unconnected; E is on the border.
//
//   A-----E-----F
//         :
//   B--G
TEST_F(OverlayTopologyTest, TwoJunctionsOfOneMapAtOnePlaceKeepTheirOwnCells)
{
    LoadBorderPicture({.picture = R"(
A-----E-----F
      :
B--G
)",
                       .metresPerRow = 0.1});
    ASSERT_EQ(Junction('A'), Junction('B'));
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const auto metric = CarMetric(RequestOn("AE"), RequestOn("BG"));
    ASSERT_NE(metric, nullptr);
    const RouteCompute::Overlay::OverlayTopology& topology = metric->Topology();
    std::vector<size_t> mapOf;
    for (size_t m = 0; m < topology.Maps().size(); ++m)
        mapOf.insert(mapOf.end(), topology.Maps()[m].graph->JunctionCount(), m);
    ASSERT_EQ(mapOf.size(), topology.JunctionCount());
    size_t borders = 0;
    for (uint32_t junction = 0; junction < topology.JunctionCount(); ++junction)
    {
        std::set<size_t> maps;
        for (const uint32_t same : topology.JunctionsAt(junction))
            maps.insert(mapOf[same]);
        EXPECT_EQ(maps.size(), topology.JunctionsAt(junction).size()) << "junction " << junction;
        borders += maps.size() > 1 ? 1 : 0;
    }
    EXPECT_EQ(borders, 2U);  // E, in either map
}
}  // namespace

// A turn that leaves the cell of its junction (two maps' junctions at one place the topology did not pair) would
// leave the cliques without the ways through it: the metric refuses to be made.
TEST_F(OverlayTopologyTest, AMetricWithATurnOutOfItsCellIsRefused)
{
    LoadBorderPicture({.picture = R"(
A-----E-----F
      :
)"});
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const auto metric = CarMetric(RequestOn("AE"), RequestOn("AE"));
    ASSERT_NE(metric, nullptr);
    const RouteCompute::Overlay::OverlayTopology& topology = metric->Topology();
    ASSERT_GE(topology.Levels(), 1U);
    std::optional<std::pair<uint32_t, uint32_t>> across;
    for (uint32_t from = 0; from < topology.NodeCount() && !across; ++from)
    {
        for (uint32_t to = 0; to < topology.NodeCount() && !across; ++to)
        {
            if (topology.Cell(from, 1) != topology.CellFrom(to, 1))
                across.emplace(from, to);
        }
    }
    ASSERT_TRUE(across.has_value());
    const std::shared_ptr<const RouteCompute::Overlay::OverlayTopology> shared(metric, &topology);
    const auto price = [&]
    {
        return RouteCompute::Overlay::PriceTurns(
            [&](uint32_t node, std::vector<RouteCompute::Overlay::Turn>& turns)
            {
                if (node == across->first)
                    turns.push_back({across->second, 1.0f});
            });
    };
    EXPECT_THROW(RouteCompute::Overlay::OverlayMetric(shared, price), std::runtime_error);
    EXPECT_NO_THROW(RouteCompute::Overlay::OverlayMetric(
        shared, [] { return RouteCompute::Overlay::PriceTurns([](uint32_t, auto&) {}); }));
}
