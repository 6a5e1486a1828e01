// The roads search through the maps' road indexes finds what the search through their road tiles finds: the same
// roads in the same order, snapped to the same points, on every extract the build makes.
#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include "Support/Environment/BuiltExtracts.h"
#include "Support/Library/HeldWork.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

namespace
{
using Handles = std::vector<Search::IReverseSearchResult::Handle>;

// The first test draws this many points and sends three queries at each, and the second test uses
// it as the upper limit of its lookups.
constexpr int kPoints = 1000;
// A fixed seed makes repeated runs of one build search at the same points, so a failing position
// comes up again.
constexpr uint32_t kSeed = 2027;

// The parameter serves only the TEST_P. The TEST_F below shares the fixture but is given no
// parameter, so it must not call GetParam and picks its extract itself.
class IndexedRoadsTest : public MorvaTest::MapManagerFixture,
                         public testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    // Runs one search to its end on the calling thread, so two geocoders asked in turn never
    // overlap. The handles keep the order the search gave them, which the comparisons by index
    // rely on.
    Handles Found(Search::CReverseGeocoder& geocoder, const Library::LONGPOSITION& at,
                  const Search::ISDKReverseGeocoder::SelectionsQuery& query)
    {
        // The function returns a value, so gtest's ASSERT macros cannot be used in it and a
        // timeout is recorded with EXPECT.
        Library::CFuture<Handles> found = geocoder.GetSelectionsAsync(at, query);
        EXPECT_EQ(found.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
        return found.GetValue();
    }

    // Builds and searches have a pool each, so a long index build takes no thread from the
    // searches. As members the pools outlive the graphs and geocoders, which the tests create as
    // locals over them.
    Library::LFThreadPool m_buildPool{Root::CString("Road index test builds"), 2};
    Library::LFThreadPool m_searchPool{Root::CString("Road index test searches"), 2};
};

// The car's lookup of the road locator, the reverse geocoder's default, and one that leaves out closed roads.
std::vector<Search::ISDKReverseGeocoder::SelectionsQuery> Queries()
{
    Search::ISDKReverseGeocoder::SelectionsQuery car;
    car.m_nMaxResults = 1;
    car.m_bIncludeWalkways = false;
    Search::ISDKReverseGeocoder::SelectionsQuery directed;
    directed.m_bSkipRoadsWithoutDirection = true;
    directed.m_radius = 120.0;
    // The car's query has to stay first: the second test takes it with front().
    return {car, Search::ISDKReverseGeocoder::SelectionsQuery(), directed};
}

TEST_P(IndexedRoadsTest, FindsTheRoadsAndPointsTheRoadTilesGive)
{
    const Library::CIso iso(GetParam().code);
    // The maps must lie in the writable folder before the check for the world map and the load
    // below look there.
    MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
    // With the world map of the borders where the build made one, as the host loads it.
    std::vector<Library::CIso> maps{iso};
    if (std::filesystem::exists(std::filesystem::path(m_roots.Writable("maps")) / "wcl"))
        maps.emplace_back("wcl");
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), maps));
    MapReader::CompactGraphs graphs(m_manager->Facade(), *m_manager, m_manager->m_signals, m_buildPool);
    for (const Library::CIso& map : maps)
    {
        // Get starts the build of this map's graphs. Waiting for every map here means that the
        // searches below meet finished indexes and not the road tiles.
        Library::CFuture<MapReader::CompactGraphs::MapGraphsPtr> built = graphs.Get(map);
        ASSERT_EQ(built.WaitFor(std::chrono::minutes(2)), Library::EFutureStatus::Ready);
        const MapReader::CompactGraphs::MapGraphsPtr mapGraphs = built.GetValue();
        ASSERT_TRUE(mapGraphs && mapGraphs->roads) << map.GetText();
        // Only the extract itself has to hold many roads; for the world map it is enough that a
        // road index exists.
        if (map == iso)
            ASSERT_GT(mapGraphs->roads->RoadCount(), 100u);
    }

    // The two geocoders differ only in the graphs pointer. Without it a search can only read the
    // road tiles, which makes this one the reference.
    Search::CReverseGeocoder tiles(*m_manager, m_searchPool);
    Search::CReverseGeocoder indexed(*m_manager, m_searchPool, &graphs);
    tiles.Initialize(m_manager->Facade());
    indexed.Initialize(m_manager->Facade());

    // Half the points anywhere in the map, half within about 200 m of a road's point.
    const Library::LONGRECT rect = m_manager->GetMap(iso)->GetMapRectangle();
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int32_t> x(rect.lLeft, rect.lRight);
    std::uniform_int_distribution<int32_t> y(rect.lBottom, rect.lTop);
    // Offsets are in units of 1e-5 degree: 200 units are 0.002 degree, about 222 m north to south
    // and less from east to west.
    std::uniform_int_distribution<int32_t> off(-200, 200);
    size_t roadsFound = 0;
    for (int point = 0; point < kPoints; ++point)
    {
        Library::LONGPOSITION at(x(random), y(random));
        if (point % 2 == 1)
        {
            // The odd points are moved next to the first road found within a very wide radius. The
            // reference geocoder picks it, so a wrong index cannot influence where the test looks.
            // If nothing is found, the point stays where it was drawn.
            const Handles near = Found(tiles, at, Search::ISDKReverseGeocoder::SelectionsQuery{.m_maxRadius = 1e5});
            if (!near.empty())
                at = Library::LONGPOSITION(near[0]->GetPosition().lX + off(random),
                                           near[0]->GetPosition().lY + off(random));
        }
        for (const Search::ISDKReverseGeocoder::SelectionsQuery& query : Queries())
        {
            SCOPED_TRACE(testing::Message() << "at " << at.lY << ", " << at.lX << ", " << int(query.m_nMaxResults)
                                            << " roads within " << query.m_radius << " m");
            // The box starts as the bare point and grows by the query's radius. The indexes must
            // answer for all of it; otherwise the second geocoder could fall back to the tiles,
            // and the test would compare the tiles with themselves.
            Library::LONGRECT box(at.lX, at.lY, at.lX, at.lY);
            box.GrowByDistance(query.m_radius);
            ASSERT_TRUE(graphs.RoadIndexesOver(box)) << "the indexes answer";
            const Handles expected = Found(tiles, at, query);
            const Handles actual = Found(indexed, at, query);
            // The sizes must match before the loop, which reads both lists with one index.
            ASSERT_EQ(actual.size(), expected.size());
            roadsFound += actual.size();
            for (size_t k = 0; k < actual.size(); ++k)
            {
                // Ids, positions, snap indexes and distances are compared without a tolerance,
                // since both searches are to give the same values and not merely close ones.
                EXPECT_EQ(actual[k]->GetRoadData()->GetId(), expected[k]->GetRoadData()->GetId()) << "road " << k;
                EXPECT_EQ(actual[k]->GetPosition(), expected[k]->GetPosition()) << "road " << k;
                EXPECT_EQ(actual[k]->GetGeometrySnapIndex(), expected[k]->GetGeometrySnapIndex()) << "road " << k;
                EXPECT_EQ(actual[k]->GetDistance(), expected[k]->GetDistance()) << "road " << k;
            }
        }
    }
    // Two empty answers also count as equal. The 3000 lookups must therefore give more than 1000
    // roads in all, or the comparison has shown little.
    EXPECT_GT(roadsFound, size_t{kPoints}) << "most points lie near roads";
    tiles.Deinitialize();
    indexed.Deinitialize();
}

