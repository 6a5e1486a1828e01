#include "MapReader/Source/MapReader/Poi/QuadTreePoiReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapContent/MapContentManager.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiQuadTree.h"
#include "MapReader/Source/MapReader/Poi/PoiRectangle.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Poi/QuadTreePoiFile.h"
#include "Root/Source/Base/CSingleton.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
namespace DeprecatedPoiReader = MapReader::PoiReader::Deprecated;
using MapReader::Deprecated::CPoiRectangle;
using MapWriter::QuadTreePoiNode;
using EKind = MapWriter::QuadTreePoiNode::EKind;

using MorvaTest::kGermany;
constexpr short kPoiProvider = 7;

// What the reader says of a tile.
struct TTile
{
    Library::LONGRECT area;
    int x;
    int y;
    std::vector<int> offsets;

    bool operator==(const TTile&) const = default;
    friend void PrintTo(const TTile& tile, std::ostream* out)
    {
        *out << "(" << tile.area.lLeft << "," << tile.area.lTop << "," << tile.area.lRight << "," << tile.area.lBottom
             << ") cell " << tile.x << "," << tile.y << " offsets";
        for (const int offset : tile.offsets)
            *out << " " << offset;
    }
};

QuadTreePoiNode LeafNode(size_t block)
{
    return {EKind::Leaf, {{block, false}}, {}, false};
}

QuadTreePoiNode Inner(std::vector<QuadTreePoiNode> children)
{
    return {EKind::Inner, {}, std::move(children), false};
}

QuadTreePoiNode Word(uint32_t word)
{
    QuadTreePoiNode node;
    node.kind = EKind::Word;
    node.word = word;
    return node;
}

// A 2 x 2 grid of 100 x 200 cells from (0, 0) with two blocks; leaves hold two references.
MapWriter::QuadTreePoiFile TwoByTwo()
{
    MapWriter::QuadTreePoiFile file;
    file.xCount = 2;
    file.yCount = 2;
    file.cellWidth = 100;
    file.cellHeight = 200;
    file.lastLevelCardinality = 2;
    file.blocks.resize(2);
    file.roots.resize(4);
    file.globalRoots.resize(4);
    return file;
}

class QuadTreePoiReaderTest : public MorvaTest::MapManagerFixture
{
protected:
    MapWriter::WrittenQuadTreePoiFile Load(const MapWriter::QuadTreePoiFile& file)
    {
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
        MapWriter::WrittenQuadTreePoiFile written = MapWriter::EncodeQuadTreePoiFile(file);
        folder.files.files[MapWriter::EMapFileKind::PoiTree] = MorvaTest::BlockCompressedMapFile(written.content);
        Write(folder);
        EXPECT_TRUE(m_manager->LoadMaps({kGermany}));
        return written;
    }

    static Library::CFuture<std::vector<MapReader::IPoiTile::Ptr>> Query(const Library::LONGRECT& rect, int lod = 0)
    {
        return DeprecatedPoiReader::GetPois(MapReader::CSDKMapReader::Services(), kPoiProvider, kGermany, rect,
                                            MapReader::Lod::FromNew(lod));
    }

    static std::vector<TTile> Tiles(Library::CFuture<std::vector<MapReader::IPoiTile::Ptr>> request)
    {
        AwaitInTime(request);
        std::vector<TTile> tiles;
        for (const MapReader::IPoiTile::Ptr& tile : request.GetValue())
        {
            const auto& rectangle = dynamic_cast<const CPoiRectangle&>(*tile);
            tiles.push_back({tile->GetArea(), rectangle.GetIndexX(), rectangle.GetIndexY(), rectangle.GetOffsets()});
        }
        return tiles;
    }

    template <class Error> static void ExpectFailure(Library::CFuture<std::vector<MapReader::IPoiTile::Ptr>> request)
    {
        ASSERT_TRUE(ResolvesInTime(request));
        EXPECT_THROW(request.GetValue(), Error);
    }
};

