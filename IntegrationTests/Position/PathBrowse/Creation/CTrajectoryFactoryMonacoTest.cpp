/*
 * Checks which trajectory the position module's factory hands out, and compares ids to see whether
 * a matching was shared or made anew. Requests go through Create, and Take waits for the result.
 * The outcome depends on state kept between requests: a current route set on the module takes
 * precedence over the location in a bundle, and without one the road ahead is reused while the
 * bundle's road is on it. The order of the requests within a test therefore matters.
 */
#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <gtest/gtest.h>

#include <memory>

// Trajectories as their consumers get them from the position module's factory, on the built Monaco: along the route
// the module follows, or along the roads ahead of a location, shared through the factory's cache.
namespace
{
using Position::Trajectory::Policy;
using units::length::meter_t;

class TrajectoryCreateMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    // A template so that the same call takes either a location bundle or a route trace.
    template <class Input> Position::Trajectory::TrajectoryFuture Create(Policy policy, const Input& input)
    {
        return Trajectories().Create(policy, input);
    }

    // A fix snapped to the road nearest to the position, heading along the road's first segment.
    Position::CLocationBundle OnRoadAt(const Library::LONGPOSITION& position)
    {
        const auto selection = TakeInTime(ReverseGeocoder().GetSelectionAsync(position));
        Position::CLocationBundle bundle;
        if (!selection)
        {
            // The failure is recorded but does not stop the test: the caller goes on with an empty
            // bundle.
            ADD_FAILURE() << "no road near the position";
            return bundle;
        }
        const auto road = selection->GetRoadData();
        const auto geometry = road->GetGeometry();
        bundle.m_raw.m_position = position.d();
        bundle.m_raw.m_accuracy = meter_t(5.0);
        // The course follows the order in which the road's points are stored, from the first to
        // the second, wherever on the road the position lies.
        bundle.m_raw.m_course = (*geometry)[0].GetHeading((*geometry)[1]);
        // Copied before the snapped position is set, so that both locations share accuracy and
        // course and differ only in position.
        bundle.m_snapped = bundle.m_raw;
        bundle.m_snapped.m_position = selection->GetPosition().d();
        bundle.m_roadId = road->GetId();
        return bundle;
    }

    static std::unique_ptr<Position::ITrajectory> Take(Position::Trajectory::TrajectoryFuture future)
    {
        return TakeInTime(std::move(future), std::chrono::seconds(60));
    }
};

TEST_F(TrajectoryCreateMonaco, OnTheRouteAnyBundleGetsTheRouteAtTheTraceDistance)
{
    const auto route = CarRoute({PositionTest::kCasino, PositionTest::kPort, PositionTest::kStadium});
    ASSERT_NE(route, nullptr);
    ASSERT_TRUE(Module().SetCurrentRoute(route, 300.0));
    const auto trace = Module().GetCurrentRouteTrace();
    ASSERT_NE(trace, nullptr);

    // The bundle lies at the last stop while the module is 300 along the route. A start at the
    // trace's distance shows that the route was used and the location was not.
    const auto fromBundle = Take(Create(Policy::Incremental, OnRoadAt(PositionTest::kStadium)));
    ASSERT_NE(fromBundle, nullptr);
    EXPECT_NEAR(fromBundle->DistanceFromStart().value(), trace->GetDistanceFromRouteStart(), 0.5);
    EXPECT_NEAR(fromBundle->Length().value(), route->Length(), route->Length() * 0.01);

    const auto fromTrace = Take(Create(Policy::Incremental, trace));
    ASSERT_NE(fromTrace, nullptr);
    EXPECT_EQ(fromTrace->GetId(), fromBundle->GetId()) << "one matching of the route, shared";

    // Off the route, the roads ahead of the location.
    Module().SetCurrentRoute(nullptr, 0.0);
    // The casino is also the route's first stop, so a different id shows that the route's
    // trajectory is not handed out once the route is gone.
    const auto ahead = Take(Create(Policy::Incremental, OnRoadAt(PositionTest::kCasino)));
    ASSERT_NE(ahead, nullptr);
    EXPECT_NE(ahead->GetId(), fromBundle->GetId());
}

TEST_F(TrajectoryCreateMonaco, NoRouteInTheTraceOrNoFixGivesNoTrajectory)
{
    // A trace that holds a null route, and then a default bundle: both give null.
    EXPECT_EQ(Take(Create(Policy::Incremental, std::make_shared<Routing::CRouteTrace>(nullptr))), nullptr);
    EXPECT_EQ(Take(Create(Policy::Incremental, Position::CLocationBundle())), nullptr);
}

TEST_F(TrajectoryCreateMonaco, TheRoadAheadIsSharedWhileTheRoadStaysOnIt)
{
    const Position::CLocationBundle casino = OnRoadAt(PositionTest::kCasino);
    const auto first = Take(Create(Policy::Incremental, casino));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPartOfTrajectory(casino.m_roadId));
    EXPECT_LT(first->DistanceFromStart().value(), 1.0) << "the road ahead starts where the vehicle is";

    const auto again = Take(Create(Policy::Incremental, casino));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetId(), first->GetId());

    // A fix without a road finds one of the trajectory's roads around it.
    Position::CLocationBundle unsnapped = casino;
    // Only the raw location is left to search with. The road id is taken from a default bundle, so
    // it has the value of a bundle that was never given a road.
    unsnapped.m_snapped = Position::CLocation();
    unsnapped.m_roadId = Position::CLocationBundle().m_roadId;
    const auto searched = Take(Create(Policy::Incremental, unsnapped));
    ASSERT_NE(searched, nullptr);
    EXPECT_EQ(searched->GetId(), first->GetId());

    // A road that is not on it replaces it.
    const Position::CLocationBundle stadium = OnRoadAt(PositionTest::kStadium);
    const auto elsewhere = Take(Create(Policy::Incremental, stadium));
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_NE(elsewhere->GetId(), first->GetId());
    // The new trajectory must hold the stadium's road; a different id alone would not show that.
    EXPECT_TRUE(elsewhere->IsPartOfTrajectory(stadium.m_roadId));
}
}  // namespace
