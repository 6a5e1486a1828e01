/*
 * Checks how ids that carry a content provider compare, hash, print and answer visitors. The ids
 * are built through their Create functions, and ExpectOrdered takes two of them with the smaller
 * first. The cases fix the precedence of the sort keys: provider, then kind, then the fields of
 * the kind itself. The last test passes visitors to Accept and reads the provider back, including
 * from ids that refuse the visitor.
 */
#include "MapReader/Source/MapReader/MapObjects/CustomPoiObjectIdImpl.h"

#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CMapContentProviderIdVisitor;
using MapReader::CObjectId;
using MapReader::CPoiIconIdImpl;
using MapReader::CPoiIdImpl;
using MapReader::CPoiIdVisitor;
using MapReader::CPoiTileIdImpl;
using MapReader::CRoadIdImpl;
using MapReader::CSparsePoiIconIdImpl;
using MapReader::CSparsePoiIconIdVisitor;
using MapReader::CSparsePoiIdImpl;
using MapReader::CSparsePoiIdVisitor;
using MapReader::CSparsePoiTileIdImpl;
using MapReader::EPoiType;
using MapReader::Lod;
using MorvaTest::ExpectOrdered;

using MorvaTest::kFrance;

TEST(ProviderScopedIdTest, ProviderIdOrdersFirstAsASignedNumber)
{
    // The 9 against 1 would put the first id last, so this order holds because the provider is
    // compared before the later fields.
    ExpectOrdered(CPoiIdImpl::Create(1, Library::CIso("zzz"), 9, 0, false),
                  CPoiIdImpl::Create(2, kFrance, 1, 0, false));
    ExpectOrdered(CPoiIdImpl::Create(1, kFrance, 1, 0, false), CPoiIdImpl::Create(2, kFrance, 1, 0, false));
    // Read as an unsigned 16-bit number, -1 would be 65535 and sort behind 1.
    ExpectOrdered(CSparsePoiIdImpl::Create(-1, 5), CSparsePoiIdImpl::Create(1, 5));
    // The family's empty id comes first.
    ExpectOrdered(CSparsePoiIdImpl::CreateEmpty(), CPoiIdImpl::Create(-1, kFrance, 1, 0, false));
}

// A POI and a sparse POI of one provider used to throw; they order by kind (14, 15).
TEST(ProviderScopedIdTest, SistersOfOneProviderOrderByKind)
{
    const CObjectId poi = CPoiIdImpl::Create(2, kFrance, 1, 0, false);
    // The sparse id -100 is below the POI's 1, yet the POI comes first, because the kind decides
    // before the ids are looked at. The next check shows that the provider in turn outranks the
    // kind.
    ExpectOrdered(poi, CSparsePoiIdImpl::Create(2, -100));
    ExpectOrdered(CSparsePoiIdImpl::Create(1, 100), poi);
    ExpectOrdered(CPoiTileIdImpl::Create(2, kFrance, 1, 0),
                  CSparsePoiTileIdImpl::Create(2, Library::LONGRECT(0, 1, 1, 0), Lod(0)));
}

TEST(ProviderScopedIdTest, SparseKindsCompareAndHashTheirOwnFields)
{
    const CObjectId minusThree = CSparsePoiIdImpl::Create(7, -3);
    ExpectOrdered(minusThree, CSparsePoiIdImpl::Create(7, 2));
    // Provider 7, then the id itself.
    const uint64_t seed = 7 + 0x9E3779B9u;
    // The -3 enters the sum as a 64-bit value, 0xFFFFFFFFFFFFFFFD, and the sum wraps modulo 2^64.
    // The seed is 64 bits wide too, so the shift by 6 drops no high bits; a 32-bit seed would give
    // another hash.
    EXPECT_EQ(minusThree.Hash(), uint64_t(-3) + 0x9E3779B9u + (seed << 6) + (seed >> 2));
    EXPECT_STREQ(minusThree.Dump().GetBuffer(), "SparsePoiId: -3,provider=7");
    EXPECT_STREQ(CSparsePoiIconIdImpl::Create(2, 3).Dump().GetBuffer(), "SparsePoiIconId: 3,provider=2");

    const Library::LONGRECT area(1710000, 4820000, 1720000, 4810000);
    const CObjectId tile = CSparsePoiTileIdImpl::Create(2, area, Lod(2));
    ExpectOrdered(tile, CSparsePoiTileIdImpl::Create(2, area, Lod(3)));
    // The area outranks the level: a bottom edge of 4800000 sorts before 4810000 although its Lod
    // 3 is above the tile's Lod 2.
    ExpectOrdered(CSparsePoiTileIdImpl::Create(2, Library::LONGRECT(1710000, 4820000, 1720000, 4800000), Lod(3)), tile);
    EXPECT_STREQ(tile.Dump().GetBuffer(),
                 "SparsePoiTileId: [left=17.10000, top=48.20000, right=17.20000, bottom=48.10000][lod=2],provider=2");
    // Left 5 lies beyond right 4, and the dump then prints a marker in place of the four edges.
    EXPECT_STREQ(CSparsePoiTileIdImpl::Create(2, Library::LONGRECT(5, 1, 4, 0), Lod(1)).Dump().GetBuffer(),
                 "SparsePoiTileId: [invalid][lod=1],provider=2");
}

TEST(ProviderScopedIdTest, VisitorsReadTheProviderIdOfAnyProviderScopedId)
{
    CPoiIdVisitor poiFields;
    EXPECT_FALSE(CSparsePoiIdImpl::Create(5, 1).Accept(poiFields));
    EXPECT_EQ(poiFields.GetProviderId(), 5);  // recorded before the held kind turned out not to be a POI
    EXPECT_EQ(poiFields.Get(), nullptr);

    CSparsePoiIdVisitor sparseFields;
    // The id needs 33 bits; cut to 32 it would come back as 0x80000000.
    ASSERT_TRUE(CSparsePoiIdImpl::Create(5, 0x0000000180000000).Accept(sparseFields));
    EXPECT_EQ(sparseFields.Get()->GetId(), 0x0000000180000000);
    CSparsePoiIconIdVisitor iconFields;
    ASSERT_TRUE(CSparsePoiIconIdImpl::Create(5, 12).Accept(iconFields));
    EXPECT_EQ(iconFields.Get()->GetIconId(), 12);

    // A provider of -1 is ambiguous: the empty POI id reports it and is accepted, while road ids
    // leave it behind and are refused. The result of Accept has to be checked to tell the two
    // apart.
    const struct
    {
        CObjectId id;
        bool accepted;
        int16_t provider;
    } cases[] = {
        {CPoiIconIdImpl::Create(9, EPoiType::Bank), true, 9},
        {CSparsePoiTileIdImpl::Create(-3, Library::LONGRECT(0, 1, 1, 0), Lod(0)), true, -3},
        {CPoiIdImpl::CreateEmpty(), true, -1},
        {CRoadIdImpl::Create(kFrance, 1, Lod(0)), false, -1},
        {CRoadIdImpl::CreateEmpty(), false, -1},
    };
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.id.Dump().GetBuffer());
        // A new visitor for each entry keeps the provider of the entry before from showing up
        // after a refused Accept.
        CMapContentProviderIdVisitor provider;
        EXPECT_EQ(entry.id.Accept(provider), entry.accepted);
        EXPECT_EQ(provider.GetProviderId(), entry.provider);
    }
}
}  // namespace
