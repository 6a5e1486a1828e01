// Where a journey splits into trips, which trips are kept, and the transport mode of each vehicle.
#include "Waylog/Source/Waylog/TripRules.h"

#include "Waylog/Support/TripFixes.h"

#include "Waylog/Source/Trip/TripIo.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using Position::CLocation;
using WaylogTest::FixAt;

TEST(TripRulesTest, AJumpOfMoreThanFiveKilometresOrASilenceOfMoreThanTwoHoursSplits)
{
    const CLocation last = FixAt(1000000, 4000000, 0);
    // This fix has a time but no position. It lies 9000 s after the last one, beyond the 7200 s
    // limit, so the missing position is the only thing that can keep it from splitting.
    CLocation lost;
    lost.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(last.m_utc.Get() + 9000);
    // The time limit is exclusive: exactly 7200 s stays in the trip and 7201 s splits it. The
    // distances keep a metre clear of 5000 m on each side, so rounding of coordinates cannot
    // decide a row. At -8000 s the gap is larger than the limit in size, but a step back in time
    // does not count as silence.
    const struct
    {
        const char* name;
        CLocation next;
        bool split;
    } cases[] = {
        {"7200 s later", FixAt(1000000, 4000000, 7200), false},
        {"7201 s later", FixAt(1000000, 4000000, 7201), true},
        {"4999 m away", WaylogTest::FixNorth(1000000, 4000000, 4999.0, 1), false},
        {"5001 m away", WaylogTest::FixNorth(1000000, 4000000, 5001.0, 1), true},
        {"an earlier time", FixAt(1000000, 4000000, -8000), false},
        {"no position, long after", lost, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Waylog::ShouldSplitTrip(last, c.next), c.split);
        // The same rule holds with the positionless fix as the earlier one. No row is later than
        // its time, so silence cannot split here, and the distance must be ignored too.
        EXPECT_FALSE(Waylog::ShouldSplitTrip(lost, c.next));
    }
}

// Straight from start to finish, recorded, and moving: each more than its limit, or the trip is discarded.
TEST(TripRulesTest, ATripIsKeptOnlyLongerThan300MetresBothWaysAnd15Seconds)
{
    const CLocation start = FixAt(1000000, 4000000, 0);
    // Each failing row breaks one limit and meets the other two, so a failure points at a single
    // rule. The rows with 300.0 and 15.0 show that reaching a limit is not enough.
    const struct
    {
        const char* name;
        double straight;
        double recorded;
        double seconds;
        bool kept;
    } cases[] = {
        {"long enough", 300.5, 300.1, 15.1, true},
        {"a short straight line", 299.5, 900.0, 60.0, false},
        {"300 m recorded", 400.0, 300.0, 60.0, false},
        {"15 s moving", 400.0, 400.0, 15.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto trip = std::make_shared<Waylog::TripIo>();
        *trip << start << WaylogTest::FixNorth(1000000, 4000000, c.straight, 100);
        const double straight =
            Library::Geometry::HaversineDistance(trip->GetStartPoint()->position, trip->GetFinishPoint()->position);
        // The straight rows are only half a metre from the limit. This stops the test if the
        // stored coordinates were rounded to the other side of 300 m, where the expected result
        // would no longer fit.
        ASSERT_EQ(straight > 300.0, c.straight > 300.0) << straight;
        // Set after the fixes are added, replacing what the trip recorded from them, so that
        // distance and duration vary independently of the straight line.
        trip->GetTripStatistics()->SetDistance(units::length::meter_t(c.recorded));
        trip->GetTripStatistics()->SetDuration(units::time::second_t(c.seconds));
        EXPECT_EQ(Waylog::IsTripValid(trip), c.kept);
    }
    // A trip without fixes has no start or finish to measure, and it is discarded like a null
    // pointer, so callers may pass either.
    EXPECT_FALSE(Waylog::IsTripValid(std::make_shared<Waylog::TripIo>()));
    EXPECT_FALSE(Waylog::IsTripValid(nullptr));
}

TEST(TripRulesTest, EachVehicleIsACarAWalkerOrOther)
{
    // The value 0 has to test false and not fall into Other, so a caller must check the result
    // before using it as a mode.
    EXPECT_FALSE(Waylog::TransportModeOf(Routing::ERouteVehicle(0)));
    EXPECT_EQ(Waylog::TransportModeOf(Routing::CarBasic), Waylog::Car);
    EXPECT_EQ(Waylog::TransportModeOf(Routing::CarAdvanced), Waylog::Car);
    EXPECT_EQ(Waylog::TransportModeOf(Routing::Pedestrian), Waylog::Pedestrian);
    // The failing value is streamed into the message because all these vehicles share one
    // expectation.
    for (const Routing::ERouteVehicle other :
         {Routing::PublicBus, Routing::Taxi, Routing::HighOccupancyVehicle, Routing::TransportTruck,
          Routing::DeliveryTruck, Routing::EmergencyVehicle, Routing::Bicycle})
        EXPECT_EQ(Waylog::TransportModeOf(other), Waylog::Other) << other;
}
}  // namespace
