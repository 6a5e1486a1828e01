/*
 * Checks the search through the index of a map's level files, from country to groups, blocks and
 * rectangles, at each level of detail. Bind writes a model map to disk, routes the opening of its
 * files through RecordingFile and loads the map header; Query then picks the reader for the level,
 * and Names turns the rectangles found back into the model's names. The tests compare these names,
 * the recorded reads, or the outcome when the index lies or a read fails. Bind has to come before
 * any query, and calling it again replaces the model and the map.
 */
#include "MapReader/Source/MapReader/Tree/LevelIndexReaders.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/RecordingFile.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/PooledMapFolderFixture.h"
#include "Support/WriterFixtures/RectangleMaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
using MorvaTest::RecordingFile;
namespace RectangleMaps = MorvaTest::RectangleMaps;

// Level files of a model map, read through recording files; the result's rectangles named by the element that
// the writer put into each.
class LevelIndexTest : public MorvaTest::PooledMapFolderFixture
{
protected:
    // Makes the model the bound map. With failAt set, the read at that position fails, but only in
    // the file of kind failIn; the other files are recorded without a failure. Any change to the
    // model, a lie included, has to be made before this call, because the files are written here.
    void Bind(const RectangleMaps::Map& model, std::optional<uint32_t> failAt = std::nullopt,
              EMapFileKind failIn = EMapFileKind::Level2)
    {
        m_model = model;
        for (const auto& [kind, bytes] : RectangleMaps::Folder(model, /*compressed=*/false).files.files)
            WriteMapFile(model.code + MapWriter::ExtensionOf(kind), std::string(bytes.begin(), bytes.end()));
        // Set before the map is bound and its header loaded, so that the files opened from then on
        // are recorded in m_files under their path.
        m_services.m_open = [this, failAt, failIn, model](const Root::CFilePath& path, bool)
        {
            const bool failing = std::string(path.GetBuffer()).ends_with(MapWriter::ExtensionOf(failIn));
            auto file = std::make_shared<RecordingFile>(failing ? failAt : std::nullopt);
            // A file that does not open gives an empty pointer, which is how a level file left out
            // of the model appears to the map.
            if (!file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess())
                return std::shared_ptr<Library::CFile>();
            m_files[std::string(path.GetBuffer())] = file;
            return std::shared_ptr<Library::CFile>(file);
        };
        m_map = MapFolderFixture::Bind(model.code + ".l2g", model.code.c_str());
        ASSERT_TRUE(m_map);
        ASSERT_EQ(m_map->LoadMapHeader(), EMapHeaderError::None);
        // Loading the header may already have read from this file; those reads are dropped so that
        // a test sees only the reads of its queries.
        TakeReads(0);
    }

    // Levels 0 and 1 have a reader each, while 2 and 3 share one that is told the level. Whether
    // the rectangles are united is asked of the bound map, so a test chooses it through the model
    // alone.
    Library::CFuture<std::vector<MapRectangle>> Query(int lod, const Library::LONGRECT& box) const
    {
        const bool united = m_map->GetMapFileInfo()->HasUnitedRectangles();
        Library::IExecutor& pool = m_pool;
        switch (lod)
        {
        case 0:
            return MapReader::RectReaderCommon::GetLevel0Rects(m_map, box, united, pool);
        case 1:
            return MapReader::RectReaderCommon::GetLevel1Rects(m_map, box, united, pool);
        default:
            return MapReader::RectReaderCommon::GetLevel23Rects(m_map, box, united, MapReader::Lod(lod), pool);
        }
    }

    // The level of detail runs against the numbers of the file kinds: 0 is read from Level2, 1
    // from Level1, 2 from Level0 and 3 from Level9. An argument outside 0 to 3 would read past the
    // array.
    static EMapFileKind LevelKind(int lod)
    {
        const EMapFileKind kinds[] = {EMapFileKind::Level2, EMapFileKind::Level1, EMapFileKind::Level0,
                                      EMapFileKind::Level9};
        return kinds[lod];
    }

