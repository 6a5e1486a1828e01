/*
 * Turns position fixes into driving events for each analyzer's listener. Speeding and cornering
 * build a trajectory for the fix, evaluate it and raise the event in futures chained on the common
 * pool; their shared base runs one such chain at a time. Acceleration and braking compare the fix
 * with the previous one and raise the event directly within AddLocation. The pooled steps hold a
 * bare this, so an analyzer has to stay alive until its pending chain is done, which Wait ensures.
 */
#include "Navigation/Source/DriversBehavior/BehaviorAnalyzers.h"

#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"
#include "Navigation/Source/Analyzers/SpeedLimit/CSpeedLimitTask.h"

#include "Position/Source/PathBrowse/Creation/CTrajectoryFactory.h"
#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace Navigation
{
namespace
{
// "[longitude,latitude]" in degrees, or "[invalid]".
std::string Degrees(const Position::CLocation& location)
{
    // Coordinates are integers in units of 1e-5 degrees: 1340512 prints as 13.40512.
    if (!location.IsValid())
        return "[invalid]";
    char text[64];
    std::snprintf(text, sizeof text, "[%.5f,%.5f]", location.m_position.lX * 1e-5, location.m_position.lY * 1e-5);
    return text;
}

using TrajectoryFuture = Library::CFuture<std::unique_ptr<Position::ITrajectory>>;

// Throws on a null trajectory, so the chain fails at this step and the lookups after it never have
// to deal with null.
std::shared_ptr<Position::ITrajectory> Made(TrajectoryFuture& made)
{
    std::unique_ptr<Position::ITrajectory> trajectory = made.GetValue();
    if (!trajectory)
        throw no_trajectory_error();
    return trajectory;
}

// The speed gained since the previous fix when the acceleration between them passes the test; the fix becomes the
// previous one either way.
template <class Test>
std::optional<Library::SpeedT<double>> Change(Position::CLocationBundle& previous,
                                              const Position::CLocationBundle& location, Test test)
{
    std::optional<Library::SpeedT<double>> change;
    // An analyzer's first fix has no valid predecessor and yields nothing. The test sees the
    // acceleration, but the result is the speed difference: from 10 to 14 m/s in one second passes
    // the 3.61 m/s2 threshold and gives 4 m/s; over two seconds it is 2 m/s2 and gives nothing.
    if (previous.m_raw.IsValid() && test(CalcAcceleration(previous.m_raw, location.m_raw)))
        change = Library::SpeedT<double>(location.m_raw.m_speed.value() - previous.m_raw.m_speed.value());
    previous = location;
    return change;
}
}  // namespace

double CalcAcceleration(const Position::CLocation& previous, const Position::CLocation& current)
{
    const double gained = current.m_speed.value() - previous.m_speed.value();
    // Unsigned subtraction survives the wrap of the 32-bit tick: from 4294967290 to 494 gives 500
    // ms. The signed result lets a stamp that runs back come out negative.
    const auto milliseconds = static_cast<int32_t>(static_cast<uint32_t>(current.m_runtime.Get()) -
                                                   static_cast<uint32_t>(previous.m_runtime.Get()));
    const double seconds = milliseconds / 1000.0;
    // Keeps the division below from a zero or tiny interval. For gaps under a second the bound is
    // a fixed 0.001 s; for longer ones it is a thousandth of the gap, which the gap always
    // exceeds.
    if (std::max(std::fabs(seconds), 1.0) * 0.001 >= std::fabs(seconds))
        return 0.0;
    return gained / seconds;
}

std::unique_ptr<DriversBehavior::DriversBehaviorManager>
InitilializeDriversBehaviorManager(const DriversBehaviorServices& services)
{
    auto manager = std::make_unique<DriversBehavior::DriversBehaviorManager>();
    // Each of these two copies the struct, but its members are references: the struct may go after
    // this call, the services may not.
    manager->Register(std::make_unique<BehaviorAnalyzerSpeeding>(services));
    manager->Register(std::make_unique<BehaviorAnalyzerCurving>(services));
    manager->Register<BehaviorAnalyzerAcceleration>();
    manager->Register<BehaviorAnalyzerDeceleration>();
    manager->Register<BehaviorAnalyzerDistraction>();
    return manager;
}

void PendingBehaviorAnalyzer::AddLocation(const Position::CLocationBundle& location)
{
    // An invalid future means no fix has been computed yet, a ready one that the last chain has
    // ended; both let the new fix in.
    if (m_pendingTask.IsValid() && !m_pendingTask.IsReady())
    {
        MORVA_LOG(Warn) << m_name << " is in progress, new location will be ignored "
                        << Degrees(location.m_snapped).c_str();
        return;
    }
    m_pendingTask = Compute(location);
}

void PendingBehaviorAnalyzer::Wait()
{
    if (m_pendingTask.IsValid() && !m_pendingTask.IsReady())
        m_pendingTask.Wait();
}

Library::CFuture<Library::CVoid> BehaviorAnalyzerSpeeding::Compute(const Position::CLocationBundle& location)
{
    // Captured by value below, since the lookup runs on the pool after this function may have
    // returned.
    const CSpeedLimitTask::SpeedLimitMaps maps{m_services.mapReader, m_services.maps, m_services.commonPool};
    return m_services.trajectories.Create(Position::Trajectory::Policy::Incremental, location)
        .Then(
            "SpeedingLookup",
            [maps, location](TrajectoryFuture made)
            { return CSpeedLimitTask::CreateTask(maps, Made(made), location.m_raw.m_speed); },
            m_services.commonPool)
        .Then(
            "SpeedingEvent",
            [this, location](Library::CFuture<CSpeedLimitTask::Info> looked)
            {
                const CSpeedLimitTask::Info info = looked.GetValue();
                // The lookup may yield no info, so that is tested before the limit is read.
                if (info && info->IsSpeeding())
                    m_pListener->OnSpeedingEvent(location, info->m_currentLimit, info->m_vehicleSpeed);
            },
            m_services.commonPool);
}

Library::CFuture<Library::CVoid> BehaviorAnalyzerCurving::Compute(const Position::CLocationBundle& location)
{
    // Taken when the fix arrives, not when the pool gets to it, so fix and trace belong to the
    // same moment.
    std::shared_ptr<Routing::CRouteTrace> trace = m_services.position.GetCurrentRouteTrace();
    Library::IExecutor& pool = m_services.commonPool;
    return m_services.trajectories.Create(Position::Trajectory::Policy::Incremental, location)
        .Then(
            "CurvingSearch",
            [&pool, trace = std::move(trace), location](TrajectoryFuture made)
            {
                const std::shared_ptr<Position::ITrajectory> trajectory = Made(made);
                return CDangerTurnTask::CreateTask(pool, trajectory, trajectory->Clone(), trace, location);
            },
            pool)
        .Then(
            "CurvingEvent",
            [this, location](Library::CFuture<CTurnInfo> searched)
            {
                const CTurnInfo turn = searched.GetValue();
                if (turn.m_bMerged)
                    m_pListener->OnCurvingEvent(location, turn.m_speed, turn.m_radius);
            },
            pool);
}

void BehaviorAnalyzerAcceleration::AddLocation(const Position::CLocationBundle& location)
{
    if (const auto gained = Change(m_previousLocation, location, [](double a) { return a >= kThreshold; }))
        m_pListener->OnAccelerationEvent(location, *gained);
}

// The threshold is negative, hence <=, and the listener gets a negative change: from 20 to 15 m/s
// in one second is -5 m/s2 and reports -5 m/s.
void BehaviorAnalyzerDeceleration::AddLocation(const Position::CLocationBundle& location)
{
    if (const auto lost = Change(m_previousLocation, location, [](double a) { return a <= kThreshold; }))
        m_pListener->OnDecelerationEvent(location, *lost);
}
}  // namespace Navigation
