// The junction layer's path scan: which junctions of the followed route get an arrow, and the arrow's path cut out of
// the route from 30 m before the junction to 40 m after it (through a roundabout or an intersection first), kept
// 20 m short of the leg's end and merged with the previous arrow where the two would overlap.
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"

#include "Map/Source/Map/Utils/PathRibbon/CMapViewPathSurface.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongRect.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Map
{
namespace
{
constexpr double kBeforeJunction = 30.0;  // metres
constexpr double kAfterJunction = 40.0;
constexpr double kBeforeLegEnd = 20.0;
constexpr double kCoverBeyond = 25.0;
constexpr int kFullGap = 5;  // metres
constexpr int kShortGap = 2;
constexpr double kExtrapolated = 20.0;
constexpr int kIntersectionInternal = static_cast<int>(MapReader::IntersectionInternal);

using Routing::CJunctionBaseData;
using Routing::CRouteTrace;

Library::LONGPOSITION PositionOf(CRouteTrace& trace)
{
    return trace.GetPosition(false).l();
}

// Through a roundabout to the road its exit junction leads onto.
void ThroughRoundabout(CRouteTrace& end, const Routing::CTrackWPPartInterface& leg, int junction)
{
    if (junction + 1 >= static_cast<int>(leg.GetJunctionsCount()))
        return;
    const Routing::CJunctionEntry& exit = *leg.GetJunctionAt(junction + 1);
    if (exit.info != CJunctionBaseData::JIRoundaboutInExit && exit.info != CJunctionBaseData::JIRoundaboutexit)
        return;
    for (Routing::CWPPartElementInterface* element = end.GetCurrentPart();
         element != nullptr && element->GetElementInfo().GetRoadId() != exit.toRoadId && end.Next();
         element = end.GetCurrentPart())
    {
    }
}

// Past the elements inside an intersection.
void ThroughIntersection(CRouteTrace& end)
{
    for (Routing::CWPPartElementInterface* element = end.GetCurrentPart();
         element != nullptr && element->GetElementInfo().m_attributes.GetAttribute(kIntersectionInternal) != 0 &&
         end.NextPart();
         element = end.GetCurrentPart())
    {
    }
}

Library::LONGRECT Spanned(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b)
{
    return Library::LONGRECT(std::min(a.lX, b.lX), std::max(a.lY, b.lY), std::max(a.lX, b.lX), std::min(a.lY, b.lY));
}
}  // namespace

void CJunctionsGroup::PushPoint(CRouteTrace& trace, bool exact)
{
    if (m_pScanTrace == nullptr || trace > *m_pScanTrace)
        m_PathBuffer.push_back(trace.GetPosition(exact).l());
}

bool CJunctionsGroup::ScanAsync()
{
    const std::shared_ptr<Routing::CTrackWPPartInterface> leg = CurrentWPPart();
    if (leg == nullptr)
        return true;
    if (!leg->IsValid())
        return false;
    const std::shared_ptr<Routing::IRoute> route = CurrentRoute();
    if (m_pScanTrace == nullptr)
    {
        // Before the route's first point, so that every point lies after it.
        m_pScanTrace = std::make_unique<CRouteTrace>(route, 0, 0);
        m_pScanTrace->ResetToStart();
        m_pScanTrace->SetTracePosition(-1, 0.0, 0);
        m_pCoverTrace = std::make_unique<CRouteTrace>(route, 0, 0);
    }
    const int count = static_cast<int>(leg->GetJunctionsCount());
    const int k = m_nJunctionCursor;
    if (count <= 0 || k < 0 || k >= count)
        return false;
    const Routing::CJunctionEntry& junction = *leg->GetJunctionAt(k);
    // The route model's junction index is the element that starts at the junction (its incoming one is the index
    // less one): the element after it starts at the next junction, where the arrow drew another junction's turn.
    const int element = junction.elementIndex;
    if (element < 0 || static_cast<size_t>(element) >= leg->GetPartsCount())
        return false;
    CRouteTrace at(route, static_cast<unsigned long>(element), m_nLegIndex);
    at.GetPosition(true);

    CRouteTrace limit(&at);
    limit.SetEnd();
    if (!limit.MoveByDist(-kBeforeLegEnd, false))
        return false;

    CRouteTrace end(&at);
    if (route->GetService() == Routing::Offline)
    {
        if (junction.info == CJunctionBaseData::JIRoundaboutenter)
            ThroughRoundabout(end, *leg, k);
        else
            ThroughIntersection(end);
    }
    if (!end.MoveByDist(kAfterJunction, false))
        end.SetEnd();

    CRouteTrace start(&at);
    start.MoveByDist(-kBeforeJunction, false);
    if (end > limit)
    {
        // Cut before its junction, an arrow would point along the road the route leaves there.
        if (!(limit > at))
            return false;
        end = CRouteTrace(&limit);
    }
    const Library::LONGPOSITION startPosition = PositionOf(start);
    const Library::LONGPOSITION endPosition = PositionOf(end);
    if (!CMapViewPathSurface(*m_pMapView).HeightsLoaded(Spanned(startPosition, endPosition)))
        return true;

    const Library::LONGPOSITION junctionPosition = PositionOf(at);
    if (start > *m_pCoverTrace)
        BuildAndAdd(junctionPosition);
    if (junction.type != CJunctionBaseData::JTEnd)
    {
        CRouteTrace point(&start);
        PushPoint(point, false);
        Library::DOUBLEPOSITION previous = point.GetPosition(false);
        while (point.Next() && point < end)
        {
            PushPoint(point, false);
            previous = point.GetPosition(false);
        }
        const Library::DOUBLEPOSITION last = end.GetPosition(false);
        const auto gap = static_cast<float>(Library::Geometry::HaversineDistance(previous, last));
        const auto whole = static_cast<int>(gap);
        if (whole >= kFullGap)
        {
            PushPoint(end, false);
        }
        else if (whole >= kShortGap && k + 1 >= count - 1 && end > *m_pScanTrace)
        {
            // A point about 20 m on in the same direction, so that the head has room.
            const double scale = kExtrapolated / std::max(static_cast<double>(gap), 1.0);
            m_PathBuffer.push_back(Library::DOUBLEPOSITION(previous.lX + (last.lX - previous.lX) * scale,
                                                           previous.lY + (last.lY - previous.lY) * scale)
                                       .l());
        }
        m_pScanTrace = std::make_unique<CRouteTrace>(&end);
        m_pCoverTrace = std::make_unique<CRouteTrace>(&end);
        m_pCoverTrace->MoveByDist(kCoverBeyond, false);
    }
    m_nJunctionCursor = k + 1;
    if (k + 1 < count - 1)
        return true;
    // The leg's last junction, its end, is never scanned.
    BuildAndAdd(junctionPosition);
    return false;
}

void CJunctionsGroup::BuildAndAdd(const Library::LONGPOSITION& position)
{
    if (!m_PathBuffer.empty())
    {
        if (!m_PendingJunction.IsValid())
            return;
        if (std::unique_ptr<CJunctionGeometry> arrow = BuildJunction())
        {
            m_Arrows.push_back(std::move(arrow));
            m_ArrowPositions.push_back(m_PendingJunction);
            m_ArrowDistances.push_back(static_cast<int32_t>(m_pScanTrace->GetDistanceFromRouteStart()));
        }
        m_PathBuffer.clear();
    }
    m_PendingJunction = position;
}
}  // namespace Map
