// The windows, gates and spoken bands of the car instructions as tables, at 50, 90 and 120 km/h and in the three
// unit systems.
#include "Navigation/Source/Instructions/CarTiming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Audio::CSoundSettings;
using Navigation::CarTiming::CommandWindow;
using Navigation::CarTiming::DistanceSound;
using Navigation::CarTiming::DistanceSoundFollow;
using Navigation::CarTiming::Road;

constexpr int kEarly = 8, kPrepare = 1, kFollow = 16, kApproaching = 2;
const Road kMotorway{.controlledAccess = true, .fast = true};
const Road kFast{.fast = true};
const Road kUrban{.urban = true};
const Road kOther{};

std::string Name(const Road& road)
{
    return road.controlledAccess ? "motorway" : road.fast ? "fast" : road.urban ? "urban" : "other";
}

// The windows of early, prepare and follow do not depend on the speed: at every speed their edges are the table's.
TEST(CarTimingTest, EarlyPrepareAndFollowWindowsByRoad)
{
    struct Case
    {
        int flag;
        Road road;
        bool forced;
        double from;  // first metre inside
        double to;    // first metre outside (0: no upper edge)
        unsigned minTime;
    };
    const std::vector<Case> cases = {
        {kEarly, kMotorway, false, 2100, 5200, 5000}, {kEarly, kFast, false, 750, 1050, 2000},
        {kEarly, kOther, false, 550, 660, 2000},      {kEarly, kMotorway, true, 550, 1050, 2000},
        {kPrepare, kMotorway, false, 100, 3200, 5000}, {kPrepare, kFast, false, 100, 650, 5000},
        {kPrepare, kUrban, false, 100, 230, 2000},     {kPrepare, kOther, false, 100, 450, 2000},
        {kPrepare, kUrban, true, 100, 550, 2000},      {kFollow, kMotorway, false, 5200.001, 0, 5000},
        {kFollow, kFast, false, 5200.001, 0, 5000},    {kFollow, kUrban, false, 1900.001, 0, 2000},
        {kFollow, kOther, false, 1900.001, 0, 2000},   {kFollow, kMotorway, true, 1050.001, 0, 2000}};
    for (const double kmh : {50.0, 90.0, 120.0})
        for (const Case& c : cases)
        {
            const std::string what = std::to_string(c.flag) + " " + Name(c.road) + (c.forced ? " forced " : " ") +
                                     std::to_string(int(kmh)) + " km/h";
            const double v = kmh / 3.6;
            const auto at = [&](double d) { return CommandWindow(c.flag, c.road, c.forced, d, v, false); };
            EXPECT_FALSE(at(c.from - 0.01).ok) << what;
            EXPECT_TRUE(at(c.from).ok) << what;
            EXPECT_EQ(at(c.from).minTime, c.minTime) << what;
            if (c.to > 0)
            {
                EXPECT_TRUE(at(c.to - 0.01).ok) << what;
                EXPECT_FALSE(at(c.to).ok) << what;
            }
            else
                EXPECT_TRUE(at(1e6).ok) << what;
        }
    // An urban junction never has an early announcement; a forced early outside its window falls back to the road's.
    for (double d = 0; d < 6000; d += 10)
        EXPECT_FALSE(CommandWindow(kEarly, kUrban, false, d, 14, false).ok) << d;
    EXPECT_TRUE(CommandWindow(kEarly, kMotorway, true, 3000, 33, false).ok);
    EXPECT_EQ(CommandWindow(kEarly, kMotorway, true, 3000, 33, false).minTime, 5000u);
    EXPECT_FALSE(CommandWindow(32, kOther, false, 100, 14, false).ok) << "no window for other flags";
}

