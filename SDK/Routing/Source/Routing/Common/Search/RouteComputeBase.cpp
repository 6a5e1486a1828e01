#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReadError.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Heading.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CLowMem.h"
#include "Root/Source/Log/Log.h"

#include <exception>
#include <limits>

namespace RouteCompute
{
namespace
{
MapReader::CObjectId NapRoadId(const Track::CWaypoint* waypoint)
{
    const auto& road = waypoint->GetCtrlPtProfile().GetNAPRoad();
    return road ? road->GetId() : MapReader::CObjectId();
}
}  // namespace

RouteComputeBase::RouteComputeBase(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                   const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                                   Routing::CRouteComputeSettings& settings, bool acceptInexactTarget,
                                   bool ignoreDirection, bool bothRoadEnds, int startTime,
                                   const TrafficAvoidSource& trafficAvoids)
    : m_nStartTime(startTime), m_bAcceptInexactTarget(acceptInexactTarget), m_bIgnoreDirection(ignoreDirection),
      m_rStatus(status), m_pFrom(from), m_pTo(to), m_rSettings(settings), m_rAvoids(avoids),
      m_dClosestDistance(std::numeric_limits<double>::max()), m_rProvider(provider)
{
    m_logicBundle.m_fromInfo.m_roadId = NapRoadId(m_pFrom);
    m_logicBundle.m_toInfo.m_roadId = NapRoadId(m_pTo);
    m_bInitialized = StopsOnFault([&] { return _InitializeComputedPath(bothRoadEnds, trafficAvoids); });
}

namespace
{
// About 1.5 MB of entries, and as much again of the search's other records: a search past a small town's roads.
constexpr size_t kLargeSearchEntries = 20000;
}  // namespace

RouteComputeBase::PagesGivenBack::~PagesGivenBack()
{
    if (large)
        CLowMem::MemReleaseFree();
}

RouteComputeBase::~RouteComputeBase()
{
    // One kept to a planned way stays small, and giving pages back costs a few milliseconds on a large heap.
    m_pagesGivenBack.large = !m_allowedRoads && m_entries.Size() > kLargeSearchEntries;
}

bool RouteComputeBase::ComputeMinPath(std::list<CGraphElement>& path, uint32_t& visitedVertices, int32_t& arrivalTime)
{
    if (!m_bInitialized || m_pFront == nullptr || !m_pRestrictionManager || !m_pFilterManager || !m_pCostManager)
    {
        MORVA_LOG(Error) << "Routing:: Calling uninitialized compute.";
        return false;
    }
    visitedVertices = 0;
    if (StopsOnFault([&] { return RunSearch(path, visitedVertices, arrivalTime); }))
    {
        return true;
    }
    visitedVertices = m_nVisitedVertices;
    path.clear();
    return false;
}

void RouteComputeBase::MakeCollaborators(const std::function<void()>& make)
{
    m_bInitialized = StopsOnFault(
        [&make]
        {
            make();
            return true;
        });
}

bool RouteComputeBase::StopsOnFault(const std::function<bool()>& work)
{
    // A map that goes away or cannot be read, and data the search cannot use, end this leg, not the worker.
    try
    {
        return work();
    }
    catch (const MapReadError& error)
    {
        MORVA_LOG(Error) << "Routing: " << DescribeMapRead(error);
        // A map that is loaded but cannot be read is no missing map: its own error says why.
        m_rStatus.StopCompute(MapWasMissing(error) ? Routing::CComputeStatus::csEMapNotLoaded
                                                   : Routing::CComputeStatus::csEGeneral);
    }
    catch (const std::exception& error)
    {
        MORVA_LOG(Error) << "Routing: search failed: " << error.what();
        m_rStatus.StopCompute(Routing::CComputeStatus::csEGeneral);
    }
    return false;
}

bool RouteComputeBase::RunSearch(std::list<CGraphElement>& path, uint32_t& visitedVertices, int32_t& arrivalTime)
{
    RestrictionContext context;
    if (!_ComputePath(context))
    {
        visitedVertices = m_nVisitedVertices;
        m_rStatus.SetError(m_pFront->IsTargetUnreachable() ? kTargetUnreachable : kNoResult);
        return false;
    }
    if (context.m_pResult == nullptr)
    {
        visitedVertices = m_nVisitedVertices;
        arrivalTime = m_nStartTime;
        return true;
    }
    arrivalTime = static_cast<int32_t>(context.m_pResult->GetNodeETA() + static_cast<uint32_t>(m_nStartTime));
    m_resultCost = context.m_pResult->GetNodeCost();
    if (m_pTo->GetCtrlPtProfile().GetWayPointType() == Routing::TravelVia)
    {
        SnapInexactTarget(*context.m_pResult);
    }
    // A seed arrived: the start's road alone leads to the target.
    if (context.m_pResult->Road().IsArtifStart() && context.m_pResult->GetPredecessor() == nullptr)
    {
        visitedVertices = m_nVisitedVertices;
        return true;
    }
    if (!_ConstructPath(context.m_pResult, path))
    {
        visitedVertices = m_nVisitedVertices;
        m_rStatus.SetError(kBrokenPredecessorChain);
        return false;
    }

    m_rStatus.SetPhase(Routing::CComputeStatus::Reconstruction);
    m_rStatus.SetProgessTotal(static_cast<int64_t>(path.size()));
    m_rStatus.SetProgressPassed(0);
    const bool reconstructed = _ReconstructRoute(path);
    visitedVertices = m_nVisitedVertices;
    if (!reconstructed)
    {
        m_rStatus.SetError(Routing::CComputeStatus::csEReconstructRouteFailed);
    }
    return reconstructed;
}

std::shared_ptr<Routing::IRouteExtendedInfoContainer> RouteComputeBase::GetForwardComputeRouteExtendedInfo()
{
    return m_pFront != nullptr ? m_pFront->GetExtendedInfo() : nullptr;
}

// An inexact target is wherever the search ended: the target is bound to the end of the result's road.
void RouteComputeBase::SnapInexactTarget(const PriorityFrontEntry& result)
{
    const CandidateRoad end = result.Road();
    const Library::Heading heading =
        end.From().IsValid() && end.To().IsValid() ? end.From().GetHeading(end.To()) : Library::Heading::Invalid;
    // A road that reads as nothing leaves the target as it was requested.
    if (const auto road = m_rProvider.GetExtendedRoad(end.EndRoadId()))
    {
        m_pTo->Snap(m_rProvider, road, heading, m_rSettings);
    }
}
}  // namespace RouteCompute