// An application's lookups read the road tiles until what they read covers the map, about what the index build
// reads: only then do they have the map's index built, so a route's few lookups wait for no build and pay for none.
TEST_F(IndexedRoadsTest, LookupsHaveTheIndexBuiltOnceTheirTilesCoverTheMap)
{
    const MorvaTest::BuiltExtract& extract = MorvaTest::kBuiltExtracts[0];
    const Library::CIso iso(extract.code);
    MorvaTest::CopyBuiltMaps(extract, m_roots.Writable("maps"));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {iso}));
    // HeldWork takes the place of the build pool: it keeps a queued build until RunAll, so the
    // test can see the moment it is asked for.
    MorvaTest::HeldWork builds;
    MapReader::CompactGraphs graphs(m_manager->Facade(), *m_manager, m_manager->m_signals, builds);
    Search::CReverseGeocoder geocoder(*m_manager, m_searchPool, &graphs);
    geocoder.Initialize(m_manager->Facade());
    const Search::ISDKReverseGeocoder::SelectionsQuery car = Queries().front();

    const Library::LONGRECT rect = m_manager->GetMap(iso)->GetMapRectangle();
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int32_t> x(rect.lLeft, rect.lRight);
    std::uniform_int_distribution<int32_t> y(rect.lBottom, rect.lTop);
    int lookups = 0;
    // Stops after the first lookup that leaves a build waiting, or at kPoints if none does. The
    // roads found do not matter here.
    for (; lookups < kPoints && builds.Held() == 0; ++lookups)
        Found(geocoder, Library::LONGPOSITION(x(random), y(random)), car);
    // The count includes the lookup that asked for the build: a build queued by the fourth lookup
    // ends the loop at 4 and fails, one queued by the fifth gives 5 and passes.
    EXPECT_GT(lookups, 4) << "a route's ends are bound without a build";
    ASSERT_EQ(builds.Held(), 1u) << "the build starts once the tiles read cover the map";
    builds.RunAll();
    // Once the held build has run, the index must cover the whole map rectangle and not just the
    // places looked up.
    EXPECT_TRUE(graphs.RoadIndexesOver(rect));
    geocoder.Deinitialize();
}

INSTANTIATE_TEST_SUITE_P(Extracts, IndexedRoadsTest, testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const testing::TestParamInfo<MorvaTest::BuiltExtract>& extract)
                         {
                             // gtest allows only letters, digits and underscores in these names,
                             // so hyphens are dropped: "a-b" becomes "ab". The names must still
                             // differ from each other afterwards.
                             std::string name = extract.param.name;
                             std::erase(name, '-');
                             return name;
                         });
}  // namespace
