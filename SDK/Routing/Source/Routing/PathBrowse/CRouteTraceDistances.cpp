/*
 * Measures how far and how long it is from the trace's place to the end of its element, route part
 * and route, and searches the route for junctions and roads. The distances rest on
 * m_dFromElementStart, which the moving methods keep in step with the point; it is combined with
 * the lengths and start distances that elements and route parts report. GetDistanceToEnd builds on
 * GetDistanceFromRouteStart, which builds on GetDistanceFromWPPartStart. Several of these queries
 * reset a trace that has no current route part, so they are not const.
 */
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Source/Routing/PathBrowse/Internal/TraceElements.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <algorithm>

namespace Routing
{
using Trace::ElementAt;
using Trace::PointCount;

double CRouteTrace::GetDistanceToPartEnd()
{
    const CWPPartElementInterface* element = GetCurrentPart();
    return element ? element->GetLength() - m_dFromElementStart : 0.0;
}

double CRouteTrace::GetDistanceFromWPPartStart()
{
    const CWPPartElementInterface* element = GetCurrentPart();
    return element ? m_dFromElementStart + element->GetFromStartDistance() : 0.0;
}

double CRouteTrace::GetDistanceFromRouteStart()
{
    const CTrackWPPartInterface* current = RequireWPPart();
    if (!current)
    {
        return 0.0;
    }
    double before = 0.0;
    // The current route part is recognised by its pointer, and the lengths of the parts before it
    // are summed on the way. With parts of 1000 m and 800 m and a trace 200 m into the second,
    // before is 1000 and the result 1200.
    for (const IRoute::PartPtr& part : m_pRoute->GetRawParts())
    {
        if (part.get() == current)
        {
            return before + GetDistanceFromWPPartStart();
        }
        before += part->GetLength();
    }
    return 0.0;
}

double CRouteTrace::GetDistanceToEnd()
{
    // The clamp keeps a rounding difference between the route's own length and the summed part
    // lengths from giving a negative distance.
    return std::max(GetRouteLength() - GetDistanceFromRouteStart(), 0.0);
}

double CRouteTrace::GetRouteLength() const
{
    return m_pRoute ? m_pRoute->Length() : 0.0;
}

double CRouteTrace::GetTimeToPartEnd()
{
    const CWPPartElementInterface* element = GetCurrentPart();
    if (!element || element->GetLength() == 0.0)
    {
        return 0.0;
    }
    // The duration is spread evenly over the element: with 60 s for 300 m and 100 m left, 20 s
    // remain. The check above keeps a zero length out of the division.
    return element->GetDuration() * GetDistanceToPartEnd() / element->GetLength();
}

double CRouteTrace::GetTimeToEnd()
{
    const CTrackWPPartInterface* current = FindWPPart();
    if (!current)
    {
        return 0.0;
    }
    double seconds = GetTimeToPartEnd();
    // Whole elements after the current one, whose own rest is already in seconds. With an element
    // index of kNone the loop adds nothing.
    for (uint64_t i = m_nElementIndex + 1; m_nElementIndex != kNone && i < current->GetPartsCount(); ++i)
    {
        if (const CWPPartElementInterface* later = ElementAt(*current, i))
        {
            seconds += later->GetDuration();
        }
    }
    const std::vector<IRoute::PartPtr>& parts = m_pRoute->GetRawParts();
    const auto at = std::find_if(parts.begin(), parts.end(), [current](const auto& p) { return p.get() == current; });
    // Starts behind the current route part. The test for end() comes first because end() + 1 must
    // not be formed.
    for (auto later = at == parts.end() ? at : at + 1; later != parts.end(); ++later)
    {
        seconds += (*later)->GetDuration();
    }
    return std::max(seconds, 0.0);
}

bool CRouteTrace::EndReached()
{
    const CTrackWPPartInterface* part = RequireWPPart();
    if (!part || m_nElementIndex + 1 != part->GetPartsCount())
    {
        return false;
    }
    const CWPPartElementInterface* element = ElementAt(*part, m_nElementIndex);
    // Points are counted from 0, so an element of 5 points is finished on index 4.
    return element && m_nPointIndex + 1 == PointCount(*element);
}

bool CRouteTrace::CheckEndWPReached()
{
    const CWPPartElementInterface* element = GetCurrentPart();
    if (!element)
    {
        return false;
    }
    // FindWPPart needs no null check here, since an element was found in that route part. In a
    // part of 500 m, 35 m into an element that starts at 450 m, 15 m are left, which is within the
    // default tolerance of 20 m.
    const double left = FindWPPart()->GetLength() - m_dFromElementStart - element->GetFromStartDistance();
    return left <= m_dWaypointTolerance;
}

bool CRouteTrace::GetValidSectionInfo(int firstElement, double& metres, int& junction)
{
    const CTrackWPPartInterface* part = GetAssociatedWPPart();
    if (!part)
    {
        return false;
    }
    const uint32_t count = static_cast<uint32_t>(part->GetPartsCount());
    junction = -1;
    uint32_t last = count - 1;
    for (uint32_t i = static_cast<uint32_t>(firstElement); i < count; ++i)
    {
        const CWPPartElementInterface* element = ElementAt(*part, i);
        if (element && element->GetJunctionIndex() != CWPPartElementInterface::kNoJunction)
        {
            junction = static_cast<int>(element->GetJunctionIndex());
            last = i;
            break;
        }
    }
    if (junction == -1)
    {
        // Without a junction on the remaining elements, last stays the final element and the last
        // junction index is reported, which is -1 for a route part that has no junctions.
        junction = static_cast<int>(part->GetJunctionsCount()) - 1;
    }
    double length = 0.0;
    // Both indices are moved on by one, so that the length of firstElement itself stays out: for
    // firstElement 2 and a junction on element 5 the call gets 3 and 6. On failure metres is
    // unchanged, but junction has already been written.
    if (!part->GetRouteInfo(static_cast<size_t>(firstElement) + 1, size_t(last) + 1, length))
    {
        return false;
    }
    metres += length;
    return true;
}

bool CRouteTrace::IsPartOfRoute(const MapReader::CObjectId& road, const Library::LONGRECT& area, int& elementIndex,
                                int& wpPartIndex) const
{
    if (!m_pRoute)
    {
        return false;
    }
    // The search includes the given element, so a caller looking for the next occurrence must pass
    // the found element index plus one. Both indices keep their values when the road is not found.
    const size_t firstPart = wpPartIndex == -1 ? 0 : static_cast<size_t>(wpPartIndex);
    const size_t firstElement = elementIndex == -1 ? 0 : static_cast<size_t>(elementIndex);
    for (size_t p = firstPart; p < m_pRoute->Size(); ++p)
    {
        CTrackWPPartInterface& part = *m_pRoute->At(p);
        if (area.IsValid() && !part.GetBoundary().Intersects(area))
        {
            continue;
        }
        // The first route part searched from the given element, the later ones whole.
        for (size_t e = p == firstPart ? firstElement : 0; e < part.GetPartsCount(); ++e)
        {
            const CWPPartElementInterface* element = ElementAt(part, e);
            if (element && element->GetElementInfo().GetRoadId() == road)
            {
                elementIndex = static_cast<int>(e);
                wpPartIndex = static_cast<int>(p);
                return true;
            }
        }
    }
    return false;
}
}  // namespace Routing
