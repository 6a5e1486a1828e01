/*
 * Checks, without a server, how a rectangle becomes the request body, how degrees become integer
 * map units and how reply text becomes cameras. One unit is a hundred-thousandth of a degree, and
 * longitude comes first in positions and rectangles. The parser returns an optional list: no value
 * means the text was no usable reply, while an empty list means a usable reply that gave no
 * cameras.
 */
#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/IncidentsReply.h"

#include "OnlineServices/OnlineIncidents/RecordedIncidents.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

TEST(IncidentsReplyTest, AreaBodyGivesTheEdgesInDegreesInKeyOrder)
{
    // The rectangle is left, top, right, bottom, so latitudeFrom comes from the last number,
    // 4800000, and latitudeTo from the second, 4830000.
    EXPECT_EQ(std::string(Online::AreaBody({1620000, 4830000, 1650000, 4800000}).GetBuffer()),
              R"({"latitudeFrom" : "48.000000","latitudeTo" : "48.300000",)"
              R"("longitudeFrom" : "16.200000","longitudeTo" : "16.500000"})");
    // -30000 units are -0.3 degrees: the whole part is zero, so the minus sign has to survive
    // apart from it.
    EXPECT_EQ(std::string(Online::AreaBody({-30000, 0, 0, -30000}).GetBuffer()),
              R"({"latitudeFrom" : "-0.300000","latitudeTo" : "0.000000",)"
              R"("longitudeFrom" : "-0.300000","longitudeTo" : "0.000000"})");
}

TEST(IncidentsReplyTest, DegreesBecomeUnitsTruncatedOrTheInvalidMarker)
{
    constexpr int32_t kInvalid = std::numeric_limits<int32_t>::min();
    struct TCase
    {
        double degrees;
        int32_t units;
    };
    // 16.372089 times 100000 is 1637208.9 and loses its fraction, the negative value toward zero
    // as well. 21474.836475 gives 2147483647.5, which still truncates to the largest int32_t, but
    // 21474.8365 gives 2147483650 and is past it. NaN has no integer value, so it gets the marker
    // too.
    const TCase cases[] = {
        {16.372089, 1637208},       {-16.372089, -1637208}, {0.0, 0},
        {21474.836475, 2147483647}, {21474.8365, kInvalid}, {30000.0, kInvalid},
        {-30000.0, kInvalid},       {1e300, kInvalid},      {std::numeric_limits<double>::quiet_NaN(), kInvalid},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.degrees);
        EXPECT_EQ(Online::ConvertFromPos(test.degrees), test.units);
    }
}

TEST(IncidentsReplyTest, RecordedReplyGivesItsCamerasInReplyOrder)
{
    const std::optional<std::vector<MapReader::CSpeedCamera>> read =
        Online::ParseIncidents(RecordedIncidents("inarea.json").c_str());
    ASSERT_TRUE(read.has_value());
    const std::vector<MapReader::CSpeedCamera>& cameras = *read;
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].GetPosition(), Library::LONGPOSITION(1637208, 4820849));
    EXPECT_EQ(cameras[0].GetCameraId(), 4101);
    EXPECT_EQ(cameras[0].GetObjectId(), MapReader::CSpeedCamIdImpl::Create(4101));
    // The pair id names another camera of the same reply: 4102 is the next element.
    EXPECT_EQ(cameras[0].GetPairObjectId(), MapReader::CSpeedCamIdImpl::Create(4102));
    EXPECT_EQ(cameras[0].GetType(), 1);
    EXPECT_EQ(cameras[0].GetSpeedLimit(), 50);
    EXPECT_EQ(cameras[0].GetHeading(), Library::Heading(135));
    EXPECT_FALSE(cameras[0].IsBothWays());
    EXPECT_FALSE(cameras[0].IsImperial());
    EXPECT_EQ(cameras[1].GetCameraId(), 4102);
    EXPECT_EQ(cameras[2].GetPairObjectId(), MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam));
    EXPECT_EQ(cameras[2].GetType(), 3);
}

