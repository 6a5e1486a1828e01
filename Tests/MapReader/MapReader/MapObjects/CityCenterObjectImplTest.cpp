/*
 * Checks ordering, hashing, printing and visiting of city centre ids and city centre tile ids. The
 * two kinds treat the offset differently when they are compared: a centre's offset is unsigned, a
 * tile's is signed. Both are handled as the common CObjectId, and a visitor gives the centre
 * fields back.
 */
#include "MapReader/Source/MapReader/MapObjects/CityCenterObjectImpl.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
using MapReader::CCityCenterIdImpl;
using MapReader::CCityCenterIdVisitor;
using MapReader::CCityCenterTileIdImpl;
using MapReader::CObjectId;
using MapReader::CRoadIdImpl;
using MapReader::ECityCentersType;
using MapReader::Lod;
using MorvaTest::ExpectOrdered;

using MorvaTest::kSlovakia;

CObjectId Centre(ECityCentersType type, uint32_t offset, int level = 1)
{
    return CCityCenterIdImpl::Create(kSlovakia, Lod(level), type, offset);
}

TEST(CityCenterIdTest, CentresOrderByLevelTypeAndUnsignedOffset)
{
    // The offsets 9 and 0 run against the expected order, so the type has to decide before the
    // offset.
    ExpectOrdered(Centre(ECityCentersType::CityAllCapital, 9), Centre(ECityCentersType::CityAboveMillion, 0));
    // 0x80000000 must count as large here; the tile ids below order the same value as negative.
    ExpectOrdered(Centre(ECityCentersType::CityAllCapital, 1), Centre(ECityCentersType::CityAllCapital, 0x80000000u));
    // Type and offset are both larger on the left, so the lower level alone puts this id first.
    ExpectOrdered(Centre(ECityCentersType::ProvinceCenter, 0xFFFFFFFFu, 0),
                  Centre(ECityCentersType::UnknownType, 0, 3));
    // An empty id differs from one whose level, type and offset are zero, and comes before it.
    ExpectOrdered(CCityCenterIdImpl::CreateEmpty(), Centre(ECityCentersType::UnknownType, 0, 0));
    // Levels 4 and 5 are different levels that hash as level 3.
    const CObjectId four = Centre(ECityCentersType::CityAllCapital, 500, 4);
    ExpectOrdered(four, Centre(ECityCentersType::CityAllCapital, 500, 5));
    EXPECT_EQ(four.Hash(), Centre(ECityCentersType::CityAllCapital, 500, 5).Hash());
}

TEST(CityCenterIdTest, TilesOrderBySignedOffset)
{
    // As a signed number this offset is -2147483648, hence its place before 1, while the dump
    // prints it unsigned as 2147483648.
    const CObjectId high = CCityCenterTileIdImpl::Create(kSlovakia, Lod(1), 0x80000000u);
    ExpectOrdered(high, CCityCenterTileIdImpl::Create(kSlovakia, Lod(1), 1));
    EXPECT_STREQ(high.Dump().GetBuffer(),
                 "CityCenterTileId: [iso=svk][lod=1][id_type=CityCenterTile],offset=2147483648");
    ExpectOrdered(CCityCenterTileIdImpl::CreateEmpty(), high);
    // Families CityCenter (1) and CityCenterTile (2), the empty ones too.
    ExpectOrdered(Centre(ECityCentersType::CityAllCapital, 0), CCityCenterTileIdImpl::CreateEmpty());
    ExpectOrdered(CCityCenterIdImpl::CreateEmpty(), CCityCenterTileIdImpl::CreateEmpty());
}

TEST(CityCenterIdTest, HashesAndDumpsOfTheExamples)
{
    const CObjectId centre = Centre(ECityCentersType::CityAllCapital, 500);
    const CObjectId tile = CCityCenterTileIdImpl::Create(kSlovakia, Lod(1), 500);
    // Fixed values catch a change in the hash calculation that comparing two computed hashes would
    // miss.
    EXPECT_EQ(centre.Hash(), 0x28A6F92104DE8u);
    EXPECT_EQ(tile.Hash(), 0xA1F9C9CFA65u);
    EXPECT_STREQ(centre.Dump().GetBuffer(), "CityCenterId: [iso=svk][lod=1][city_type=CityAllCapital],offset=500");
    EXPECT_STREQ(tile.Dump().GetBuffer(), "CityCenterTileId: [iso=svk][lod=1][id_type=CityCenterTile],offset=500");
}

// A value past the list prints as a number: as a character it could be a control byte in a log line.
TEST(CityCenterIdTest, TypesPrintTheirNames)
{
    const struct
    {
        int value;
        const char* text;
    } cases[] = {{0, "[city_type=UnknownType]"},
                 {21, "[city_type=WaterCenter]"},
                 {28, "[city_type=_Last]"},
                 {65, "[city_type=unknown:65]"}};
    for (const auto& entry : cases)
    {
        std::ostringstream text;
        text << static_cast<ECityCentersType>(entry.value);
        EXPECT_EQ(text.str(), entry.text);
    }
}

TEST(CityCenterIdTest, VisitorReadsOnlyACentre)
{
    CCityCenterIdVisitor fields;
    // The large offset has to come back unsigned and whole, not as -16.
    ASSERT_TRUE(Centre(ECityCentersType::WaterCenter, 0xFFFFFFF0u, 2).Accept(fields));
    EXPECT_EQ(fields.Get()->GetIso(), kSlovakia);
    EXPECT_EQ(fields.Get()->GetLod(), Lod(2));
    EXPECT_EQ(fields.Get()->GetCityType(), ECityCentersType::WaterCenter);
    EXPECT_EQ(fields.Get()->GetOffset(), 0xFFFFFFF0u);

    // The refused ids are a road, a centre id without content and the tile id of the same country.
    // After a refusal Get stays null, so callers have to check the result of Accept before they
    // use the fields.
    for (const CObjectId& other : {CRoadIdImpl::Create(kSlovakia, 1, Lod(0)), CCityCenterIdImpl::CreateEmpty(),
                                   CCityCenterTileIdImpl::Create(kSlovakia, Lod(1), 500)})
    {
        SCOPED_TRACE(other.Dump().GetBuffer());
        CCityCenterIdVisitor visitor;
        EXPECT_FALSE(other.Accept(visitor));
        EXPECT_EQ(visitor.Get(), nullptr);
    }
}
}  // namespace
