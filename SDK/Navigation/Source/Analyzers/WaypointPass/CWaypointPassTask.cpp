/*
 * Decides on a pool thread whether the waypoint ending the current route part has just been
 * passed. CreateTask packs copies of the caller's values into the task, and CheckWpPass tests them
 * against the trace, taking its distance limit from PassRadius. The check keeps no state of its
 * own: the caller hands in the last index and pass flag, and must feed the returned ones into the
 * next check.
 */
#include "Navigation/Source/Analyzers/WaypointPass/CWaypointPassTask.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Geo/Geometry.h"

#include <algorithm>

namespace Navigation
{
namespace
{
// The radius runs from 20 m at 50 km/h to 50 m at 80 km/h, held at both ends.
constexpr double kSlowKmh = 50.0;
constexpr double kFastKmh = 80.0;
constexpr double kSlowRadius = 20.0;
constexpr double kFastRadius = 50.0;
// Metres of the route part left, by truncation, within which a pass is looked for.
constexpr int32_t kNearPartEnd = 99;
}  // namespace

double CWaypointPassTask::PassRadius(Library::SpeedT<double> speed)
{
    // Speed comes in metres per second. At 65 km/h the radius is 15 * 30 / 30 + 20 = 35 m; 30 km/h
    // would give 0 m and is held at 20.
    const double kmh = speed.value() * 3.6;
    const double radius = (kmh - kSlowKmh) * (kFastRadius - kSlowRadius) / (kFastKmh - kSlowKmh) + kSlowRadius;
    return std::min(kFastRadius, std::max(kSlowRadius, radius));
}

Library::CFuture<CWaypointPassInfo> CWaypointPassTask::CreateTask(Library::IExecutor& pool,
                                                                  std::shared_ptr<Routing::CRouteTrace> trace,
                                                                  const Library::LONGPOSITION& position,
                                                                  Library::SpeedT<double> speed, bool stoppedLong,
                                                                  bool passed, int lastIndex)
{
    // Everything is captured by value, position included although it arrives by reference, because
    // the caller may be gone from this call when the pool runs the check.
    return Library::Async("WaypointPassCheck", pool,
                          [trace = std::move(trace), position, speed, stoppedLong, passed, lastIndex]
                          {
                              CWaypointPassInfo info;
                              // The returned bool is dropped: the caller recognises a new pass by
                              // m_bPassed turning from false to true.
                              CheckWpPass(info, *trace, position, speed, stoppedLong, passed, lastIndex);
                              return info;
                          });
}

bool CWaypointPassTask::CheckWpPass(CWaypointPassInfo& info, Routing::CRouteTrace& trace,
                                    const Library::LONGPOSITION& position, Library::SpeedT<double> speed,
                                    bool stoppedLong, bool passed, int lastIndex)
{
    // Starting from the previous outcome, an early return below reports no change.
    info.m_nIndex = lastIndex;
    info.m_bPassed = passed;
    const Routing::COnRouteStatus status = trace.GetStatus();
    if (status.IsOutOfRoute())
        return false;
    const int element = static_cast<int>(status.m_nElementIndex);
    const int leg = static_cast<int>(status.m_nWPPartIndex);

    double ahead = std::max(0.0, trace.GetDistanceToPartEnd());
    int junctionIndex = -1;
    // Fills junctionIndex with the junction ahead; it stays -1 if none is set, which the next test
    // refuses.
    trace.GetValidSectionInfo(element, ahead, junctionIndex);
    Routing::CTrackWPPartInterface* part = trace.GetAssociatedWPPart();
    if (!part || junctionIndex < 0 || static_cast<size_t>(junctionIndex) >= part->GetJunctionsCount())
        return false;
    const Routing::CJunctionEntry* junction = part->GetJunctionAt(junctionIndex);
    if (!junction)
        return false;
    // The junction ahead is not the end of a part, so the pass is cleared and the next waypoint
    // can be reported.
    if (junction->type != Routing::CJunctionBaseData::JTEnd)
    {
        info.m_bPassed = false;
        return false;
    }
    if (leg != lastIndex)
    {
        info.m_nIndex = leg;
        info.m_bPassed = false;
    }
    // Truncated to whole metres: 99.9 m left still counts as 99, 100.0 m does not.
    const auto left = static_cast<int32_t>(part->GetLength() - trace.GetDistanceFromWPPartStart());
    if (left == -1 || left > kNearPartEnd)
        return false;
    // This is the previous check's flag, so the first check on a new part after a pass stops here
    // too. By then info has the pass cleared, and the next check can succeed.
    if (passed)
        return false;
    if (Library::Geometry::HaversineDistance(junction->position, position) >= PassRadius(speed) && !stoppedLong)
        return false;
    info.m_bPassed = true;
    // Part indexes start at 0: on a route of three parts, part 2 ends at the destination.
    info.m_bFinish = leg == static_cast<int>(trace.GetWPPartsCount()) - 1;
    info.m_nIndex = leg;
    return true;
}
}  // namespace Navigation
