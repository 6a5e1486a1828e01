/*
 * Checks the ids of roads, names and road tiles: their order, hash, dump, bytes and visitors. Road
 * and name ids are built from plain values, while a road tile id also needs the services, because
 * it takes the map version from the loaded map of its country. The tile fixture therefore writes a
 * small map, loads its header and enters the map in the services before a valid tile can be
 * created.
 */
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include "MapReader/Source/MapReader/MapObjects/NameObjectImpl.h"
#include "MapWriter/Header/MapHeader.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/MapFolderFixture.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapReader::CNameIdImpl;
using MapReader::CNameIdVisitor;
using MapReader::CObjectId;
using MapReader::CRoadIdImpl;
using MapReader::CRoadIdVisitor;
using MapReader::CRoadTileIdImpl;
using MapReader::CRoadTileIdVisitor;
using MapReader::EIdType;
using MapReader::Lod;
using MapReader::TElementType;
using MorvaTest::ExpectOrdered;

using MorvaTest::kAustria;

TEST(RoadIdTest, RoadsOrderByPackedCodeThenUnsignedOffsetThenLevel)
{
    ExpectOrdered(CRoadIdImpl::Create(kAustria, 5, Lod(0)), CRoadIdImpl::Create(kAustria, 5, Lod(1)));
    // The offset decides before the level, and unsigned: as a signed number 0x80000000 would be
    // negative and come first.
    ExpectOrdered(CRoadIdImpl::Create(kAustria, 1, Lod(3)), CRoadIdImpl::Create(kAustria, 0x80000000u, Lod(0)));
    // The first character packs into the low byte: "bel" orders before "aut".
    ExpectOrdered(CRoadIdImpl::Create(Library::CIso("bel"), 9, Lod(3)), CRoadIdImpl::Create(kAustria, 0, Lod(0)));
    // Levels above 3 are different levels.
    ExpectOrdered(CRoadIdImpl::Create(kAustria, 5, Lod(4)), CRoadIdImpl::Create(kAustria, 5, Lod(5)));
}

TEST(RoadIdTest, HashDumpAndVisitorShowTheFields)
{
    const CObjectId road = CRoadIdImpl::Create(kAustria, 5, Lod(1));
    // The level enters the hash first, then the offset, then the packed code 0x747561: level 1
    // gives 0x9E3779BA, offset 5 turns that into 0x2853A3C6AC, and the code gives the final value.
    EXPECT_EQ(road.Hash(), 0xA1F9C868BC5u);
    EXPECT_STREQ(road.Dump().GetBuffer(), "RoadId: [iso=aut][lod=1],offset=5");

    CRoadIdVisitor fields;
    ASSERT_TRUE(road.Accept(fields));
    EXPECT_EQ(fields.Get()->GetIso(), kAustria);
    EXPECT_EQ(fields.Get()->GetOffset(), 5u);
    EXPECT_EQ(fields.Get()->GetLod(), Lod(1));

    CRoadIdVisitor other;
    // A name id and an empty road id are both refused, and a visitor that accepted nothing returns
    // null from Get.
    EXPECT_FALSE(CNameIdImpl::Create(kAustria, MfpNameFile, 5).Accept(other));
    EXPECT_FALSE(CRoadIdImpl::CreateEmpty().Accept(other));
    EXPECT_EQ(other.Get(), nullptr);
}

TEST(NameIdTest, NamesOrderByFileTypeBeforeOffsetAndWriteNoKindByte)
{
    const CObjectId name = CNameIdImpl::Create(kAustria, MfpNameFile, 120);
    // Offset 120 in the name file comes before offset 0 in the level 0 file, as the file type is
    // compared first.
    ExpectOrdered(name, CNameIdImpl::Create(kAustria, MfpLevel0File, 0));
    ExpectOrdered(CNameIdImpl::Create(kAustria, MfpNameFile, -1), name);
    EXPECT_STREQ(name.Dump().GetBuffer(), "NameId: [iso=aut],offset=120,fileType=1");
    EXPECT_EQ(name.GetType(), EIdType::Name);
    EXPECT_EQ(name.Serialize().GetBytes().front(), 0);  // the code's subdivision number, not 23

    CNameIdVisitor fields;
    ASSERT_TRUE(name.Accept(fields));
    EXPECT_EQ(fields.Get()->GetFileType(), MfpNameFile);
}

// A road tile takes the version of the map it was read from out of the loaded map's header.
class RoadTileIdTest : public MorvaTest::MapFolderFixture
{
protected:
    // Loading again replaces the entry for deu, so later tiles see the new version. A failed
    // ASSERT_EQ leaves only this helper: the map is then not entered, and the calling test runs
    // on.
    void LoadGermany(uint32_t mapVersion)
    {
        MapWriter::MapHeader header;
        header.text.country = "deu";
        header.mapVersion = mapVersion;
        const MapWriter::Bytes bytes = MapWriter::EncodeMapHeader(header);
        WriteMapFile("deu.l2g", "level 2");
        WriteMapFile("deu.header", std::string(bytes.begin(), bytes.end()));
        auto map = Bind("deu.l2g");
        ASSERT_EQ(map->LoadMapHeader(), EMapHeaderError::None);
        m_services.m_maps["deu"] = map;
    }

    CObjectId Tile(int32_t offset = 4096)
    {
        return CRoadTileIdImpl::Create(m_services, Library::CIso("deu"), Lod(0), TElementType::RoadClass1, offset);
    }
};

TEST_F(RoadTileIdTest, TilesCarryTheVersionOfTheLoadedMap)
{
    LoadGermany(7);
    const CObjectId tile = Tile();
    ASSERT_TRUE(tile.IsValid());
    EXPECT_STREQ(tile.Dump().GetBuffer(), "RoadRectangleId: [iso=deu][lod=0],type=1,offset=4096,map_version=7");
    EXPECT_TRUE(tile.Serialize().GetBytes().empty());
    CRoadTileIdVisitor fields;
    ASSERT_TRUE(tile.Accept(fields));
    EXPECT_EQ(fields.Get()->GetMapVersion(), 7u);
    EXPECT_EQ(fields.Get()->GetElementType(), TElementType::RoadClass1);

    LoadGermany(8);
    // The first tile keeps version 7 after the map was replaced, so it orders before the same tile
    // of version 8.
    ExpectOrdered(tile, Tile());
    ExpectOrdered(Tile(-1), Tile(0));
    // A road and a road tile are of different families: road (8) first.
    ExpectOrdered(CRoadIdImpl::Create(Library::CIso("deu"), 4096, Lod(0)), tile);
}

TEST_F(RoadTileIdTest, TileOfAMapThatIsNotLoadedIsInvalid)
{
    EXPECT_FALSE(Tile().IsValid());
    LoadGermany(7);
    // A loaded Germany does not help a tile of Austria, as the map is looked up by the tile's own
    // country.
    EXPECT_FALSE(CRoadTileIdImpl::Create(m_services, kAustria, Lod(0), TElementType::RoadClass1, 0).IsValid());
}
}  // namespace
