/*
 * Asks the facade for the area tiles that meet a rectangle and compares them with the tiles
 * written to the map files. Load encodes the files, records the id text expected for each tile
 * under a short label, and only then loads the maps; Query turns the tiles of an answer back into
 * those labels. The tests damage a header or node count of Germany before loading, to tell apart
 * what is skipped quietly and what fails the whole answer. The world map stays intact, so its
 * tiles show whether the rest of an answer survives.
 */
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"
#include "Support/WriterFixtures/AreaMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{
using MapWriter::EMapFileKind;
namespace AreaMaps = MorvaTest::AreaMaps;
using Tiles = Root::Enumerator<std::shared_ptr<MapReader::IAreaTile>>;

using MorvaTest::kGermany;
using MorvaTest::kWorld;

// Germany (x 700000..800000, y 4700000..4750000) and the world map, each with AreaMaps::TwoTiles of its box:
//
//   world  -18000000 ........ 0 ............ 18000000      tiles "wcl 0" (west) and "wcl 1" (east)
//   deu                          700000 | 750000 | 800000   tiles "deu 0" (west) and "deu 1" (east) in ".ne0";
//                                                           one tile "deu 9" over the box in ".ne9"
class AreaQueryTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    // The world map is added to whatever files Germany is given, so each query after a Load can
    // also return "wcl" tiles. Labels come from the offsets of the same encoding that is written,
    // which keeps ids and files in step.
    void Load(const std::map<EMapFileKind, MapWriter::AreaTileFile>& germany)
    {
        std::map<EMapFileKind, MapWriter::Bytes> files;
        for (const auto& [kind, file] : germany)
        {
            const MapWriter::WrittenAreaTileFile written = MapWriter::EncodeAreaTileFile(file);
            files[kind] = written.bytes;
            Name("deu", kind == EMapFileKind::NewArea9 ? 9 : 0, written);
        }
        const MapWriter::WrittenAreaTileFile world = MapWriter::EncodeAreaTileFile(AreaMaps::TwoTiles(AreaMaps::kWorldBox));
        Name("wcl", 0, world);
        Write(AreaMaps::Folder("deu", files, IsCompressed()));
        Write(AreaMaps::Folder("wcl", {{EMapFileKind::NewArea1, world.bytes}}, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany, kWorld}));
    }

    static std::map<EMapFileKind, MapWriter::AreaTileFile> Germany()
    {
        MapWriter::AreaTileFile level9 = AreaMaps::TwoTiles(AreaMaps::kGermanyBox);
        // A single leaf replaces the split, so the second tile has to go as well: the tree names
        // only tile 0 now.
        level9.tree = MapWriter::KdNode::Leaf(0);
        level9.tiles.resize(1);
        return {{EMapFileKind::NewArea0, AreaMaps::TwoTiles(AreaMaps::kGermanyBox)}, {EMapFileKind::NewArea9, level9}};
    }

    // "{map} {tile}" of every tile, sorted: maps come in no promised order.
    static std::vector<std::string> Names(Library::CFuture<Tiles> future, const std::map<std::string, std::string>& names)
    {
        Tiles tiles = TakeInTime(future);
        std::vector<std::string> found;
        // GetNext ends the walk with a null tile. The lookup uses at(), so a tile whose id was
        // never recorded throws and fails the test instead of going unnoticed.
        for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
            found.push_back(names.at(tile->GetId().Dump().GetBuffer()));
        std::sort(found.begin(), found.end());
        return found;
    }

    std::vector<std::string> Query(const Library::LONGRECT& rect, int lod) const
    {
        return Names(m_manager->Facade().GetAreas(rect, MapReader::Lod(lod)), m_names);
    }

    std::exception_ptr Failure(const Library::LONGRECT& rect) const
    {
        Library::CFuture<Tiles> tiles = m_manager->Facade().GetAreas(rect, MapReader::Lod(0));
        // Waits without taking the value, so the exception can be returned for the caller to
        // rethrow inside its own expectation.
        AwaitInTime(tiles);
        return tiles.GetException();
    }

