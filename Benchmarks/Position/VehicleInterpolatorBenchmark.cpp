// Position per fix: what the vehicle interpolator does for one fix (the path ahead built from the trajectory, the
// hand-over to the state, and the four positions shown until the next fix, 250 ms apart) beside a linear
// interpolation between the same fixes. Each sample is one fix; p50, p99 and the slowest fix are counters.

#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"

#include "Position/Position/Interpolation/VehicleInterpolator/PointTrajectory.h"

#include "Library/CLatencySamples.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "Position/LinearPosition.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/DoublePosition.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
using Library::Timestamp::Runtime_t;
using Position::CLocation;

constexpr double kSpeed = 12.5;    // m/s: a fix every 12.5 m along the road
constexpr int kPointsAhead = 60;   // of the trajectory handed over per fix: 600 m, past the 416.7 m budget
constexpr int kQueriesPerFix = 4;  // one every 250 ms

// A winding road near Monaco, a point every 10 m or so.
struct Road
{
    Road()
    {
        for (int i = 0; i < 4000; ++i)
        {
            const double x = 742000.0 + i * 12.0;
            const double y = 4373000.0 + 40.0 * std::sin(i / 15.0);
            points.push_back({x, y});
            line.AddVertex({Library::DOUBLEPOSITION(x, y), -1.0, false});
        }
    }

    // The point the road reaches at a distance, and the index of the vertex after it.
    Position::TrajectoryPath::DistanceProjection At(double distance) const
    {
        return line.CalcProjectionByDistance(distance);
    }

    std::vector<InterpolatorTest::TrajectoryPoint> Ahead(const Position::TrajectoryPath::DistanceProjection& at) const
    {
        std::vector<InterpolatorTest::TrajectoryPoint> ahead{{at.m_vertex.m_pos.lX, at.m_vertex.m_pos.lY}};
        for (int i = at.m_nIndex; i < at.m_nIndex + kPointsAhead; ++i)
            ahead.push_back(points[i]);
        return ahead;
    }

    // Where the drive starts again, leaving room for the points ahead.
    double Length() const { return line.CalcLength() - 2 * kPointsAhead * 15.0; }

    std::vector<InterpolatorTest::TrajectoryPoint> points;
    Position::TrajectoryPath line;
};

const Road& TheRoad()
{
    static const Road road;
    return road;
}

CLocation FixAt(const Library::DOUBLEPOSITION& position, Runtime_t time)
{
    return CLocation(position, units::length::meter_t(0.0), units::length::meter_t(5.0), Library::Heading(90.0f),
                     Library::SpeedT<double>(kSpeed), time, Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
}

// The fixes of a drive along the road, one a second, starting again at its end.
class Drive
{
public:
    // The next fix; restart is set when the drive begins anew.
    CLocation Next(bool& restart)
    {
        const Road& road = TheRoad();
        restart = m_distance > road.Length();
        if (restart)
            m_distance = 0.0;
        m_at = road.At(m_distance);
        m_time = m_time + 1000;
        m_distance += kSpeed;
        return FixAt(m_at.m_vertex.m_pos, m_time);
    }
    const Position::TrajectoryPath::DistanceProjection& Where() const { return m_at; }

private:
    double m_distance = 0.0;
    Runtime_t m_time = Runtime_t::FromNumber(1000);
    Position::TrajectoryPath::DistanceProjection m_at{};
};

// One sample per fix of the drive: prepare(fix, restart, where) does the untimed part and gives the timed one.
template <class Prepare> void PerFix(benchmark::State& state, Prepare prepare)
{
    Drive drive;
    CLatencySamples samples;
    for (auto _ : state)
    {
        bool restart = false;
        const CLocation fix = drive.Next(restart);
        auto timed = prepare(fix, restart, drive.Where());
        const auto start = std::chrono::steady_clock::now();
        timed();
        samples.Add(
            state,
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
    }
    samples.Report(state);
}

void BM_InterpolatedPositionPerFix(benchmark::State& state)
{
    Position::CVehicleInterpolator interpolator(
        [](const Position::CLocationBundle&)
        {
            return Library::MakeExceptionalFuture<std::unique_ptr<Position::ITrajectory>>(
                std::make_exception_ptr(std::logic_error("not asked")));
        },
        nullptr, Library::InlineExecutor());
    PerFix(state,
           [&](const CLocation& fix, bool restart, const Position::TrajectoryPath::DistanceProjection& where)
           {
               if (restart)
                   interpolator.Reset(CLocation());
               auto trajectory = std::make_shared<InterpolatorTest::PointTrajectory>(TheRoad().Ahead(where));
               return [&interpolator, fix, trajectory]
               {
                   interpolator.AddLocation(fix, interpolator.CreatePath(trajectory.get()), fix.m_runtime);
                   for (int q = 0; q < kQueriesPerFix; ++q)
                       benchmark::DoNotOptimize(interpolator.GetPosition(fix.m_runtime + q * 250));
               };
           });
}
BENCHMARK(BM_InterpolatedPositionPerFix)->UseManualTime();

// The same fixes, each position carried on in a straight line from the fix before at the speed between them.
void BM_LinearPositionPerFix(benchmark::State& state)
{
    CLocation previous;
    PerFix(state,
           [&](const CLocation& fix, bool restart, const Position::TrajectoryPath::DistanceProjection&)
           {
               if (restart)
                   previous = CLocation();
               return [&previous, fix]
               {
                   for (int q = 0; q < kQueriesPerFix; ++q)
                       benchmark::DoNotOptimize(
                           PositionBenchmark::LinearPosition(previous, fix, fix.m_runtime + q * 250));
                   previous = fix;
               };
           });
}
BENCHMARK(BM_LinearPositionPerFix)->UseManualTime();
}  // namespace