// Cell (0, 0) is an inner node whose north-east quadrant is empty; (0, 1) a word without a record; (1, 0) empty;
// (1, 1) a leaf. Every leaf of a selected cell comes, row by row from the south, each tree depth first.
TEST_F(QuadTreePoiReaderTest, LeavesOfTheSelectedCellsInOrder)
{
    MapWriter::QuadTreePoiFile file = TwoByTwo();
    file.roots[0] = Inner(
        {LeafNode(0), QuadTreePoiNode(), LeafNode(1), Inner({LeafNode(0), LeafNode(1), LeafNode(0), LeafNode(1)})});
    file.roots[1] = {EKind::Single, {{1, false}}, {}, false};
    file.roots[3] = LeafNode(1);
    const MapWriter::WrittenQuadTreePoiFile written = Load(file);
    const int block0 = static_cast<int>(written.blockOffsets[0]);
    const int block1 = static_cast<int>(written.blockOffsets[1]);

    EXPECT_EQ(Tiles(Query({0, 400, 200, 0})), (std::vector<TTile>{{{0, 200, 50, 100}, 0, 0, {block0, -1}},
                                                                  {{50, 200, 100, 100}, 0, 0, {}},
                                                                  {{0, 100, 50, 0}, 0, 0, {block1, -1}},
                                                                  {{50, 100, 75, 50}, 0, 0, {block0, -1}},
                                                                  {{75, 100, 100, 50}, 0, 0, {block1, -1}},
                                                                  {{50, 50, 75, 0}, 0, 0, {block0, -1}},
                                                                  {{75, 50, 100, 0}, 0, 0, {block1, -1}},
                                                                  {{100, 200, 200, 0}, 1, 0, {}},
                                                                  {{0, 400, 100, 200}, 0, 1, {block1}},
                                                                  {{100, 400, 200, 200}, 1, 1, {block1, -1}}}));
    // The query selects cells only: all leaves of cell (1, 1), nothing of the others.
    EXPECT_EQ(Tiles(Query({150, 390, 160, 380})), (std::vector<TTile>{{{100, 400, 200, 200}, 1, 1, {block1, -1}}}));
    EXPECT_TRUE(Tiles(Query({300, 400, 400, 0})).empty());
}

// Level 0 reads the table at "offset", the higher levels the one at "globalOffset".
TEST_F(QuadTreePoiReaderTest, LevelsAboveZeroReadTheGlobalTable)
{
    MapWriter::QuadTreePoiFile file = TwoByTwo();
    file.roots[0] = LeafNode(0);
    file.globalRoots[0] = LeafNode(1);
    const MapWriter::WrittenQuadTreePoiFile written = Load(file);
    const Library::LONGRECT cell(0, 200, 100, 0);
    const int block0 = static_cast<int>(written.blockOffsets[0]);
    const int block1 = static_cast<int>(written.blockOffsets[1]);
    EXPECT_EQ(Tiles(Query({10, 20, 20, 10}, 0)), (std::vector<TTile>{{cell, 0, 0, {block0, -1}}}));
    for (const int lod : {1, 2, 3})
        EXPECT_EQ(Tiles(Query({10, 20, 20, 10}, lod)), (std::vector<TTile>{{cell, 0, 0, {block1, -1}}}));
}

// A grid that reaches past the pole: the query's north edge is taken as 90 degrees.
TEST_F(QuadTreePoiReaderTest, QueriesEndAtTheNorthPole)
{
    MapWriter::QuadTreePoiFile file = TwoByTwo();
    file.xCount = 1;
    file.yCount = 3;
    file.cellHeight = 100;
    file.gridBottom = 8999900;
    file.roots.resize(3);
    file.globalRoots.resize(3);
    Load(file);
    const std::vector<TTile> tiles = Tiles(Query({10, 9000150, 20, 8999950}));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].y, 1);
}

// A header that cannot be read or used fails the request instead of yielding nothing or dividing by zero.
TEST_F(QuadTreePoiReaderTest, UnusableHeadersFail)
{
    MapWriter::QuadTreePoiFile zero;
    zero.xCount = 0;
    zero.yCount = 0;
    Load(zero);
    ExpectFailure<Library::CFile::read_error>(Query({0, 400, 200, 0}));

    ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    MapWriter::MapFolder truncated = MorvaTest::CountryMapFolder("deu");
    truncated.files.files[MapWriter::EMapFileKind::PoiTree] = MorvaTest::BlockCompressedMapFile({'P', 'O', 'I', 'T'});
    Write(truncated);
    ASSERT_TRUE(m_manager->LoadMaps({kGermany}));
    ExpectFailure<Library::CFile::read_error>(Query({0, 400, 200, 0}));
}

TEST_F(QuadTreePoiReaderTest, MissingMapsAndFiles)
{
    ExpectFailure<MapReader::IMapManager::no_file_handle>(Query({0, 400, 200, 0}));
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({kGermany}));
    ExpectFailure<MapReader::IMapManager::no_file_handle>(Query({0, 400, 200, 0}));
}

