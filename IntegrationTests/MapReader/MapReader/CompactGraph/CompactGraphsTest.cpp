// The store of the loaded maps' compact graphs and road indexes: built once on the pool on first ask, answered from
// then on, and dropped when its map goes.
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"
#include "MapReader/Source/MapReader/CompactGraph/RoadIndex.h"

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/Environment/BuiltExtracts.h"
#include "Support/Library/HeldWork.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <regex>
#include <stdexcept>
#include <string>

namespace
{
using MapReader::CompactGraphs;

class CompactGraphsTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        MorvaTest::CopyBuiltMaps(MorvaTest::kBuiltExtracts[0], m_roots.Writable("maps"));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    }

    CompactGraphs::MapGraphsPtr Built(CompactGraphs& store) const
    {
        Library::CFuture<CompactGraphs::MapGraphsPtr> built = store.Get(m_iso);
        EXPECT_EQ(built.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
        return built.GetValue();
    }

    // In LONGRECT units, as the lookups note their tiles.
    double MapArea() const
    {
        const auto [width, height] = m_manager->GetMap(m_iso)->GetMapRectangle().GetSize();
        return static_cast<double>(width) * height;
    }

    const Library::CIso m_iso{MorvaTest::kBuiltExtracts[0].code};
    Library::LFThreadPool m_pool{Root::CString("Compact graphs test pool"), 2};
};

TEST_F(CompactGraphsTest, AMapsGraphsAreBuiltOnceAndKeptUntilTheMapGoes)
{
    CompactGraphs store(m_manager->Facade(), *m_manager, m_manager->m_signals, m_pool);
    const CompactGraphs::MapGraphsPtr graphs = Built(store);
    ASSERT_TRUE(graphs);
    ASSERT_EQ(graphs->levels.size(), CompactGraphs::kLevels);
    EXPECT_GT(graphs->levels[0]->JunctionCount(), graphs->levels[1]->JunctionCount());
    EXPECT_GT(graphs->graphFileBytes, 0u);
    EXPECT_EQ(store.Find(m_iso), graphs);
    EXPECT_EQ(Built(store), graphs);

    ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));
    EXPECT_FALSE(store.Find(m_iso));
    EXPECT_FALSE(Built(store)) << "a map that is not loaded has no graphs";

    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    const CompactGraphs::MapGraphsPtr again = Built(store);
    ASSERT_TRUE(again);
    EXPECT_NE(again, graphs) << "a map loaded again is read again";
    EXPECT_EQ(again->EntryCount(), graphs->EntryCount());
}

TEST_F(CompactGraphsTest, TheFirstFindStartsTheBuild)
{
    CompactGraphs store(m_manager->Facade(), *m_manager, m_manager->m_signals, m_pool);
    EXPECT_FALSE(store.Find(m_iso));
    EXPECT_TRUE(Built(store));
    EXPECT_TRUE(store.Find(m_iso));
}

// Lookups read the road tiles until the map's road index is built, and once the tiles they read cover the map (what
// its build reads) the next has it built, alone: the lookups after it read the index, and the map's graphs, built
// later, take it.
TEST_F(CompactGraphsTest, LookupsHaveTheRoadIndexBuiltAloneOnceTheirTileReadsWouldHavePaidForIt)
{
    MorvaTest::HeldWork pool;
    CompactGraphs store(m_manager->Facade(), *m_manager, m_manager->m_signals, pool);
    const Library::LONGRECT box = m_manager->GetMap(m_iso)->GetMapRectangle();
    const double area = MapArea();
    EXPECT_FALSE(store.RoadIndexesOver(box));
    store.NoteTilesRead(m_iso, area / 2);
    EXPECT_FALSE(store.RoadIndexesOver(box));
    EXPECT_EQ(pool.Held(), 0u) << "no build while the tiles read cover half the map";
    store.NoteTilesRead(m_iso, area / 2);
    EXPECT_FALSE(store.RoadIndexesOver(box));
    EXPECT_FALSE(store.RoadIndexesOver(box));
    ASSERT_EQ(pool.Held(), 1u) << "one build of the index, whatever the lookups meanwhile";
    pool.RunAll();
    const auto indexes = store.RoadIndexesOver(box);
    ASSERT_TRUE(indexes);
    ASSERT_EQ(indexes->size(), 1u);
    EXPECT_GT(indexes->front()->RoadCount(), 0u);
    EXPECT_EQ(pool.Held(), 0u);

    EXPECT_FALSE(store.Find(m_iso)) << "the index is built without the graphs";
    pool.RunAll();
    const CompactGraphs::MapGraphsPtr graphs = store.Find(m_iso);
    ASSERT_TRUE(graphs);
    EXPECT_EQ(graphs->roads, indexes->front());

    ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    EXPECT_FALSE(store.RoadIndexesOver(box));
    EXPECT_EQ(pool.Held(), 0u) << "a map loaded again counts its lookups anew";
    store.NoteTilesRead(m_iso, area);
    EXPECT_FALSE(store.RoadIndexesOver(box)) << "a map loaded again is indexed again";
    EXPECT_EQ(pool.Held(), 1u);
}

