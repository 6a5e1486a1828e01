/*
 * Steps the trace over points, elements and route parts, and puts it on their starts and ends.
 * Next and Prev move by one point and pass into the neighbouring element or route part when the
 * points run out; NextPart and PrevPart do the same by element. They all share the three indices,
 * the offset and m_dFromElementStart, which must change together because the distance queries read
 * the last of these. At the end of the route SetEnd leaves the trace on a real point.
 */
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Source/Routing/PathBrowse/Internal/TraceElements.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

// The trace rests on the last point of an element only in the last element of a route part: elsewhere that point is
// point 0 of the next element.
namespace Routing
{
using Trace::ElementAt;
using Trace::PointCount;

namespace
{
// The last point begins no segment, so the last segment of an element with 4 points starts at
// index 2. With fewer than two points the result is 0, which avoids unsigned wrap.
uint64_t LastSegmentStart(const CWPPartElementInterface& element)
{
    const uint64_t points = PointCount(element);
    return points >= 2 ? points - 2 : 0;
}
}  // namespace

bool CRouteTrace::Next()
{
    const CTrackWPPartInterface* part = RequireWPPart();
    if (!part)
    {
        return false;
    }
    if (m_nElementIndex >= part->GetPartsCount() && !MoveToNextWpPart())
    {
        SetEnd();
        return false;
    }
    // Looked up again because MoveToNextWpPart may have changed the route part.
    part = FindWPPart();
    const CWPPartElementInterface* element = ElementAt(*part, m_nElementIndex);
    if (!element)
    {
        return false;
    }
    ++m_nPointIndex;
    m_dOffset = 0.0;
    const uint64_t points = PointCount(*element);
    const bool lastElement = m_nElementIndex + 1 == part->GetPartsCount();
    // With 4 points the trace may rest on indices 0 to 2; index 3 is allowed only in the last
    // element and otherwise becomes point 0 of the next one.
    if (m_nPointIndex + 1 < points || (lastElement && m_nPointIndex < points))
    {
        UpdateFromPartStartDistance();
        return true;
    }
    ++m_nElementIndex;
    m_nPointIndex = 0;
    if (m_nElementIndex >= part->GetPartsCount() && !MoveToNextWpPart())
    {
        // The element index has run past the last element here, so the trace is put back on the
        // route part's last point.
        SetEnd();
        return false;
    }
    UpdateFromPartStartDistance();
    return true;
}

bool CRouteTrace::Prev()
{
    if (!RequireWPPart())
    {
        return false;
    }
    // The old value decides whether the step stays inside the element. From 0 the unsigned index
    // wraps, and a successful step into an earlier element sets it anew.
    const uint64_t point = m_nPointIndex--;
    m_dOffset = 0.0;
    if (point > 0)
    {
        UpdateFromPartStartDistance();
        return true;
    }
    const uint64_t element = m_nElementIndex--;
    if (element > 0)
    {
        const CWPPartElementInterface* previous = GetCurrentPart();
        if (!previous)
        {
            return false;
        }
        // The previous element's last point is the place the trace is leaving, so one step back is
        // the point before it.
        m_nPointIndex = LastSegmentStart(*previous);
        UpdateFromPartStartDistance();
        return true;
    }
    if (MoveToPrevWpPart())
    {
        UpdateFromPartStartDistance();
        return true;
    }
    m_nElementIndex = m_nPointIndex = 0;
    m_dFromElementStart = 0.0;
    return false;
}

bool CRouteTrace::NextPart()
{
    if (!RequireWPPart())
    {
        return false;
    }
    ++m_nElementIndex;
    ToElementStart();
    if (m_nElementIndex < FindWPPart()->GetPartsCount())
    {
        return true;
    }
    if (MoveToNextWpPart())
    {
        return true;
    }
    m_nElementIndex = 0;
    // The increment above went past the last element; SetEnd sets both element and point again.
    SetEnd();
    return false;
}

bool CRouteTrace::PrevPart()
{
    if (!RequireWPPart())
    {
        return false;
    }
    const uint64_t element = m_nElementIndex--;
    ToElementStart();
    if (element > 0)
    {
        return true;
    }
    // Unlike a step inside the route part, this ends on the start of the last segment, so a caller
    // that needs the element's start must call ToElementStart, as BackMoveByDist does.
    if (MoveToPrevWpPart())
    {
        return true;
    }
    m_nElementIndex = 0;
    return false;
}

// Next and this method call each other when a route part runs out of points. That ends because the
// route part index grows with each call until it reaches the route's size.
bool CRouteTrace::MoveToNextWpPart()
{
    const uint64_t next = (m_nWPPartIndex == kNone ? 0 : m_nWPPartIndex) + 1;
    if (!m_pRoute || next >= m_pRoute->Size())
    {
        return false;
    }
    m_nWPPartIndex = next;
    m_nElementIndex = 0;
    ToElementStart();
    // Point 0 of the new route part is the end of the previous one.
    return Next();
}

bool CRouteTrace::MoveToPrevWpPart()
{
    const uint64_t current = m_nWPPartIndex == kNone ? 0 : m_nWPPartIndex;
    if (current == 0 || !m_pRoute || current - 1 >= m_pRoute->Size())
    {
        return false;
    }
    // Set before FindWPPart, which looks up the part by this index; the range check above makes
    // sure that the index exists in the route.
    m_nWPPartIndex = current - 1;
    const CTrackWPPartInterface* part = FindWPPart();
    if (part->Empty())
    {
        m_nElementIndex = m_nPointIndex = 0;
        m_dFromElementStart = 0.0;
        return false;
    }
    m_nElementIndex = part->GetPartsCount() - 1;
    const CWPPartElementInterface* last = ElementAt(*part, m_nElementIndex);
    m_nPointIndex = last ? LastSegmentStart(*last) : 0;
    m_dOffset = 0.0;
    UpdateFromPartStartDistance();
    return true;
}

void CRouteTrace::SetEnd()
{
    const CTrackWPPartInterface* part = RequireWPPart();
    if (!part)
    {
        return;
    }
    // In an empty route part the subtraction wraps, ElementAt returns null for that index, and the
    // point stays as it was.
    m_nElementIndex = part->GetPartsCount() - 1;
    if (const CWPPartElementInterface* last = ElementAt(*part, m_nElementIndex))
    {
        m_nPointIndex = PointCount(*last) - 1;
        m_dOffset = 0.0;
        UpdateFromPartStartDistance();
    }
}

void CRouteTrace::ToElementStart()
{
    m_nPointIndex = 0;
    m_dOffset = 0.0;
    m_dFromElementStart = 0.0;
}

void CRouteTrace::ResetToPartStart()
{
    ToElementStart();
}

void CRouteTrace::ResetToStart()
{
    COnRouteStatus::ResetToStart();
    // Besides placing the trace, this restarts the speed clock and computes the position.
    SetTracePosition(0, 0.0, 0);
}
}  // namespace Routing
