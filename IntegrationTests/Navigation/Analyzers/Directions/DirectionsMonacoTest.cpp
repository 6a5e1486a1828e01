// The next manoeuvres of a car route across Monaco, from the casino to the stadium, as the directions analyzer
// computes them from the route trace, and what a record keeps of its junctions once a recompute has reset the
// route's part.
#include "Navigation/Source/Analyzers/Directions/CDirectionsTask.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Navigation::CDirectionInfo;
using Navigation::CDirectionsTask;

// Both route tests get their records through one helper, so a difference between two records comes
// from the route passed in, not from how the computation was set up.
class DirectionsMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    // Runs the directions task once for a vehicle `along` metres into the route and returns its
    // record. The run also leaves a mark on the route's part: the next junction gets its
    // first-seen tick.
    CDirectionInfo Directions(const std::shared_ptr<Routing::IRoute>& route, double along = 0.0)
    {
        auto trace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
        // The trace is put in place before anything is built from it, because the trajectory below
        // starts from a second trace made out of this one.
        trace->ResetToStart();
        trace->MoveByDist(along, false);
        // The trajectory gets a trace object of its own, while the task receives the original.
        const std::shared_ptr<Position::ITrajectory> trajectory = TakeInTime(Trajectories().Create(
            Position::Trajectory::Policy::Whole, std::make_shared<Routing::CRouteTrace>(trace.get())));
        return TakeInTime(CDirectionsTask::CreateTask(trace, trajectory, Library::InlineExecutor()));
    }
};

TEST_F(DirectionsMonaco, TheNextTwoJunctionsOfThePartWithTheirDistances)
{
    const std::shared_ptr<Routing::IRoute> route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const std::shared_ptr<Routing::CTrackWPPartInterface> part = route->At(0);
    const CDirectionInfo info = Directions(route);
    // Both junctions must be there before the checks below read through them; a failed ASSERT ends
    // the test here.
    ASSERT_NE(info.m_primaryJunction.Get(), nullptr);
    ASSERT_NE(info.m_secondaryJunction.Get(), nullptr);
    EXPECT_EQ(info.m_primaryJunction.Get(), part->GetJunctionAt(0));
    EXPECT_EQ(info.m_secondaryJunction.Get(), part->GetJunctionAt(1));
    // The vehicle stands at the start, so the distance to the first junction is that junction's
    // distance from the start, give or take a metre.
    EXPECT_NEAR(info.m_dPrimaryDistance, part->GetJunctionAt(0)->fromStartDistance, 1.0);
    // The second distance counts from the first junction, not from the vehicle: junctions at 120 m
    // and 200 m would give 80.
    EXPECT_DOUBLE_EQ(info.m_dSecondaryDistance,
                     part->GetJunctionAt(1)->fromStartDistance - part->GetJunctionAt(0)->fromStartDistance);
    EXPECT_FALSE(info.m_bInTunnel);
    EXPECT_EQ(info.m_dTunnelRemaining, 0.0);
    EXPECT_NE(part->GetJunctionAt(0)->FirstSeenTick(), 0u) << "stamped as the next junction";
    // Zero means not yet stamped: being named as the secondary junction does not count as being
    // seen.
    EXPECT_EQ(part->GetJunctionAt(1)->FirstSeenTick(), 0u);
}

// A record kept after a recompute reset the part (and freed its junctions) still reads the junctions it named, and
// a record of the recomputed part differs from it, the same distances and indexes notwithstanding.
TEST_F(DirectionsMonaco, ARecordKeptAcrossARecomputeHoldsItsJunctions)
{
    const std::shared_ptr<Routing::IRoute> route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    const CDirectionInfo kept = Directions(route);
    ASSERT_NE(kept.m_primaryJunction.Get(), nullptr);
    // Type and distance are copied out now, to have something to compare with once the part has
    // dropped its junctions.
    const Routing::CJunctionBaseData::EJunctionType type = kept.m_primaryJunction.Get()->type;
    const double from = kept.m_primaryJunction.Get()->fromStartDistance;
    // This second run has to come before the reset, while the part still has its junctions.
    EXPECT_EQ(kept, Directions(route)) << "the same part, the same junctions";

    const std::shared_ptr<Routing::IRoute> again = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
    ASSERT_NE(again, nullptr);
    route->At(0)->ResetAllComputedInfo();
    // Shows that the reset really emptied the part; otherwise the two reads below would prove
    // nothing about what the record itself holds.
    EXPECT_EQ(route->At(0)->GetJunctionsCount(), 0u);
    EXPECT_EQ(kept.m_primaryJunction.Get()->type, type);
    EXPECT_EQ(kept.m_primaryJunction.Get()->fromStartDistance, from);
    const CDirectionInfo recomputed = Directions(again);
    // Index and distance of the primary junction agree, so the inequality below has to come from
    // elsewhere, such as the route or part the record names.
    EXPECT_EQ(recomputed.m_primaryJunction.m_nIndex, kept.m_primaryJunction.m_nIndex);
    EXPECT_DOUBLE_EQ(recomputed.m_dPrimaryDistance, kept.m_dPrimaryDistance);
    EXPECT_NE(recomputed, kept);
}

TEST(DirectionRecordTest, DistancesWithinTheirRoundingAndJunctionsByRoutePartAndIndex)
{
    // The closest double above 100, about 1.4e-14 away, which must still count as equal, whereas
    // 100.001 must not.
    const double next = std::nextafter(100.0, 200.0);
    // Fields a row leaves out keep their defaults, so an unequal row turns on the one it sets.
    // "tunnel left" therefore also shows that the default remaining distance is not 0.0, the value
    // computed outside a tunnel. In a junction's braces the object comes first and is ignored by
    // the comparison, then route, part and index: {nullptr, 1, 7, 2} and {nullptr, 1, 8, 2} differ
    // by part.
    const struct
    {
        const char* name;
        CDirectionInfo a;
        CDirectionInfo b;
        bool equal;
    } cases[] = {
        {"defaults", {}, {}, true},
        {"the next double", {.m_dPrimaryDistance = 100.0}, {.m_dPrimaryDistance = next}, true},
        {"a millimetre", {.m_dPrimaryDistance = 100.0}, {.m_dPrimaryDistance = 100.001}, false},
        {"secondary distance", {.m_dSecondaryDistance = 5.0}, {.m_dSecondaryDistance = 6.0}, false},
        {"in a tunnel", {.m_bInTunnel = true}, {}, false},
        {"tunnel left", {.m_dTunnelRemaining = 0.0}, {}, false},
        {"NaN",
         {.m_dPrimaryDistance = std::numeric_limits<double>::quiet_NaN()},
         {.m_dPrimaryDistance = std::numeric_limits<double>::quiet_NaN()},
         false},
        {"another index", {.m_primaryJunction = {nullptr, 1, 7, 2}}, {.m_primaryJunction = {nullptr, 1, 7, 3}}, false},
        {"another part", {.m_primaryJunction = {nullptr, 1, 7, 2}}, {.m_primaryJunction = {nullptr, 1, 8, 2}}, false},
        {"another route",
         {.m_secondaryJunction = {nullptr, 1, 7, 2}},
         {.m_secondaryJunction = {nullptr, 2, 7, 2}},
         false},
        {"the same junction, other objects",
         {.m_primaryJunction = {std::make_shared<Routing::CJunctionEntry>(), 1, 7, 2}},
         {.m_primaryJunction = {std::make_shared<Routing::CJunctionEntry>(), 1, 7, 2}},
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both operators are checked, so that != stays the exact opposite of == even for NaN,
        // where a record is unequal to one with the same contents.
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}
}  // namespace
