/*
 * Feeds made-up fixes and headings into the platform's location feed and checks what the device
 * sources turn them into. A value goes from CLowLocationFeed to the connected sources, each of
 * which emits it as a bundle or an attitude to its recorder, all within the feeding call. The
 * location service behind the feed is shared by the sources and outlives a single test, so the
 * fixture closes it after each one.
 */
#include "Position/Source/PositionDataSource/Device/CPositionDataSourceDevice.h"

#include "PAL/Device/CLowLocationFeed.h"
#include "PAL/System/Sigslot.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Position::CLocationStatus;
using Status = CLocationStatus;

// Connects itself on construction, so it has to exist before StartUpdating for the Started status
// to be recorded.
class DeviceRecorder : public sigslot::has_slots<>
{
public:
    explicit DeviceRecorder(Position::IPositionDataSource& source)
    {
        source.m_locationUpdated.connect(this, &DeviceRecorder::OnLocation);
        source.m_attitudeUpdated.connect(this, &DeviceRecorder::OnAttitude);
        source.m_statusChanged.connect(this, &DeviceRecorder::OnStatus);
    }
    void OnLocation(const Position::CLocationBundle& bundle) { m_bundles.push_back(bundle); }
    void OnAttitude(const Position::CLocationAttitude& attitude) { m_attitudes.push_back(attitude); }
    void OnStatus(const CLocationStatus& status) { m_statuses.push_back(status); }

    std::vector<Position::CLocationBundle> m_bundles;
    std::vector<Position::CLocationAttitude> m_attitudes;
    std::vector<CLocationStatus> m_statuses;
};

CLocationStatus Device(Status::ELocationStatus status)
{
    return CLocationStatus(status, Status::ELocationSource::Device, Status::ELocationType::Regular);
}

// The host's location service stays closed between the tests.
class CPositionDataSourceDeviceTest : public ::testing::Test
{
protected:
    // Needed because some tests start a source and never stop it, which would leave the service
    // open for the next test.
    void TearDown() override { CLowGps::GpsClose(); }
};

TEST_F(CPositionDataSourceDeviceTest, PlatformFixesBecomeBundles)
{
    const auto source = Position::IPositionDataSourceDevice::PositionDataSourceDevice();
    DeviceRecorder recorder(*source);
    source->StartUpdating();
    EXPECT_EQ(std::vector{Device(Status::ELocationStatus::Started)}, recorder.m_statuses);

    CLowLocation fix;
    fix.m_dLatitude = 43.7384;
    fix.m_dLongitude = 7.4246;
    fix.m_dHorizontalAccuracy = 6.0;
    fix.m_dSpeed = 10.0;  // 36 km/h on the platform's side
    // This struct is fed three times and keeps what was set before, so the second fix adds
    // altitude and course to the first, and the third differs from the second in its accuracy
    // alone.
    CLowLocationFeed::FeedLocation(fix);
    fix.m_dVerticalAccuracy = 3.0;
    fix.m_dAltitude = 55.0;
    fix.m_dCourse = 270.0;
    CLowLocationFeed::FeedLocation(fix);
    fix.m_dHorizontalAccuracy = -1.0;  // the service does not know where it is
    CLowLocationFeed::FeedLocation(fix);

    ASSERT_EQ(3u, recorder.m_bundles.size());
    const Position::CLocation& plain = recorder.m_bundles[0].m_raw;
    // Positions hold degrees times 100000, with latitude in lY and longitude in lX: 43.7384
    // becomes 4373840 and 7.4246 becomes 742460.
    EXPECT_DOUBLE_EQ(4373840.0, plain.m_position.lY);
    EXPECT_DOUBLE_EQ(742460.0, plain.m_position.lX);
    EXPECT_DOUBLE_EQ(6.0, plain.m_accuracy.value());
    EXPECT_NEAR(10.0, plain.m_speed.value(), 1e-9);
    // No course was fed yet, which gives an invalid course, whereas the altitude that was not fed
    // reads as plain 0.
    EXPECT_FALSE(plain.m_course.IsValid());
    EXPECT_DOUBLE_EQ(0.0, plain.m_altitude.value());
    // The test fed no time, yet the location carries one.
    EXPECT_GT(plain.m_utc.Get(), 0);
    EXPECT_FALSE(recorder.m_bundles[0].m_snapped.IsValid());
    EXPECT_FALSE(recorder.m_bundles[0].m_interpolated.IsValid());

    EXPECT_DOUBLE_EQ(55.0, recorder.m_bundles[1].m_raw.m_altitude.value());
    EXPECT_FLOAT_EQ(270.0f, recorder.m_bundles[1].m_raw.m_course.Get());
    // A negative accuracy still produces a bundle, but its raw location is invalid even though
    // latitude and longitude were filled in.
    EXPECT_FALSE(recorder.m_bundles[2].m_raw.IsValid());

    source->StopUpdating();
    EXPECT_EQ(Device(Status::ELocationStatus::Stopped), recorder.m_statuses.back());
    CLowLocationFeed::FeedLocation(fix);  // the service is closed
    EXPECT_EQ(3u, recorder.m_bundles.size());
}

TEST_F(CPositionDataSourceDeviceTest, HeadingsBecomeAttitudes)
{
    const auto source = Position::IPositionDataSourceDevice::PositionDataSourceDevice();
    DeviceRecorder recorder(*source);
    source->StartUpdating();
    CLowHeading heading;
    heading.m_dTrueHeading = 123.0;
    heading.m_dHeadingAccuracy = 4.0;
    CLowLocationFeed::FeedHeading(heading);
    ASSERT_EQ(1u, recorder.m_attitudes.size());
    EXPECT_FLOAT_EQ(123.0f, recorder.m_attitudes[0].m_heading.Get());
    EXPECT_FLOAT_EQ(4.0f, recorder.m_attitudes[0].m_accuracy);
}

TEST_F(CPositionDataSourceDeviceTest, EverySourceHearsThePlatformWhileItLives)
{
    const auto first = Position::IPositionDataSourceDevice::PositionDataSourceDevice();
    auto second = Position::IPositionDataSourceDevice::PositionDataSourceDevice();
    DeviceRecorder one(*first);
    {
        DeviceRecorder two(*second);
        // Only the first source is started, yet the second one's recorder hears the status as
        // well, since both listen to the same platform service.
        first->StartUpdating();
        EXPECT_EQ(1u, two.m_statuses.size());
        // Destroyed while its recorder still lives, so the connection between them has to end from
        // the source's side.
        second.reset();
    }
    CLowLocation fix;
    fix.m_dHorizontalAccuracy = 5.0;
    CLowLocationFeed::FeedLocation(fix);  // the destroyed source is disconnected
    // The surviving source still delivers after the other one is gone, and delivers the fix once.
    EXPECT_EQ(1u, one.m_bundles.size());
}

// The flag starts out false and can be switched both ways without the source ever being started.
TEST_F(CPositionDataSourceDeviceTest, BackgroundUpdatesAreRemembered)
{
    const auto source = Position::IPositionDataSourceDevice::PositionDataSourceDevice();
    EXPECT_FALSE(source->GetBackgroundUpdatesEnabled());
    source->SetBackgroundUpdatesEnabled(true);
    EXPECT_TRUE(source->GetBackgroundUpdatesEnabled());
    source->SetBackgroundUpdatesEnabled(false);
    EXPECT_FALSE(source->GetBackgroundUpdatesEnabled());
}
}  // namespace
