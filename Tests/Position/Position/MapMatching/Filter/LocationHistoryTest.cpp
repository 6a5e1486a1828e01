/*
 * Tests the history of recent fixes that map matching works from: parallel lists of coordinates,
 * accuracies and time stamps, kept to a limit on path length. Fixes are laid along a meridian with
 * North, so the path length is simply the difference of the metres given. Add appends and then
 * trims from the oldest end, RemoveOldest and Clear shorten the lists on request, and all three
 * have to keep lists and length in step. The last test does this while another thread reads.
 */
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"

#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"

#include "Position/Position/MapMatching/MeridianPoints.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
using Position::MapMatching::LocationHistory;
using units::length::meter_t;

using MeridianPoints::Ms;
using MeridianPoints::North;

TEST(LocationHistory, TrimsTheOldestFixOnceThePathPassesTheLimit)
{
    // 0 -- 30 -- 60 -- 90 -- 120 m: the fifth fix makes 120 m > 100 m, and the first one goes.
    LocationHistory history(meter_t(100.0));
    // Accuracy and time stamp grow with i, so the front of each list tells which fix it belongs
    // to. After the trim all three must point to fix 1: 30 m north, accuracy 6, stamp 1000.
    for (int i = 0; i < 5; ++i)
        history.Add(North(30.0 * i), meter_t(5.0 + i), Ms(1000 * i));
    EXPECT_EQ(history.Size(), 4u);
    EXPECT_NEAR(history.Length().value(), 90.0, 1e-2);
    EXPECT_NEAR(history.GetCoordinates().front().lY, North(30.0).lY, 1e-9);
    EXPECT_EQ(history.GetAccuracies().front(), meter_t(6.0));
    EXPECT_EQ(history.GetTimeStamps().front(), Ms(1000));
}

// Adding 560 m after 0, 30 and 60 makes the path 560 m long, but only the fix at 0 goes, leaving
// 530 m. The next call adds no distance, yet the path is still over the limit, so the fix at 30
// goes and 500 m remain.
TEST(LocationHistory, AFarStepRemovesOneFixPerCall)
{
    LocationHistory history(meter_t(100.0));
    for (int i = 0; i < 3; ++i)
        history.Add(North(30.0 * i), meter_t(5.0), Ms(1000 * i));
    history.Add(North(560.0), meter_t(5.0), Ms(3000));
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_NEAR(history.Length().value(), 530.0, 1e-2);
    history.Add(North(560.0), meter_t(5.0), Ms(4000));
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_NEAR(history.Length().value(), 500.0, 1e-2);
}

// The limit is on length and not on the number of fixes, so a standing vehicle makes the history
// grow without any trimming.
TEST(LocationHistory, FixesAtOnePlaceAddNoLength)
{
    LocationHistory history(meter_t(100.0));
    for (int i = 0; i < 200; ++i)
        history.Add(North(10.0), meter_t(5.0), Ms(1000 * i));
    EXPECT_EQ(history.Size(), 200u);
    EXPECT_EQ(history.Length(), meter_t(0.0));
}

TEST(LocationHistory, OneFixHasNoLengthAndDoesNotSatisfyTheLengthRule)
{
    const Position::MapMatching::Filter::Constraints constraints{4.0, 0.0, 0, 300};
    LocationHistory history(meter_t(100.0));
    history.Add(North(0.0), meter_t(5.0), Ms(0));
    EXPECT_EQ(history.Length(), meter_t(0.0));
    EXPECT_FALSE(Position::MapMatching::Filter::SatisfiedLength(constraints, history));
    EXPECT_TRUE(Position::MapMatching::Filter::SatisfiedSize(constraints, history));
    // A single metre is enough for the length rule here; what failed before was a length of zero.
    history.Add(North(1.0), meter_t(5.0), Ms(1000));
    EXPECT_TRUE(Position::MapMatching::Filter::SatisfiedLength(constraints, history));
}

// Fixes farther apart than the limit (a car at 130 km/h logged every 4 s): the history keeps the newest step, the
// trace the snapper matches, rather than a single fix. A negative limit keeps it as well.
TEST(LocationHistory, TheNewestStepStaysHoweverLong)
{
    for (const double limit : {100.0, -1.0})
    {
        SCOPED_TRACE(limit);
        LocationHistory history{meter_t(limit)};
        for (int i = 0; i < 4; ++i)
        {
            // With steps of 145 m the second fix already exceeds the limit of 100 m, but two fixes
            // are the least that trimming leaves. The third makes 290 m and pushes out the first,
            // and so on, until the fixes at 290 and 435 m remain.
            history.Add(North(145.0 * i), meter_t(5.0), Ms(4000 * i));
            ASSERT_EQ(history.Size(), i == 0 ? 1u : 2u);
        }
        EXPECT_NEAR(history.GetCoordinates().front().lY, North(290.0).lY, 1e-9);
        EXPECT_EQ(history.GetTimeStamps().front(), Ms(8000));
        EXPECT_NEAR(history.Length().value(), 145.0, 1e-2);
    }
}

TEST(LocationHistory, ClearEmptiesEverything)
{
    LocationHistory history(meter_t(100.0));
    history.Add(North(0.0), meter_t(5.0), Ms(0));
    history.Add(North(30.0), meter_t(5.0), Ms(1000));
    history.Clear();
    EXPECT_TRUE(history.Empty());
    EXPECT_EQ(history.Length(), meter_t(0.0));
    EXPECT_TRUE(history.GetAccuracies().empty());
    EXPECT_TRUE(history.GetTimeStamps().empty());
}

// Removing two of the fixes at 0, 30, 60 and 90 m leaves 60 and 90, so the length drops to 30 m
// and the front is fix 2 with accuracy 7. Asking for more than there are empties the history
// instead of failing.
TEST(LocationHistory, RemoveOldestDropsWhatLiesBeforeABreak)
{
    LocationHistory history(meter_t(100.0));
    for (int i = 0; i < 4; ++i)
        history.Add(North(30.0 * i), meter_t(5.0 + i), Ms(1000 * i));
    history.RemoveOldest(2);
    ASSERT_EQ(history.Size(), 2u);
    EXPECT_NEAR(history.Length().value(), 30.0, 1e-2);
    EXPECT_EQ(history.GetAccuracies().front(), meter_t(7.0));
    EXPECT_EQ(history.GetTimeStamps().front(), Ms(2000));
    history.RemoveOldest(5);
    EXPECT_TRUE(history.Empty());
    EXPECT_EQ(history.Length(), meter_t(0.0));
}

TEST(LocationHistory, ReadersSeeListsOfOneLengthWhileAWriterAdds)
{
    LocationHistory history(meter_t(100.0));
    std::thread writer(
        [&history]
        {
            for (int i = 0; i < 2000; ++i)
            {
                history.Add(North(7.0 * i), meter_t(5.0), Ms(1000 * i));
                // The lists are also emptied after every 500 fixes, so the reader meets a
                // shrinking history as well as a growing one.
                if (i % 500 == 499)
                    history.Clear();
            }
        });
    for (int i = 0; i < 2000; ++i)
    {
        // Size and length are read by two separate calls and may belong to different moments, so
        // the size serves only as a hint in the failure message.
        const auto size = history.Size();
        // A trimmed path is at most 100 m, and an Add may exceed that by its own step of 7 m
        // before it trims. The rest allows for rounding.
        EXPECT_LE(history.Length().value(), 100.0 + 7.0 + 1e-6) << "size " << size;
    }
    writer.join();
    EXPECT_EQ(history.GetCoordinates().size(), history.GetTimeStamps().size());
}
}  // namespace