    // The names of the rectangles that the query selects, in result order.
    std::vector<std::string> Names(int lod, const Library::LONGRECT& box) const
    {
        Library::CFuture<std::vector<MapRectangle>> query = Query(lod, box);
        const std::vector<MapRectangle> rectangles = TakeInTime(query);
        const auto level = m_model.levels.find(LevelKind(lod));
        // Without this level in the model there is nothing to name a rectangle by. The "?" makes a
        // rectangle found all the same fail the comparison.
        if (level == m_model.levels.end())
            return rectangles.empty() ? std::vector<std::string>() : std::vector<std::string>{"?"};
        // Encoding the model again tells where the writer put each rectangle. The position of its
        // header is compared with m_dwOffset, and the data of its first element is the name.
        const MapWriter::WrittenRectangleFile written = RectangleMaps::EncodeLevel(m_model, LevelKind(lod));
        std::vector<std::string> names;
        for (const MapRectangle& rectangle : rectangles)
        {
            for (size_t i = 0; i < written.rectangles.size(); ++i)
            {
                // A rectangle whose offset matches none of the written ones adds no name, so the
                // list comes out too short and the comparison fails.
                if (written.rectangles[i].headerPosition == rectangle.m_dwOffset)
                {
                    const MapWriter::Bytes& name = level->second.rectangles[i].elements.at(0).data;
                    names.emplace_back(name.begin(), name.end());
                }
            }
        }
        return names;
    }

    // The reads of a level file since the last call, in any order.
    std::multiset<RecordingFile::ReadAt> TakeReads(int lod) const
    {
        const auto file = m_files.find(MapPath(m_model.code + MapWriter::ExtensionOf(LevelKind(lod))));
        // A file that was never opened has no reads.
        if (file == m_files.end())
            return {};
        const std::vector<RecordingFile::ReadAt> reads = file->second->TakeReads();
        return {reads.begin(), reads.end()};
    }

    RectangleMaps::Map m_model;
    std::shared_ptr<MapReader::CMMFMap> m_map;
    std::map<std::string, std::shared_ptr<RecordingFile>> m_files;
};

struct IndexBoxCase
{
    const char* what;
    int lod;
    Library::LONGRECT box;
    std::vector<std::string> names;
};

TEST_F(LevelIndexTest, EveryLevelSelectsExactlyTheRectanglesThatMeetTheBoxInFileOrder)
{
    const Library::LONGRECT everything(0, 5000000, 1000000, 4000000);
    // The names run from group (W, E) over block (S, N) to the rectangle's number, and file order
    // follows the same nesting. The groups meet at x 600000 and the blocks at y 4500000. Edges
    // count as meeting: the point 600000, 4500000 touches one rectangle in each of the four
    // blocks.
    const IndexBoxCase cases[] = {
        {"inside one rectangle", 0, {250000, 4300000, 260000, 4200000}, {"WS0"}},
        {"on the edge of two rectangles", 0, {400000, 4300000, 400000, 4200000}, {"WS0", "WS1"}},
        {"on the corner of four rectangles of two groups and blocks",
         0,
         {600000, 4500000, 600000, 4500000},
         {"WS1", "WN1", "ES0", "EN0"}},
        {"the whole map", 0, everything, {"WS0", "WS1", "WN0", "WN1", "ES0", "ES1", "EN0", "EN1"}},
        {"inside the map's box, outside its country", 0, {50000, 4500000, 100000, 4400000}, {}},
        {"on the country's west edge", 0, {100000, 4200000, 200000, 4150000}, {"WS0"}},
        {"level 1 inside one rectangle", 1, {250000, 4300000, 260000, 4200000}, {"WS"}},
        {"level 1 on the edge of the groups", 1, {600000, 4800000, 600000, 4700000}, {"WN", "EN"}},
        {"level 1 the whole map", 1, everything, {"WS", "WN", "ES", "EN"}},
        {"level 2 inside one rectangle", 2, {250000, 4300000, 260000, 4200000}, {"W"}},
        {"level 2 the whole map", 2, everything, {"W", "E"}},
        {"level 2 outside the country", 2, {50000, 4500000, 100000, 4400000}, {}},
        {"level 3 of a country map", 3, everything, {}},
    };
    // Plain and united rectangles have to give the same selection. One Bind serves all cases of a
    // variant, so the later queries run on a map that was already searched.
    for (const bool united : {false, true})
    {
        Bind(RectangleMaps::Germany(united));
        for (const IndexBoxCase& c : cases)
        {
            SCOPED_TRACE(std::string(c.what) + (united ? ", united rectangles" : ""));
            EXPECT_EQ(Names(c.lod, c.box), c.names);
        }
    }
}

