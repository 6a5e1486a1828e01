/*
 * Checks the text a RouteExtendedInfo renders to and how two records merge. The rendering tests
 * compare whole strings, so a changed heading, separator, digit count or flag order fails them.
 * The merging test builds small records by hand and follows their best values, cost log and visit
 * log through += and Add.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Routing::RouteExtendedInfo;

std::string Text(const RouteExtendedInfo& info)
{
    return info.ToString().GetBuffer();
}

TEST(RouteExtendedInfoTextTest, AnEmptyRecordIsItsFiveHeadings)
{
    RouteExtendedInfo info;
    EXPECT_EQ(Text(info), "\nBASIC INFO:EndRoad=0, RoalRoad=0, From position=[invalid], To position=[invalid], RC=0, "
                          "GL=0, Cost=0, Priority=0\nUPDATED FROM PREVIOUS NODES:\nUPDATES NEXT NODES:\n"
                          "COST LOG ENTRIES:");
}

TEST(RouteExtendedInfoTextTest, AFullRecordShowsItsValuesVisitsAndCostLog)
{
    RouteExtendedInfo info;
    info.endRoadID = 17;
    info.realRoadID = 4242;
    // Longitude comes first here, in units of 1e-5 degree, while the text puts latitude first:
    // 4812345 prints as 48.12345. The height of 150 does not appear.
    info.fromPosition = Library::LONGPOSITION_XYZ(1712345, 4812345, 150);
    info.toPosition = Library::LONGPOSITION_XYZ(1712400, 4812300, 0);
    info.roadClass = 3;
    info.graphLevel = 1;
    // Costs and priorities print with four significant digits: 12.345678 becomes 12.35, and
    // 1234567 becomes 1.235e+06.
    info.bestCost = 12.345678;
    info.bestPriority = 0.000123456;
    info.ramp = true;
    info.ferry = true;
    info.unpaved = true;
    info.previousNodesLog = {{1.5, 2.25, 7, 9, true, Library::LONGPOSITION(1712345, 4812345)}};
    info.nextNodesLog = {{100.0, 1234567.0, 8, 11, false, Library::LONGPOSITION()}};
    info.costFunctionLog = {Root::CString("turn +2"), Root::CString("class x1.2")};
    EXPECT_EQ(Text(info), "\nBASIC INFO:EndRoad=17, RoalRoad=4242, From position=[lat,lon:48.12345,17.12345], "
                          "To position=[lat,lon:48.12300,17.12400], RC=3, GL=1, Cost=12.35, Priority=0.0001235, "
                          "isRamp, isFerry, isUnpaved\n"
                          "UPDATED FROM PREVIOUS NODES:\n"
                          "[7] Was successful:1 Cost:1.5 Priority:2.25 Source:9 Position:[lat,lon:48.12345,17.12345]\n"
                          "UPDATES NEXT NODES:\n"
                          "[8] Was successful:0 Cost:100 Priority:1.235e+06 Destination:11 Position:[invalid]\n"
                          "COST LOG ENTRIES:\nturn +2\nclass x1.2");
}

TEST(RouteExtendedInfoTextTest, AddTakesTheBestValuesOnlyFromASuccessfulFirstVisit)
{
    RouteExtendedInfo own;
    own.bestCost = 1.0;
    own.bestPriority = 2.0;
    own.costFunctionLog = {Root::CString("own")};
    own.previousNodesLog = {{1.0, 2.0, 1, 5, true, {}}};
    RouteExtendedInfo failed;
    failed.bestCost = 9.0;
    failed.costFunctionLog = {Root::CString("failed")};
    // Only the first visit decides whether the best values are taken, so the successful second one
    // must not let 9.0 through.
    failed.previousNodesLog = {{9.0, 9.0, 2, 6, false, {}}, {3.0, 3.0, 3, 7, true, {}}};

    own += failed;
    EXPECT_EQ(own.bestCost, 1.0);
    EXPECT_EQ(own.costFunctionLog.front(), Root::CString("own"));
    ASSERT_EQ(own.previousNodesLog.size(), 3u);
    EXPECT_EQ(own.previousNodesLog[1].sourceElement, 6u);

    // With its first visit successful, the same record replaces the best cost although 9.0 is
    // higher than 1.0: the merge does not look for a minimum. The visits are appended either way,
    // 3 + 2 = 5.
    RouteExtendedInfo better = failed;
    better.previousNodesLog.front().wasSuccessful = true;
    own.Add(better);
    EXPECT_EQ(own.bestCost, 9.0);
    EXPECT_EQ(own.costFunctionLog.front(), Root::CString("failed"));
    EXPECT_EQ(own.previousNodesLog.size(), 5u);

    // A record without visits has no first visit to consult and must leave the log as it is.
    own.Add(RouteExtendedInfo());
    EXPECT_EQ(own.previousNodesLog.size(), 5u);
}
}  // namespace
