/*
 * Reads a route at the place a trace holds and works out the position and heading there. Lookups
 * go through FindWPPart, which leaves the trace alone, or RequireWPPart, which resets it when its
 * route part does not exist, so even a getter may change the trace. GetPosition finds the
 * neighbouring point by stepping the trace itself and then restoring its saved status, so one
 * trace must not be used by two threads at once.
 */
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Source/Routing/PathBrowse/Internal/TraceElements.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <tuple>

namespace Routing
{
using Trace::ElementAt;
using Trace::PointCount;
using Trace::ViewOf;

CRouteTrace::CRouteTrace(std::shared_ptr<IRoute> route, unsigned long elementIndex, int wpPartIndex)
    : m_pRoute(std::move(route))
{
    // Widened with its sign: -1 becomes kNone, which FindWPPart takes as route part 0.
    m_nWPPartIndex = static_cast<uint64_t>(int64_t(wpPartIndex));
    m_nElementIndex = elementIndex;
}

CRouteTrace::CRouteTrace(const CRouteTrace* other)
{
    // A null trace gives one without a route and out of route.
    if (other)
    {
        *this = *other;
    }
}

void CRouteTrace::GetCurrentRoutePartIndex(const CRouteTrace* trace, size_t& elementIndex, size_t& wpPartIndex)
{
    elementIndex = trace ? static_cast<size_t>(trace->m_nElementIndex) : ~size_t(0);
    wpPartIndex = trace ? static_cast<size_t>(trace->m_nWPPartIndex) : ~size_t(0);
}

size_t CRouteTrace::GetWPPartsCount() const
{
    return m_pRoute ? m_pRoute->PartCount() : 0;
}

CTrackWPPartInterface* CRouteTrace::FindWPPart() const
{
    if (!m_pRoute)
    {
        return nullptr;
    }
    // An index past the last part, or an empty route, gives null.
    const uint64_t index = m_nWPPartIndex == kNone ? 0 : m_nWPPartIndex;
    return index < m_pRoute->Size() ? m_pRoute->At(static_cast<size_t>(index)).get() : nullptr;
}

CTrackWPPartInterface* CRouteTrace::RequireWPPart()
{
    CTrackWPPartInterface* part = FindWPPart();
    if (!part)
    {
        Reset();
    }
    return part;
}

std::shared_ptr<CTrackWPPartInterface> CRouteTrace::GetCurrentWPPart() const
{
    if (!FindWPPart())
    {
        return nullptr;
    }
    return m_pRoute->At(static_cast<size_t>(m_nWPPartIndex == kNone ? 0 : m_nWPPartIndex));
}

CTrackWPPartInterface* CRouteTrace::GetAssociatedWPPart()
{
    return RequireWPPart();
}

std::shared_ptr<CTrackWPPartInterface> CRouteTrace::GetAssociatedWPPartPtr()
{
    // RequireWPPart is asked first for its reset; GetCurrentWPPart alone would leave the trace
    // unchanged.
    return RequireWPPart() ? GetCurrentWPPart() : nullptr;
}

CWPPartElementInterface* CRouteTrace::GetCurrentPart()
{
    const CTrackWPPartInterface* part = RequireWPPart();
    return part ? ElementAt(*part, m_nElementIndex) : nullptr;
}

CWPPartElementInterface* CRouteTrace::GetNextPart()
{
    const CTrackWPPartInterface* part = RequireWPPart();
    // kNone + 1 wraps to 0, so without the test a trace out of route would get the part's first
    // element.
    return part && m_nElementIndex != kNone ? ElementAt(*part, m_nElementIndex + 1) : nullptr;
}

ERouteVehicle CRouteTrace::GetCurrentVehicleType() const
{
    const CTrackWPPartInterface* part = FindWPPart();
    return part ? part->GetOwner() : CarBasic;
}

float CRouteTrace::GetCurrentPartAvgSpeed()
{
    const CWPPartElementInterface* element = GetCurrentPart();
    // An element is found only in an existing part, so FindWPPart needs no null test after this.
    if (!element)
    {
        return 0.0f;
    }
    // Read, never stored: other traces may read the same route at the same time.
    const auto& levels = FindWPPart()->GetRCSettings().SpeedLevels();
    // A category past the table takes the last level: with 8 levels, category 9 reads index 7.
    const uint8_t level = levels[std::min<size_t>(element->GetSpeedCategory(), levels.size() - 1)];
    const uint8_t own = element->GetElementInfo().m_nAverageSpeed;
    // The road's own speed can only lower the level's, and 0 means it has none: a level of 90
    // gives 50 with an own speed of 50, and 90 with 110 or 0.
    return static_cast<float>(own == 0 ? level : std::min(level, own));
}

// Returns the point itself if exact is set or there is no offset, otherwise the place m_dOffset
// metres toward the next point. Position, heading and distance from the element's start are stored
// in the trace as well.
Library::DOUBLEPOSITION CRouteTrace::GetPosition(bool exact)
{
    if (!RequireWPPart())
    {
        return Library::DOUBLEPOSITION::Invalid;
    }
    const CWPPartElementInterface* element = GetCurrentPart();
    if (!element || m_nPointIndex >= ViewOf(*element).Size())
    {
        return Library::DOUBLEPOSITION::Invalid;
    }
    const Library::LONGPOSITION here = ViewOf(*element)[m_nPointIndex];
    const COnRouteStatus saved = *this;
    // The point the trace would step to, if it can step at all.
    const auto stepped = [this](bool moved) -> const Library::LONGPOSITION*
    {
        // Null if the step failed or ended where there is no element or point.
        const CWPPartElementInterface* now = moved ? GetCurrentPart() : nullptr;
        return now && m_nPointIndex < ViewOf(*now).Size() ? &ViewOf(*now)[m_nPointIndex] : nullptr;
    };

    Library::DOUBLEPOSITION result = here.d();
    if (!exact && std::fabs(m_dOffset) >= DBL_MIN)
    {
        const bool moved = Next();
        const Library::LONGPOSITION* next = stepped(moved);
        const Library::LONGPOSITION to = next ? *next : here;
        // Restored before GetNextPosition, which needs the saved m_dOffset and writes m_heading;
        // restoring later would bring the old heading back. Only the status is assigned, not the
        // route.
        static_cast<COnRouteStatus&>(*this) = saved;
        // The step led to no point, so the current point is the answer and the heading stays. A
        // failed step goes on with to equal to here, which has the same result.
        if (moved && !next)
        {
            m_position = result;
            UpdateFromPartStartDistance();
            return result;
        }
        GetNextPosition(here, to, result, m_heading);
    }
    else if (Next())
    {
        // A point repeated (where elements meet) has no direction: the heading stays.
        const Library::LONGPOSITION* next = stepped(true);
        const Library::LONGPOSITION to = next ? *next : here;
        static_cast<COnRouteStatus&>(*this) = saved;
        if (to != here)
        {
            m_heading = here.GetHeading(to);
        }
    }
    else
    {
        // At the end of the route part: the heading of the last segment that has a length, behind an element of
        // one place (a route that ends where it reaches its last road).
        const Library::LONGPOSITION* previous = stepped(Prev());
        // With A, B, B as the last points, the first step back finds B again and the second finds
        // A, so the heading is from A to B. If Prev runs out first, the heading stays.
        while (previous && *previous == here)
        {
            previous = stepped(Prev());
        }
        const Library::LONGPOSITION from = previous ? *previous : here;
        static_cast<COnRouteStatus&>(*this) = saved;
        if (previous)
        {
            m_heading = from.GetHeading(here);
        }
    }
    m_position = result;
    UpdateFromPartStartDistance();
    return result;
}

void CRouteTrace::GetNextPosition(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                  Library::DOUBLEPOSITION& position, Library::Heading& heading) const
{
    position = from.d();
    // Converted before subtracting, so far apart coordinates cannot overflow an integer.
    const double dx = double(to.lX) - double(from.lX);
    const double dy = double(to.lY) - double(from.lY);
    // Both points are one place: the position is that place and the heading is left as it was.
    if (std::fabs(dx) + std::fabs(dy) == 0.0)
    {
        return;
    }
    const double metres = Library::Geometry::HaversineDistance(to, from);
    heading = from.GetHeading(to);
    if (metres != 0.0)
    {
        // dx / metres is map units per metre along the segment: with dx 300, dy 400, a length of
        // 250 m and an offset of 50 m, the position moves by 60 and 80. The offset is not limited
        // to the length.
        position.lX += m_dOffset * dx / metres;
        position.lY += m_dOffset * dy / metres;
    }
}

void CRouteTrace::UpdateFromPartStartDistance()
{
    if (!RequireWPPart())
    {
        return;
    }
    const CWPPartElementInterface* element = GetCurrentPart();
    if (!element)
    {
        return;
    }
    const IGeometryView& view = ViewOf(*element);
    const bool onPoint = m_nPointIndex != kNone && m_nPointIndex < view.Size();
    // With segments of 10 m and 15 m, point 2 and an offset of 2.5 give 27.5. A point index
    // outside the geometry leaves the offset alone.
    m_dFromElementStart = m_dOffset + (onPoint ? view.LengthBetween(0, static_cast<size_t>(m_nPointIndex)) : 0.0);
}

bool operator<(const CRouteTrace& a, const CRouteTrace& b)
{
    const auto key = [](const CRouteTrace& t)
    {
        // Cut to 32 signed bits, kNone becomes -1, so a trace out of route sorts before element 0
        // of the same part. The offset decides only between equal points. The routes are not
        // compared, so the order has meaning only for traces of one route.
        return std::make_tuple(int32_t(uint32_t(t.m_nWPPartIndex)), int32_t(uint32_t(t.m_nElementIndex)),
                               int32_t(uint32_t(t.m_nPointIndex)), t.m_dOffset);
    };
    return key(a) < key(b);
}
}  // namespace Routing