// Nothing wrong either: the world map of borders has no road levels, and a view over the globe asks every map.
TEST_F(LevelIndexTest, AMapWithoutTheLevelFileHasNoRectanglesThereAndLogsNothing)
{
    RectangleMaps::Map germany = RectangleMaps::Germany();
    germany.levels.erase(EMapFileKind::Level0);
    Bind(germany);
    CLogCapture log;
    // The missing file empties level 2 only; level 1 of the same map still finds its rectangle.
    EXPECT_EQ(Names(2, {0, 5000000, 1000000, 4000000}), std::vector<std::string>{});
    EXPECT_EQ(Names(1, {250000, 4300000, 260000, 4200000}), std::vector<std::string>{"WS"});
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(LevelIndexTest, Level0RectanglesCarryTypeByteAndTheirGroupOrUnitedValue)
{
    const Library::LONGRECT insideEN1(900000, 4800000, 910000, 4700000);
    for (const bool united : {false, true})
    {
        SCOPED_TRACE(united ? "united rectangles" : "plain rectangles");
        Bind(RectangleMaps::Germany(united));
        Library::CFuture<std::vector<MapRectangle>> query = Query(0, insideEN1);
        ASSERT_TRUE(ResolvesInTime(query));
        const std::vector<MapRectangle> rectangles = query.GetValue();
        ASSERT_EQ(rectangles.size(), 1u);
        const MapRectangle& en1 = rectangles[0];
        EXPECT_EQ(en1.m_iso, Library::CIso("deu"));
        EXPECT_EQ(en1.m_tileIso, Library::CIso("deu"));
        EXPECT_EQ(en1.m_nIndex, 0);
        EXPECT_EQ(en1.m_byTimeZoneFlag, 0x87);
        EXPECT_EQ(en1.m_rect, Library::LONGRECT(800000, 4900000, 1000000, 4500000));
        // Here the two variants differ: the same rectangle carries 103 when plain and 1007 when
        // united, while the other fields checked are equal in both.
        EXPECT_EQ(en1.m_nCityNameOffset, united ? 1007 : 103);
        EXPECT_EQ(en1.m_nBuiltUpAreaNameOffset, -1);
    }
}

TEST_F(LevelIndexTest, OnlyTheListsOfNodesThatMeetTheBoxAreRead)
{
    Bind(RectangleMaps::Germany());
    const MapWriter::WrittenRectangleFile level0 = RectangleMaps::EncodeLevel(m_model, EMapFileKind::Level2);
    const uint32_t headerAt = m_map->GetMapHeader()->m_dwLevelHeaderOffset;
    // The 4 bytes at offset 8 of the level header hold the position of the index tree. They are
    // taken from the encoded bytes, so this lookup adds nothing to the recorded reads.
    uint32_t treeAt = 0;
    std::memcpy(&treeAt, level0.content.data() + headerAt + 8, sizeof(treeAt));
    // An owner is a path of indexes: "0" is the country, "0.1" its second group and "0.1.0" the
    // first block of that group. The position is that of the list below the owner, for example 2
    // groups × 28 = 56 bytes for "0".
    const auto list = [&](const std::string& owner, uint32_t count, uint32_t size)
    { return RecordingFile::ReadAt(level0.indexLists.at(owner), count * size); };

    // The box ends at x 260000 and y 4300000, short of the splits at 600000 and 4500000. The lists
    // of group "0.1" and of block "0.0.1" must therefore stay unread.
    ASSERT_EQ(Names(0, {250000, 4300000, 260000, 4200000}), std::vector<std::string>{"WS0"});
    EXPECT_EQ(TakeReads(0),
              (std::multiset<RecordingFile::ReadAt>{
                  {headerAt, 16}, {treeAt + 22, 27}, list("0", 2, 28), list("0.0", 2, 36), list("0.0.0", 2, 21)}));

    // Touching the split lines of both groups and both blocks opens every list below the country; the level
    // header is read once per map.
    ASSERT_EQ(Names(0, {600000, 4500000, 600000, 4500000}).size(), 4u);
    EXPECT_EQ(TakeReads(0), (std::multiset<RecordingFile::ReadAt>{{treeAt + 22, 27},
                                                                  list("0", 2, 28),
                                                                  list("0.0", 2, 36),
                                                                  list("0.1", 2, 36),
                                                                  list("0.0.0", 2, 21),
                                                                  list("0.0.1", 2, 21),
                                                                  list("0.1.0", 2, 21),
                                                                  list("0.1.1", 2, 21)}));
}
}  // namespace

