/*
 * Builds camera records and sections by hand and checks the figures a driver would be warned with.
 * A camera becomes a CRadarInfo with its limit in km/h, and a pair of such records becomes a
 * section that is asked for the nearest camera as the vehicle moves on. The section keeps state
 * between calls: the time of the first report past its start sets the speed recommended later, and
 * passing its end empties it. The last test matches cameras against a straight path by side
 * distance, direction and position along it.
 */
#include "Navigation/Source/Analyzers/Radar/RadarSearch.h"
#include "Navigation/Source/Analyzers/Radar/SectionRadars.h"
#include "Navigation/Source/Analyzers/Results/CRadarInfo.h"

#include "Navigation/Support/PolylineTrajectory.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

// The rules of the speed cameras that need no map: the record, the warning square and the speed recommended inside
// an average-speed section.
namespace
{
using Navigation::CRadarInfo;
using Navigation::CSectionRadars;
using Type = CRadarInfo::ERadarType;

// The limit is handed on unconverted; imperial says whether it is in miles per hour or km/h.
MapReader::CSpeedCamera Camera(int32_t limit, bool imperial)
{
    return MapReader::CSpeedCamera(Library::LONGPOSITION(734920, 4372653), 7, 0, Type(1), limit, false,
                                   Library::Heading(316.0f), imperial);
}

TEST(CameraRulesTest, ACameraInMilesPerHourIsReportedInKmh)
{
    const CRadarInfo camera(Camera(30, true), 120.0);
    // 30 mph x 1.609344 = 48.28032 km/h. The recommended speed starts out equal to the converted
    // limit.
    EXPECT_DOUBLE_EQ(camera.m_cameraSpeedLimit, 48.28032);
    EXPECT_DOUBLE_EQ(camera.m_recommendedSpeed, 48.28032);
    EXPECT_EQ(CRadarInfo(Camera(70, false), 120.0).m_cameraSpeedLimit, 70.0);
    // A default record has an invalid position and the type -1, which tells it from a camera that
    // was found.
    EXPECT_FALSE(CRadarInfo().m_position.IsValid());
    EXPECT_EQ(static_cast<int32_t>(CRadarInfo().m_eRadarType), -1);
}

TEST(CameraRulesTest, DistancesAreEqualWithinOnePercentEverythingElseExactly)
{
    // 504 is 0.8 percent from 500 and 506 is 1.2 percent. Equality with a tolerance does not carry
    // over: 500 equals 504 and 504 equals 508, yet 500 differs from 508, so it cannot serve as a
    // key for grouping.
    const CRadarInfo at500(Camera(70, false), 500.0);
    EXPECT_EQ(at500, CRadarInfo(Camera(70, false), 504.0));
    EXPECT_NE(at500, CRadarInfo(Camera(70, false), 506.0));
    EXPECT_NE(at500, CRadarInfo(Camera(50, false), 500.0));
    CRadarInfo turned = at500;
    turned.m_heading = Library::Heading(136.0f);
    EXPECT_NE(at500, turned);
}

TEST(CameraRulesTest, TheWarningSquareHasTheDistanceAsItsHalfSideEverywhere)
{
    // Half sides are in units of 1e-5 degree, 899 of latitude being about 1000 m. A step of
    // longitude shrinks with the cosine of the latitude, so at 60 degrees north it takes 899 / 0.5
    // = 1798 of them.
    const struct
    {
        Library::LONGPOSITION position;
        int32_t halfX;
        int32_t halfY;
    } cases[] = {
        {Library::LONGPOSITION(742000, 4373000), 1245, 899},  // Monaco
        {Library::LONGPOSITION(1000000, 6000000), 1798, 899},
        // At the pole a longitude step measures nothing: every longitude, no division by zero.
        {Library::LONGPOSITION(0, 9000000), 18000000, 899},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.position.lX << ", " << c.position.lY);
        Library::LONGRECT rect;
        Navigation::RadarTask::GetWarningArea(c.position, 1000.0, rect);
        // The square is cut off at 180 degrees east and at the pole. In the polar case the top
        // edge stays at 9000000, since min(899, 0) is 0, while the bottom edge still lies 899
        // below.
        EXPECT_EQ(rect.lRight - c.position.lX, std::min(c.halfX, 18000000 - c.position.lX));
        EXPECT_EQ(c.position.lX - rect.lLeft, c.halfX);
        EXPECT_EQ(rect.lTop - c.position.lY, std::min(c.halfY, 9000000 - c.position.lY));
        EXPECT_EQ(c.position.lY - rect.lBottom, c.halfY);
    }
    // Without an object to ask, the distance falls back to 1000 m.
    EXPECT_EQ(Navigation::RadarTask::GetMinCameraDistance(nullptr), 1000.0);
}

