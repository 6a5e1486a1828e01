#include "MapReader/Source/MapReader/Tree/LevelRectReader.h"

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RectangleMapsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
namespace RectangleMaps = MorvaTest::RectangleMaps;

// Germany, its neighbour Austria and the world map loaded by the map manager, their files block-compressed (reads
// complete later, on the reader's threads) or plain (reads complete at once).
class LevelRectReaderTest : public MorvaTest::RectangleMapsFixture
{
protected:
    // "{map} {rectangle}" of every rectangle found, in result order.
    std::vector<std::string> Names(int lod, const Library::LONGRECT& box) const
    {
        // The level file of each detail level: ".l2g" holds level 0.
        const EMapFileKind kinds[] = {EMapFileKind::Level2, EMapFileKind::Level1, EMapFileKind::Level0,
                                      EMapFileKind::Level9};
        return RectangleMapsFixture::Names(
            MapReader::LevelRectReader::GetLevelRectangles(*m_manager, MapReader::Lod(lod), false, box), kinds[lod]);
    }
};

struct LevelBoxCase
{
    const char* what;
    int lod;
    Library::LONGRECT box;
    std::map<std::string, std::vector<std::string>> names;  // by map
};

TEST_P(LevelRectReaderTest, EveryLoadedMapAddsTheRectanglesThatMeetTheBoxInTheOrderOfTheLoadedMaps)
{
    Load({RectangleMaps::Germany(), RectangleMaps::Austria(), RectangleMaps::World()});
    const Library::LONGRECT centralEurope(500000, 4600000, 1500000, 4400000);
    const LevelBoxCase cases[] = {
        {"on the edge between two neighbours",
         0,
         {1000000, 4300000, 1000000, 4200000},
         {{"aut", {"aut AT"}}, {"deu", {"deu ES1"}}}},
        {"level 1 on the edge between two neighbours",
         1,
         {1000000, 4300000, 1000000, 4200000},
         {{"aut", {"aut AT"}}, {"deu", {"deu ES"}}}},
        {"inside Germany's box, outside its country", 0, {50000, 4500000, 100000, 4400000}, {}},
        {"outside every country map", 0, {5000000, 100000, 5100000, -100000}, {}},
        {"level 2 over both countries and the world map",
         2,
         centralEurope,
         {{"aut", {"aut AT"}}, {"deu", {"deu W", "deu E"}}, {"wcl", {"wcl europe"}}}},
        {"level 3, read from the world map only", 3, centralEurope, {{"wcl", {"wcl europe"}}}},
        {"level 2 across the 180-degree meridian",
         2,
         {17500000, 50000, -17500000, -50000},
         {{"wcl", {"wcl east", "wcl west"}}}},
        {"level 2 touching the meridian from the west",
         2,
         {17900000, 50000, 18000000, -50000},
         {{"wcl", {"wcl east", "wcl west"}}}},
    };
    ASSERT_EQ(m_manager->GetLoadedMaps().size(), 3u);
    for (const LevelBoxCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(c.lod, c.box), InLoadedOrder(c.names));
    }
}

TEST_P(LevelRectReaderTest, AMapWhoseLevelHeaderCannotBeReadFailsTheWholeResult)
{
    RectangleMaps::Map austria = RectangleMaps::Austria();
    austria.levels.erase(EMapFileKind::Level1);
    Load({RectangleMaps::Germany(), austria});
    // Austria has no level-1 file, which is no error; a cut one is.
    EXPECT_EQ(Names(1, {1000000, 4300000, 1000000, 4200000}), std::vector<std::string>{"deu ES"});

    // The level-1 file ends inside its level header.
    austria = RectangleMaps::Austria();
    const size_t levelHeaderAt = MapWriter::EncodeMapHeader(austria.header).size();
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("aut")}));
    Write(RectangleMaps::Folder(austria, IsCompressed(), {{EMapFileKind::Level1, levelHeaderAt + 8}}));
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("aut")}));
    Library::CFuture<std::vector<MapRectangleHandle>> query = MapReader::LevelRectReader::GetLevelRectangles(
        *m_manager, MapReader::Lod(1), false, {1000000, 4300000, 1000000, 4200000});
    ASSERT_TRUE(ResolvesInTime(query));
    EXPECT_THROW(query.GetValue(), Library::CFile::read_error);
}

TEST_P(LevelRectReaderTest, AQueryWhoseMapsAreUnloadedMeanwhileEndsWithWhatItReadOrADroppedTask)
{
    Load({RectangleMaps::Germany(), RectangleMaps::Austria(), RectangleMaps::World()});
    const Library::LONGRECT everything(0, 5000000, 2000000, 4000000);
    for (int round = 0; round < 20; ++round)
    {
        // The walks hold the maps and their files until their last read; under ASan a map freed under a read
        // fails the test. Rectangles of maps gone before their headers are read drop out; a step that the unload
        // dropped from the pool, or could not post to it while it was stopped, fails the query.
        Library::CFuture<std::vector<MapRectangleHandle>> query =
            MapReader::LevelRectReader::GetLevelRectangles(*m_manager, MapReader::Lod(0), false, everything);
        ASSERT_TRUE(m_manager->UnloadMaps(m_manager->GetLoadedMaps()));
        ASSERT_TRUE(ResolvesInTime(query));
        if (query.HasException())
        {
            try
            {
                query.CheckFutureState();
            }
            catch (const Library::CFutureError&)
            {
            }
            catch (const Library::work_queue_done&)
            {
            }
            continue;
        }
        for (const MapRectangleHandle& rectangle : query.GetValue())
            EXPECT_TRUE(rectangle.m_handle.m_bLoaded && rectangle.m_handle.IsPresent(0));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu"), Library::CIso("aut")}));
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, LevelRectReaderTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
