/*
 * Tests the filters applied to samples ahead of matching: the speed test, and Tidy, which thins a
 * trace by distance and time. AlongTheMeridian turns metres and stamps into the parameters Tidy
 * takes. Tidy reports its choice in three ways, as kept indices, as a flag per input sample and as
 * the thinned lists, and the table test checks that they agree.
 */
#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"

#include "Position/Position/MapMatching/MeridianPoints.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
namespace Filter = Position::MapMatching::Filter;
using units::length::meter_t;

using MeridianPoints::Ms;
using MeridianPoints::North;

// Each sample's index doubles as its accuracy, which lets a test recognise a sample after others
// were removed. The stamps have a loop of their own because they may be absent altogether.
Filter::MatchParameters AlongTheMeridian(const std::vector<double>& metres, const std::vector<int>& stamps)
{
    Filter::MatchParameters parameters;
    for (size_t i = 0; i < metres.size(); ++i)
    {
        parameters.coordinates.push_back(North(metres[i]));
        parameters.accuracies.push_back(meter_t(double(i)));
    }
    for (const int stamp : stamps)
        parameters.timeStamps.push_back(Ms(stamp));
    return parameters;
}

TEST(MatchFilter, RelevantSpeedIncludesTheMinimumAndNeverNaN)
{
    const Filter::Constraints constraints{4.0, 0.0, 0, 300};
    EXPECT_TRUE(Filter::IsRelevantSpeed(constraints, 4.0));
    EXPECT_FALSE(Filter::IsRelevantSpeed(constraints, 3.6));
    // A NaN speed is not relevant. Writing the check as "not below the minimum" would let it
    // through, since comparisons with NaN are false.
    EXPECT_FALSE(Filter::IsRelevantSpeed(constraints, std::numeric_limits<double>::quiet_NaN()));
}

TEST(MatchFilter, TidyKeepsSamplesByDistanceAndTime)
{
    // A sample is kept once it is at least 16 m and 2 ms past the last one kept, not past its
    // direct neighbour. The first and last samples stay regardless, which is why two samples 1 m
    // apart both survive.
    const Filter::Thresholds thresholds{16.0, 2.0};
    struct Case
    {
        const char* name;
        std::vector<double> metres;
        std::vector<int> stamps;
        std::vector<uint64_t> kept;
    };
    const Case cases[] = {
        {"one sample", {0.0}, {0}, {0}},
        {"two samples", {0.0, 1.0}, {0, 1}, {0, 1}},
        // 10, 20 (kept: 20 m), 30, 40 (kept: 20 m), 41 last kept however close.
        {"by distance", {0.0, 10.0, 20.0, 30.0, 40.0, 41.0}, {0, 1000, 2000, 3000, 4000, 5000}, {0, 2, 4, 5}},
        // Sample 1 is 20 m on but 1 ms after: dropped; sample 2 has 30 m and 2 ms together.
        {"distance before time", {0.0, 20.0, 30.0, 31.0}, {0, 1, 2, 3}, {0, 2, 3}},
        {"no stamps: distance only", {0.0, 20.0, 40.0, 41.0}, {}, {0, 1, 2, 3}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto tidied = Filter::Tidy(AlongTheMeridian(c.metres, c.stamps), thresholds);
        EXPECT_EQ(tidied.keptIndices, c.kept);
        // The flags cover the whole input, one per sample, whereas keptIndices lists only the
        // survivors.
        ASSERT_EQ(tidied.removed.size(), c.metres.size());
        for (size_t i = 0; i < c.metres.size(); ++i)
        {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), i) != c.kept.end();
            EXPECT_EQ(tidied.removed[i], !kept) << i;
        }
        ASSERT_EQ(tidied.kept.coordinates.size(), c.kept.size());
        ASSERT_EQ(tidied.kept.accuracies.size(), c.kept.size());
        // Without stamps in the input there are none in the output, rather than a list of made-up
        // ones.
        EXPECT_EQ(tidied.kept.timeStamps.size(), c.stamps.empty() ? 0u : c.kept.size());
        for (size_t k = 0; k < c.kept.size(); ++k)
        {
            // Entry k of the thinned lists must come from input sample kept[k], so coordinate and
            // accuracy are both traced back to that index.
            EXPECT_NEAR(tidied.kept.coordinates[k].lY, North(c.metres[c.kept[k]]).lY, 1e-9);
            EXPECT_EQ(tidied.kept.accuracies[k], meter_t(double(c.kept[k])));
        }
    }
}

// With no samples there is no first or last one to keep, so the lists checked here stay empty.
TEST(MatchFilter, TidyOfNothingIsNothing)
{
    const auto tidied = Filter::Tidy(Filter::MatchParameters{}, Filter::Thresholds{16.0, 2.0});
    EXPECT_TRUE(tidied.keptIndices.empty());
    EXPECT_TRUE(tidied.removed.empty());
    EXPECT_TRUE(tidied.kept.coordinates.empty());
}
}  // namespace
