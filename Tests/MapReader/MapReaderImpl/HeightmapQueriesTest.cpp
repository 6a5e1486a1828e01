/*
 * Builds height maps in memory, writes them into country map folders and checks which cell,
 * availability and descriptor the queries give back. Where two maps compete, the tests call
 * HeightmapQueries with maps in a fixed order, because the first suitable map wins; with one map
 * or none they go through the facade. CellReceiver plays the caller: it supplies the sample buffer
 * and records what a successful load reports.
 */
#include "MapReader/Source/MapReaderImpl/HeightmapQueries.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Terrain/HeightMapContainer.h"
#include "MapWriter/Terrain/HeightMapFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using MapReader::HeightmapDescriptor;
using MapReader::HeightmapResult;
using MapWriter::HeightMap;
using MapWriter::HeightMapLevel;

constexpr int kSamples = 16;
// 16 samples spaced 240 apart make a cell 3840 wide; the descriptor reports the same 240 and 16.
constexpr int kCellExtent = 240 * kSamples;  // level 0

// Keeps what the facade hands it.
struct CellReceiver : MapReader::IHeightmapCell
{
    // The size is the side of a square, so 18 gives 324 samples. All start at -1, which shows
    // afterwards which ones the load left alone. The buffer stays owned by the receiver.
    int16_t* CreateBuffer(int size) override
    {
        bufferSize = size;
        buffer.assign(static_cast<size_t>(size) * size, -1);
        return buffer.data();
    }
    // The iso stays empty unless this is called, and the tests use that to see that a failed load
    // reported nothing.
    void SetData(int min, int max, const Library::CIso& from, int count) override
    {
        minimum = min;
        maximum = max;
        iso = from.GetText();
        samples = count;
    }
    // Sample (row, column) of the cell, inside the one-sample border.
    int16_t Sample(int row, int column) const { return buffer.at((row + 1) * bufferSize + column + 1); }

    int bufferSize = 0;
    std::vector<int16_t> buffer;
    int minimum = 0;
    int maximum = 0;
    std::string iso;
    int samples = 0;
};

// One row of square cells, listed from west to east; nullopt marks a cell without data. With two
// cells of 3840 the level ends at x = 7680.
HeightMapLevel Level(int columns, int extent, std::vector<std::optional<MapWriter::Bytes>> cells)
{
    HeightMapLevel level;
    level.right = columns * extent;
    level.top = extent;
    level.columns = columns;
    level.rows = 1;
    level.cells = std::move(cells);
    return level;
}

// The first map, older layout, one level of two cells side by side: the west one without data, the east one 8-bit from
// -10 to 244, every sample 127 but the first (0).
HeightMap OlderOneLevel()
{
    // Stored values count up from the minimum: 0 reads back as -10 and 127 as 117.
    std::vector<uint8_t> samples(kSamples * kSamples, 127);
    samples[0] = 0;
    HeightMap map;
    map.tag = MapWriter::HeightMapLayout::kOlderTag;
    map.levels = {Level(2, kCellExtent, {std::nullopt, MapWriter::PackScaledSamples(-10, 244, samples)})};
    return map;
}

// The second map, four levels over the same box: level 0 two cells, a ramp 0..255 and a flat 500; level 1 flat 101;
// level 2 no data; level 3 a cell cut short at the end of the file.
HeightMap FourLevels()
{
    // Sample i has the height i, so the first reads 0 and the last 255, and a mix-up of rows or
    // columns at the ends would show.
    std::vector<int16_t> ramp(kSamples * kSamples);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<int16_t>(i);
    HeightMap map;
    // The cell extent doubles with each level, 3840, 7680, 15360 and 30720, so x = 100 falls into
    // the first cell on every level.
    map.levels = {Level(2, kCellExtent, {MapWriter::PackHeights(ramp), MapWriter::PackHeights(std::vector<int16_t>(256, 500))}),
                  Level(1, 2 * kCellExtent, {MapWriter::PackHeights(std::vector<int16_t>(256, 101))}),
                  Level(1, 4 * kCellExtent, {std::nullopt}),
                  Level(1, 8 * kCellExtent, {MapWriter::Bytes(10, 0)})};
    return map;
}

