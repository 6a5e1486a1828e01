/*
 * Checks the store of traffic stretches kept for a route: adding stretches, summing their delays
 * and lengths, and copying and clearing them. Totals are computed from the added stretches, and a
 * query with a distance along the route counts what still lies ahead of it.
 */
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"

#include <gtest/gtest.h>

namespace
{
CTrafficRouteData Stretch(double offset, double length, double delay)
{
    CTrafficRouteData data;
    data.m_dOffset = offset;
    data.m_dLength = length;
    data.m_dDelay = delay;
    return data;
}

TEST(CTrafficRouteFlags, DelaysRoundUpToWholeMinutes)
{
    CTrafficRouteFlags flags;
    EXPECT_EQ(flags.GetOnRouteDelay(), 0.0);
    EXPECT_EQ(flags.GetOnRouteLength(), 0.0);
    // Delays are in seconds: 30 + 31 = 61 goes up to 120, 0.5 up to 60, while an exact 120 stays
    // and no stretches give 0.
    const struct
    {
        std::vector<double> delays;
        double total;
    } cases[] = {{{30, 31}, 120.0}, {{60, 60}, 120.0}, {{0.5}, 60.0}, {{}, 0.0}};
    for (const auto& c : cases)
    {
        flags.Clear();
        for (const double delay : c.delays)
            flags.Add(Stretch(0, 10, delay));
        EXPECT_EQ(flags.GetOnRouteDelay(), c.total);
    }
}

TEST(CTrafficRouteFlags, TheDelayAheadCountsTheRestOfTheStretchByProportion)
{
    CTrafficRouteFlags flags;
    flags.Add(Stretch(1000, 500, 300));
    EXPECT_EQ(flags.GetOnRouteDelay(900.0), 300.0);
    // At 1200 m, 200 of the stretch's 500 m are behind, so 300 / 500 of the 300 s remain: 180 s.
    EXPECT_EQ(flags.GetOnRouteDelay(1200.0), 180.0);
    EXPECT_EQ(flags.GetOnRouteDelay(1500.0), 0.0);
    flags.Add(Stretch(1000, 500, 300));  // the same stretch twice counts twice
    EXPECT_EQ(flags.GetOnRouteDelay(900.0), 600.0);
    EXPECT_EQ(flags.GetOnRouteLength(), 1000.0);
}

TEST(CTrafficRouteFlags, CopiesTakeTheStretchesAndTheAvoidFlag)
{
    CTrafficRouteFlags source;
    for (int i = 0; i < 5; ++i)
        source.Add(Stretch(i * 100.0, 50, 10));
    source.setNeedAvoid(true);
    CTrafficRouteFlags target;
    target = source;
    EXPECT_EQ(target.getOnRouteData().size(), 5u);
    EXPECT_TRUE(target.getNeedAvoid());
    // Assigning an object to itself must not empty its list before copying from it.
    const CTrafficRouteFlags& itself = target;
    target = itself;
    EXPECT_EQ(target.getOnRouteData().size(), 5u);
    // Clear resets the avoid flag together with the stretches.
    target.Clear();
    EXPECT_FALSE(target.getNeedAvoid());
    EXPECT_TRUE(target.getOnRouteData().empty());
}
}  // namespace
