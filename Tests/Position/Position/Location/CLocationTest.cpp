/*
 * Pins down the value types that carry a position fix: what a default one holds, when a fix is
 * valid, how two are compared and how the distance between them is measured. FixWith builds a
 * fully filled fix, and the comparison cases each change one of its fields. Validity matters
 * beyond its own test, because a distance exists only between two valid fixes.
 */
#include "Position/Source/Position/Location/CLocation.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Location/CLocationStatus.h"

#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace
{
using Library::DOUBLEPOSITION;
using Position::CLocation;
using units::length::meter_t;

// Coordinates are in units of 1/100000 degree, longitude first: 742000 is 7.42 degrees east and
// 4373000 is 43.73 degrees north.
const DOUBLEPOSITION kMonaco(742000.0, 4373000.0);

// The defaults give two calls with the same position equal fixes, so a test can pass just the
// field it wants to differ. Accuracy, course and runtime are fixed here; a test that varies one of
// them sets the member afterwards.
CLocation FixWith(const DOUBLEPOSITION& position, double altitude = 50.0, int utc = 600000000, double speed = 8.5)
{
    return CLocation(position, meter_t(altitude), meter_t(4.0), Library::Heading(90.0f), Library::SpeedT<double>(speed),
                     Library::Timestamp::Runtime_t::FromNumber(1234), Library::Timestamp::MorvaUtc_t::FromNumber(utc));
}

TEST(CLocation, ValidUnlessBothCoordinatesAreTheMarker)
{
    // A single coordinate at the marker still leaves the fix valid, and so does the null position,
    // which is a real place and not a missing one.
    const double marker = -DBL_MAX;
    EXPECT_FALSE(CLocation(DOUBLEPOSITION::Invalid).IsValid());
    EXPECT_FALSE(CLocation().IsValid());
    EXPECT_TRUE(CLocation(DOUBLEPOSITION(742000.0, marker)).IsValid());
    EXPECT_TRUE(CLocation(DOUBLEPOSITION(marker, 4373000.0)).IsValid());
    EXPECT_TRUE(CLocation(DOUBLEPOSITION::Null).IsValid());
}

TEST(CLocation, PositionOnlyFixHasEmptyFields)
{
    const CLocation fix(kMonaco);
    EXPECT_EQ(fix.m_altitude.value(), 0.0);
    EXPECT_EQ(fix.m_accuracy.value(), 0.0);
    // An empty course is -FLT_MAX and not 0 like the other fields, since 0 is a heading in its own
    // right.
    EXPECT_EQ(fix.m_course.Get(), -FLT_MAX);
    EXPECT_EQ(fix.m_speed.value(), 0.0);
    EXPECT_EQ(fix.m_runtime.Get(), 0);
    EXPECT_EQ(fix.m_utc.Get(), 0);
}

TEST(CLocation, ComparesWithinTheStatedTolerances)
{
    const CLocation fix = FixWith(kMonaco);
    struct Case
    {
        const char* what;
        CLocation other;
        bool equal;
    };
    // One unit in the last place is about 1.2e-10 at this longitude and 9.3e-10 at this latitude,
    // which the comparison lets pass. A thousandth of a unit is millions of such steps and counts
    // as another place. The speed case shows that a difference of 1e-7 is already enough there.
    const Case cases[] = {
        {"the same fix", FixWith(kMonaco), true},
        {"longitude one unit in the last place off",
         FixWith(DOUBLEPOSITION(std::nextafter(kMonaco.lX, 1e9), kMonaco.lY)), true},
        {"latitude one unit in the last place off",
         FixWith(DOUBLEPOSITION(kMonaco.lX, std::nextafter(kMonaco.lY, 0.0))), true},
        {"longitude a thousandth of a unit off", FixWith(DOUBLEPOSITION(kMonaco.lX + 0.001, kMonaco.lY)), false},
        {"another altitude", FixWith(kMonaco, 100.0), false},
        {"another UTC second", FixWith(kMonaco, 50.0, 600000001), false},
        {"another speed", FixWith(kMonaco, 50.0, 600000000, 8.5000001), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fix == c.other, c.equal);
        EXPECT_EQ(fix != c.other, !c.equal);
    }

    // The second altitude is the next double above 100, so it compares equal. The tolerance scales
    // with the value: next to 0 even 1e-300 is a difference.
    EXPECT_EQ(FixWith(kMonaco, 100.0), FixWith(kMonaco, 100.00000000000001));
    EXPECT_NE(FixWith(kMonaco, 0.0), FixWith(kMonaco, 1e-300));

    // NaN equals nothing, itself included, so two fixes built alike with a NaN speed still differ.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_NE(FixWith(kMonaco, 50.0, 600000000, nan), FixWith(kMonaco, 50.0, 600000000, nan));

    CLocation otherCourse = fix;
    otherCourse.m_course = Library::Heading(91.0f);
    EXPECT_NE(fix, otherCourse);
    EXPECT_EQ(CLocation(), CLocation(DOUBLEPOSITION::Invalid));
}

// The distance from a fix without a position is no distance, not an exception thrown at the caller.
TEST(CLocation, DistanceIsNoneFromAnInvalidFix)
{
    const CLocation fix(kMonaco);
    EXPECT_FALSE(fix.DistanceFromLocation(CLocation()).has_value());
    EXPECT_FALSE(CLocation().DistanceFromLocation(fix).has_value());
    EXPECT_FALSE(CLocation().DistanceFromLocation(CLocation()).has_value());
    // Two valid fixes at one place give a distance that is present and zero, which callers must
    // keep apart from no distance.
    EXPECT_EQ(fix.DistanceFromLocation(FixWith(kMonaco)), 0.0);
}

// One hundredth of a degree of latitude along a meridian is about 1112 m on the spherical earth.
TEST(CLocation, DistanceIsTheGreatCircleDistance)
{
    const CLocation north(DOUBLEPOSITION(kMonaco.lX, kMonaco.lY + 1000.0));
    const auto metres = CLocation(kMonaco).DistanceFromLocation(north);
    ASSERT_TRUE(metres.has_value());
    // 0.01 degree in radians times an earth radius of 6371 km is 1111.95 m.
    EXPECT_NEAR(*metres, 1111.95, 0.5);
    // Compared exactly: swapping the two ends must not change even the last bit.
    EXPECT_EQ(metres, north.DistanceFromLocation(CLocation(kMonaco)));
}

TEST(CLocationStatus, DefaultIsStoppedUnspecifiedRegular)
{
    using Status = Position::CLocationStatus;
    const Status status;
    EXPECT_EQ(status.m_status, Status::ELocationStatus::Stopped);
    EXPECT_EQ(status.m_source, Status::ELocationSource::Unspecified);
    EXPECT_EQ(status.m_type, Status::ELocationType::Regular);
    // The numbers are pinned as well as the names, so an enumerator inserted ahead of these two
    // makes the test fail.
    EXPECT_EQ(static_cast<int>(Status::ELocationSource::Simulation), 4);
    EXPECT_EQ(static_cast<int>(Status::ELocationSource::Custom), 5);
    EXPECT_NE(status,
              Status(Status::ELocationStatus::Started, Status::ELocationSource::Device, Status::ELocationType::Tunnel));
}

TEST(CLocationBundle, AsASourceDeliversIt)
{
    const Position::CLocationBundle bundle;
    EXPECT_FALSE(bundle.m_raw.IsValid());
    EXPECT_FALSE(bundle.m_snapped.IsValid());
    EXPECT_FALSE(bundle.m_interpolated.IsValid());
    EXPECT_FALSE(bundle.m_attitude.m_heading.IsValid());
    // An unset attitude has accuracy -1, which cannot be mistaken for a perfect accuracy of 0.
    EXPECT_EQ(bundle.m_attitude.m_accuracy, -1.0f);
    EXPECT_EQ(bundle.m_status, Position::CLocationStatus());
    EXPECT_EQ(bundle.m_roadId, MapReader::CreateEmptyId(MapReader::EIdType::Road));
}
}  // namespace
