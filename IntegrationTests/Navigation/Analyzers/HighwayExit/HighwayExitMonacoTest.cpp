// The motorway exits ahead on the A8 west of Monaco, whose junctions 56 ("Monaco") and 57 ("Roquebrune-Cap
// Martin") the map carries as signs on the roads that end at them:
//
//   start ====(sign 56)====> 56 ====(sign 57)====> 57 ==> end        eastwards on one carriageway
//                            \_ exit                \_ exit
//
// Each exit is where the road with its sign ends and the ramp leaves.
#include "Navigation/Source/Analyzers/HighwayExit/CHighwayExitSearch.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

#include <iterator>

namespace
{
using Navigation::CHighwayExitInfo;
using Navigation::CHighwayExitSearch;

const Library::LONGPOSITION kA8West(734906, 4374413);   // where the extract's A8 begins
const Library::LONGPOSITION kAfter57(737831, 4374367);  // the carriageway's end past junction 57

class HighwayExitMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    // The trajectory of the route east on the A8 from its beginning to end.
    std::shared_ptr<Position::ITrajectory> AlongTheA8(Library::LONGPOSITION end = kAfter57)
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute({kA8West, end});
        if (!route)
            return nullptr;
        return TakeInTime(Trajectories().Create(Position::Trajectory::Policy::Whole,
                                                std::make_shared<Routing::CRouteTrace>(route, 0, 0)));
    }
    CHighwayExitSearch::Exits Search(const std::shared_ptr<Position::ITrajectory>& trajectory,
                                     const CHighwayExitSearch::Exits& last = {})
    {
        return TakeInTime(CHighwayExitSearch::CreateTask(last, trajectory, Facade(), Library::InlineExecutor()));
    }
    // The search of a vehicle metres along the route to end; none when there is no route.
    CHighwayExitSearch::Exits SearchAt(double metres, const CHighwayExitSearch::Exits& last = {},
                                       Library::LONGPOSITION end = kAfter57)
    {
        const std::shared_ptr<Position::ITrajectory> trajectory = AlongTheA8(end);
        if (!trajectory)
        {
            ADD_FAILURE() << "no route east on the A8";
            return {};
        }
        trajectory->SetPosition(units::length::meter_t(metres));
        return Search(trajectory, last);
    }
};

// Each exit lies where the road carrying its sign ends and the ramp leaves, 56 at the end of the vehicle's own road:
// listed there until the vehicle has passed that end, and no longer once it has.
TEST_F(HighwayExitMonaco, EachExitIsListedWhereItsRampLeavesUntilPassed)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = AlongTheA8();
    ASSERT_NE(trajectory, nullptr);
    const CHighwayExitSearch::Exits exits = Search(trajectory);
    const struct
    {
        const char* number;
        const char* name;
    } expected[] = {{"56", "Monaco"}, {"57", "Roquebrune-Cap Martin"}};
    ASSERT_EQ(exits.size(), std::size(expected));
    const std::unique_ptr<Position::ITrajectory> road = trajectory->Clone();
    road->SetPosition(units::length::meter_t(0));
    for (size_t i = 0; i < exits.size(); ++i)
    {
        SCOPED_TRACE(expected[i].number);
        EXPECT_EQ(exits[i].m_strExitNumber, expected[i].number);
        EXPECT_EQ(exits[i].m_strExitName, expected[i].name);
        EXPECT_EQ(exits[i].m_roadId, road->CurrentRoad()->GetId()) << "the sign stands on the road before the ramp";
        ASSERT_NE(road->NextRoad(), nullptr);
        EXPECT_DOUBLE_EQ(exits[i].m_dDistance, road->DistanceFromStart().value()) << "where that road ends";
        EXPECT_EQ(exits[i].m_position, road->CurrentPosition().l());
    }

    const double diverge56 = exits[0].m_dDistance;
    const CHighwayExitSearch::Exits nearer = SearchAt(diverge56 - 5);
    ASSERT_EQ(nearer.size(), 2u);
    EXPECT_NEAR(nearer[0].m_dDistance, 5, 0.01);
    EXPECT_NEAR(nearer[1].m_dDistance, exits[1].m_dDistance - diverge56 + 5, 0.01);

    const CHighwayExitSearch::Exits after = SearchAt(diverge56 + 5);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].m_strExitNumber, "57");
}

// Driven to where the A8 ends past 57, the road beyond carries no sign; a trajectory that ends on the road before 57
// has that exit off it.
TEST_F(HighwayExitMonaco, AnExitWhoseRoadEndsPastTheTrajectoryIsNotListed)
{
    const CHighwayExitSearch::Exits exits = SearchAt(0);
    ASSERT_EQ(exits.size(), 2u);
    const CHighwayExitSearch::Exits ahead =
        SearchAt(0, {}, Library::LONGPOSITION(exits[1].m_position.lX - 30, exits[1].m_position.lY));
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0].m_strExitNumber, "56");
}

TEST_F(HighwayExitMonaco, AnExitOfTheListFoundLastIsNotReadAgainOnlyMoved)
{
    CHighwayExitSearch::Exits last = SearchAt(0);
    ASSERT_EQ(last.size(), 2u);
    const double first = last[1].m_dDistance;
    last[1].m_strExitName = "as the last search read it";
    last[1].m_dDistance = 5;
    const CHighwayExitSearch::Exits again = SearchAt(100, last);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[1].m_strExitName, "as the last search read it");
    EXPECT_EQ(again[1].m_strExitNumber, "57");
    EXPECT_NEAR(again[1].m_dDistance, first - 100, 1.0);
}

TEST(HighwayExitRecordTest, ExitsDifferByAnyFieldAndDistancesWithinTheirRounding)
{
    CHighwayExitInfo exit{Library::LONGPOSITION(736646, 4374526), 1421.57, "Roquebrune-Cap Martin", "57", {}};
    CHighwayExitInfo same = exit;
    same.m_dDistance += 1e-13;  // below the double epsilon of their sum
    EXPECT_EQ(exit, same);
    CHighwayExitInfo farther = exit;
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
