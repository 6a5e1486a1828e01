/*
 * Moves the trace by metres, or by a speed over the time since the last speed tick. The speed and
 * time variants end in MoveByDist, which turns a backward move into a forward one: BackMoveByDist
 * goes to the start of an earlier element and leaves a non-negative remainder, and AheadMoveByDist
 * covers that remainder. AheadMoveByDist finds route part and element from the distance to the
 * route's start, then walks the points with Next and Prev. A successful full move ends with
 * GetPosition, which stores the new place.
 */
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Source/Routing/PathBrowse/Internal/TraceElements.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"

#include <cfloat>
#include <cmath>

namespace Routing
{
using Trace::ElementAt;

bool CRouteTrace::SetTracePosition(int elementIndex, double metres, int wpPartIndex)
{
    // This tests the route part the trace is on before the call; the new indices are tested by
    // MoveByDist after they are set.
    if (!RequireWPPart())
    {
        return false;
    }
    // Going through int64_t keeps the sign, so -1 becomes the all-ones index.
    m_nWPPartIndex = static_cast<uint64_t>(int64_t(wpPartIndex));
    m_nElementIndex = static_cast<uint64_t>(int64_t(elementIndex));
    // Restarting the clock keeps time spent before this placement out of the next MoveBySpeed.
    m_nSpeedTime = CLowTime::TimeGetTickApp();
    ToElementStart();
    return MoveByDist(metres, false);
}

bool CRouteTrace::MoveByDist(double metres, bool stopAfterBackMove)
{
    if (!RequireWPPart() || IsOutOfRoute())
    {
        return false;
    }
    if (metres < 0.0)
    {
        if (!BackMoveByDist(metres))
        {
            return false;
        }
        if (stopAfterBackMove)
        {
            return true;
        }
    }
    // A remainder of zero needs no forward walk: the trace already stands on the right place and
    // only its position is computed.
    if (std::fabs(metres) >= DBL_MIN && !AheadMoveByDist(metres))
    {
        return false;
    }
    GetPosition(false);
    return true;
}

// Example: 30 m into an element that starts 100 m into its route part, a move of -50 first becomes
// -20 at the element's start. The previous element, 80 m long, brings it to 60, and the trace
// waits at that element's start with 60 m to go forward.
bool CRouteTrace::BackMoveByDist(double& metres)
{
    // metres stays the signed remainder from the start of the element the trace is on.
    if (m_dFromElementStart > 0.0)
    {
        metres += m_dFromElementStart;
        ToElementStart();
    }
    // Whole route parts are skipped while the way back reaches beyond the start of the current
    // one. Each round ends at the start of the previous part's last element, whose length is
    // therefore added back.
    while (GetDistanceFromWPPartStart() < -metres)
    {
        metres += GetDistanceFromWPPartStart();
        ResetToWpPartStart();
        if (!MoveToPrevWpPart())
        {
            break;
        }
        const CWPPartElementInterface* element = GetCurrentPart();
        if (!element)
        {
            return FailBackMove();
        }
        ToElementStart();
        metres += element->Geometry().Length();
    }
    if (metres >= 0.0)
    {
        return true;
    }
    for (;;)
    {
        const uint64_t wpPart = m_nWPPartIndex;
        const CWPPartElementInterface* element = PrevPart() ? GetCurrentPart() : nullptr;
        if (!element)
        {
            return FailBackMove();
        }
        if (m_nWPPartIndex != wpPart)
        {
            // Crossing into another route part lands on the start of its last segment, but the
            // length added next counts from the element's start.
            ToElementStart();
        }
        metres += element->Geometry().Length();
        if (metres >= 0.0)
        {
            return true;
        }
    }
}

bool CRouteTrace::FailBackMove()
{
    COnRouteStatus::ResetToStart();
    // A distance of 0 takes neither the backward nor the forward branch of MoveByDist, so this
    // call cannot lead back here.
    SetTracePosition(0, 0.0, 0);
    GetPosition(false);
    return false;
}

bool CRouteTrace::AheadMoveByDist(double metres)
{
    double target = GetDistanceFromRouteStart() + metres;
    const std::vector<IRoute::PartPtr>& parts = m_pRoute->GetRawParts();
    size_t wpPart = 0;
    // A target exactly on a boundary belongs to the next route part. With parts of 1000 m and 800
    // m, a target of 1200 gives part 1 with 200 m left, and 1800 is already beyond the end.
    while (wpPart < parts.size() && target >= parts[wpPart]->GetLength())
    {
        target -= parts[wpPart++]->GetLength();
    }
    if (wpPart == parts.size())
    {
        // m_nWPPartIndex has not been changed yet, so this is the end of the route part the trace
        // was on before the move.
        SetEnd();
        GetPosition(false);
        return false;
    }
    const CTrackWPPartInterface& part = *parts[wpPart];
    size_t element = 0;
    for (; element < part.GetPartsCount(); ++element)
    {
        const CWPPartElementInterface* candidate = ElementAt(part, element);
        const double length = candidate ? candidate->Geometry().Length() : 0.0;
        if (target < length)
        {
            break;
        }
        target -= length;
    }
    m_nWPPartIndex = wpPart;
    m_nElementIndex = element;
    m_nPointIndex = 0;
    m_dOffset = 0.0;

    // Point by point through the element found, one great-circle distance per segment.
    for (double remaining = target;;)
    {
        if (!GetCurrentPart())
        {
            CLowSystem::SysDbg("RouteTraceCar MoveByDist error\n");
            return false;
        }
        const Library::DOUBLEPOSITION from = GetPosition(true);
        if (!Next())
        {
            SetEnd();
            GetPosition(false);
            return false;
        }
        const double step = Library::Geometry::HaversineDistance(from, GetPosition(true));
        if (step > remaining)
        {
            Prev();
            // Must follow Prev, which clears the offset. With 25 m remaining and segments of 10,
            // 10 and 12 m, the third step exceeds the 5 m left, so the trace returns to that
            // segment's first point with an offset of 5.
            m_dOffset = remaining;
            return true;
        }
        remaining -= step;
    }
}

bool CRouteTrace::MoveBySpeed(double speed)
{
    if (!RequireWPPart())
    {
        return false;
    }
    const uint32_t now = CLowTime::TimeGetTickApp();
    const uint32_t elapsed = now - m_nSpeedTime;  // wraps with the tick
    // At 36 km/h, 500 ms give 10 m/s times 0.5 s, which is 5 m.
    const double metres = speed * 1000.0 / 3600.0 * elapsed / 1000.0;
    if (metres > 0.0)
    {
        // The tick advances only when there is a distance to drive, so calls within the same tick
        // lose no time.
        m_nSpeedTime = now;
    }
    return MoveByDist(metres, false);
}

bool CRouteTrace::MoveByElapsedTime(float factor)
{
    if (!RequireWPPart() || factor <= 0.0f || !GetCurrentPart())
    {
        return false;
    }
    return MoveBySpeed(GetCurrentPartAvgSpeed() * factor);
}

bool CRouteTrace::MoveByElapsedTimeWithSpeed(float speed)
{
    if (!RequireWPPart() || speed <= 0.0f || !GetCurrentPart())
    {
        return false;
    }
    return MoveBySpeed(speed);
}

void CRouteTrace::UpdateSpeedTime()
{
    m_nSpeedTime = CLowTime::TimeGetTickApp();
}
}  // namespace Routing
