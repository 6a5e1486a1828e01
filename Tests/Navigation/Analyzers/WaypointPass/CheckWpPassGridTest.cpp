#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassTask.h"

#include "Navigation/Support/GridCarRoutes.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <gtest/gtest.h>

// The waypoint check on a two-part route of the grid, the vehicle placed along the route by its trace:
//
//   start -- c2r2 -- c3r2 ... waypoint (halfway c3r3-c4r3) ... end (halfway c5r2-c6r2)
namespace
{
using Navigation::CWaypointPassInfo;
using Navigation::CWaypointPassTask;

Library::SpeedT<double> Kmh(double kmh)
{
    return Library::SpeedT<double>(kmh / 3.6);
}

class CheckWpPassGrid : public NavigationTest::GridCarRoutes
{
protected:
    void SetUp() override
    {
        GridCarRoutes::SetUp();
        m_route = CarRoute({{"c1r2", "c2r2"}, {"c3r3", "c4r3"}, {"c5r2", "c6r2"}});
        ASSERT_NE(m_route, nullptr);
        ASSERT_EQ(m_route->PartCount(), 2u);
    }

    // The trace the given metres before the end of the part, and the vehicle where the trace is.
    Routing::CRouteTrace Before(size_t part, double metres)
    {
        Routing::CRouteTrace trace(m_route, 0, 0);
        double start = 0.0;
        for (size_t p = 0; p < part; ++p)
            start += m_route->At(p)->GetLength();
        EXPECT_TRUE(trace.MoveByDist(start + m_route->At(part)->GetLength() - metres, false));
        return trace;
    }

    struct Outcome
    {
        bool passed;
        CWaypointPassInfo info;
    };
    Outcome Check(size_t part, double metres, double kmh, bool stoppedLong = false, bool passedBefore = false,
                  int lastIndex = -1)
    {
        Routing::CRouteTrace trace = Before(part, metres);
        const Library::LONGPOSITION vehicle = trace.GetPosition(false).l();
        Outcome outcome{};
        outcome.passed = CWaypointPassTask::CheckWpPass(outcome.info, trace, vehicle, Kmh(kmh), stoppedLong,
                                                        passedBefore, lastIndex);
        return outcome;
    }

    std::shared_ptr<Routing::IRoute> m_route;
};

TEST_F(CheckWpPassGrid, TheRadiusGrowsWithSpeed)
{
    const Outcome fast = Check(0, 25.0, 65.0);
    EXPECT_TRUE(fast.passed) << "25 m away within 35 m";
    EXPECT_EQ(fast.info.m_nIndex, 0);
    EXPECT_TRUE(fast.info.m_bPassed);
    EXPECT_FALSE(fast.info.m_bFinish);

    const Outcome slow = Check(0, 25.0, 40.0);
    EXPECT_FALSE(slow.passed) << "25 m away beyond 20 m";
    EXPECT_EQ(slow.info.m_nIndex, 0) << "the part is approached";
    EXPECT_FALSE(slow.info.m_bPassed);
}

TEST_F(CheckWpPassGrid, TheDestinationIsTheFinish)
{
    const Outcome last = Check(1, 10.0, 30.0);
    EXPECT_TRUE(last.passed);
    EXPECT_EQ(last.info.m_nIndex, 1);
    EXPECT_TRUE(last.info.m_bFinish);
}

TEST_F(CheckWpPassGrid, OnlyTheLast99MetresOfThePartCount)
{
    // A vehicle that stood long counts wherever it is, once the distance rule lets the check go on.
    EXPECT_TRUE(Check(0, 99.5, 100.0, /*stoppedLong=*/true).passed) << "99.5 m left truncates to 99";
    EXPECT_FALSE(Check(0, 100.5, 100.0, /*stoppedLong=*/true).passed);
    EXPECT_FALSE(Check(0, 150.0, 100.0).passed);
}

TEST_F(CheckWpPassGrid, APassedWaypointIsNotPassedAgain)
{
    const Outcome again = Check(0, 10.0, 65.0, false, /*passedBefore=*/true, /*lastIndex=*/0);
    EXPECT_FALSE(again.passed);
    EXPECT_TRUE(again.info.m_bPassed);
    EXPECT_EQ(again.info.m_nIndex, 0);

    // On the next part the mark of the previous one is dropped.
    const Outcome next = Check(1, 10.0, 65.0, false, /*passedBefore=*/true, /*lastIndex=*/0);
    EXPECT_FALSE(next.passed);
    EXPECT_FALSE(next.info.m_bPassed);
    EXPECT_EQ(next.info.m_nIndex, 1);
}

TEST_F(CheckWpPassGrid, FarFromThePartsEndNothingIsLookedAt)
{
    const Outcome early = Check(0, 8000.0, 65.0, false, false, /*lastIndex=*/-1);
    EXPECT_FALSE(early.passed);
    EXPECT_FALSE(early.info.m_bPassed);
}
}  // namespace
