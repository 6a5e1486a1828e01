#include "Navigation/Source/Analyzers/Railway/CRailwayAnalyzer.h"
#include "Navigation/Source/Analyzers/Results/CRailwayInfo.h"

#include <gtest/gtest.h>

// The rules of the level crossings that need no map: how far ahead they are looked for, and when two reports are one.
namespace
{
using Navigation::CRailwayAnalyzer;
using Navigation::CRailwayInfo;

TEST(RailwayRulesTest, TheSearchCoversFifteenSecondsOfDrivingAtMost1000Metres)
{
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
    EXPECT_EQ(CRailwayInfo(crossing, 500.0), CRailwayInfo(crossing, 504.0));
    EXPECT_NE(CRailwayInfo(crossing, 500.0), CRailwayInfo(crossing, 506.0));
    EXPECT_EQ(CRailwayInfo(crossing, 0.0), CRailwayInfo(crossing, 0.0));
    EXPECT_NE(CRailwayInfo(crossing, 0.0), CRailwayInfo(crossing, 0.1));
    EXPECT_NE(CRailwayInfo(crossing, 500.0), CRailwayInfo(Library::LONGPOSITION(735648, 4372200), 500.0));
    EXPECT_FALSE(CRailwayInfo().m_position.IsValid());
}
}  // namespace
