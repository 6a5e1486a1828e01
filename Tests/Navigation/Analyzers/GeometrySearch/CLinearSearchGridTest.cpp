#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"

#include "Navigation/Support/GridCarRoutes.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Traces/TrajectoryStub.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

// The squares that cover the trajectory of a route on the graded grid: straight along row 2, or with the turns of
//
//   c3r3 --- c4r3 --- c5r3
//    |                  |
//   c3r2               c5r2 -- end        and before c3r2 the straight start along row 2.
namespace
{
using Library::LONGRECT;
using Navigation::CLinearSearch;

constexpr uint32_t kLong = 1500;
constexpr uint32_t kHalf = 251;

int32_t HalfSide(const LONGRECT& rect)
{
    return (rect.lRight - rect.lLeft) / 2;
}

class CLinearSearchGrid : public NavigationTest::GridCarRoutes
{
protected:
    void SetUp() override
    {
        GridCarRoutes::SetUp();
        m_trajectories.emplace(Facade(), ReverseGeocoder(), m_engine->CommonPool(), [] { return nullptr; });
    }
    void TearDown() override
    {
        m_trajectories.reset();
        GridCarRoutes::TearDown();
    }

    std::shared_ptr<Position::ITrajectory> TrajectoryOf(const std::vector<Stop>& stops)
    {
        const std::shared_ptr<Routing::IRoute> route = CarRoute(stops);
        if (!route)
            return nullptr;
        auto trace = std::make_shared<Routing::CRouteTrace>(route, 0, 0);
        return TakeInTime(m_trajectories->Create(Position::Trajectory::Policy::Incremental, trace),
                          std::chrono::seconds(60));
    }

    // Every square of the walk until it ends.
    static std::vector<LONGRECT> Walk(CLinearSearch& walk)
    {
        std::vector<LONGRECT> squares;
        for (LONGRECT square; walk.GetNextRect(square);)
            squares.push_back(square);
        return squares;
    }