TEST(IncidentsReplyTest, ElementsReadAsTheirMembersSay)
{
    struct TCase
    {
        const char* element;
        Library::LONGPOSITION position;
        int32_t pairId;  // 0: the empty id
        int32_t speedLimit;
        float heading;
    };
    // Pair ids of zero or less mean no partner. A speed limit that is not a number reads as 0, and
    // an angle of 90.7 compares equal to a heading of 90. Numbers sent as text are read like
    // numbers, and position 0, 0 counts as given, not as missing.
    const TCase cases[] = {
        {R"({"longitude":16.2,"latitude":48.1,"speedcamPairId":17})", {1620000, 4810000}, 17, 0, 0},
        {R"({"longitude":16.2,"latitude":48.1,"speedcamPairId":0})", {1620000, 4810000}, 0, 0, 0},
        {R"({"longitude":16.2,"latitude":48.1,"speedcamPairId":-3})", {1620000, 4810000}, 0, 0, 0},
        {R"({"longitude":0,"latitude":0,"speedLimit":"fast","angle":90.7})", {0, 0}, 0, 0, 90},
        {R"({"longitude":"16.5","latitude":"48.5","speedLimit":"70","angle":"270"})", {1650000, 4850000}, 0, 70, 270},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.element);
        // value() throws when there is no list, which fails the test instead of reading an empty
        // optional.
        const std::vector<MapReader::CSpeedCamera> cameras =
            Online::ParseIncidents((std::string(R"({"speedcams":[)") + test.element + "]}").c_str()).value();
        ASSERT_EQ(cameras.size(), 1u);
        EXPECT_EQ(cameras[0].GetPosition(), test.position);
        EXPECT_EQ(cameras[0].GetPairObjectId(), test.pairId > 0
                                                    ? MapReader::CSpeedCamIdImpl::Create(test.pairId)
                                                    : MapReader::CreateEmptyId(MapReader::EIdType::SpeedCam));
        EXPECT_EQ(cameras[0].GetSpeedLimit(), test.speedLimit);
        EXPECT_EQ(cameras[0].GetHeading(), Library::Heading(test.heading));
    }
}

// Text that is no answer of the service (no JSON, no list of cameras) gives no list at all, so that it is never
// taken for an area without cameras; an element without a position is skipped, its neighbours kept.
TEST(IncidentsReplyTest, BrokenRepliesAndElementsGiveWhatCanBeRead)
{
    struct TCase
    {
        const char* reply;
        std::optional<size_t> cameras;  // none: no list
    };
    // In the last row four elements drop out: one lacks a longitude, one both coordinates, one a
    // latitude, and one has "east" as its longitude. Only the fifth is counted.
    const TCase cases[] = {
        {"", std::nullopt},
        {"null", std::nullopt},
        {"<html>bad gateway</html>", std::nullopt},
        {R"({"speedcams":[{"longitude":16.2,"latitude":48.1})", std::nullopt},
        {R"({"cameras":[{"longitude":16.2}]})", std::nullopt},
        {R"({"speedcams":{"longitude":16.2}})", std::nullopt},
        {R"({"speedcams":"many"})", std::nullopt},
        {R"({"speedcams":[]})", 0},
        {R"({"speedcams":[1,"x",[],null]})", 0},
        {R"({"speedcams":[{"latitude":30000},{"speedcamId":2},{"longitude":-1e300},{"longitude":"east","latitude":4},)"
         R"({"longitude":16.2,"latitude":48.1}]})",
         1},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.reply);
        const std::optional<std::vector<MapReader::CSpeedCamera>> cameras = Online::ParseIncidents(test.reply);
        ASSERT_EQ(cameras.has_value(), test.cameras.has_value());
        if (cameras)
            EXPECT_EQ(cameras->size(), *test.cameras);
    }
}
