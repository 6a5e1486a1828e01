#include "PAL/Device/CLowGps.h"

#include "PAL/Device/CLowLocationFeed.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{
struct CReceiver : sigslot::has_slots<>
{
    CReceiver()
    {
        CLowGps::ms_gpsChanged.connect(this, &CReceiver::OnFix);
        CLowGps::ms_headingChanged.connect(this, &CReceiver::OnHeading);
        CLowGps::ms_statusChanged.connect(this, &CReceiver::OnStatus);
    }
    ~CReceiver() override { disconnect_all(); }

    void OnFix(const CGpsDataEntry& fix) { m_fixes.push_back(fix); }
    void OnHeading(const CMagnetometerDataEntry& heading) { m_headings.push_back(heading); }
    void OnStatus(CLowGps::EGpsStatus status) { m_statuses.push_back(status); }

    std::vector<CGpsDataEntry> m_fixes;
    std::vector<CMagnetometerDataEntry> m_headings;
    std::vector<CLowGps::EGpsStatus> m_statuses;
};

struct CClosingReceiver : sigslot::has_slots<>
{
    ~CClosingReceiver() override { disconnect_all(); }
    void OnFix(const CGpsDataEntry&) { CLowGps::GpsClose(); }
};

CLowLocation Munich()
{
    CLowLocation location;
    location.m_dLatitude = 48.1173;
    location.m_dLongitude = 11.5167;
    location.m_dHorizontalAccuracy = 4.5;
    location.m_dAltitude = 545.4;
    location.m_dVerticalAccuracy = 3.0;
    location.m_dSpeed = 10.0;
    location.m_dCourse = 84.4;
    return location;
}

CLowHeading Heading(double trueHeading, double accuracy = 5.0)
{
    return {trueHeading, accuracy};
}

using Statuses = std::vector<CLowGps::EGpsStatus>;

class CLowGpsTest : public ::testing::Test
{
protected:
    CLowGpsTest()
    {
        CLowGps::GpsClose();
        GpsDestroy();
        m_receiver = std::make_unique<CReceiver>();
    }

    ~CLowGpsTest() override
    {
        CLowGps::GpsClose();
        GpsDestroy();
        CLowSystem::SysSetRunningBackground(false);
        CLowLocationFeed::SetInterfaceOrientation(EInterfaceOrientation::Portrait);
    }

    CReceiver& Received() { return *m_receiver; }

private:
    std::unique_ptr<CReceiver> m_receiver;
};
}  // namespace

TEST_F(CLowGpsTest, NothingIsReportedBeforeAFeed)
{
    CLowLocationFeed::FeedLocation(Munich());
    CLowLocationFeed::FeedHeading(Heading(30.0));
    ASSERT_TRUE(CLowGps::GpsOpen());
    EXPECT_EQ(Received().m_statuses, Statuses{CLowGps::GpsStarted});
    EXPECT_TRUE(Received().m_fixes.empty());
    EXPECT_TRUE(Received().m_headings.empty());

    // A second open changes nothing.
    ASSERT_TRUE(CLowGps::GpsOpen());
    EXPECT_EQ(Received().m_statuses, Statuses{CLowGps::GpsStarted});
}

TEST_F(CLowGpsTest, FedFixesReachEveryReceiverWhileOpen)
{
    CReceiver other;
    CLowGps::GpsOpen();
    const uint32_t before = CLowTime::TimeGetCurrentTime();
    CLowLocationFeed::FeedLocation(Munich());
    const uint32_t after = CLowTime::TimeGetCurrentTime();

    ASSERT_EQ(Received().m_fixes.size(), 1u);
    ASSERT_EQ(other.m_fixes.size(), 1u);
    const CGpsDataEntry& fix = Received().m_fixes[0];
    EXPECT_NEAR(fix.m_dLatitude, 4811730.0, 1e-6);
    EXPECT_NEAR(fix.m_dLongitude, 1151670.0, 1e-6);
    EXPECT_TRUE(fix.m_bPositionValid);
    EXPECT_EQ(fix.m_fAltitude, 545.4f);
    EXPECT_TRUE(fix.m_bAltitudeValid);
    EXPECT_DOUBLE_EQ(fix.m_dSpeed, 36.0);
    EXPECT_EQ(fix.m_dCourse, 84.4);
    EXPECT_TRUE(fix.m_bCourseValid);
    EXPECT_EQ(fix.m_dAccuracy, 4.5);
    EXPECT_GE(fix.m_dwTime, before);
    EXPECT_LE(fix.m_dwTime, after);
    EXPECT_EQ(other.m_fixes[0].m_dwTime, fix.m_dwTime);

    CLowGps::GpsClose();
    CLowGps::GpsClose();
    EXPECT_EQ(Received().m_statuses, (Statuses{CLowGps::GpsStarted, CLowGps::GpsStopped}));
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_fixes.size(), 1u);
}

TEST_F(CLowGpsTest, ValuesTheSourceDoesNotHaveAreNotReported)
{
    CLowGps::GpsOpen();
    CLowLocation unknown = Munich();
    unknown.m_dSpeed = -1.0;
    unknown.m_dCourse = -1.0;
    unknown.m_dVerticalAccuracy = -1.0;
    unknown.m_dHorizontalAccuracy = -1.0;
    CLowLocationFeed::FeedLocation(unknown);
    CLowLocation offTheMap = Munich();
    offTheMap.m_dLatitude = 91.0;
    CLowLocationFeed::FeedLocation(offTheMap);

    ASSERT_EQ(Received().m_fixes.size(), 2u);
    const CGpsDataEntry& fix = Received().m_fixes[0];
    EXPECT_EQ(fix.m_dSpeed, 0.0);
    EXPECT_EQ(fix.m_dCourse, 0.0);
    EXPECT_FALSE(fix.m_bCourseValid);
    EXPECT_FALSE(fix.m_bAltitudeValid);
    EXPECT_FALSE(fix.m_bPositionValid);
    EXPECT_FALSE(Received().m_fixes[1].m_bPositionValid);
}

