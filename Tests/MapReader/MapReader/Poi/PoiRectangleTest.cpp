/*
 * Checks how a CPoiRectangle reads POI records out of a written tree file, and names out of the
 * POI name file, by way of a map manager. SetUp prepares the records and encodes the names, a test
 * may then change m_file, and Load encodes the tree, writes the map folder and loads the map. The
 * offsets in m_written exist after Load, so Block and RecordAt must not be used before it. Tile
 * makes a rectangle over chosen references, Read queries it with a filter, and Pois or
 * ExpectFailure waits for the future and checks what came of it.
 */
#include "MapReader/Source/MapReader/Poi/PoiRectangle.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/LoadedMapVersion.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/Poi/Poi.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapReader/Support/PoiKinds.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Poi/QuadTreePoiFile.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::EPoiType;
using MapReader::Deprecated::CPoiRectangle;

using MorvaTest::kGermany;
constexpr short kProvider = 7;
using MapReaderTest::kMuseum;
constexpr uint16_t kRestaurant = static_cast<uint16_t>(EPoiType::Restaurant);

// What a POI says of its record.
struct TPoi
{
    EPoiType category;
    Library::LONGPOSITION position;
    Library::LONGPOSITION entryPoint;
    int offset;
    int nameOffset;

    bool operator==(const TPoi&) const = default;
    friend void PrintTo(const TPoi& poi, std::ostream* out)
    {
        *out << static_cast<int>(poi.category) << " at " << poi.position.lX << "," << poi.position.lY << " entry "
             << poi.entryPoint.lX << "," << poi.entryPoint.lY << " offset " << poi.offset << " name " << poi.nameOffset;
    }
};

// A nameOffset of -1 stands for a POI without a name. dx and dy keep their defaults, for which the
// tests expect an entry point equal to the position.
MapWriter::QuadTreePoiRecord Record(uint16_t category, int32_t x, int32_t y, int32_t nameOffset = -1)
{
    MapWriter::QuadTreePoiRecord record;
    record.category = category;
    record.x = x;
    record.y = y;
    record.nameOffset = nameOffset;
    return record;
}

