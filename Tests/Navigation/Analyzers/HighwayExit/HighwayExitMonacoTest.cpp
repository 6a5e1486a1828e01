// The motorway exits ahead on the A8 west of Monaco, whose junctions 56 ("Monaco") and 57 ("Roquebrune-Cap
// Martin") the map carries as signs on the roads that end at them:
//
//   start ====(sign 56)====> 56 ====(sign 57)====> 57 ==> end        eastwards on one carriageway
//                            \_ exit                \_ exit
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

namespace
{
using Navigation::CHighwayExitInfo;
using Navigation::CHighwayExitSearch;

const Library::LONGPOSITION kA8West(734906, 4374413);   // where the extract's A8 begins
const Library::LONGPOSITION kAfter57(737831, 4374367);  // the carriageway's end past junction 57

class HighwayExitMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    // Each call makes a new trajectory, so a test can move one along without disturbing another.
    // The result is null when no route is found, which the tests assert on before they use their
    // first one.
    std::shared_ptr<Position::ITrajectory> AlongTheA8()
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute({kA8West, kAfter57});
        if (!route)
            return nullptr;
        return TakeInTime(Trajectories().Create(Position::Trajectory::Policy::Whole,
                                                std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
    }
    // With the default empty list there is no earlier exit to take over, so what is found has to
    // come from the map.
    CHighwayExitSearch::Exits Search(const std::shared_ptr<Position::ITrajectory>& trajectory,
                                     const CHighwayExitSearch::Exits& last = {})
    {
        return TakeInTime(CHighwayExitSearch::CreateTask(last, trajectory, Facade(), Library::InlineExecutor()));
    }
};

TEST_F(HighwayExitMonaco, TheExitsAheadOfTheVehiclesRoadAreListedWithTheirSigns)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = AlongTheA8();
    ASSERT_NE(trajectory, nullptr);
    const CHighwayExitSearch::Exits exits = Search(trajectory);
    // The sign of 56 stands on the vehicle's own road, which is never looked at.
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].m_strExitNumber, "57");
    EXPECT_EQ(exits[0].m_strExitName, "Roquebrune-Cap Martin");
    // A clone is moved to find the expected values, so the searched trajectory keeps its position.
    const std::unique_ptr<Position::ITrajectory> start = trajectory->Clone();
    start->SetPosition(units::length::meter_t(0));
    // This call also moves the clone on to the next road; the road, distance and position compared
    // below are read from where it then stands.
    ASSERT_NE(start->NextRoad(), nullptr);
    EXPECT_EQ(exits[0].m_roadId, start->CurrentRoad()->GetId()) << "the road after the vehicle's carries 57";
    // The vehicle is at the route's start here, so the distance ahead of it equals the distance
    // from the start.
    EXPECT_DOUBLE_EQ(exits[0].m_dDistance, start->DistanceFromStart().value());
    EXPECT_EQ(exits[0].m_position, start->CurrentPosition().l());

    // Farther on, the same exit is nearer.
    const std::shared_ptr<Position::ITrajectory> later = AlongTheA8();
    later->SetPosition(units::length::meter_t(400));
    const CHighwayExitSearch::Exits nearer = Search(later);
    ASSERT_EQ(nearer.size(), 1u);
    // Distances count from the vehicle, not from the route's start: 400 m farther on, the same
    // exit is 400 m nearer, give or take a metre.
    EXPECT_NEAR(nearer[0].m_dDistance, exits[0].m_dDistance - 400, 1.0);
}

TEST_F(HighwayExitMonaco, AnExitOfTheListFoundLastIsNotReadAgainOnlyMoved)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = AlongTheA8();
    ASSERT_NE(trajectory, nullptr);
    CHighwayExitSearch::Exits last = Search(trajectory);
    ASSERT_EQ(last.size(), 1u);
    const double first = last[0].m_dDistance;
    // A name the map does not hold: if it comes back, the exit was taken from the list and not
    // read again. The false distance of 5 must not come back, as it has to be worked out anew for
    // each search.
    last[0].m_strExitName = "as the last search read it";
    last[0].m_dDistance = 5;
    const std::shared_ptr<Position::ITrajectory> later = AlongTheA8();
    later->SetPosition(units::length::meter_t(100));
    const CHighwayExitSearch::Exits again = Search(later, last);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].m_strExitName, "as the last search read it");
    EXPECT_EQ(again[0].m_strExitNumber, "57");
    // Measured from the first search's distance, saved before it was overwritten; a distance
    // carried over from the list would be 5.
    EXPECT_NEAR(again[0].m_dDistance, first - 100, 1.0);
}

TEST(HighwayExitRecordTest, ExitsDifferByAnyFieldAndDistancesWithinTheirRounding)
{
    // Each variant below is a copy with one field changed, so a difference can come from that
    // field alone.
    CHighwayExitInfo exit{Library::LONGPOSITION(736646, 4374526), 1421.57, "Roquebrune-Cap Martin", "57", {}};
    CHighwayExitInfo same = exit;
    same.m_dDistance += 1e-13;  // below the double epsilon of their sum
    EXPECT_EQ(exit, same);
    CHighwayExitInfo farther = exit;
    // Near 1421.57 neighbouring doubles lie about 2.3e-13 apart, so 1e-9 is thousands of steps and
    // counts as another distance.
    farther.m_dDistance += 1e-9;
    EXPECT_NE(exit, farther);
    CHighwayExitInfo renamed = exit;
    renamed.m_strExitName = "Monaco";
    EXPECT_NE(exit, renamed);
    CHighwayExitInfo renumbered = exit;
    renumbered.m_strExitNumber = "56";
    EXPECT_NE(exit, renumbered);
}
}  // namespace
