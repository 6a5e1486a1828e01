/*
 * Checks how area tile ids and area rectangle ids compare, hash and print. Ids are built through
 * the static Create and CreateEmpty methods, and ExpectOrdered takes the id that must come first
 * as its first argument. Stored fields are read back through a visitor made for one kind of id.
 */
#include "MapReader/Source/MapReader/MapObjects/AreaObjectImpl.h"

#include "MapReader/Source/MapReader/MapObjects/KindVisitor.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapReader::CAreaRectIdImpl;
using MapReader::CAreaTileIdImpl;
using MapReader::CKindVisitor;
using MapReader::CObjectId;
using MorvaTest::ExpectOrdered;

using MorvaTest::kSlovakia;

TEST(AreaIdTest, AreasOrderByPackedCodeLevelSignedOffsetAndUnsignedMapVersion)
{
    // Read as signed, 0xFFFFFFFF would be -1 and come before 1.
    ExpectOrdered(CAreaTileIdImpl::Create(kSlovakia, 2, 64, 1), CAreaTileIdImpl::Create(kSlovakia, 2, 64, 0xFFFFFFFFu));
    // The versions 9 and 0 run against the expected order, so the offset has to decide before the
    // version, and -5 has to stay negative.
    ExpectOrdered(CAreaTileIdImpl::Create(kSlovakia, 2, -5, 9), CAreaTileIdImpl::Create(kSlovakia, 2, 3, 0));
    ExpectOrdered(CAreaTileIdImpl::Create(kSlovakia, 1, 9999, 9), CAreaTileIdImpl::Create(kSlovakia, 2, 0, 0));
    // The country code outranks the other fields, and its packed form does not sort
    // alphabetically: bel comes before aut.
    ExpectOrdered(CAreaRectIdImpl::Create(Library::CIso("bel"), 3, 9, 9),
                  CAreaRectIdImpl::Create(Library::CIso("aut"), 0, 0, 0));
    ExpectOrdered(CAreaRectIdImpl::CreateEmpty(), CAreaRectIdImpl::Create(kSlovakia, 0, 0, 0));
}

TEST(AreaIdTest, BothKindsHashAlikeButAreDifferentIds)
{
    const CObjectId tile = CAreaTileIdImpl::Create(kSlovakia, 2, 1234, 7);
    const CObjectId rectangle = CAreaRectIdImpl::Create(kSlovakia, 2, 1234, 7);
    EXPECT_EQ(tile.Hash(), 0x28A6F8A92C95Au);
    // Equal hashes do not make ids equal, so a lookup by hash still has to compare the ids.
    EXPECT_EQ(rectangle.Hash(), tile.Hash());
    // Families Area (22) and AreaTile (23).
    ExpectOrdered(rectangle, tile);
    ExpectOrdered(CAreaRectIdImpl::CreateEmpty(), CAreaTileIdImpl::CreateEmpty());
    // The map version, 7 here, takes part in comparison but is not printed.
    EXPECT_STREQ(tile.Dump().GetBuffer(), "AreaTileId: [iso=svk],lod=[lod=2],offset=1234");
    EXPECT_STREQ(CAreaRectIdImpl::Create(Library::CIso("usa05"), 0, 0, 0).Dump().GetBuffer(),
                 "AreaRectId: [iso=usa05],lod=[lod=0],offset=0");
}

// The level is stored as given: a level outside 0 to 3 compares and hashes, and only its Lod is refused. The dump,
// which logs call, shows the stored number rather than throwing.
TEST(AreaIdTest, LevelOutsideZeroToThreeIsKeptAndDumpedButHasNoLod)
{
    const CObjectId five = CAreaTileIdImpl::Create(kSlovakia, 5, 1234, 7);
    ExpectOrdered(CAreaTileIdImpl::Create(kSlovakia, 3, 1234, 7), five);
    EXPECT_NE(five.Hash(), 0u);
    EXPECT_STREQ(five.Dump().GetBuffer(), "AreaTileId: [iso=svk],lod=[lod=5],offset=1234");

    CKindVisitor<CAreaTileIdImpl> fields;
    // Accept succeeds for the odd level too; the exception comes from converting the level in
    // GetLod.
    ASSERT_TRUE(five.Accept(fields));
    EXPECT_THROW(fields.Get()->GetLod(), std::out_of_range);
}
}  // namespace