// Approaching: within three seconds of driving plus the road's margin, and more than a second away.
TEST(CarTimingTest, ApproachingWithinThreeSecondsAndTheRoadsMargin)
{
    struct Case
    {
        Road road;
        double margin;
    };
    for (const double kmh : {50.0, 90.0, 120.0})
        for (const Case& c : {Case{kMotorway, 100}, Case{kFast, 60}, Case{kUrban, 20}, Case{kOther, 30}})
        {
            const double v = kmh / 3.6;
            const double edge = 3 * v + c.margin;
            const std::string what = Name(c.road) + " " + std::to_string(int(kmh));
            EXPECT_TRUE(CommandWindow(kApproaching, c.road, false, edge, v, false).ok) << what;
            EXPECT_EQ(CommandWindow(kApproaching, c.road, false, edge, v, false).minTime, 1000u) << what;
            EXPECT_FALSE(CommandWindow(kApproaching, c.road, false, edge + 0.01, v, false).ok) << what;
            EXPECT_FALSE(CommandWindow(kApproaching, c.road, false, v * 0.99, v, false).ok) << what << " too close";
            EXPECT_TRUE(CommandWindow(kApproaching, c.road, true, v * 0.99, v, false).ok) << what << " forced";
            EXPECT_TRUE(CommandWindow(kApproaching, c.road, false, 0, v, true).ok) << what << " at the end";
            EXPECT_FALSE(CommandWindow(kApproaching, c.road, false, 0, v, false).ok) << what;
        }
    // The 120 km/h motorway of the edge cases: 3 x 33.3 + 100 m.
    EXPECT_TRUE(CommandWindow(kApproaching, kMotorway, false, 199.9, 120 / 3.6, false).ok);
    EXPECT_FALSE(CommandWindow(kApproaching, kMotorway, false, 200.1, 120 / 3.6, false).ok);
    // Forced within 100 m: at once, at any speed.
    EXPECT_TRUE(CommandWindow(kApproaching, kOther, true, 99, 40, false).ok);
    EXPECT_TRUE(CommandWindow(kApproaching, kOther, false, 20, 0, false).ok) << "a standing car, a junction ahead";
}

// The distances said, per unit system: strictly inside a band, a boundary in none.
TEST(CarTimingTest, SpokenDistanceBandsInTheThreeUnitSystems)
{
    struct Case
    {
        double metres;
        bool kilometres;
        bool yards;  // and feet with a voice that cannot say feet
        bool feet;
    };
    for (const Case& c : {Case{5000, true, false, false},  // 5468 yd, 16404 ft
                          Case{2000, true, false, false},  // 2187 yd, 6562 ft
                          Case{1000, true, false, true},   // 1094 yd, 3281 ft
                          Case{950, false, false, true},   // a kilometre band's edge
                          Case{850, false, true, true},    // 929.6 yd, 2789 ft
                          Case{800, true, true, true},     // 874.9 yd, 2625 ft
                          Case{500, true, true, true},     // 546.8 yd, 1640 ft
                          Case{100, true, true, true},     // 109.4 yd, 328 ft
                          Case{50, true, true, false},     // 54.7 yd, 164 ft
                          Case{20, false, true, false},    // 21.9 yd
                          Case{8000, false, true, true},   // 8749 yd, 26247 ft
                          Case{3200, false, true, true},   // 3500 yd, 10499 ft
                          Case{10, false, false, false}})
    {
        EXPECT_EQ(DistanceSound(c.metres, CSoundSettings::UnitsKilometers, false), c.kilometres) << c.metres;
        EXPECT_EQ(DistanceSound(c.metres, CSoundSettings::UnitsMilesYards, true), c.yards) << c.metres;
        EXPECT_EQ(DistanceSound(c.metres, CSoundSettings::UnitsMilesFeets, false), c.yards) << c.metres;
        EXPECT_EQ(DistanceSound(c.metres, CSoundSettings::UnitsMilesFeets, true), c.feet) << c.metres;
    }
    EXPECT_TRUE(DistanceSound(12345, static_cast<CSoundSettings::EDistanceUnits>(7), false)) << "unknown units";
}

// Follow: from 1800 m, near a whole kilometre or mile, with any voice.
TEST(CarTimingTest, FollowDistancesNearAWholeUnit)
{
    struct Case
    {
        double metres;
        bool kilometres;
        bool miles;  // yards
        bool feet;
    };
    for (const Case& c : {Case{2050, true, false, false},  // 2.05 km, 1.27 mi
                          Case{2960, true, false, false},  // 1.84 mi
                          Case{4950, true, true, true},    // 3.08 mi
                          Case{2500, false, false, false},
                          Case{3218, false, true, true},   // 2.0 mi
                          Case{1700, false, false, false},  // below 1800 m
                          Case{1850, false, false, false}})  // 1.85 km, 1.15 mi
    {
        EXPECT_EQ(DistanceSoundFollow(c.metres, CSoundSettings::UnitsKilometers), c.kilometres) << c.metres;
        EXPECT_EQ(DistanceSoundFollow(c.metres, CSoundSettings::UnitsMilesYards), c.miles) << c.metres;
        EXPECT_EQ(DistanceSoundFollow(c.metres, CSoundSettings::UnitsMilesFeets), c.feet) << c.metres;
    }
}
}  // namespace
