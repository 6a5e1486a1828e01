/*
 * Loads a copy of the Monaco map, finds one main road leading to a junction with upper-level data,
 * and checks which followers of that road the loader lets through at three distances to the
 * target. SetUp fills m_maps, which both the road lookup and the loader read, so it has to finish
 * first. No route search runs: the test builds one front entry for the road and passes each
 * distance in by hand.
 */
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

// The graph levels of the built Monaco around one of its main roads' junctions.
namespace
{
using MorvaTest::kMonaco;

class MonacoGraphLevelsTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because m_roots and m_manager, used below, come from it.
        EngineFixture::SetUp();
        // The file layer reads below its roots only.
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        // A failed load returns from SetUp before m_maps is filled; GoogleTest then skips the test
        // body, so the empty optional is not dereferenced.
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kMonaco}));
        m_maps.emplace(RoutingMaps());
    }

    // A main road of Monaco that ends at a junction the upper graph levels hold.
    std::optional<CGraphElement> MainRoadToUpperLevels()
    {
        const Library::LONGRECT monaco(738000, 4377000, 746000, 4371000);
        // Class 1 is scanned completely before class 2, so a class 2 road is returned only when no
        // class 1 road qualifies.
        for (const auto type : {MapReader::TElementType::RoadClass1, MapReader::TElementType::RoadClass2})
        {
            auto tiles = m_manager->Facade().GetRoads(monaco, MapReader::Lod(0), type);
            for (const auto& tile : MorvaTest::Items(TakeInTime(tiles)))
            {
                for (const auto& road :
                     MorvaTest::Items(TakeInTime(tile->GetData(static_cast<MapReader::ERoadType>(0x7FF)))))
                {
                    const CGraphElement element = RouteCompute::GraphElementOfRoad(*road);
                    // The lookup is keyed by the offset of the road's end point, not of the road
                    // itself, so it yields the junction the element runs into.
                    MapReader::CAdjacentBufferStart start;
                    start.m_iso = kMonaco;
                    start.m_nOffset = static_cast<int32_t>(element.GetToPointOffset());
                    const auto junction = m_maps->GetAdjacentElements(start);
                    if (junction && junction->IsUpperGraphLevelSaved())
                        return element;
                }
            }
        }
        // The test asserts on this empty result, so a map without such a junction fails there
        // instead of passing unchecked.
        return std::nullopt;
    }

    // Optional because the provider can be made only once the maps are loaded, after the fixture's
    // construction.
    std::optional<RouteCompute::MapReaderServiceProvider> m_maps;
};

TEST_F(MonacoGraphLevelsTest, FarFromTheTargetTheSearchClimbsAndNearItStaysOnTheFinestLevel)
{
    const std::optional<CGraphElement> road = MainRoadToUpperLevels();
    ASSERT_TRUE(road);
    RouteCompute::LogicBundle bundle;
    // Target, start and end all coincide at the road's end; the distances under test come from
    // m_dDistanceToTarget instead.
    bundle.m_targetPosition = road->GetToPosition();
    bundle.m_fromInfo.m_primaryPosition = road->GetToPosition();
    bundle.m_toInfo.m_primaryPosition = road->GetToPosition();
    bundle.m_toInfo.m_primaryPoint = {road->GetToPointOffset(), 1, kMonaco};
    Routing::CRouteComputeSettings settings(RoutingTest::CarSettings());
    // By the thresholds' rules: a car's search by default keeps to level 0 within T3 of the target.
    settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Thresholds;
    RouteCompute::LoadAdjacentElements loader(nullptr, *m_maps, bundle, nullptr, settings, false);

    const RouteCompute::ToEndDistances& distances = loader.Distances();
    EXPECT_LE(distances.T1(), 50000.0);
    EXPECT_GE(distances.T2(), 2 * distances.T1());
    // With T1 = 5000 and T2 = 10000, T3 must be at least 35000; with T1 = 50000 and T2 = 100000,
    // at least 200000. This gap keeps the T1 + 1 probe below T3.
    EXPECT_GE(distances.T3(), std::max(2 * distances.T2(), 35000.0));
    EXPECT_TRUE(loader.IsToEndDistanceRCEmpty(4));

    RouteCompute::PriorityFrontEntries entries;
    // Each follower's road offset by its graph level.
    const auto followersAt = [&](double distance)
    {
        RouteCompute::AdjacentElementFilteringContext context;
        context.m_pEntry = RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            entries, 0.0, 0.0, *road, nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch, {},
            nullptr, nullptr);
        context.m_pSettings = &settings;
        context.m_dDistanceToTarget = distance;
        std::vector<RouteCompute::ElementCostContext> followers;
        loader.FilterAdjacentElements(context, followers);
        // A level gets a key only when a follower lies on it, so size() counts the levels present
        // and the last key is the highest one.
        std::map<int, std::set<uint32_t>> roads;
        for (const auto& follower : followers)
            roads[follower.m_element.GetGraphLevel()].insert(follower.m_element.m_nRoadOffset);
        return roads;
    };
    const std::map<int, std::set<uint32_t>> near = followersAt(0.0);
    // One level alone could still be the wrong one, hence the separate check for level 0.
    ASSERT_EQ(near.size(), 1u);
    EXPECT_TRUE(near.contains(0));
    const std::map<int, std::set<uint32_t>> between = followersAt(distances.T1() + 1.0);
    EXPECT_TRUE(between.contains(0) && between.contains(1)) << "both twins stay candidates below T3";
    const std::map<int, std::set<uint32_t>> far = followersAt(distances.T3() + 1.0);
    // Stopping here when level 1 is missing also ensures that rbegin() below has an element.
    ASSERT_TRUE(far.contains(1));
    EXPECT_LE(far.rbegin()->first, 3);
    // From T3 on a road climbed is no longer a candidate on level 0.
    for (const uint32_t local : far.contains(0) ? far.at(0) : std::set<uint32_t>{})
    {
        // Level 0 is exempt because each local was taken from it. With far = {0: {7, 9}, 1: {9}},
        // road 7 passes and road 9 fails on level 1.
        for (const auto& [level, roads] : far)
            EXPECT_TRUE(level == 0 || !roads.contains(local)) << "road " << local << " on levels 0 and " << level;
    }
}
}  // namespace
