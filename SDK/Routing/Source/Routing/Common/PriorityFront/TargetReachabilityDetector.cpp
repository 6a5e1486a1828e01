/*
 * Keeps the smallest distance to the target fed so far and counts the positions since it last
 * shrank.
 */
#include "Routing/Source/Routing/Common/PriorityFront/TargetReachabilityDetector.h"

#include "Library/Source/Geo/Geometry.h"

namespace RouteCompute
{
void TargetReachabilityDetector::FeedData(const Library::LONGPOSITION& position)
{
    // Nothing is closer than zero: once the target itself was fed, further takes must not count
    // towards stuck.
    if (m_fClosest == 0.0f || !m_target.IsValid())
    {
        return;
    }
    const auto distance = static_cast<float>(Library::Geometry::EuclideanDistance(position, m_target));
    // An equal distance counts as no progress; a real approach clears even a stuck state.
    if (distance < m_fClosest)
    {
        m_fClosest = distance;
        m_nTakesWithoutProgress = 0;
        m_bStuck = false;
    }
    else if (++m_nTakesWithoutProgress >= kStuckTakes)
    {
        m_bStuck = true;
    }
}
}  // namespace RouteCompute