// Trees that point outside the file, loop back on themselves or go deeper than any rectangle can be halved fail
// their request, and it ends.
TEST_F(QuadTreePoiReaderTest, TreesThatLieFail)
{
    const std::function<void(MapWriter::QuadTreePoiFile&)> lies[] = {
        [](auto& file) { file.roots[0] = Word(0x20000000 | 0x100000); },  // inner record past the end
        [](auto& file) { file.roots[0] = Word(0x60000000 | 0x100000); },  // leaf record past the end
        [](auto& file) { file.roots[0] = Word(0x100000); },               // block reference past the end
        [](auto& file) {
            file.roots[0] = Inner({Word(0xE0000000 | 0x100000), {}, {}, {}});
        },
        [](auto& file)
        {
            QuadTreePoiNode deep = LeafNode(0);
            for (int level = 0; level <= MapReader::PoiReader::Deprecated::Detail::kMaxQuadTreeDepth; ++level)
                deep = Inner({deep, {}, {}, {}});
            file.roots[0] = deep;
        },
    };
    for (size_t k = 0; k < std::size(lies); ++k)
    {
        SCOPED_TRACE(k);
        MapWriter::QuadTreePoiFile file = TwoByTwo();
        lies[k](file);
        Load(file);
        ExpectFailure<Library::CFile::read_error>(Query({0, 200, 100, 0}));
        ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    }
}

// Inner records one after the other from first, each with all four children the record after it, down to a leaf.
QuadTreePoiNode SharedChain(int levels, uint32_t first)
{
    QuadTreePoiNode node = LeafNode(0);
    for (int level = levels; level-- > 0;)
    {
        const uint32_t next = (level + 1 == levels ? 0x60000000 : 0x20000000) | (first + 16 * (level + 1));
        node = Inner({node, Word(next), Word(next), Word(next)});
    }
    return node;
}

// Child words that lead back to the root's record, or share the records below: a tree without end, or one of
// 4^8 leaves in a file of a few hundred bytes.
TEST_F(QuadTreePoiReaderTest, CyclicAndSharedTreesEnd)
{
    MapWriter::QuadTreePoiFile cyclic = TwoByTwo();
    cyclic.roots[0] = Inner({Word(0), Word(0), Word(0), Word(0)});
    const uint32_t root = MapWriter::EncodeQuadTreePoiFile(cyclic).rootWords[0];
    cyclic.roots[0] = Inner({Word(root), Word(root), Word(root), Word(root)});

    MapWriter::QuadTreePoiFile shared = TwoByTwo();
    shared.roots[0] = SharedChain(8, 0);
    const uint32_t first = MapWriter::EncodeQuadTreePoiFile(shared).rootWords[0] & 0x1FFFFFFF;
    shared.roots[0] = SharedChain(8, first);

    for (const MapWriter::QuadTreePoiFile& file : {cyclic, shared})
    {
        Load(file);
        ExpectFailure<Library::CFile::read_error>(Query({0, 200, 100, 0}));
        ASSERT_TRUE(m_manager->UnloadMaps({kGermany}));
    }
}

// 40 root cells whose words all name one inner record: 200 nodes in a file of fewer than 130 words. The cells of
// a request share one budget, or a file of n words could cost n^2 nodes.
TEST_F(QuadTreePoiReaderTest, RootCellsShareOneBudget)
{
    MapWriter::QuadTreePoiFile file = TwoByTwo();
    file.xCount = 1;
    file.yCount = 40;
    file.roots.assign(40, QuadTreePoiNode());
    file.globalRoots.assign(40, QuadTreePoiNode());
    file.roots[0] = Inner({LeafNode(0), LeafNode(1), LeafNode(0), LeafNode(1)});
    const uint32_t shared = MapWriter::EncodeQuadTreePoiFile(file).rootWords[0];
    for (size_t k = 1; k < file.roots.size(); ++k)
        file.roots[k] = Word(shared);
    ASSERT_LT(MapWriter::EncodeQuadTreePoiFile(file).content.size(), 4u * 130);
    Load(file);
    EXPECT_EQ(Tiles(Query({0, 150, 100, 0})).size(), 4u);
    ExpectFailure<Library::CFile::read_error>(Query({0, 8000, 100, 0}));
}

TEST(QuadTreePoiIdTest, IdsOfTheMapsOwnProviderAtOnce)
{
    auto& content = Root::CSingleton<MapReader::CMapContentManager>::ref();
    Library::CFuture<MapReader::CObjectId> request = DeprecatedPoiReader::MakePoiId(Library::CIso("fra"), 1000);
    ASSERT_TRUE(request.IsReady());
    const MapReader::CObjectId id = request.GetValue();
    EXPECT_EQ(id,
              MapReader::CPoiIdImpl::Create(content.GetInternalPoisProvider(), Library::CIso("fra"), 1000, -1, true));
    MapReader::CPoiIdVisitor fields;
    ASSERT_TRUE(id.Accept(fields));
    EXPECT_TRUE(fields.Get()->IsDeprecated());
    EXPECT_EQ(fields.Get()->GetMultilangTableOffset(), -1);
}
}  // namespace