private:
    void Name(const std::string& code, int level, const MapWriter::WrittenAreaTileFile& written)
    {
        for (size_t tile = 0; tile < written.tileOffsets.size(); ++tile)
        {
            const std::string label = level == 9 ? "9" : std::to_string(tile);
            // The key must match the text of the tile id's Dump exactly. Tiles of the level-9 file
            // carry lod 3 in their id, whatever higher level was asked for: a query at level 5
            // still finds "deu 9" under lod=3.
            m_names["AreaTileId: [iso=" + code + "],lod=[lod=" + (level == 9 ? "3" : "0") +
                    "],offset=" + std::to_string(written.tileOffsets[tile])] = code + " " + label;
        }
    }

    std::map<std::string, std::string> m_names;
};

// Corners are left, top, right, bottom. The first rectangle ends at x 720000, short of the split
// at 750000, and so meets only the west tile; the second reaches 10000 beyond Germany's box on
// every side and meets both.
const Library::LONGRECT kGermanyWest(700000, 4740000, 720000, 4710000);
const Library::LONGRECT kAllGermany(690000, 4760000, 810000, 4690000);

TEST_P(AreaQueryTest, NoMapsGiveAnEmptyAnswer)
{
    EXPECT_TRUE(Query(kAllGermany, 0).empty());
}

TEST_P(AreaQueryTest, TilesOfEveryMapWhoseLeavesMeetTheQuery)
{
    Load(Germany());
    EXPECT_EQ(Query(kGermanyWest, 0), (std::vector<std::string>{"deu 0", "wcl 1"}));
    EXPECT_EQ(Query(kAllGermany, 0), (std::vector<std::string>{"deu 0", "deu 1", "wcl 1"}));
    // Negative x lies in the west half of the world and far from Germany, so neither "wcl 1" nor a
    // "deu" tile may appear.
    EXPECT_EQ(Query({-1000000, 100, -900000, 0}, 0), (std::vector<std::string>{"wcl 0"}));
    // Above level 3 a country map reads ".ne9"; the world map has no level-3 file.
    EXPECT_EQ(Query(kAllGermany, 5), (std::vector<std::string>{"deu 9"}));
}

TEST_P(AreaQueryTest, HeadersWithoutTilesAreSkipped)
{
    auto germany = Germany();
    // Left and right swapped make a box that no query can meet, and a node count of 0 makes a tree
    // without a root. Both count as a map without tiles, not as an error, so the world map still
    // answers at level 0.
    std::swap(germany[EMapFileKind::NewArea0].box.left, germany[EMapFileKind::NewArea0].box.right);
    germany[EMapFileKind::NewArea9].nodeCount = 0;
    Load(germany);
    EXPECT_EQ(Query(kAllGermany, 0), (std::vector<std::string>{"wcl 1"}));
    EXPECT_EQ(Query(kAllGermany, 3), (std::vector<std::string>{}));
}

// A count that cuts the tree leaves its children absent: no word past the count is read as a node.
TEST_P(AreaQueryTest, ChildrenPastTheNodeCountAreAbsent)
{
    auto germany = Germany();
    germany[EMapFileKind::NewArea0].nodeCount = 2;
    Load(germany);
    EXPECT_EQ(Query(kAllGermany, 0), (std::vector<std::string>{"wcl 1"}));
}

// A node count that does not fit the file is a read error of the whole answer, and never sizes a buffer.
TEST_P(AreaQueryTest, NodeTablesOutsideTheFileFailTheAnswer)
{
    for (const int32_t count : {-1, 1000})
    {
        SCOPED_TRACE(count);
        auto germany = Germany();
        germany[EMapFileKind::NewArea0].nodeCount = count;
        Load(germany);
        // A single bad map is enough to fail the answer, although the world map could have given
        // "wcl 1".
        EXPECT_THROW(std::rethrow_exception(Failure(kAllGermany)), Library::CFile::read_error);
        // This rectangle misses Germany's box, and the bad count does no harm to the answer.
        EXPECT_EQ(Query({-1000000, 100, -900000, 0}, 0), (std::vector<std::string>{"wcl 0"}));
        // Both maps are loaded again from new files in the next round, so they must be gone by
        // then.
        ASSERT_TRUE(m_manager->UnloadMaps({kGermany, kWorld}));
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, AreaQueryTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
