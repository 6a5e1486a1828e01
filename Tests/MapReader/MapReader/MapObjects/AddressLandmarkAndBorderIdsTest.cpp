/*
 * Pins down how the ids of address points, landmarks, city tiles and border tiles compare, hash
 * and print. Each id is built through the Create of its kind and then handled as a CObjectId, so
 * ids of different kinds can be compared with each other. The expected hashes and dumps are
 * literal values, so a change to the hashed fields or the text format shows up here.
 */
#include "MapReader/Source/MapReader/MapObjects/AddressPointObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/BorderObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/City2DObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LandmarkObjectImpl.h"

#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::BorderTileIdImpl;
using MapReader::C2DCityTileIdImpl;
using MapReader::CAddressPointIdImpl;
using MapReader::CAddressPointTileIdImpl;
using MapReader::CLandMarkIdImpl;
using MapReader::CLandMarkTileIdImpl;
using MapReader::CObjectId;
using MapReader::Lod;
using MorvaTest::ExpectOrdered;
using MorvaTest::ExpectSame;

using MorvaTest::kSlovakia;

TEST(AddressLandmarkAndBorderIdsTest, CodeAndOffsetKindsOrderByPackedCodeThenSignedOffset)
{
    // Read as unsigned, -5 would be 0xFFFFFFFB and come after 3, so this order holds only for a
    // signed comparison.
    ExpectOrdered(CAddressPointTileIdImpl::Create(kSlovakia, -5), CAddressPointTileIdImpl::Create(kSlovakia, 3));
    // bel with offset 9 comes before aut with offset 0: the code decides before the offset, and
    // packed codes do not follow the alphabet.
    ExpectOrdered(CAddressPointTileIdImpl::Create(Library::CIso("bel"), 9),
                  CAddressPointTileIdImpl::Create(Library::CIso("aut"), 0));
    // Offset -1 shows that an empty id precedes even an id with a negative offset.
    ExpectOrdered(CLandMarkIdImpl::CreateEmpty(), CLandMarkIdImpl::Create(kSlovakia, -1));
    // Address points compare like the other kinds, on either side.
    ExpectOrdered(CAddressPointIdImpl::Create(kSlovakia, -5), CAddressPointIdImpl::Create(kSlovakia, 3));
    ExpectSame(CAddressPointIdImpl::Create(kSlovakia, 3), CAddressPointIdImpl::Create(kSlovakia, 3));
}

TEST(AddressLandmarkAndBorderIdsTest, VersionedTilesDifferByUnsignedMapVersion)
{
    // As a signed number 0xFFFFFFFF would be -1 and sort before 1.
    ExpectOrdered(CLandMarkTileIdImpl::Create(kSlovakia, 64, 1),
                  CLandMarkTileIdImpl::Create(kSlovakia, 64, 0xFFFFFFFFu));
    // Same fields, two kinds: they hash alike but are different ids, by family (City2DTile 19, LandmarkTile 21).
    const CObjectId city = C2DCityTileIdImpl::Create(kSlovakia, 1234, 7);
    const CObjectId landmarks = CLandMarkTileIdImpl::Create(kSlovakia, 1234, 7);
    EXPECT_EQ(city.Hash(), 0xA1F9C7F222Au);
    EXPECT_EQ(landmarks.Hash(), city.Hash());
    ExpectOrdered(city, landmarks);
    // Landmark (20) before LandmarkTile (21).
    ExpectOrdered(CLandMarkIdImpl::Create(kSlovakia, 1234), landmarks);
}

TEST(AddressLandmarkAndBorderIdsTest, BorderTilesIgnoreTheirSize)
{
    const CObjectId border = BorderTileIdImpl::Create(Lod(2), 100, 512, 7);
    // Only the third argument differs, 512 against 0, and the ids still count as the same.
    ExpectSame(border, BorderTileIdImpl::Create(Lod(2), 100, 0, 7));
    EXPECT_EQ(border.Hash(), 0xA1F9C128F1Eu);
    ExpectOrdered(border, BorderTileIdImpl::Create(Lod(2), 100, 512, 8));
    // The level outranks the rest: level 1 with position 9999 and version 9 precedes level 2 with
    // zeros.
    ExpectOrdered(BorderTileIdImpl::Create(Lod(1), 9999, 0, 9), BorderTileIdImpl::Create(Lod(2), 0, 0, 0));
    ExpectOrdered(BorderTileIdImpl::CreateEmpty(), border);
    ExpectOrdered(C2DCityTileIdImpl::CreateEmpty(), border);
}

TEST(AddressLandmarkAndBorderIdsTest, HashesAndDumps)
{
    // The first three rows share one hash although their kinds differ, so the dump is what tells
    // them apart. Size and version do not appear in a dump.
    const struct
    {
        CObjectId id;
        uint64_t hash;
        const char* dump;
    } cases[] = {
        {CAddressPointTileIdImpl::Create(kSlovakia, 1234), 0x285410728E, "AddressPointTileId: [iso=svk],offset=1234"},
        {CAddressPointIdImpl::Create(kSlovakia, 1234), 0x285410728E, "AddressPointId: [iso=svk],offset=1234"},
        {CLandMarkIdImpl::Create(kSlovakia, 1234), 0x285410728E, "LandmarkId: [iso=svk],offset=1234"},
        {C2DCityTileIdImpl::Create(kSlovakia, 1234, 7), 0xA1F9C7F222A, "2dcTIleId: [iso=svk],offset=1234"},
        {CLandMarkTileIdImpl::Create(kSlovakia, 1234, 7), 0xA1F9C7F222A, "LandmarkTileId: [iso=svk],offset=1234"},
        {BorderTileIdImpl::Create(Lod(2), 100, 512, 7), 0xA1F9C128F1E, "BorderTileId: [lod=2],offset=100"},
    };
    for (const auto& entry : cases)
    {
        // Names the failing row by its dump, which is unique in the table while the hashes are
        // not.
        SCOPED_TRACE(entry.dump);
        EXPECT_EQ(entry.id.Hash(), entry.hash);
        EXPECT_STREQ(entry.id.Dump().GetBuffer(), entry.dump);
    }
}
}  // namespace