// An index build in flight when its map is loaded again is not kept: the map's index is built anew.
TEST_F(CompactGraphsTest, AnIndexBuiltForAMapThatWentIsNotKept)
{
    MorvaTest::HeldWork pool;
    CompactGraphs store(m_manager->Facade(), *m_manager, m_manager->m_signals, pool);
    const Library::LONGRECT box = m_manager->GetMap(m_iso)->GetMapRectangle();
    store.NoteTilesRead(m_iso, MapArea());
    EXPECT_FALSE(store.RoadIndexesOver(box));
    ASSERT_TRUE(m_manager->UnloadMaps({m_iso}));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
    pool.RunAll();
    store.NoteTilesRead(m_iso, MapArea());
    EXPECT_FALSE(store.RoadIndexesOver(box));
    ASSERT_EQ(pool.Held(), 1u);
    pool.RunAll();
    EXPECT_TRUE(store.RoadIndexesOver(box));
}

// A store that stops gives up the index it builds at the next road tile instead of reading the rest of the map, which
// nothing will look up (the host's one route waited for it before it could end).
TEST_F(CompactGraphsTest, AnIndexBuildIsGivenUpOnceTheStoreStops)
{
    const Library::LONGRECT rect = m_manager->GetMap(m_iso)->GetMapRectangle();
    std::atomic<bool> stopping = false;
    const std::shared_ptr<const MapReader::RoadIndex> built =
        MapReader::BuildRoadIndex(m_manager->Facade(), m_iso, rect, true, stopping);
    ASSERT_TRUE(built);
    EXPECT_GT(built->RoadCount(), 0u);
    stopping = true;
    EXPECT_FALSE(MapReader::BuildRoadIndex(m_manager->Facade(), m_iso, rect, true, stopping));
}

TEST_F(CompactGraphsTest, ALevelAboveTheFirstIsFoundFromTheLevelBelow)
{
    EXPECT_THROW(MapReader::BuildCompactGraph(m_manager->Facade(), m_iso, m_manager->GetMap(m_iso)->GetMapRectangle(),
                                              1, nullptr),
                 std::invalid_argument);
}

TEST_F(CompactGraphsTest, TheDescriptionGivesTheSizeBesideTheGraphFiles)
{
    CompactGraphs store(m_manager->Facade(), *m_manager, m_manager->m_signals, m_pool);
    const CompactGraphs::MapGraphsPtr graphs = Built(store);
    ASSERT_TRUE(graphs);
    const std::string text = MapReader::DescribeCompactGraphs(m_iso, *graphs);
    EXPECT_TRUE(std::regex_match(
        text, std::regex("mco: compact routing graph [0-9]+ junctions, [0-9]+ roads, [0-9.]+ kB, [0-9.]+ of the "
                         "graph files \\([0-9.]+ kB\\); road index [1-9][0-9]* roads, [0-9.]+ kB")))
        << text;
    EXPECT_NE(text.find(std::to_string(graphs->JunctionCount()) + " junctions"), std::string::npos) << text;
}
}  // namespace