    std::optional<Position::Trajectory::CTrajectoryFactory> m_trajectories;
};

TEST_F(CLinearSearchGrid, TheFirstSquareLiesAroundTheStartAndLeavesTheTrajectoryWhereItIs)
{
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf({{"c1r2", "c2r2"}, {"c5r2", "c6r2"}});
    ASSERT_NE(trajectory, nullptr);
    const Library::LONGPOSITION start = trajectory->CurrentPosition().l();
    CLinearSearch walk;
    walk.SetTrajectory(trajectory);
    walk.SetShape(kLong, kHalf, start, false);
    LONGRECT square;
    ASSERT_TRUE(walk.GetNextRect(square));
    EXPECT_EQ(square, LONGRECT(start.lX - 251, start.lY + 251, start.lX + 251, start.lY - 251));
    EXPECT_EQ(trajectory->DistanceFromStart().value(), 0.0);
    EXPECT_EQ(walk.GetProgress(), 0);

    ASSERT_TRUE(walk.GetNextRect(square));
    EXPECT_GT(trajectory->DistanceFromStart().value(), 0.0) << "the second square walks on";
    EXPECT_EQ(HalfSide(square), 251);
    EXPECT_EQ(square.GetCenter().lY, start.lY) << "straight on along row 2";
    EXPECT_GT(square.GetCenter().lX, start.lX);
}

TEST_F(CLinearSearchGrid, ASquareFollowsThePathToItsEnd)
{
    const std::shared_ptr<Position::ITrajectory> trajectory =
        TrajectoryOf({{"c1r2", "c2r2"}, {"c3r3", "c4r3"}, {"c5r2", "c6r2"}});
    ASSERT_NE(trajectory, nullptr);
    CLinearSearch walk;
    walk.SetTrajectory(trajectory);
    walk.SetShape(kLong, kHalf, trajectory->CurrentPosition().l(), false);
    const std::vector<LONGRECT> squares = Walk(walk);
    EXPECT_EQ(walk.GetProgress(), 100);
    EXPECT_NEAR(trajectory->DistanceFromStart().value(), trajectory->Length().value(), 1.0);

    // Corner squares come in pairs of half the half side, each pair followed by a square of the half side; every
    // square meets the one before.
    ASSERT_GT(squares.size(), 100u);
    for (size_t i = 0; i < squares.size(); ++i)
    {
        SCOPED_TRACE(testing::Message() << "square " << i);
        if (HalfSide(squares[i]) == 125)
        {
            ASSERT_LT(i + 2, squares.size());
            EXPECT_EQ(HalfSide(squares[i + 1]), 125);
            EXPECT_EQ(HalfSide(squares[i + 2]), 251);
            i += 2;
            continue;
        }
        EXPECT_EQ(HalfSide(squares[i]), 251);
        if (i > 0)
        {
            EXPECT_TRUE(squares[i].Intersects(squares[i - 1]) || HalfSide(squares[i - 1]) == 125);
        }
    }
    for (const char* place : {"c3r2", "c3r3", "c5r3", "c5r2"})
    {
        const Library::LONGPOSITION at = Place(place);
        EXPECT_TRUE(std::any_of(squares.begin(), squares.end(),
                                [&](const LONGRECT& square) { return square.IsPointInside(at.lX, at.lY); }))
            << place;
    }
    LONGRECT after;
    EXPECT_FALSE(walk.GetNextRect(after)) << "the walk is over";
    EXPECT_FALSE(after.IsValid());
}

TEST_F(CLinearSearchGrid, AnExitAtACornerPutsTwoSmallSquaresThere)
{
    // The first square's bottom left corner on the start: the path runs east along its bottom side and leaves it at
    // its bottom right corner.
    //
    //   +---------+
    //   |         |
    //   |    x    |
    //   |         |
    //   s=========+===>
    const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf({{"c1r2", "c2r2"}, {"c5r2", "c6r2"}});
    ASSERT_NE(trajectory, nullptr);
    const Library::LONGPOSITION start = trajectory->CurrentPosition().l();
    CLinearSearch walk;
    walk.SetTrajectory(trajectory);
    walk.SetShape(kLong, kHalf, Library::LONGPOSITION(start.lX + 251, start.lY + 251), false);
    LONGRECT first;
    ASSERT_TRUE(walk.GetNextRect(first));
    std::vector<LONGRECT> next(3);
    for (LONGRECT& square : next)
        ASSERT_TRUE(walk.GetNextRect(square));
    EXPECT_EQ(HalfSide(next[0]), 125);
    EXPECT_EQ(HalfSide(next[1]), 125);
    EXPECT_EQ(HalfSide(next[2]), 251);
    const Library::LONGPOSITION corner(first.lRight, first.lBottom);
    EXPECT_TRUE(next[0].IsPointInside(corner.lX, corner.lY) || next[1].IsPointInside(corner.lX, corner.lY))
        << "a corner square covers the corner";
}

// Squares of a half side below 2 (1e-5 degree): the walk still moves on along the path, a metre at least each
// step, and ends at the trajectory's end.
TEST_F(CLinearSearchGrid, TheSmallestSquaresStillWalkToTheEnd)
{
    for (const uint32_t half : {0u, 1u})
    {
        SCOPED_TRACE(testing::Message() << "half side " << half);
        const std::shared_ptr<Position::ITrajectory> trajectory = TrajectoryOf({{"c1r2", "c2r2"}, {"c2r2", "c3r2"}});
        ASSERT_NE(trajectory, nullptr);
        CLinearSearch walk;
        walk.SetTrajectory(trajectory);
        walk.SetShape(kLong, half, trajectory->CurrentPosition().l(), false);
        const std::vector<LONGRECT> squares = Walk(walk);
        EXPECT_EQ(walk.GetProgress(), 100);
        EXPECT_NEAR(trajectory->DistanceFromStart().value(), trajectory->Length().value(), 1.0);
        EXPECT_GT(squares.size(), 1000u) << "about a square per metre or two of the 10 km";
    }
}

// A straight road east whose matched length (2 km) is longer than its points reach (1.5 km): its positions are held
// at 1.5 km, as a real trajectory's are where a road's matched length exceeds its geometry.
class ShortOfItsLength : public MorvaTest::Traces::TrajectoryStub
{
public:
    explicit ShortOfItsLength(Library::LONGPOSITION start) : m_start(start) {}
    std::unique_ptr<Position::ITrajectory> Clone() const override { return std::make_unique<ShortOfItsLength>(*this); }
    units::length::meter_t DistanceFromStart() const override { return units::length::meter_t(m_dAlong); }
    void SetPosition(units::length::meter_t distance) override { m_dAlong = std::clamp(distance.value(), 0.0, 1500.0); }
    // About a metre a unit along the equator's degrees.
    Library::DOUBLEPOSITION CurrentPosition() const override
    {
        return Library::LONGPOSITION(m_start.lX + int32_t(m_dAlong / 1.1), m_start.lY).d();
    }
    units::length::meter_t Length() override { return units::length::meter_t(2000.0); }

private:
    Library::LONGPOSITION m_start;
    double m_dAlong = 0.0;
};

TEST_F(CLinearSearchGrid, AWalkThatCanGoNoFurtherEndsShortOfTheLength)
{
    const Library::LONGPOSITION start(100000, 0);
    auto trajectory = std::make_shared<ShortOfItsLength>(start);
    CLinearSearch walk;
    walk.SetTrajectory(trajectory);
    walk.SetShape(kLong, kHalf, start, false);
    const std::vector<LONGRECT> squares = Walk(walk);
    EXPECT_EQ(walk.GetProgress(), 100);
    EXPECT_EQ(trajectory->DistanceFromStart().value(), 1500.0);
    EXPECT_GE(squares.size(), 3u);
}

TEST_F(CLinearSearchGrid, WithoutATrajectoryThereIsNothingToWalk)
{
    CLinearSearch walk;
    walk.SetShape(kLong, kHalf, Place("c1r2"), false);
    LONGRECT square;
    EXPECT_FALSE(walk.GetNextRect(square));
    EXPECT_FALSE(square.IsValid());
    EXPECT_EQ(walk.GetProgress(), 0);
}
}  // namespace