// A section of 2000 m at a limit: its start at 1000 m along the trajectory, its end at 3000 m.
CSectionRadars Section(double limit)
{
    CSectionRadars section;
    // The section is measured by the distances given here, not by the positions, which lie only
    // about 1.6 km apart. The ids 1 and 2 let the tests tell which end was returned.
    CRadarInfo start(Library::LONGPOSITION(742000, 4373000), Type(4), 1000.0, Library::Heading(), limit, limit, 1,
                     CRadarInfo().m_pairObjectId);
    CRadarInfo end(Library::LONGPOSITION(744000, 4373000), Type(18), 3000.0, Library::Heading(), limit, limit, 2,
                   CRadarInfo().m_pairObjectId);
    section.Append({start, end});
    return section;
}

TEST(CameraRulesTest, InsideASectionTheSpeedKeepsTheAverageAtTheLimit)
{
    // At 80 km/h the 2000 m take 90 s. After 40 s there are 50 s left: 1000 m in 50 s is 20 m/s or
    // 72 km/h, and 1200 m would allow 86.4, capped at 80. After 95 s no time is left to divide by,
    // and the limit itself is recommended.
    const struct
    {
        double limit;
        uint32_t secondsInside;
        double d0;  // m from the trajectory's start
        double recommended;
    } cases[] = {
        {80.0, 40, 1800.0, 80.0},  // 1200 m left: 86.4 km/h would do, the limit is less
        {80.0, 40, 2000.0, 72.0},  // 1000 m left in 50 s
        {80.0, 95, 2000.0, 80.0},  // slower than the limit so far: the limit
        {0.0, 40, 2000.0, 0.0},    // a limit of 0 is no speed to keep to
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.limit << " km/h, " << c.secondsInside << " s, at " << c.d0 << " m");
        // A new section for each case, because the entry time is remembered from one call to the
        // next.
        CSectionRadars section = Section(c.limit);
        const CRadarInfo none;
        // Past the start at 10 s, the next report after secondsInside more.
        const CRadarInfo first = section.Nearest(none, 1001.0, 10000);
        // Past the start, the camera ahead is the section's end. This first report also starts the
        // clock, in milliseconds.
        ASSERT_EQ(first.m_cameraId, 2);
        const CRadarInfo ahead = section.Nearest(none, c.d0, 10000 + c.secondsInside * 1000);
        EXPECT_EQ(ahead.m_cameraId, 2);
        EXPECT_DOUBLE_EQ(ahead.m_distance, 3000.0 - c.d0);
        EXPECT_DOUBLE_EQ(ahead.m_recommendedSpeed, c.recommended);
    }
}

