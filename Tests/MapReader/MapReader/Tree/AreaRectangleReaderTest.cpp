#include "MapReader/Source/MapReader/Tree/AreaRectangleReader.h"

#include "Library/Source/File/CFile.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/RectangleMapsFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
namespace RectangleMaps = MorvaTest::RectangleMaps;

// Germany's 4 × 4 grid (cells c1r1 and c2r2 empty), Austria's one cell and the world map's 4 × 2 grid, loaded by
// the map manager from block-compressed or plain files.
//
//   y 5000000 +-----+-----+-----+-----+-----+
//             | c0r3| c1r3| c2r3| c3r3|     |
//     4750000 +-----+-----+-----+-----+     |
//             | c0r2| c1r2|  -  | c3r2| aut |
//     4500000 +-----+-----+-----+-----+ c0r0|
//             | c0r1|  -  | c2r1| c3r1|     |
//     4250000 +-----+-----+-----+-----+     |
//             | c0r0| c1r0| c2r0| c3r0|     |
//     4000000 +-----+-----+-----+-----+-----+
//             0   250000 500000   1000000  2000000
class AreaRectangleReaderTest : public MorvaTest::RectangleMapsFixture
{
protected:
    // "{map} {cell}" of every cell found, in result order.
    std::vector<std::string> Names(bool world, const Library::LONGRECT& box) const
    {
        return RectangleMapsFixture::Names(
            MapReader::AreaRectReader::GetAreaRectangles(*m_manager, MapReader::Lod(0), world, box),
            EMapFileKind::Area2);
    }
};

struct BoxCase
{
    const char* what;
    bool world;
    Library::LONGRECT box;
    std::map<std::string, std::vector<std::string>> names;  // by map
};

TEST_P(AreaRectangleReaderTest, TheCellsThatMeetTheBoxComeColumnByColumnAndMapByMap)
{
    Load({RectangleMaps::Germany(), RectangleMaps::Austria(), RectangleMaps::World()});
    const BoxCase cases[] = {
        {"inside one cell", false, {100000, 4100000, 110000, 4050000}, {{"deu", {"deu c0r0"}}}},
        {"inside an empty cell", false, {300000, 4400000, 310000, 4300000}, {}},
        {"in the top row", false, {600000, 4900000, 610000, 4800000}, {{"deu", {"deu c2r3"}}}},
        {"reaching north of the grid", false, {100000, 5500000, 110000, 4950000}, {{"deu", {"deu c0r3"}}}},
        {"on the edge of two cells", false, {500000, 4200000, 500000, 4100000}, {{"deu", {"deu c1r0", "deu c2r0"}}}},
        {"on the corner of four cells, two empty",
         false,
         {500000, 4500000, 500000, 4500000},
         {{"deu", {"deu c1r2", "deu c2r1"}}}},
        {"on the edge between two neighbours",
         false,
         {1000000, 4200000, 1000000, 4100000},
         {{"aut", {"aut c0r0"}}, {"deu", {"deu c3r0"}}}},
        {"outside every country map", false, {5000000, 100000, 5100000, -100000}, {}},
        {"the world map across the 180-degree meridian",
         true,
         {17500000, 100000, -17500000, -100000},
         {{"wcl", {"wcl c0r0", "wcl c0r1", "wcl c3r0", "wcl c3r1"}}}},
        {"the world map east of the meridian only", true, {17500000, 100000, 17600000, 50000}, {{"wcl", {"wcl c3r1"}}}},
    };
    for (const BoxCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(c.world, c.box), InLoadedOrder(c.names));
    }
}

// Nothing wrong either: a map builder writes no area file for a level without areas, and the map verifier of a
// passing map once logged "Visibility: no file handle" for it.
TEST_P(AreaRectangleReaderTest, AMapWithoutTheAreaFileOfTheLevelHasNoCellsThere)
{
    RectangleMaps::Map austria = RectangleMaps::Austria();
    austria.areas.clear();
    Load({RectangleMaps::Germany(), austria});
    CLogCapture log;
    EXPECT_EQ(Names(false, {1000000, 4200000, 1000000, 4100000}), std::vector<std::string>{"deu c3r0"});
    EXPECT_EQ(log.CountContaining("no file handle"), 0u);
}

TEST_P(AreaRectangleReaderTest, AGridThatRunsPastItsFileFailsTheResultWithAReadError)
{
    RectangleMaps::Map germany = RectangleMaps::Germany();
    MapWriter::AreaFile& area = germany.areas.at(EMapFileKind::Area2);
    area.tableCells = area.TableCells();
    area.header.columns = 100000;
    Load({germany});
    Library::CFuture<std::vector<MapRectangleHandle>> query = MapReader::AreaRectReader::GetAreaRectangles(
        *m_manager, MapReader::Lod(0), false, {100000, 4100000, 110000, 4050000});
    ASSERT_TRUE(ResolvesInTime(query));
    EXPECT_THROW(query.GetValue(), Library::CFile::read_error);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, AreaRectangleReaderTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