// Block 0: two entries, a museum, a restaurant and a museum; block 1: no records; block 2: a restaurant whose
// entry point lies east and south of it. The POI name file holds "Pergamonmuseum" and, through its table,
// "Zur Letzten Instanz".
class PoiRectangleTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        MapWriter::NameFile names;
        names.records = {{7, "Pergamonmuseum"}, {7, "Zur Letzten Instanz"}};
        names.languages = {{"eng", 1, {1}}};
        // The names are encoded before the blocks are built, because the first museum stores the
        // offset its name record got here.
        m_names = MapWriter::EncodeNameFile(names);

        // With the index bit set, the low bits count entries of the name table instead of bytes:
        // entry 0 holds 1 and so leads to the second name record.
        MapWriter::QuadTreePoiRecord inn = Record(kRestaurant, 1000, 2000, MapWriter::kQuadTreePoiNameIndex | 0);
        // The deltas are subtracted from the position to get the entry point: 1000 - (-5) = 1005
        // and 2000 - 7 = 1993.
        inn.dx = -5;
        inn.dy = 7;
        // The two leading entries of block 0 lengthen what stands before its records, so a reader
        // that ignores them would start at the wrong byte. The nullopt leaves the record count to
        // the writer; a test sets it to make the count lie.
        m_file.blocks = {{{11, 12},
                          {Record(kMuseum, 10, 20, static_cast<int32_t>(m_names.recordOffsets[0])),
                           Record(kRestaurant, 30, 40), Record(kMuseum, 50, 60)},
                          std::nullopt},
                         {{}, {}, std::nullopt},
                         {{}, {inn}, std::nullopt}};
    }

    // Encodes m_file as it stands at the call, so a test has to make its changes to the blocks or
    // roots first.
    void Load()
    {
        MapWriter::MapFolder folder = MorvaTest::CountryMapFolder("deu");
        m_written = MapWriter::EncodeQuadTreePoiFile(m_file);
        // The offsets in m_written count bytes of the content before block compression, and the
        // tiles are given them unchanged.
        folder.files.files[MapWriter::EMapFileKind::PoiTree] = MorvaTest::BlockCompressedMapFile(m_written.content);
        folder.files.files[MapWriter::EMapFileKind::PoiName] = MorvaTest::BlockCompressedMapFile(m_names.content);
        Write(folder);
        ASSERT_TRUE(m_manager->LoadMaps({kGermany}));
    }

    // References are signed ints in which -1 means no block and a set bit 31 makes the value
    // negative, hence the casts.
    int Block(size_t block) const { return static_cast<int>(m_written.blockOffsets[block]); }
    int RecordAt(size_t block, size_t record) const { return static_cast<int>(m_written.recordOffsets[block][record]); }

    // The rectangle starts without references and gets them through SetOffsets. Indices 1 and 2
    // and offset 64 are fixed values that IdsAndNodeFields reads back. Passing another iso points
    // the tile at a map that Load has not loaded.
    static std::shared_ptr<CPoiRectangle> Tile(std::vector<int> references, const Library::CIso& iso = kGermany)
    {
        auto tile = std::make_shared<CPoiRectangle>(MapReader::CSDKMapReader::Services(), kProvider, iso,
                                                    Library::LONGRECT(0, 100, 100, 0), 1, 2, 64);
        tile->SetOffsets(std::move(references));
        return tile;
    }

    static Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> Read(const std::shared_ptr<CPoiRectangle>& tile,
                                                                         const std::vector<EPoiType>& filter)
    {
        return tile->GetData(filter);
    }

    // Besides collecting the fields, checks on each POI that it is marked deprecated and that its
    // id is built from its own record offset, with -1 in the place of a table offset. The id is
    // compared with kGermany, so this helper fits tiles of that map. A POI that is no CPoi ends
    // the test through the bad_cast of the reference cast.
    static std::vector<TPoi> Pois(Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> request)
    {
        AwaitInTime(request);
        std::vector<TPoi> pois;
        for (const MapReader::IPoi::Ptr& poi : MorvaTest::Items(request.GetValue()))
        {
            const auto& map = dynamic_cast<const MapReader::CPoi&>(*poi);
            EXPECT_TRUE(map.IsDeprecated());
            EXPECT_EQ(map.GetId(), MapReader::CPoiIdImpl::Create(kProvider, kGermany, map.GetOffset(), -1, true));
            pois.push_back(
                {map.GetCategory(), map.GetPosition(), map.GetEntryPoint(), map.GetOffset(), map.GetNameOffset()});
        }
        return pois;
    }

    // The error is kept in the future and comes out at GetValue, not at the call of GetData. The
    // function returns void because ASSERT_TRUE needs that.
    template <class Error> static void ExpectFailure(Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> request)
    {
        ASSERT_TRUE(ResolvesInTime(request));
        EXPECT_THROW(request.GetValue(), Error);
    }

    // Input of Load; changes made after Load do not reach the map.
    MapWriter::QuadTreePoiFile m_file;
    // Filled by Load; its offsets are what the tests use as references and expected values.
    MapWriter::WrittenQuadTreePoiFile m_written;
    // Filled by SetUp, so its record offsets are known before the tree file is encoded.
    MapWriter::WrittenNameFile m_names;
};