namespace
{
struct LieCase
{
    const char* what;
    int lod;
    // Changes the model before it is written, so that the file itself carries the lie.
    std::function<void(RectangleMaps::Map&)> lie;
    // A value of 0 stands for a query that succeeds and finds nothing, which is a different
    // outcome from the error.
    std::optional<size_t> rectangles;  // none: a read error
};

TEST_F(LevelIndexTest, AnIndexThatLiesFailsWithAReadErrorOrGivesNoRectangle)
{
    const auto level0 = [](RectangleMaps::Map& map) -> MapWriter::IndexCountry&
    { return map.levels.at(EMapFileKind::Level2).index->countries.at(0); };
    const auto level1 = [](RectangleMaps::Map& map) -> MapWriter::LevelIndex&
    { return *map.levels.at(EMapFileKind::Level1).index; };
    // A list has to be checked by position and by length, without 32-bit overflow. 0x10000000
    // groups × 28 bytes is about 7.5 GB, far past the file. A list of 2 × 36 = 72 bytes at
    // 0xFFFFFFFF would end at 71 in 32 bits and seem to lie inside it. Counts of zero are valid
    // and give nothing. A full turn is 36000000 units, so a left edge of -2147000000 is no
    // longitude and its rectangle is left out.
    const LieCase cases[] = {
        {"a group count whose list runs past the file", 0,
         [&](RectangleMaps::Map& map) { level0(map).lies.count = 0x10000000; }, std::nullopt},
        {"a block list past the file", 0,
         [&](RectangleMaps::Map& map) { level0(map).groups.at(0).lies.position = 0xFFFFFF00; }, std::nullopt},
        {"a block list position that wraps past 4 GiB", 0,
         [&](RectangleMaps::Map& map) { level0(map).groups.at(0).lies.position = 0xFFFFFFFF; }, std::nullopt},
        {"a rectangle count of zero", 0,
         [&](RectangleMaps::Map& map) { level0(map).groups.at(0).blocks.at(0).lies.count = 0; }, 0},
        {"a country count whose list runs past the file", 1,
         [&](RectangleMaps::Map& map) { level1(map).countryCount = 1000; }, std::nullopt},
        {"a country count of zero", 1, [&](RectangleMaps::Map& map) { level1(map).countryCount = 0; }, 0},
        {"a rectangle whose longitudes lie beyond a full turn", 0,
         [&](RectangleMaps::Map& map)
         { level0(map).groups.at(0).blocks.at(0).rectangles.at(0).bounds.left = -2147000000; },
         0},
    };
    // WS0 is the first rectangle of the first block of the first group, so the search for it has
    // to pass each of the entries falsified above.
    const Library::LONGRECT insideWS0(250000, 4300000, 260000, 4200000);
    for (const LieCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh model for each case keeps the lies from adding up.
        RectangleMaps::Map map = RectangleMaps::Germany();
        c.lie(map);
        Bind(map);
        Library::CFuture<std::vector<MapRectangle>> query = Query(c.lod, insideWS0);
        ASSERT_TRUE(ResolvesInTime(query));
        if (c.rectangles)
            EXPECT_EQ(query.GetValue().size(), *c.rectangles);
        else
            EXPECT_THROW(query.GetValue(), Library::CFile::read_error);
    }
}

TEST_F(LevelIndexTest, AFailedOrShortReadOfAListFailsWithAReadError)
{
    const Library::LONGRECT insideWS0(250000, 4300000, 260000, 4200000);
    const MapWriter::WrittenRectangleFile level0 =
        RectangleMaps::EncodeLevel(RectangleMaps::Germany(), EMapFileKind::Level2);
    // These are the lists on the way to WS0, one for each depth of the index, so a failure is
    // tried at every step down.
    for (const char* list : {"0", "0.0", "0.0.0"})
    {
        SCOPED_TRACE(std::string("failing read of list ") + list);
        // The position comes from encoding the same plain model, so it is exactly where the search
        // starts to read that list.
        Bind(RectangleMaps::Germany(), level0.indexLists.at(list));
        Library::CFuture<std::vector<MapRectangle>> query = Query(0, insideWS0);
        ASSERT_TRUE(ResolvesInTime(query));
        EXPECT_THROW(query.GetValue(), Library::CFile::read_error);
    }

    // The level-1 file ends inside the entry list of group W.
    const MapWriter::WrittenRectangleFile level1 =
        RectangleMaps::EncodeLevel(RectangleMaps::Germany(), EMapFileKind::Level1);
    // Bound again without a failing position, so that the error below can only come from the
    // shortened file. The cut is made after the header was loaded from the whole file.
    Bind(RectangleMaps::Germany());
    // The list starts inside the file and breaks off after 30 bytes, so its read comes back short.
    // That must not pass for a list with fewer entries.
    std::filesystem::resize_file(m_roots.Folder().Path("data/" + MapPath("deu.lv1")), level1.indexLists.at("0.0") + 30);
    // The box lies in group W, so level 1 has to read the list that was cut.
    Library::CFuture<std::vector<MapRectangle>> query = Query(1, insideWS0);
    ASSERT_TRUE(ResolvesInTime(query));
    EXPECT_THROW(query.GetValue(), Library::CFile::read_error);
}
}  // namespace
