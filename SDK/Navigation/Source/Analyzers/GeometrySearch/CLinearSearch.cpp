#include "Navigation/Source/Analyzers/GeometrySearch/CLinearSearch.h"

#include "Navigation/Source/Analyzers/Results/UnitEquality.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include <algorithm>

namespace Navigation
{
namespace
{
// An arithmetic shift: halves rounding toward minus infinity.
int32_t HalfDown(int32_t value)
{
    return value >> 1;
}
}  // namespace

CLinearSearch::CLinearSearch() = default;

CLinearSearch::~CLinearSearch() = default;

void CLinearSearch::SetTrajectory(std::shared_ptr<Position::ITrajectory> trajectory)
{
    m_pTrajectory = std::move(trajectory);
}

void CLinearSearch::SetShape(uint32_t sizeA, uint32_t sizeB, const Library::LONGPOSITION& start, bool)
{
    m_nHalfSize = std::min(sizeA, sizeB);
    m_nCornerTolerance = m_nHalfSize / 2;
    m_center = start;
    m_prevCenter.Invalidate();
    m_exitPoint.Invalidate();
    m_bCornerPending = false;
    m_bFinished = false;
}

Library::LONGRECT CLinearSearch::_CompleteRect(const Library::LONGPOSITION& centre, int32_t halfSize)
{
    if (!centre.IsValidGeo())
        return Library::LONGRECT::Invalid;
    return Library::LONGRECT(centre.lX - halfSize, centre.lY + halfSize, centre.lX + halfSize, centre.lY - halfSize);
}

Library::LONGPOSITION CLinearSearch::_GetCenterFromIntersection(const Library::LONGPOSITION& exit,
                                                                const Library::LONGPOSITION& previous)
{
    return Library::LONGPOSITION(2 * exit.lX - previous.lX, 2 * exit.lY - previous.lY);
}

Library::LONGPOSITION CLinearSearch::_GetCenterFromIntersection(bool second) const
{
    const int32_t h = static_cast<int32_t>(m_nHalfSize);
    const int32_t q = h / 2;
    const int32_t ax = HalfDown(std::abs(m_center.lX - m_prevCenter.lX) - 2 * h);
    const int32_t ay = HalfDown(std::abs(m_center.lY - m_prevCenter.lY) - 2 * h);
    const int32_t sx = m_exitPoint.lX < m_prevCenter.lX ? -1 : 1;
    const int32_t sy = m_exitPoint.lY < m_prevCenter.lY ? -1 : 1;
    const int32_t side = second ? -1 : 1;
    return Library::LONGPOSITION(m_exitPoint.lX - side * (ax - q) * sx, m_exitPoint.lY + side * (ay - q) * sy);
}

bool CLinearSearch::GetNextRect(Library::LONGRECT& rect)
{
    const int32_t h = static_cast<int32_t>(m_nHalfSize);
    if (!m_pTrajectory)
    {
        rect = Library::LONGRECT::Invalid;
        return false;
    }
    if (m_bCornerPending)
    {
        m_bCornerPending = false;
        rect = _CompleteRect(_GetCenterFromIntersection(/*second=*/true), h / 2);
        return true;
    }
    if (m_exitPoint.IsValid())
    {
        m_center = _GetCenterFromIntersection(m_exitPoint, m_prevCenter);
        rect = _CompleteRect(m_center, h);
        m_exitPoint.Invalidate();
        return true;
    }
    if (!m_center.IsValidGeo())
    {
        m_center = m_pTrajectory->CurrentPosition().l();
        if (!m_center.IsValid())
        {
            rect = Library::LONGRECT::Invalid;
            return false;
        }
        rect = _CompleteRect(m_center, h);
        m_prevCenter = m_center;
        return true;
    }
    if (!m_prevCenter.IsValidGeo())
    {
        rect = _CompleteRect(m_center, h);
        m_prevCenter = m_center;
        return true;
    }
    return WalkOn(rect);
}

bool CLinearSearch::WalkOn(Library::LONGRECT& rect)
{
    const int32_t h = static_cast<int32_t>(m_nHalfSize);
    // A metre at least: squares of a half side below 2 would give a step of 0 m, and the walk would never move on.
    const units::length::meter_t step(static_cast<double>(std::max(h / 2, 1)));
    const Library::LONGRECT box = _CompleteRect(m_center, h);
    m_prevCenter = m_center;
    m_bFinished = false;
    do
    {
        const double before = m_pTrajectory->DistanceFromStart().value();
        m_pTrajectory->SetPosition(units::length::meter_t(before) + step);
        const double after = m_pTrajectory->DistanceFromStart().value();
        // A road whose matched length is longer than its points reach holds the position short of the length:
        // where the walk no longer moves, it is at the end too.
        if (UnitsEqual(after, m_pTrajectory->Length().value()) || !(after > before))
        {
            // At the end matched so far: a trajectory matched further later is walked on from the last square, so
            // the squares stay contiguous.
            m_center = m_prevCenter;
            rect = Library::LONGRECT::Invalid;
            m_bFinished = true;
            return false;
        }
        m_center = m_pTrajectory->CurrentPosition().l();
    } while (box.IsPointInside(m_center.lX, m_center.lY));

    const Library::LONGPOSITION exit = box.GetIntersectionLine(m_prevCenter, m_center);
    if (!exit.IsValid())
    {
        // The path jumped past the box without crossing a side (a gap in its points): go on from where it is.
        rect = _CompleteRect(m_center, h);
        return true;
    }
    m_exitPoint = exit;
    m_center = _GetCenterFromIntersection(m_exitPoint, m_prevCenter);
    if (box.IsPointNearCorner(m_exitPoint, m_nCornerTolerance))
    {
        m_bCornerPending = true;
        rect = _CompleteRect(_GetCenterFromIntersection(/*second=*/false), h / 2);
        return true;
    }
    rect = _CompleteRect(m_center, h);
    m_exitPoint.Invalidate();
    return true;
}

int32_t CLinearSearch::GetProgress()
{
    if (!m_pTrajectory)
        return 0;
    if (m_bFinished)
        return 100;
    const double length = m_pTrajectory->Length().value();
    if (length <= 0.0)
        return 100;
    const double walked = std::max(0.0, m_pTrajectory->DistanceFromStart().value());
    return std::min(99, static_cast<int32_t>(walked / length * 100.0));
}
}  // namespace Navigation