TEST_F(CLowGpsTest, HeadingFollowsTheInterfaceOrientation)
{
    CLowGps::GpsOpen();
    struct Case
    {
        EInterfaceOrientation orientation;
        double trueHeading;
        float heading;
    };
    const Case cases[] = {
        {EInterfaceOrientation::LandscapeRight, 350.7, 80.0f},
        {EInterfaceOrientation::LandscapeLeft, 30.0, 300.0f},
        {EInterfaceOrientation::PortraitUpsideDown, 270.0, 90.0f},
        {EInterfaceOrientation::Portrait, 359.9, 359.0f},
        {EInterfaceOrientation::Unknown, 0.0, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.trueHeading);
        CLowLocationFeed::SetInterfaceOrientation(c.orientation);
        CLowLocationFeed::FeedHeading(Heading(c.trueHeading));
        ASSERT_FALSE(Received().m_headings.empty());
        EXPECT_EQ(Received().m_headings.back().m_fHeading, c.heading);
    }
}

TEST_F(CLowGpsTest, AFixIsStampedWithTheEnginesClock)
{
    using namespace std::chrono;
    PAL::CVirtualClock clock(sys_days{year{2024} / 7 / 1} + hours{10} + milliseconds{999});
    const PAL::CInstalledClock installed(clock);
    CLowGps::GpsOpen();
    CLowLocationFeed::FeedLocation(Munich());
    ASSERT_EQ(Received().m_fixes.size(), 1u);
    EXPECT_EQ(Received().m_fixes[0].m_dwTime, CLowTime::TimeGetCurrentTime());
    EXPECT_EQ(CLowTime::TimeToUnixTime(Received().m_fixes[0].m_dwTime), 1719828000u);
    CLowGps::GpsClose();
}

TEST_F(CLowGpsTest, HeadingWithoutTrueNorthKeepsThePreviousOne)
{
    CLowGps::GpsOpen();
    CLowLocationFeed::FeedHeading(Heading(30.0, 5.0));
    CLowLocationFeed::FeedHeading(Heading(-1.0, 7.0));
    ASSERT_EQ(Received().m_headings.size(), 2u);
    EXPECT_EQ(Received().m_headings[1].m_fHeading, 30.0f);
    EXPECT_EQ(Received().m_headings[1].m_fAccuracy, 7.0f);
    EXPECT_GE(Received().m_headings[1].m_dwTick, Received().m_headings[0].m_dwTick);
}

TEST_F(CLowGpsTest, OpenStartsTheObjectOfTheDeviceLayer)
{
    GpsCreate();
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_TRUE(Received().m_fixes.empty());
    EXPECT_TRUE(Received().m_statuses.empty());

    CLowGps::GpsOpen();
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_statuses, Statuses{CLowGps::GpsStarted});
    EXPECT_EQ(Received().m_fixes.size(), 1u);

    // Released without a stop: no status, and nothing arrives any more.
    GpsDestroy();
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_statuses, Statuses{CLowGps::GpsStarted});
    EXPECT_EQ(Received().m_fixes.size(), 1u);
}

TEST_F(CLowGpsTest, InTheBackgroundOnlyWhenAskedFor)
{
    // Asked for before the location object exists: lost.
    CLowGps::GpsEnableBackgroundUpdates(true);
    CLowGps::GpsOpen();
    CLowSystem::SysSetRunningBackground(true);
    CLowLocationFeed::FeedLocation(Munich());
    CLowLocationFeed::FeedHeading(Heading(10.0));
    EXPECT_TRUE(Received().m_fixes.empty());
    EXPECT_TRUE(Received().m_headings.empty());

    CLowGps::GpsEnableBackgroundUpdates(true);
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_fixes.size(), 1u);

    CLowGps::GpsEnableBackgroundUpdates(false);
    CLowSystem::SysSetRunningBackground(false);
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_fixes.size(), 2u);
}

TEST_F(CLowGpsTest, ASlotMayCloseTheBridge)
{
    CClosingReceiver closer;
    CLowGps::ms_gpsChanged.connect(&closer, &CClosingReceiver::OnFix);
    CLowGps::GpsOpen();
    CLowLocationFeed::FeedLocation(Munich());
    CLowLocationFeed::FeedLocation(Munich());
    EXPECT_EQ(Received().m_statuses, (Statuses{CLowGps::GpsStarted, CLowGps::GpsStopped}));
    // The first receiver was connected before the closing one.
    EXPECT_EQ(Received().m_fixes.size(), 1u);
}

TEST_F(CLowGpsTest, FeedsFromSeveralThreadsArriveOneAtATime)
{
    CLowGps::GpsOpen();
    constexpr int kThreads = 4;
    constexpr int kFixesEach = 250;
    std::vector<std::thread> feeders;
    for (int t = 0; t < kThreads; ++t)
    {
        feeders.emplace_back(
            [t]
            {
                CLowLocation location = Munich();
                location.m_dLatitude = t;
                for (int i = 0; i < kFixesEach; ++i)
                {
                    location.m_dLongitude = i;
                    CLowLocationFeed::FeedLocation(location);
                }
            });
    }
    for (std::thread& feeder : feeders)
        feeder.join();
    EXPECT_EQ(Received().m_fixes.size(), size_t(kThreads * kFixesEach));
}
