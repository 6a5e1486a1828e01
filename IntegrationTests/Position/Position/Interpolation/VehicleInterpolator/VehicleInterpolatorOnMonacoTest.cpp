#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"

#include "Position/PathBrowse/MonacoOfflineRoutes.h"
#include "Support/Library/VirtualTime.h"

#include "Position/Source/PathBrowse/RouteAppender/OfflineAppender.h"
#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"
#include "Position/Source/PathBrowse/Trajectory/TrajectoryImpl.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

namespace
{
using Library::Timestamp::Runtime_t;
using Position::CLocation;
using Position::CVehicleInterpolator;
using units::length::meter_t;

constexpr double kSpeed = 12.5;  // m/s, 45 km/h

// From the casino to the stadium, a car route computed offline on the built Monaco, driven at a steady speed as a
// fix a second; it runs through the 500 m tunnel toward Fontvieille, where the fixes stop.
class VehicleInterpolatorOnMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        const auto route = CarRoute({PositionTest::kCasino, PositionTest::kStadium});
        ASSERT_NE(route, nullptr);
        const auto appender = std::make_shared<Position::OfflineAppender>(route, Position::Trajectory::Policy::Whole,
                                                                          Facade(), m_engine->CommonPool());
        const auto matched = TakeInTime(Position::MatchedTrajectory::Create(appender));
        ASSERT_NE(matched, nullptr);
        m_route = std::make_unique<Position::TrajectoryImpl>(matched);
        FindTunnelAndLine();
        m_interpolator.Initialize(Position::CVehicleInterpolationSettings());
    }

    void TearDown() override
    {
        m_interpolator.Deinitialize();
        MonacoOfflineRoutes::TearDown();
    }

    // The route's line, and its longest stretch on tunnel roads (the shorter ones are bridges).
    void FindTunnelAndLine()
    {
        const std::unique_ptr<Position::ITrajectory> walk = m_route->Clone();
        walk->SetPosition(meter_t(0.0));
        bool before = false;
        double enteredAt = 0.0;
        do
        {
            m_line.push_back(walk->CurrentPosition());
            const auto road = walk->CurrentRoad();
            const bool inTunnel = road && road->GetAttribute().GetAttribute(MapReader::Brunnel) > 0;
            const double distance = walk->DistanceFromStart().value();
            if (inTunnel && !before)
                enteredAt = distance;
            if (!inTunnel && before && distance - enteredAt > m_tunnelTo - m_tunnelFrom)
            {
                m_tunnelFrom = enteredAt;
                m_tunnelTo = distance;
            }
            before = inTunnel;
        } while (walk->NextPoint());
        ASSERT_GT(m_tunnelFrom, 0.0);
        ASSERT_GT(m_tunnelTo - m_tunnelFrom, 300.0);
    }

    // The route's point and direction at a distance from its start, as a fix taken there at that time.
    std::unique_ptr<Position::ITrajectory> At(double distance) const
    {
        std::unique_ptr<Position::ITrajectory> cursor = m_route->Clone();
        cursor->SetPosition(meter_t(distance));
        return cursor;
    }

    CLocation FixAt(double distance, Runtime_t time) const
    {
        const auto cursor = At(distance);
        return CLocation(cursor->CurrentPosition(), meter_t(0.0), meter_t(5.0), cursor->CurrentHeading(),
                         Library::SpeedT<double>(kSpeed), time, Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
    }

    // Metres from the route's line.
    double OffTheRoute(const Library::DOUBLEPOSITION& position) const
    {
        const auto foot = Library::Geometry::PolyProject(m_line.begin(), m_line.end(), position, true);
        return Library::Geometry::HaversineDistance(foot.point, position);
    }

    // The interpolator's 300 ms limits on a virtual clock, which moves only once the path is made: a loaded machine
    // does not run them out. From a tick well above 0, which the fixes count back from.
    MorvaTest::CVirtualTime m_time{MorvaTest::kVirtualWall, std::chrono::seconds(1000)};
    std::unique_ptr<Position::TrajectoryImpl> m_route;
    std::vector<Library::DOUBLEPOSITION> m_line;
    double m_tunnelFrom = -1.0;
    double m_tunnelTo = -1.0;
    std::atomic<double> m_requestedAt{0.0};
    CVehicleInterpolator m_interpolator{[this](const Position::CLocationBundle&)
                                        { return Library::MakeReadyFuture(At(m_requestedAt.load())); },
                                        nullptr, Library::CThreadPoolManager::CommonThreadPool()};
};
}  // namespace

