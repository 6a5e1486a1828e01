#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"

#include "Position/Position/Interpolation/VehicleInterpolator/PointTrajectory.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace
{
using InterpolatorTest::EastPoints;
using InterpolatorTest::PointTrajectory;
using InterpolatorTest::TrajectoryPoint;

// 45 units along the equator: 50.05 m, so the default budget of 416.67 m is reached at the ninth step (450.5 m).
constexpr double kStep = 45.0;

struct Vertex
{
    double x;
    bool tunnel;

    bool operator==(const Vertex&) const = default;
};

std::vector<Vertex> PathAlong(std::vector<TrajectoryPoint> points)
{
    const Position::CVehicleInterpolator interpolator(
        [](const Position::CLocationBundle&)
        {
            return Library::MakeExceptionalFuture<std::unique_ptr<Position::ITrajectory>>(
                std::make_exception_ptr(std::runtime_error("not asked")));
        },
        nullptr, Library::InlineExecutor());
    PointTrajectory trajectory(std::move(points));
    const Position::TrajectoryPath path = interpolator.CreatePath(&trajectory);
    std::vector<Vertex> vertices;
    for (const Position::TrajectoryVertex& vertex : path.GetVertices())
        vertices.push_back({vertex.m_pos.lX, vertex.m_bTunnel});
    return vertices;
}

std::vector<Vertex> Expected(int from, int to, bool tunnel)
{
    std::vector<Vertex> vertices;
    for (int i = from; i <= to; ++i)
        vertices.push_back({i * kStep, tunnel});
    return vertices;
}

std::vector<TrajectoryPoint> TunnelThenRoad(int tunnelPoints, int roadPoints)
{
    std::vector<TrajectoryPoint> points = EastPoints(tunnelPoints + roadPoints, kStep);
    for (int i = 0; i < tunnelPoints; ++i)
        points[i].tunnel = true;
    return points;
}
}  // namespace

TEST(PathAhead, CoversThePredictionTimeAt300KmH)
{
    EXPECT_EQ(PathAlong(EastPoints(20, kStep)), Expected(0, 9, false));
    // A shorter trajectory ends the path where it ends.
    EXPECT_EQ(PathAlong(EastPoints(4, kStep)), Expected(0, 3, false));
}

// 15 tunnel points (700 m, past the budget) are all taken, and from the exit the budget counts anew: nine more steps.
TEST(PathAhead, RunsThroughAWholeTunnelAndCountsTheBudgetFromItsExit)
{
    std::vector<Vertex> expected = Expected(0, 14, true);
    const std::vector<Vertex> afterExit = Expected(15, 23, false);
    expected.insert(expected.end(), afterExit.begin(), afterExit.end());
    EXPECT_EQ(PathAlong(TunnelThenRoad(15, 25)), expected);
    // A path that ends inside a tunnel is never cut short.
    EXPECT_EQ(PathAlong(EastPoints(40, kStep, true)), Expected(0, 39, true));
}

TEST(PathAhead, LeavesOutPointsThatCoincideAndIsEmptyWithoutATrajectory)
{
    EXPECT_EQ(PathAlong({{0, 0}, {0, 0}, {kStep, 0}, {kStep, 0}}), Expected(0, 1, false));
    EXPECT_EQ(PathAlong({{0, 0}}), Expected(0, 0, false));

    const Position::CVehicleInterpolator interpolator(nullptr, nullptr, Library::InlineExecutor());
    EXPECT_TRUE(interpolator.CreatePath(nullptr).GetVertices().empty());
}