TEST(CameraRulesTest, BeforeTheSectionTheFoundCameraPassesAndAfterItTheSectionIsForgotten)
{
    CSectionRadars section = Section(80.0);
    CRadarInfo redLight(Library::LONGPOSITION(743000, 4373000), Type(2), 300.0, Library::Heading(), 0.0, 0.0, 9,
                        CRadarInfo().m_pairObjectId);
    // At 500 m the start at 1000 m is still ahead, so the camera passed in comes back and the
    // section is kept for later calls.
    EXPECT_EQ(section.Nearest(redLight, 500.0, 1000).m_cameraId, 9);
    EXPECT_FALSE(section.Empty());
    // One metre past the end at 3000 m, the same call hands back the other camera and drops the
    // section, so the order of these calls matters.
    EXPECT_EQ(section.Nearest(redLight, 3001.0, 2000).m_cameraId, 9);
    EXPECT_TRUE(section.Empty());
}
}  // namespace

namespace
{
//   a ---------- b ---------- c      due east along 43.73 N, 1000 units (about 803 m) a segment
TEST(CameraRulesTest, ACameraMatchesTheSegmentItLiesBesideInItsDirection)
{
    const std::vector<Library::LONGPOSITION> path{Library::LONGPOSITION(742000, 4373000),
                                                  Library::LONGPOSITION(743000, 4373000),
                                                  Library::LONGPOSITION(744000, 4373000)};
    // A default heading means the camera applies in both directions.
    const Library::Heading both;
    const struct
    {
        const char* what;
        Library::LONGPOSITION position;
        Library::Heading heading;
        bool matched;
    } cases[] = {
        {"beside the first segment, both ways", Library::LONGPOSITION(742500, 4373000), both, true},
        {"44 degrees off the direction", Library::LONGPOSITION(742500, 4373000), Library::Heading(134.0f), true},
        {"46 degrees off", Library::LONGPOSITION(742500, 4373000), Library::Heading(136.0f), false},
        {"against the direction", Library::LONGPOSITION(742500, 4373000), Library::Heading(270.0f), false},
        {"39 units aside", Library::LONGPOSITION(742500, 4373039), both, true},
        {"40 units aside", Library::LONGPOSITION(742500, 4373040), both, false},
        {"36 m beyond the end", Library::LONGPOSITION(744045, 4373000), both, true},
        {"44 m beyond the end", Library::LONGPOSITION(744055, 4373000), both, false},
        {"behind the start", Library::LONGPOSITION(741990, 4373000), both, false},
    };
    // The path runs at 90 degrees, so headings of 134 and 136 lie on either side of a 45 degree
    // tolerance. Sideways, 40 units are about 44 m. Beyond the end some slack is allowed, but none
    // before the start: 10 units, about 8 m, already rule a camera out.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const MapReader::CSpeedCamera camera(c.position, 3, 0, Type(1), 50, false, c.heading, false);
        const auto trajectory = std::make_shared<NavigationTest::PolylineTrajectory>(path);
        // The range of 2000 m exceeds the path's length of about 1606 m, so it excludes none of
        // these cameras.
        const std::vector<CRadarInfo> found =
            Navigation::RadarOnRoute::GetCamerasOnTrajecoryFromRectStart({camera}, trajectory, 2000.0);
        // Has to stop the test on a wrong count, since the first element is read below.
        ASSERT_EQ(found.size(), c.matched ? 1u : 0u);
        if (c.matched)
        {
            // Up to the foot point on the path.
            const Library::LONGPOSITION foot(std::min(c.position.lX, path.back().lX), path[0].lY);
            // A camera beyond the end is measured to the last point: at 744045 the foot is at
            // 744000, about 1606 m from the start, without the extra 36 m.
            EXPECT_NEAR(found[0].m_distance, Library::Geometry::HaversineDistance(path[0], foot), 1.0);
        }
    }
    // With a range of 0, even a camera that matches the path, about 400 m along it, is not
    // reported.
    const MapReader::CSpeedCamera beside(Library::LONGPOSITION(742500, 4373000), 3, 0, Type(1), 50, false, both, false);
    EXPECT_TRUE(Navigation::RadarOnRoute::GetCamerasOnTrajecoryFromRectStart(
                    {beside}, std::make_shared<NavigationTest::PolylineTrajectory>(path), 0.0)
                    .empty());
}
}  // namespace
