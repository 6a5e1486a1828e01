/*
 * Pins how ids of POIs, POI tiles and POI icons compare, hash, print and give back their fields.
 * Ids are built by a static Create and then handled as a plain CObjectId, so fields are read by
 * passing a visitor to Accept and checking its result before calling Get. Hashes and dump texts
 * are written out as literals, so a change to the hash rule, the order of its inputs or the text
 * layout fails here.
 */
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"

#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CObjectId;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIconIdVisitor;
using MapReader::CPoiIdImpl;
using MapReader::CPoiIdVisitor;
using MapReader::CPoiTileIdImpl;
using MapReader::EPoiType;
using MorvaTest::ExpectOrdered;
using MorvaTest::ExpectSame;

using MorvaTest::kFrance;

TEST(PoiIdTest, PoisAreTheSameWhateverTheirNameTableOffsetAndDeprecatedFlag)
{
    ExpectSame(CPoiIdImpl::Create(1, kFrance, 1000, -1, false), CPoiIdImpl::Create(1, kFrance, 1000, 77, true));
    // Offsets compare signed: read as unsigned, -5 would be 0xFFFFFFFB and come after 3.
    ExpectOrdered(CPoiIdImpl::Create(1, kFrance, -5, 0, false), CPoiIdImpl::Create(1, kFrance, 3, 0, false));
    // The first character packs into the low byte: "bel" (0x6C6562) orders before "aut" (0x747561).
    ExpectOrdered(CPoiIdImpl::Create(1, Library::CIso("bel"), 900, 0, false),
                  CPoiIdImpl::Create(1, Library::CIso("aut"), 1, 0, false));
}

TEST(PoiIdTest, PoiHashTakesTheProviderIdThenTheValue)
{
    // The value alone hashes to 0x28540633C7 (offset, then packed code 0x617266).
    const CObjectId poi = CPoiIdImpl::Create(1, kFrance, 1000, -1, false);
    // Provider 1 gives the seed 0x9E3779BA. The result is the value's hash plus 0x9E3779B9, the
    // seed shifted left by 6 and the seed shifted right by 2; the sum replaces the seed, without
    // an xor.
    EXPECT_EQ(poi.Hash(), 0x50A7A9FA6Eu);
    EXPECT_STREQ(poi.Dump().GetBuffer(), "PoiId: [iso=fra],offset=1000,langOffset=-1,provider=1");
}

TEST(PoiIdTest, TilesDifferByUnsignedMapVersion)
{
    // Read as signed, the second version would be -1 and order first.
    ExpectOrdered(CPoiTileIdImpl::Create(1, kFrance, 64, 1), CPoiTileIdImpl::Create(1, kFrance, 64, 0xFFFFFFFFu));
    // The dump leaves the version out, so tiles of two versions print alike.
    EXPECT_STREQ(CPoiTileIdImpl::Create(2, kFrance, 64, 9).Dump().GetBuffer(),
                 "PoiTileId: [iso=fra],offset=64,provider=2");
}

TEST(PoiIdTest, IconsOrderAndHashByTheirType)
{
    const CObjectId pharmacy = CPoiIconIdImpl::Create(1, static_cast<EPoiType>(7));
    ExpectOrdered(pharmacy, CPoiIconIdImpl::Create(1, static_cast<EPoiType>(200)));
    // Provider 1 first (seed 0x9E3779BA), then the type itself: 7 + 0x9E3779B9 + (0x9E3779BA << 6) + (0x9E3779BA >> 2).
    EXPECT_EQ(pharmacy.Hash(), 0x2853A3C6AEu);
    EXPECT_STREQ(pharmacy.Dump().GetBuffer(), "PoiIconId: 7,provider=1");

    CPoiIconIdVisitor fields;
    ASSERT_TRUE(pharmacy.Accept(fields));
    EXPECT_EQ(fields.Get()->GetIconId(), static_cast<EPoiType>(7));
    EXPECT_EQ(fields.GetProviderId(), 1);
}

TEST(PoiIdTest, PoiVisitorReadsAPoi)
{
    CPoiIdVisitor fields;
    // Until a visitor has accepted an id, its provider id is -1.
    EXPECT_EQ(fields.GetProviderId(), -1);
    ASSERT_TRUE(CPoiIdImpl::Create(3, kFrance, 1000, 64, true).Accept(fields));
    EXPECT_EQ(fields.GetProviderId(), 3);
    EXPECT_EQ(fields.Get()->GetIso(), kFrance);
    EXPECT_EQ(fields.Get()->GetOffset(), 1000);
    EXPECT_EQ(fields.Get()->GetMultilangTableOffset(), 64);
    EXPECT_TRUE(fields.Get()->IsDeprecated());
}
}  // namespace
