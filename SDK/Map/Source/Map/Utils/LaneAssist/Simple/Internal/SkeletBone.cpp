/*
 * Shifts the back end of a bone sideways and marks it as locked, keeping the front direction of a
 * straight two-point bone in line with the move.
 */
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

namespace Map::LaneAssistSimple
{
void SkeletBone::LockBack(float distance, const Library::Point2& dir, bool setDir)
{
    m_bBackLocked = true;
    if (setDir)
        m_ptBackDir = dir;
    // Perpendicular to dir: distance 2 along (1, 0) gives (0, -2).
    const Library::Point2 offset(distance * dir.y, -distance * dir.x);
    if (m_vChildren.empty())
    {
        for (Library::Point2& point : m_vPoints)
            point += offset;
        return;
    }
    m_vPoints.back() += offset;
    if (m_vPoints.size() == 2 && !m_bFrontLocked && m_ptFrontDir.LengthSquared() > 0.1f)
        m_ptFrontDir = LaneAssist::Unit(m_vPoints.back() - m_vPoints.front());
}
}  // namespace Map::LaneAssistSimple
