/*
 * Checks three pure calculations of the railway analyzer and its result record, with no map
 * loaded. SearchDistance turns speed and setting into a look-ahead length, SearchArea turns a
 * trajectory and such a length into the rectangle to search, and CRailwayInfo equality decides
 * whether two reports are the same one. The calculations are static calls driven from tables of
 * cases, so the cases share no state and may run in any order.
 */
#include "Navigation/Source/Analyzers/Railway/CRailwayAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"

#include "Navigation/Support/PolylineTrajectory.h"

#include <gtest/gtest.h>

#include <vector>

// The rules of the level crossings that need no map: how far ahead they are looked for, and when two reports are one.
namespace
{
using Navigation::CRailwayAnalyzer;
using Navigation::CRailwayInfo;

TEST(RailwayRulesTest, TheSearchCoversFifteenSecondsOfDrivingAtMost1000Metres)
{
    // In the moving cases the distance grows by 54 m for each m/s: 10 m/s gives 540 m, and 1000/54
    // m/s lands exactly on the cap. At 30 m/s the same factor would give 1620 m, which is cut to
    // 1000. At zero or negative speed the setting is used instead, under the same cap, so 1500
    // also becomes 1000.
    const struct
    {
        double speed;  // m/s
        int setting;   // m
        double metres;
    } cases[] = {
        {0.0, 200, 200.0},   {-1.0, 200, 200.0},  {10.0, 200, 540.0}, {1000.0 / 54.0, 200, 1000.0},
        {30.0, 200, 1000.0}, {0.0, 1500, 1000.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.speed << " m/s, setting " << c.setting);
        EXPECT_DOUBLE_EQ(CRailwayAnalyzer::SearchDistance(Library::SpeedT<double>(c.speed), c.setting), c.metres);
    }
}

TEST(RailwayRulesTest, ReportsOfOneCrossingAreEqualWithinOnePercent)
{
    const Library::LONGPOSITION crossing(735640, 4372200);
    // One percent of 500 m is about 5 m, so a difference of 4 is the same report and one of 6 is a
    // new one.
    EXPECT_EQ(CRailwayInfo(crossing, 500.0), CRailwayInfo(crossing, 504.0));
    EXPECT_NE(CRailwayInfo(crossing, 500.0), CRailwayInfo(crossing, 506.0));
    EXPECT_EQ(CRailwayInfo(crossing, 0.0), CRailwayInfo(crossing, 0.0));
    // The tolerance is relative and vanishes at zero, where even 0.1 m counts as a change.
    EXPECT_NE(CRailwayInfo(crossing, 0.0), CRailwayInfo(crossing, 0.1));
    // The position has no tolerance: 8 units of longitude make another crossing.
    EXPECT_NE(CRailwayInfo(crossing, 500.0), CRailwayInfo(Library::LONGPOSITION(735648, 4372200), 500.0));
    EXPECT_FALSE(CRailwayInfo().m_position.IsValid());
}

TEST(RailwayRulesTest, TheSearchedBoxCoversThePathAndHasAnAreaAlways)
{
    using Library::LONGPOSITION;
    const struct
    {
        const char* what;
        std::vector<LONGPOSITION> path;
        double length;
        // Top is the larger latitude, so in each expected box the second number exceeds the
        // fourth.
        Library::LONGRECT box;
    } cases[] = {
        {"a bend",
         {LONGPOSITION(742000, 4373000), LONGPOSITION(742100, 4373000), LONGPOSITION(742100, 4373100)},
         1000.0,
         Library::LONGRECT(742000, 4373100, 742100, 4373000)},
        // Due east: no height, one unit more each way.
        {"a straight east",
         {LONGPOSITION(742000, 4373000), LONGPOSITION(742100, 4373000)},
         1000.0,
         Library::LONGRECT(741999, 4373001, 742101, 4372999)},
        {"one point", {LONGPOSITION(742000, 4373000)}, 1000.0, Library::LONGRECT(741999, 4373001, 742001, 4372999)},
        // The first point at or beyond the length (100 units east, about 80 m) ends the walk and stays out.
        {"longer than the length",
         {LONGPOSITION(742000, 4373000), LONGPOSITION(742100, 4373000), LONGPOSITION(742100, 4373100)},
         50.0,
         Library::LONGRECT(741999, 4373001, 742001, 4372999)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        NavigationTest::PolylineTrajectory trajectory(c.path);
        const Library::LONGRECT box = CRailwayAnalyzer::SearchArea(trajectory, c.length);
        EXPECT_EQ(box.lLeft, c.box.lLeft);
        EXPECT_EQ(box.lTop, c.box.lTop);
        EXPECT_EQ(box.lRight, c.box.lRight);
        EXPECT_EQ(box.lBottom, c.box.lBottom);
    }
}
}  // namespace