// References in list order, records in file order; an empty block yields nothing and the blocks after it theirs.
TEST_F(PoiRectangleTest, RecordsOfTheBlocksInOrder)
{
    Load();
    const int pergamon = static_cast<int>(m_names.recordOffsets[0]);
    const TPoi inn{EPoiType::Restaurant, {1000, 2000}, {1005, 1993}, RecordAt(2, 0), MapWriter::kQuadTreePoiNameIndex};
    // The third record of block 0 lies at P + 6 + 2n + 52 whatever the filter takes.
    ASSERT_EQ(RecordAt(0, 2), Block(0) + 6 + 2 * 2 + 52);
    // The -1 between the blocks is skipped without ending the list, and block 1 adds no POI. The
    // inn comes first because its block is named first, although it lies last in the file. Its
    // name offset is reported with the index bit still set.
    EXPECT_EQ(Pois(Read(Tile({Block(2), -1, Block(1), Block(0)}), {EPoiType::Unknown})),
              (std::vector<TPoi>{inn,
                                 {EPoiType::Museum, {10, 20}, {10, 20}, RecordAt(0, 0), pergamon},
                                 {EPoiType::Restaurant, {30, 40}, {30, 40}, RecordAt(0, 1), -1},
                                 {EPoiType::Museum, {50, 60}, {50, 60}, RecordAt(0, 2), -1}}));
}

TEST_F(PoiRectangleTest, FilterTakesCategoriesOrEverythingWithUnknown)
{
    Load();
    const auto categories = [this](const std::vector<EPoiType>& filter)
    {
        std::vector<EPoiType> taken;
        for (const TPoi& poi : Pois(Read(Tile({Block(0)}), filter)))
            taken.push_back(poi.category);
        return taken;
    };
    // An empty filter takes nothing; it does not mean "no restriction". Unknown lifts the
    // restriction even when it stands beside another category, which is why the restaurant appears
    // in the last check.
    EXPECT_TRUE(categories({}).empty());
    EXPECT_EQ(categories({EPoiType::Museum}), (std::vector<EPoiType>{EPoiType::Museum, EPoiType::Museum}));
    EXPECT_EQ(categories({EPoiType::Museum, EPoiType::Unknown}),
              (std::vector<EPoiType>{EPoiType::Museum, EPoiType::Restaurant, EPoiType::Museum}));
}

// Bits 29 and 30 of a direct reference serve the tree only; an indirect one (bit 31) names an 8-byte slot whose
// second word is the block's position.
TEST_F(PoiRectangleTest, DirectAndIndirectReferences)
{
    // One root that refers to block 2 indirectly, so that the writer emits a slot for it. It has
    // to be set before Load encodes the file.
    m_file.roots = {{MapWriter::QuadTreePoiNode::EKind::Single, {{2, true}}, {}, false}};
    Load();
    const int indirect = static_cast<int>(m_written.rootWords[0]);
    // Bit 31 is the sign bit of the int, so a negative word shows that the writer really made an
    // indirect reference and the last check does not just repeat the direct one.
    ASSERT_LT(indirect, 0);
    // 0x60000000 is bits 29 and 30 together. They have to be masked off before the rest is used as
    // a position, or the read would land far outside the file.
    const std::vector<TPoi> direct = Pois(Read(Tile({Block(2) | 0x60000000}), {EPoiType::Unknown}));
    ASSERT_EQ(direct.size(), 1u);
    EXPECT_EQ(direct[0].offset, RecordAt(2, 0));
    EXPECT_EQ(Pois(Read(Tile({indirect}), {EPoiType::Unknown})), direct);
}

TEST_F(PoiRectangleTest, NothingToReadStillNeedsTheMap)
{
    Load();
    // No references and nothing but -1 both give an empty list, not an error.
    EXPECT_TRUE(Pois(Read(Tile({}), {EPoiType::Unknown})).empty());
    EXPECT_TRUE(Pois(Read(Tile({-1, -1}), {EPoiType::Unknown})).empty());
    // The map is looked up even if no block is to be read, so a country that is not loaded fails
    // where a loaded one gives an empty list.
    ExpectFailure<MapReader::IMapManager::no_map>(Read(Tile({-1}, Library::CIso("fra")), {EPoiType::Unknown}));
}

TEST_F(PoiRectangleTest, MapWithoutPoiTreeFile)
{
    Write(MorvaTest::CountryMapFolder("deu"));
    ASSERT_TRUE(m_manager->LoadMaps({kGermany}));
    // The list of references is empty, so the failure comes from getting the file and not from
    // reading a block.
    ExpectFailure<MapReader::IMapManager::no_file_handle>(Read(Tile({}), {EPoiType::Unknown}));
}