// Fix by fix, and every 250 ms between them, the shown vehicle stays on the road within 15 m of where it really is.
// In the tunnel the fixes stop for half a minute: the vehicle is carried on through it, far past the five seconds
// it is carried on elsewhere, and the fixes after the exit take over again.
TEST_F(VehicleInterpolatorOnMonaco, ADriveThroughTheTunnelKeepsToTheRoad)
{
    const Runtime_t start = Runtime_t::FromNumber(100000);
    const double end = m_route->Length().value() - 50.0;
    bool carriedThroughTheTunnel = false;
    for (int second = 0; second * kSpeed < end; ++second)
    {
        const double distance = second * kSpeed;
        const Runtime_t time = start + second * 1000;
        const bool lost = distance > m_tunnelFrom - 5.0 && distance < m_tunnelTo + 5.0;
        if (!lost)
        {
            const auto ahead = At(distance);
            m_interpolator.AddLocation(FixAt(distance, time), m_interpolator.CreatePath(ahead.get()), time);
        }
        for (const int ms : {0, 250, 500, 750})
        {
            SCOPED_TRACE(testing::Message() << distance + ms / 1000.0 * kSpeed << " m");
            const CLocation shown = m_interpolator.GetPosition(time + ms);
            ASSERT_TRUE(shown.IsValid());
            EXPECT_LT(OffTheRoute(shown.m_position), 2.0);
            const auto truth = At(distance + ms / 1000.0 * kSpeed);
            EXPECT_LT(Library::Geometry::HaversineDistance(shown.m_position, truth->CurrentPosition()), 15.0);
            if (lost && m_interpolator.IsInTunnel(time + ms))
                carriedThroughTheTunnel = true;
        }
    }
    EXPECT_TRUE(carriedThroughTheTunnel);
}

// Through the whole chain: the trajectory made on the map, the path from it on the common pool, the state
// following that path along the route.
TEST_F(VehicleInterpolatorOnMonaco, AFixFollowsThePathAheadOnTheRoute)
{
    m_requestedAt = 1000.0;  // the path ahead from here meets no bridge or tunnel
    Position::CLocationBundle bundle;
    bundle.m_snapped = FixAt(1000.0, Runtime_t::Now());
    m_interpolator.LocationChanged(bundle);
    ASSERT_TRUE(m_time.RunUntil([&]
                                { return m_interpolator.GetStateName() == Root::CString("trajectory interpolation"); },
                                std::chrono::seconds(5)));
    const std::vector<Library::DOUBLEPOSITION> ahead = m_interpolator.GetInterpolatedPoints();
    ASSERT_GT(ahead.size(), 2u);
    double length = 0.0;
    for (size_t i = 0; i < ahead.size(); ++i)
    {
        EXPECT_LT(OffTheRoute(ahead[i]), 1.0) << i;
        if (i > 0)
            length += Library::Geometry::HaversineDistance(ahead[i - 1], ahead[i]);
    }
    // The budget of 416.7 m is passed by less than a segment.
    EXPECT_GE(length, 416.6);
    EXPECT_LT(length, 600.0);
    EXPECT_LT(OffTheRoute(m_interpolator.GetCurrentPosition().m_position), 2.0);
}

// As the position module makes it, over its trajectories on the map: the fix reaches the state in time, with
// whatever path ahead the roads around it give.
TEST_F(VehicleInterpolatorOnMonaco, TrajectoryCreationAnswersTheFix)
{
    CVehicleInterpolator interpolator([this](const Position::CLocationBundle& fix)
                                      { return Trajectories().Create(Position::Trajectory::Policy::Incremental, fix); },
                                      &m_manager->m_signals, m_engine->CommonPool());
    interpolator.Initialize(Position::CVehicleInterpolationSettings());
    Position::CLocationBundle bundle;
    bundle.m_snapped = FixAt(1000.0, Runtime_t::Now());
    bundle.m_raw = bundle.m_snapped;
    bundle.m_roadId = At(1000.0)->CurrentRoad()->GetId();
    interpolator.LocationChanged(bundle);
    const bool answered = m_time.RunUntil(
        [&]
        {
            const CLocation shown = interpolator.GetCurrentPosition();
            return shown.IsValid() &&
                   Library::Geometry::HaversineDistance(shown.m_position, bundle.m_snapped.m_position) < 20.0;
        },
        std::chrono::seconds(5));
    interpolator.Deinitialize();
    EXPECT_TRUE(answered);
}
