/*
 * Checks the ids of exits, brunnels and logistic objects, and of exit and brunnel tiles, through
 * the common CObjectId interface. The empty id comes ahead of the filled ones; among those the
 * packed country code decides before the offset, and tiles add the map version. Equal hashes do
 * not mean equal ids.
 */
#include "MapReader/Source/MapReader/MapObjects/BrunnelObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/ExitObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/LogisticObjectImpl.h"

#include "Support/Library/CountryCodes.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CBrunnelIdImpl;
using MapReader::CBrunnelIdVisitor;
using MapReader::CBrunnelTileIdImpl;
using MapReader::CExitIdImpl;
using MapReader::CExitIdVisitor;
using MapReader::CExitTileIdImpl;
using MapReader::CLogisticIdImpl;
using MapReader::CObjectId;
using MorvaTest::ExpectOrdered;

using MorvaTest::kAustria;

TEST(RoadSideIdsTest, ObjectsOrderBySignedOffsetAfterTheirEmptyId)
{
    // An unsigned reading would put -1 last instead of just before 0.
    ExpectOrdered(CExitIdImpl::Create(kAustria, -1), CExitIdImpl::Create(kAustria, 0));
    ExpectOrdered(CExitIdImpl::CreateEmpty(), CExitIdImpl::Create(kAustria, -1));
    // The country decides first, so offset 7 in bel still comes before offset 0 in aut.
    ExpectOrdered(CBrunnelIdImpl::Create(Library::CIso("bel"), 7), CBrunnelIdImpl::Create(kAustria, 0));
    ExpectOrdered(CLogisticIdImpl::Create(kAustria, -5), CLogisticIdImpl::Create(kAustria, 3));
    // An exit and a brunnel of the same place are different ids of different families (6, 16).
    ExpectOrdered(CExitIdImpl::Create(kAustria, 5), CBrunnelIdImpl::Create(kAustria, 5));
}

TEST(RoadSideIdsTest, TilesOfTwoMapVersionsDifferThoughTheirDumpsAndBytesAgree)
{
    const CObjectId older = CBrunnelTileIdImpl::Create(kAustria, 64, 3);
    const CObjectId newer = CBrunnelTileIdImpl::Create(kAustria, 64, 4);
    ExpectOrdered(older, newer);
    // The version counts for order and hash but reaches neither text nor bytes, so the two tiles
    // cannot be told apart once dumped or serialized.
    EXPECT_NE(older.Hash(), newer.Hash());
    EXPECT_STREQ(older.Dump().GetBuffer(), "BrunnelTileId: [iso=aut],offset=64");
    EXPECT_EQ(older.Serialize().GetBytes(), newer.Serialize().GetBytes());
    ExpectOrdered(CExitTileIdImpl::Create(kAustria, 64, 1), CExitTileIdImpl::Create(kAustria, 64, 0xFFFFFFFFu));
}

TEST(RoadSideIdsTest, DumpsHashesAndVisitors)
{
    const CObjectId exit = CExitIdImpl::Create(kAustria, -1);
    EXPECT_STREQ(exit.Dump().GetBuffer(), "ExitId: [iso=aut],offset=-1");
    EXPECT_STREQ(CLogisticIdImpl::Create(kAustria, 5).Dump().GetBuffer(), "LogisticId: [iso=aut],offset=5");
    EXPECT_STREQ(CExitTileIdImpl::Create(kAustria, 5, 1).Dump().GetBuffer(), "ExitTileId: [iso=aut],offset=5");
    // Offset -1 enters sign-extended, then the packed code 0x617561.
    EXPECT_EQ(exit.Hash(), 0x2854183B88u);
    // The kind of object does not enter the hash: an exit and a logistic object with the same
    // country and offset share one value.
    EXPECT_EQ(CLogisticIdImpl::Create(kAustria, -1).Hash(), exit.Hash());

    CExitIdVisitor exitFields;
    ASSERT_TRUE(exit.Accept(exitFields));
    EXPECT_EQ(exitFields.Get()->GetOffset(), -1);
    CBrunnelIdVisitor brunnelFields;
    // A refusal does not spoil the visitor: the same one accepts a brunnel next.
    EXPECT_FALSE(exit.Accept(brunnelFields));
    EXPECT_TRUE(CBrunnelIdImpl::Create(kAustria, 3).Accept(brunnelFields));
    EXPECT_EQ(brunnelFields.Get()->GetIso(), kAustria);
}
}  // namespace
