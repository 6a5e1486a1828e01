/*
 * Checks how one time zone byte becomes an offset from UTC with a daylight saving flag, and how a
 * speed camera derives its own id and that of its pair from plain numbers.
 */
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "MapReader/Source/MapReader/MapObjects/TimeZone.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

#include <gtest/gtest.h>

namespace
{
TEST(TimeZoneTest, TheOffsetSplitsIntoHoursAndMinutesWithItsSign)
{
    struct Case
    {
        uint8_t flag;
        bool dst;
        int hours;
        int minutes;
    };
    // The top bit is the daylight saving flag; the lower seven count quarter hours from -12:00. 22
    // gives 330 - 720 = -390 minutes, split toward zero into -6 and -30. For 46 the hours are 0,
    // so the minutes alone carry the sign.
    const Case cases[] = {{48, false, 0, 0}, {22, false, -6, -30}, {0, false, -12, 0}, {46, false, 0, -30},
                          {0x80 | 18, true, -7, -30}, {127, false, 19, 45}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.flag));
        const auto zone = MapReader::CTimeZone::FromFlag(Library::CIso("deu"), c.flag);
        EXPECT_EQ(zone->UseDst(), c.dst);
        EXPECT_EQ(zone->GetHoursOffsetFromUtc(), c.hours);
        EXPECT_EQ(zone->GetMinutesOffsetFromUtc(), c.minutes);
    }
}

MapReader::CSpeedCamera Camera(int32_t id, int32_t pair, int32_t limit = 50)
{
    return MapReader::CSpeedCamera({1000, 2000}, id, pair, MapReader::CSpeedCamera::ERadarType{3}, limit, false,
                                   Library::Heading(90), false);
}

TEST(SpeedCameraTest, APairBelowOneIsTheEmptySpeedCameraIdAndIdsFollowTheCameraNumber)
{
    EXPECT_EQ(Camera(7, 0).GetPairObjectId(), MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam));
    EXPECT_EQ(Camera(7, -3).GetPairObjectId(), MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam));
    EXPECT_EQ(Camera(7, 17).GetPairObjectId(), MapReader::CSpeedCamIdImpl::Create(17));
    // Pair and speed limit are no part of a camera's id.
    EXPECT_EQ(Camera(7, 0).GetObjectId(), Camera(7, 17, 80).GetObjectId());
    EXPECT_NE(Camera(7, 0).GetObjectId(), Camera(8, 0).GetObjectId());
}
}  // namespace
