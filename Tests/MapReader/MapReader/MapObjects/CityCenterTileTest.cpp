/*
 * Reads city centres from map files in two ways, as a whole tile and one at a time by id, and
 * checks that both agree. SetUp writes a German map whose area file holds one block of grouped
 * centres; the records refer to names in a separate name file by offset. Tiles give their results
 * through futures, and the ids they hand out carry the file positions that ReadCityCenter goes
 * back to. The last test covers blocks that are located through the area file's header instead of
 * by the tile.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterTile.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapObjects/CityCenterById.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapWriter/Objects/CityCenterBlock.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/Library/CountryCodes.h"
#include "Support/Library/EnumeratorItems.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/MapFileBlocks.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapReader::CCityCenterTile;
using MapReader::ECityCentersType;

using MorvaTest::kGermany;
const Library::LONGRECT kCityCenterTileArea(0, 5000000, 1000000, 4000000);

// The stored byte is not the enumerator's value and has to be translated: 34 becomes
// ProvinceCenter, which has the value 27. Bytes in the gaps, such as 4 and 21, and bytes past 34
// give UnknownType instead of an error.
TEST(CityCenterTypeTest, StoredBytesWithoutATypeOfTheirOwnAreUnknown)
{
    const struct
    {
        unsigned char stored;
        ECityCentersType type;
    } cases[] = {
        {0, ECityCentersType::CityAllCapital},       {4, ECityCentersType::UnknownType},
        {5, ECityCentersType::CityAboveHalfMillion}, {21, ECityCentersType::UnknownType},
        {22, ECityCentersType::CityPartOfTheTown},   {25, ECityCentersType::CityBoroughOfTheTown},
        {34, ECityCentersType::ProvinceCenter},      {35, ECityCentersType::UnknownType},
        {255, ECityCentersType::UnknownType},
    };
    for (const auto& c : cases)
    {
        // Converted to int so that a failure shows the number and not a character.
        SCOPED_TRACE(int{c.stored});
        EXPECT_EQ(MapReader::Detail::GetCityCenterType(c.stored), c.type);
    }
}

class CityCenterTileTest : public MorvaTest::MapManagerFixture
{
protected:
    // Germany, names "Berlin" and "Mitte" in its name file and one block in its ".ar2" file:
    //   group of stored type 0:   (1, 2) Berlin, (3, 4) no name
    //   group of stored type 4:   no records
    //   group of stored type 34:  (5, 6) Mitte, (7, 8) Berlin
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        MapWriter::NameFile names;
        names.records = {{7, "Berlin", {}}, {7, "Mitte", {}}};
        MapWriter::WrittenNameFile written;
        // Must come before the block is encoded, because it fills in the record offsets by which
        // the centres refer to their names.
        MapWriter::MapFolder folder = MorvaTest::NameMapFolder("deu", names, written);
        const auto berlin = static_cast<int32_t>(written.recordOffsets[0]);
        const auto mitte = static_cast<int32_t>(written.recordOffsets[1]);
        const MapWriter::Bytes block = MapWriter::EncodeCityCenterBlock({
            {0, {{{1, 2}, berlin}, {{3, 4}, -1}}, {}},
            {4, {}, {}},
            {34, {{{5, 6}, mitte}, {{7, 8}, berlin}}, {}},
        });
        // The area header in front keeps the block's offset above 0. An offset of 0 has a meaning
        // of its own, shown in the last test.
        const MorvaTest::PlacedBlocks placed = MorvaTest::WithBlocks(std::move(folder), MapWriter::EMapFileKind::Area2,
                                                                     MapWriter::EncodeAreaFile({}).content, {block});
        Write(placed.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {kGermany}));
        m_offset = static_cast<int32_t>(placed.positions.at(0));
        m_size = static_cast<int32_t>(placed.sizes.at(0));
    }

    // Waits for the result, so that GetValue can be called at once; it throws if the tile failed.
    static Library::CFuture<MapReader::ICityCenterTile::Enumerator> DataOf(const CCityCenterTile& tile)
    {
        auto data = tile.GetData();
        AwaitInTime(data);
        return data;
    }

    int32_t m_offset = 0;
    int32_t m_size = 0;
};

TEST_F(CityCenterTileTest, GivesTheNamedCentresInBlockOrderReadingEachNameOnce)
{
    CLogCapture log;
    auto data = DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size));
    std::vector<std::string> found;
    for (const MapReader::ICityCenter::Ptr& centre : MorvaTest::Items(data.GetValue()))
    {
        // Each centre becomes name, position and type number in one string, so a single comparison
        // covers content and order.
        found.push_back(std::string(centre->GetName().GetBuffer()) + " " + std::to_string(centre->GetPosition().lX) + "," +
                        std::to_string(centre->GetPosition().lY) + " " +
                        std::to_string(static_cast<int>(centre->GetCityType())));
    }
    // Type 1 is CityAllCapital and 27 is ProvinceCenter. The centre without a name is kept with an
    // empty one, and the group without records adds nothing between the two others.
    EXPECT_EQ(found, (std::vector<std::string>{"Berlin 1,2 1", " 3,4 1", "Mitte 5,6 27", "Berlin 7,8 27"}));
    // A negative name offset is logged as an error but does not fail the tile.
    EXPECT_EQ(log.Count("E Negative City Center name offset."), 1u);
}

TEST_F(CityCenterTileTest, RecordIdsCarryTheRecordsFilePositions)
{
    auto data = DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size));
    const auto centres = MorvaTest::Items(data.GetValue());
    ASSERT_EQ(centres.size(), 4u);
    // Tiles take the level in the older country numbering, while ids hold the converted Lod, so
    // the expected ids need the same conversion.
    const MapReader::Lod lod = MapReader::Lod::FromLegacyCountry(2);
    const auto at = static_cast<uint32_t>(m_offset);
    // One byte leads the block and each group header takes 3, so the first record starts at 1 + 3
    // = 4. A record is 12 bytes long, which puts the second at 16.
    EXPECT_EQ(centres[0]->GetId(),
              MapReader::CCityCenterIdImpl::Create(kGermany, lod, ECityCentersType::CityAllCapital, at + 4));
    EXPECT_EQ(centres[1]->GetId(),
              MapReader::CCityCenterIdImpl::Create(kGermany, lod, ECityCentersType::CityAllCapital, at + 16));
    // Behind the second group's bare header and the third group's header.
    EXPECT_EQ(centres[2]->GetId(),
              MapReader::CCityCenterIdImpl::Create(kGermany, lod, ECityCentersType::ProvinceCenter, at + 34));
    // Two tiles made separately from the same arguments have to share an id.
    EXPECT_EQ(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size).GetId(),
              CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size).GetId());
}

// Read by id, a centre is the one its tile gave: name (none included), position, type and id.
TEST_F(CityCenterTileTest, EachCentreReadsBackByItsId)
{
    auto data = DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size));
    const auto centres = MorvaTest::Items(data.GetValue());
    ASSERT_EQ(centres.size(), 4u);
    for (const MapReader::ICityCenter::Ptr& centre : centres)
    {
        SCOPED_TRACE(centre->GetId().Dump().GetBuffer());
        // The id alone is enough to find the record again: it names the country, the level, the
        // type and the position in the file.
        auto read = MapReader::ReadCityCenter(m_manager, centre->GetId());
        ASSERT_TRUE(ResolvesInTime(read));
        const MapReader::ICityCenter::Ptr again = read.GetValue();
        // A null centre is a valid answer for an id that finds nothing, so it has to be ruled out
        // before the fields are compared.
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetName(), centre->GetName());
        EXPECT_EQ(again->GetPosition(), centre->GetPosition());
        EXPECT_EQ(again->GetCityType(), centre->GetCityType());
        EXPECT_EQ(again->GetId(), centre->GetId());
    }
}

TEST_F(CityCenterTileTest, AnIdThatNamesNoCentreReadsAsNone)
{
    const MapReader::Lod lod = MapReader::Lod::FromLegacyCountry(2);
    const auto type = ECityCentersType::CityAllCapital;
    const auto pastTheFile = MapReader::CCityCenterIdImpl::Create(kGermany, lod, type, 0x7FFFFFF0);
    CLogCapture log;
    // A country that is not loaded, an offset past the end of the file and an id of another kind
    // all resolve to a null centre instead of an exception.
    for (const MapReader::CObjectId& id :
         {MapReader::CCityCenterIdImpl::Create(Library::CIso("aut"), lod, type, static_cast<uint32_t>(m_offset) + 4),
          pastTheFile, MapReader::CRoadIdImpl::Create(kGermany, 5, MapReader::Lod(0))})
    {
        SCOPED_TRACE(id.Dump().GetBuffer());
        auto read = MapReader::ReadCityCenter(m_manager, id);
        ASSERT_TRUE(ResolvesInTime(read));
        EXPECT_FALSE(read.GetValue());
    }
    // One error for three lookups: a missing map or a foreign id is not reported as a bad seek.
    EXPECT_EQ(log.Count("E Seek: Invalid seek in city center load"), 1u);
    // A level whose file the map lacks.
    auto noFile = MapReader::ReadCityCenter(
        m_manager, MapReader::CCityCenterIdImpl::Create(kGermany, MapReader::Lod::FromLegacyCountry(1), type, 4));
    ASSERT_TRUE(ResolvesInTime(noFile));
    // Unlike a missing map, a loaded map without the file for the level fails the future.
    EXPECT_THROW(noFile.GetValue(), MapReader::IMapManager::no_file_handle);
}

TEST_F(CityCenterTileTest, BadBlocksAndMissingMapsFailTheFuture)
{
    // A block cut inside its last record, a negative size and a block past the file are read errors; a map
    // without the file is no_file_handle, no map is no_map.
    EXPECT_THROW(
        DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size - 1))
            .GetValue(),
        Library::CFile::read_error);
    EXPECT_THROW(
        DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, -5)).GetValue(),
        Library::CFile::read_error);
    EXPECT_THROW(
        DataOf(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size + 1))
            .GetValue(),
        Library::CFile::read_error);
    EXPECT_THROW(
        DataOf(CCityCenterTile(m_manager, kGermany, MfpArea1File, kCityCenterTileArea, 1, m_offset, m_size)).GetValue(),
        MapReader::IMapManager::no_file_handle);
    // A tile fails when its map is missing, whereas reading a centre by id from a missing map
    // gives null.
    EXPECT_THROW(
        DataOf(CCityCenterTile(m_manager, Library::CIso("aut"), MfpArea2File, kCityCenterTileArea, 2, m_offset, m_size))
            .GetValue(),
        MapReader::IMapManager::no_map);
    // The constructor itself refuses level 3, before any data is asked for. The tiles of the other
    // tests use levels 0, 1, 2 and 9.
    EXPECT_THROW(CCityCenterTile(m_manager, kGermany, MfpArea2File, kCityCenterTileArea, 3, m_offset, m_size),
                 std::out_of_range);
}
// Levels 0 and 9 of a map without united rectangles keep their block at 4 of the area file, its length in a word
// whose position the area header holds at 44; the tile's offset of 0 says so and its size is not used.
TEST_F(CityCenterTileTest, BlockAnnouncedByTheAreaHeaderOfLevels0And9)
{
    // Uses a second country with its own name file, since the German map of SetUp has its block
    // behind the header and not in the announced form.
    MapWriter::NameFile names;
    names.records = {{7, "Wien", {}}, {7, "Graz", {}}};
    MapWriter::WrittenNameFile written;
    MapWriter::MapFolder folder = MorvaTest::NameMapFolder("aut", names, written);
    const std::vector<MapWriter::CityCenterGroup> groups{{1,
                                                          {{{1, 2}, static_cast<int32_t>(written.recordOffsets[0])},
                                                           {{3, 4}, static_cast<int32_t>(written.recordOffsets[1])}},
                                                          {}}};
    folder.files.files[MapWriter::EMapFileKind::Area0] =
        MorvaTest::BlockCompressedMapFile(MapWriter::EncodeAnnouncedCityCenterFile(groups));
    // The second argument moves the length word to position 4000, past the end of this small file.
    folder.files.files[MapWriter::EMapFileKind::Area9] =
        MorvaTest::BlockCompressedMapFile(MapWriter::EncodeAnnouncedCityCenterFile(groups, 4000));
    Write(folder);
    const Library::CIso austria("aut");
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {austria}));

    // The size of 1 could not hold even one 12-byte record, so getting both centres shows that the
    // length came from the file.
    const auto centres = MorvaTest::Items(
        DataOf(CCityCenterTile(m_manager, austria, MfpArea0File, kCityCenterTileArea, 0, 0, 1)).GetValue());
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0]->GetName(), Root::CString("Wien"));
    EXPECT_EQ(centres[1]->GetName(), Root::CString("Graz"));
    EXPECT_EQ(centres[1]->GetPosition(), Library::LONGPOSITION(3, 4));
    const MapReader::Lod lod = MapReader::Lod::FromLegacyCountry(0);
    // The block starts at 4, its first record 4 bytes further and the second another 12 on, at
    // position 20. Stored type 1 stands for CityAboveMillionCapital.
    EXPECT_EQ(centres[1]->GetId(), MapReader::CCityCenterIdImpl::Create(
                                       austria, lod, ECityCentersType::CityAboveMillionCapital, 4 + 4 + 12));

    // The length word of level 9 lies past its file.
    EXPECT_THROW(DataOf(CCityCenterTile(m_manager, austria, MfpArea9File, kCityCenterTileArea, 9, 0, 1)).GetValue(),
                 Library::CFile::read_error);
}
}  // namespace
