/*
 * Checks speed camera ids, whose number is signed, and speed camera tile ids, whose number is
 * unsigned, for order, hash and dump, and the camera visitor for what it accepts. The empty id of
 * either kind comes before the filled ones.
 */
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"
#include "Support/MapFixtures/ObjectIdExpectations.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::CObjectId;
using MapReader::CPoiIdImpl;
using MapReader::CSpeedCamIdImpl;
using MapReader::CSpeedCamIdVisitor;
using MapReader::CSpeedCamTileIdImpl;
using MorvaTest::ExpectOrdered;

TEST(SpeedCamIdTest, CamerasOrderSignedAndHashByTheRule)
{
    const CObjectId minusOne = CSpeedCamIdImpl::Create(-1);
    ExpectOrdered(minusOne, CSpeedCamIdImpl::Create(1));
    ExpectOrdered(CSpeedCamIdImpl::CreateEmpty(), minusOne);
    EXPECT_STREQ(minusOne.Dump().GetBuffer(), "SpeedCamId: -1");
    // With one number as input the hash is that number plus 0x9E3779B9, so 7 gives 0x9E3779C0.
    EXPECT_EQ(CSpeedCamIdImpl::Create(7).Hash(), 0x9E3779C0u);
}

// Greater-than of camera tiles is the mirror of lower-than like for every other kind.
TEST(SpeedCamIdTest, TilesKeepTheirValueUnsignedAndOrderBothWays)
{
    // -1 is kept as 4294967295, so this tile comes after tile 1, whereas camera -1 comes before
    // camera 1.
    const CObjectId high = CSpeedCamTileIdImpl::Create(-1);
    EXPECT_STREQ(high.Dump().GetBuffer(), "SpeedCamTileId: 4294967295");
    // A tile hashes to its number itself, without the constant that is added for a camera.
    EXPECT_EQ(high.Hash(), 4294967295u);
    ExpectOrdered(CSpeedCamTileIdImpl::Create(1), high);
    ExpectOrdered(CSpeedCamTileIdImpl::CreateEmpty(), CSpeedCamTileIdImpl::Create(0));
    // Families SpeedCamTile (14) and SpeedCam (15).
    ExpectOrdered(high, CSpeedCamIdImpl::Create(-1));
}

TEST(SpeedCamIdTest, VisitorReadsOnlyACamera)
{
    CSpeedCamIdVisitor camera;
    ASSERT_TRUE(CSpeedCamIdImpl::Create(-7).Accept(camera));
    EXPECT_EQ(camera.Get()->GetId(), -7);

    for (const CObjectId& other : {CPoiIdImpl::Create(1, Library::CIso("fra"), 5, 0, false),
                                   CSpeedCamIdImpl::CreateEmpty(), CSpeedCamTileIdImpl::Create(7)})
    {
        SCOPED_TRACE(other.Dump().GetBuffer());
        // A new visitor for each id, so that nothing left from an earlier round can mask a wrong
        // answer.
        CSpeedCamIdVisitor visitor;
        EXPECT_FALSE(other.Accept(visitor));
        EXPECT_EQ(visitor.Get(), nullptr);
    }
}
}  // namespace