// Load has to run before InOrder, which looks the maps up among the loaded ones.
class HeightmapQueriesTest : public MorvaTest::MapManagerFixture
{
protected:
    // Writes every folder first and then loads all the codes in one call. The load itself must
    // succeed, even for a map whose terrain is refused.
    void Load(const std::vector<std::pair<std::string, HeightMap>>& maps)
    {
        std::vector<Library::CIso> codes;
        for (const auto& [code, terrain] : maps)
        {
            MapWriter::MapFolder folder = MorvaTest::CountryMapFolder(code);
            folder.files.files[MapWriter::EMapFileKind::Heightmap] =
                MapWriter::HeightMapFileWriter(terrain, {}).Build();
            Write(folder);
            codes.emplace_back(code.c_str());
        }
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), codes));
    }

    // The facade walks the manager's order, which a test does not choose; these queries take the maps in the order
    // given.
    static MapReader::HeightmapQueries::Maps InOrder(const std::vector<const char*>& codes)
    {
        MapReader::HeightmapQueries::Maps maps;
        for (const char* code : codes)
            maps.push_back(MapReader::CSDKMapReader::Services()->FindMap(Library::CIso(code)));
        return maps;
    }

    MapReader::ISDKMapReader& Reader() { return m_manager->Facade(); }
};

// With nothing loaded, the descriptor equals a default-made one.
TEST_F(HeightmapQueriesTest, NoMapsHaveNoTerrain)
{
    CellReceiver cell;
    EXPECT_EQ(Reader().LoadHeightmapCell(0, 100, 100, cell), HeightmapResult::NotAvailable);
    EXPECT_FALSE(Reader().IsHeightmapAvailable(0, 100, 100));
    EXPECT_EQ(Reader().GetHeightmapDescriptor(), HeightmapDescriptor());
}

TEST_F(HeightmapQueriesTest, CellsComeFromTheFirstMapWithDataAtTheLevel)
{
    Load({{"deu", OlderOneLevel()}, {"aut", FourLevels()}});
    // For a result other than Loaded only the result and the empty iso are compared; the numbers
    // in those rows are placeholders.
    struct Case
    {
        const char* name;
        int level;
        int x;
        HeightmapResult result;
        std::string iso;
        int minimum;
        int maximum;
        int16_t firstSample;
        int16_t lastSample;
    };
    // At x = 100 "deu" has a cell without data, so the ramp of "aut" answers. At x = 3845 the
    // point is in the second cell, where "deu" has data and hides the flat 500 of "aut".
    const Case cases[] = {
        {"first map has no data: the second's", 0, 100, HeightmapResult::Loaded, "aut", 0, 255, 0, 255},
        {"8-bit cell scaled", 0, kCellExtent + 5, HeightmapResult::Loaded, "deu", -10, 244, -10, 117},
        {"level only the second map has", 1, 100, HeightmapResult::Loaded, "aut", 101, 101, 101, 101},
        {"level without data", 2, 100, HeightmapResult::NotAvailable, "", 0, 0, -1, -1},
        {"cell cut short", 3, 100, HeightmapResult::NotSynchronouslyAccessible, "", 0, 0, -1, -1},
        {"level no map has", 4, 100, HeightmapResult::NotAvailable, "", 0, 0, -1, -1},
        {"negative level", -1, 100, HeightmapResult::NotAvailable, "", 0, 0, -1, -1},
        {"outside every level", 0, -5, HeightmapResult::NotAvailable, "", 0, 0, -1, -1},
    };
    const MapReader::HeightmapQueries::Maps maps = InOrder({"deu", "aut"});
    // Has to exist before the loads, since the line counted at the end is written during them.
    CLogCapture log;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CellReceiver cell;
        EXPECT_EQ(MapReader::HeightmapQueries::LoadCell(maps, c.level, c.x, 100, cell), c.result);
        EXPECT_EQ(cell.iso, c.iso);
        // Without a loaded cell the buffer may never have been created, and Sample would throw on
        // an empty one.
        if (c.result != HeightmapResult::Loaded)
            continue;
        // 16 samples and a border of one on each side make 18.
        EXPECT_EQ(cell.bufferSize, kSamples + 2);
        EXPECT_EQ(cell.samples, kSamples);
        EXPECT_EQ(cell.minimum, c.minimum);
        EXPECT_EQ(cell.maximum, c.maximum);
        EXPECT_EQ(cell.Sample(0, 0), c.firstSample);
        EXPECT_EQ(cell.Sample(kSamples - 1, kSamples - 1), c.lastSample);
        EXPECT_EQ(cell.buffer.front(), -1) << "the border is the caller's";
    }
    // Exactly one line for the whole table: the cut-short cell is reported, while cells that are
    // merely absent are not.
    EXPECT_EQ(log.Count("E MapReader: Heightmap [iso=aut] is not synchronously accessible"), 1u);
}