// A block, slot or record range outside the file fails the tile's POIs, the other blocks' included, instead of
// reading what the buffers held before.
TEST_F(PoiRectangleTest, ReferencesAndCountsThatLieFail)
{
    // 0x10000000 records of 26 bytes each, while the block really holds none. The count has to be
    // refused against the file's size before a buffer of that size is filled.
    m_file.blocks[1].recordCount = 0x10000000;  // 6.5 GB of records
    Load();
    const int past = static_cast<int>(m_written.content.size());
    // In turn: a block at the very end of the file, one with 3 bytes left where 6 are needed
    // before the entries, the block whose count lies, a slot at the end, and a slot with 6 of its
    // 8 bytes inside.
    for (const int reference : {past, past - 3, Block(1), int(0x80000000) | past, int(0x80000000) | (past - 6)})
    {
        SCOPED_TRACE(reference);
        // Block 0 is sound and stands first in the list, yet its three POIs must not come back as
        // a partial result.
        ExpectFailure<Library::CFile::read_error>(Read(Tile({Block(0), reference}), {EPoiType::Unknown}));
    }
}

TEST_F(PoiRectangleTest, IdsAndNodeFields)
{
    Load();
    const std::shared_ptr<CPoiRectangle> tile = Tile({Block(0)});
    EXPECT_EQ(tile->GetId(), MapReader::CPoiTileIdImpl::Create(kProvider, kGermany, 64,
                                                               MapReader::LoadedMapVersion(*m_manager, kGermany)));
    // The references take no part in the id: a tile with none has the same id as one with block 0,
    // as map, provider and offset 64 agree.
    EXPECT_EQ(tile->GetId(), Tile({})->GetId());
    EXPECT_EQ(tile->GetIndexX(), 1);
    EXPECT_EQ(tile->GetIndexY(), 2);
    EXPECT_EQ(tile->GetOffset(), 64);
    EXPECT_EQ(tile->GetArea(), Library::LONGRECT(0, 100, 100, 0));
    EXPECT_EQ(tile->GetIso(), kGermany);
}

// The names come from the POI name file: a record offset, and an index of its table (bit 30).
TEST_F(PoiRectangleTest, NamesFromThePoiNameFile)
{
    Load();
    const std::shared_ptr<CPoiRectangle> tile = Tile({Block(2), Block(0)});
    Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>> read =
        Read(tile, {EPoiType::Restaurant, EPoiType::Museum});
    ASSERT_TRUE(ResolvesInTime(read));
    Root::Enumerator<MapReader::IPoi::Ptr> pois = read.GetValue();
    // Only named POIs: a -1 fails the batch, as the list readers do.
    std::vector<MapReader::IPoi::Ptr> named;
    // Leaves two of the four POIs: the inn of block 2, then the first museum of block 0.
    for (const MapReader::IPoi::Ptr& poi : MorvaTest::Items(pois))
        if (dynamic_cast<const MapReader::CPoi&>(*poi).GetNameOffset() != -1)
            named.push_back(poi);
    // GetNameData takes an enumerator, so the chosen POIs are wrapped in one again.
    Root::Enumerator<MapReader::IPoi::Ptr> list =
        std::make_unique<Root::CContainerEnumerator<std::vector<MapReader::IPoi::Ptr>>>(named);
    Library::CFuture<Root::Enumerator<MapReader::IName::Ptr>> names = tile->GetNameData(list);
    ASSERT_TRUE(ResolvesInTime(names));
    std::vector<std::string> texts;
    for (const MapReader::IName::Ptr& name : MorvaTest::Items(names.GetValue()))
        texts.push_back(name->ToString().GetBuffer());
    // The names follow the order of the POIs passed in; in the name file the two stand the other
    // way round.
    EXPECT_EQ(texts, (std::vector<std::string>{"Zur Letzten Instanz", "Pergamonmuseum"}));
}
}  // namespace