// Level 2 counts as available though its only cell has no data, so a true answer does not promise
// that LoadCell succeeds.
TEST_F(HeightmapQueriesTest, AvailabilityNeedsOnlyALevelCoveringThePoint)
{
    Load({{"deu", OlderOneLevel()}, {"aut", FourLevels()}});
    namespace Queries = MapReader::HeightmapQueries;
    const Queries::Maps maps = InOrder({"deu", "aut"});
    EXPECT_TRUE(Queries::IsAvailable(maps, 0, 100, 100));
    EXPECT_TRUE(Queries::IsAvailable(maps, 2, 100, 100));
    EXPECT_FALSE(Queries::IsAvailable(maps, 4, 100, 100));
    // x = 7680 is the right edge of level 0 in both maps, and the edge itself is already outside.
    EXPECT_FALSE(Queries::IsAvailable(maps, 0, 2 * kCellExtent, 100));
    // The first map alone decides the descriptor: one level with "deu" in front, four with "aut",
    // never a merged count.
    EXPECT_EQ(Queries::GetDescriptor(maps), (HeightmapDescriptor{240, kSamples, 1, true}));
    EXPECT_EQ(Queries::GetDescriptor(InOrder({"aut", "deu"})), (HeightmapDescriptor{240, kSamples, 4, true}));
}

// A cell of level 2 has no data, yet the level covers the point.
TEST_F(HeightmapQueriesTest, FacadeAnswersFromTheLoadedMaps)
{
    // A single map keeps the manager's order from affecting the answers.
    Load({{"aut", FourLevels()}});
    CellReceiver cell;
    EXPECT_EQ(Reader().LoadHeightmapCell(1, 100, 100, cell), HeightmapResult::Loaded);
    EXPECT_EQ(cell.iso, "aut");
    EXPECT_EQ(Reader().LoadHeightmapCell(2, 100, 100, cell), HeightmapResult::NotAvailable);
    EXPECT_TRUE(Reader().IsHeightmapAvailable(2, 100, 100));
    EXPECT_EQ(Reader().GetHeightmapDescriptor(), (HeightmapDescriptor{240, kSamples, 4, true}));
}
}  // namespace

namespace
{
// A height map whose header breaks its rules is refused with a line that names it; the map loads without terrain.
TEST_F(HeightmapQueriesTest, AHeightMapOfBrokenRulesIsRefusedWithALine)
{
    // The refusal is logged while the map loads, so the capture must start before Load.
    CLogCapture log;
    HeightMap broken = FourLevels();
    // The header now announces six levels while the map holds four.
    broken.levelCount = 6;
    Load({{"aut", broken}});
    EXPECT_EQ(
        log.CountContaining("Map [iso=aut] loaded, but the height map file (.hmp) has a header that breaks its rules"),
        1u);
    // The refused terrain leaves the map loaded but without heights, so the queries answer as if
    // it had none.
    EXPECT_FALSE(Reader().GetHeightmapDescriptor().m_bAvailable);
    CellReceiver cell;
    EXPECT_EQ(Reader().LoadHeightmapCell(0, 100, 100, cell), HeightmapResult::NotAvailable);
}
}  // namespace
