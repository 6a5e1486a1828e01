#pragma once

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Plain collaborators for the search loop: followers are the roads that leave the expanded junction (no U-turn),
// a road costs its length, and the search ends at the target position or when the front gives up.
namespace LoopTest
{
using RouteCompute::ElementCostContext;
using RouteCompute::PriorityFrontEntry;

class JunctionFollowers : public RouteCompute::IAdjacentElementFilterManager
{
public:
    JunctionFollowers(RouteCompute::MapReaderServiceProvider& provider, const Library::LONGPOSITION_XYZ& target)
        : m_provider(provider), m_target(target)
    {
    }

    void GetAdjacentElements(RouteCompute::AdjacentElementFilteringContext& context,
                             std::vector<ElementCostContext>& followers) override
    {
        const RouteCompute::CandidateRoad at = context.m_pEntry->Road();
        MapReader::CAdjacentBufferStart start;
        start.m_iso = at.Iso();
        start.m_nOffset = static_cast<int32_t>(at.ToPointOffset());
        followers.clear();
        const auto junction = m_provider.GetAdjacentElements(start);
        for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
        {
            ElementCostContext follower;
            bool forward = false;
            bool backward = false;
            if (!junction->GetGraphElement(i, forward, backward, false, follower.m_element) || !forward ||
                follower.m_element.m_nRoadOffset == at.RoadOffset())
                continue;
            follower.m_pEntry = context.m_pEntry;
            follower.m_bPositiveDirection = true;
            follower.m_dDistanceToTarget =
                Library::Geometry::HaversineDistance(follower.m_element.GetToPosition(), m_target);
            follower.m_nTimeAtEnd =
                context.m_pEntry->GetNodeETA() + static_cast<uint32_t>(follower.m_element.GetLength());
            followers.push_back(std::move(follower));
        }
    }

private:
    RouteCompute::MapReaderServiceProvider& m_provider;
    Library::LONGPOSITION_XYZ m_target;
};

// The junction's followers, each claiming its distance to the target as measured to measuredTo the way the search
// measures its nodes, and a kilometre more than it is, so that an expansion shows whether it read the claim; records
// the distance each expansion was given.
class KeptDistanceFollowers : public JunctionFollowers
{
public:
    static constexpr double kClaimedExtra = 1000.0;  // metres

    struct Expansion
    {
        Library::LONGPOSITION_XYZ node;
        bool seed = false;  // the start's stretch, made by the search itself
        double distance = 0.0;
    };

    KeptDistanceFollowers(RouteCompute::MapReaderServiceProvider& provider, const Library::LONGPOSITION_XYZ& target,
                          const Library::LONGPOSITION_XYZ& measuredTo)
        : JunctionFollowers(provider, target), m_measuredTo(measuredTo)
    {
    }

    void GetAdjacentElements(RouteCompute::AdjacentElementFilteringContext& context,
                             std::vector<ElementCostContext>& followers) override
    {
        const PriorityFrontEntry& entry = *context.m_pEntry;
        m_expansions.push_back({entry.GetNodePosition(), entry.Road().IsArtifStart(), context.m_dDistanceToTarget});
        JunctionFollowers::GetAdjacentElements(context, followers);
        for (ElementCostContext& follower : followers)
        {
            follower.m_dDistanceToTarget += kClaimedExtra;
            follower.m_pDistanceMeasuredTo = &m_measuredTo;
        }
    }

    const std::vector<Expansion>& Expansions() const { return m_expansions; }

private:
    Library::LONGPOSITION_XYZ m_measuredTo;
    std::vector<Expansion> m_expansions;
};

// Each expansion yields one road further west of the last, so the search never gets closer to the target; after
// twice the takes a front needs to give up, none, so that a front that does not give up ends the search anyway.
class EverFurther : public RouteCompute::IAdjacentElementFilterManager
{
public:
    void GetAdjacentElements(RouteCompute::AdjacentElementFilteringContext& context,
                             std::vector<ElementCostContext>& followers) override
    {
        followers.clear();
        if (m_nRoads >= kFirstRoad + 2 * RouteCompute::TargetReachabilityDetector::kStuckTakes)
            return;
        ElementCostContext follower;
        follower.m_pEntry = context.m_pEntry;
        follower.m_bPositiveDirection = true;
        follower.m_element.m_nRoadOffset = ++m_nRoads;
        follower.m_element.SetIso(Library::CIso("deu"));
        const Library::LONGPOSITION_XYZ& from = context.m_pEntry->GetNodePosition();
        follower.m_element.SetFromPosition(from);
        follower.m_element.SetToPosition({from.lX - 10, from.lY, from.lZ});
        follower.m_element.m_dLength = 10.0;
        followers.push_back(std::move(follower));
    }

private:
    static constexpr uint32_t kFirstRoad = 1'000'000;
    uint32_t m_nRoads = kFirstRoad;
};

// Every expansion throws what fault throws, as a failed map read or map data the search cannot use would.
class FaultyFollowers : public RouteCompute::IAdjacentElementFilterManager
{
public:
    explicit FaultyFollowers(std::function<void()> fault) : m_fault(std::move(fault)) {}

    void GetAdjacentElements(RouteCompute::AdjacentElementFilteringContext&, std::vector<ElementCostContext>&) override
    {
        m_fault();
    }

private:
    std::function<void()> m_fault;
};

class LengthCost : public RouteCompute::IElementCostManager
{
public:
    std::pair<double, double> EvaluateNode(ElementCostContext& follower) override
    {
        // A seed has no entry before it.
        const double cost =
            (follower.m_pEntry != nullptr ? follower.m_pEntry->GetNodeCost() : 0.0) + follower.m_element.GetLength();
        return {cost, cost};
    }
};

// Stops at the first expanded entry that ends at the target (at its position, or the search's stretch into it along
// its road), reporting what pick makes of it; also when the front is empty, gives up on the target or a stop is
// requested.
class StopAtTarget : public RouteCompute::IRestrictionManager
{
public:
    using Pick = std::function<PriorityFrontEntry*(PriorityFrontEntry* reached)>;

    StopAtTarget(const Library::LONGPOSITION_XYZ& target, RouteCompute::PriorityFront& front,
                 Routing::CComputeStatus& status, Pick pick)
        : m_target(target), m_front(front), m_status(status), m_pick(std::move(pick))
    {
    }

    bool ShouldContinue(RouteCompute::RestrictionContext& context) override
    {
        const Library::LONGPOSITION_XYZ& at = context.m_pCurrent->GetNodePosition();
        if (context.m_pCurrent->Road().IsArtifEnd() || (at.lX == m_target.lX && at.lY == m_target.lY))
        {
            context.m_pResult = m_pick ? m_pick(context.m_pCurrent) : context.m_pCurrent;
            context.m_bFound = true;
            return false;
        }
        if (m_front.IsEmpty() || m_front.IsTargetUnreachable() || m_status.IsComputeStoped())
            return false;
        return context.m_bMayContinue;
    }

private:
    Library::LONGPOSITION_XYZ m_target;
    RouteCompute::PriorityFront& m_front;
    Routing::CComputeStatus& m_status;
    Pick m_pick;
};

// The search base with the collaborators above, a front that watches its approach to the target (one queue at
// these distances), and its steps open to the tests.
class LoopSearch : public RouteCompute::RouteComputeBase
{
public:
    // What the search reports when it reaches the target entry.
    using Pick = std::function<PriorityFrontEntry*(LoopSearch& search, PriorityFrontEntry* reached)>;

    struct Options
    {
        bool acceptInexactTarget = true;
        bool everFurther = false;
        Pick pick;
    };

    LoopSearch(Routing::CComputeStatus& status, RouteCompute::MapReaderServiceProvider& provider,
               const RouteCompute::Track::CWaypoint* from, RouteCompute::Track::CWaypoint* to, Routing::CAvoids& avoids,
               Routing::CRouteComputeSettings& settings, Options options,
               const RouteCompute::TrafficAvoidSource& traffic)
        : RouteComputeBase(status, provider, from, to, avoids, settings, options.acceptInexactTarget, false, false, 0,
                           traffic)
    {
        m_pFront = RouteCompute::PriorityFrontFactory::CreatePriorityFront(
            m_fronts, RouteCompute::PriorityFrontFactory::WatchingTarget, to->GetCtrlPtProfile().GetReferencePosition(),
            settings.m_routingSettings);
        StopAtTarget::Pick pick;
        if (options.pick)
            pick = [this, chosen = std::move(options.pick)](PriorityFrontEntry* reached)
            { return chosen(*this, reached); };
        m_pRestrictionManager =
            std::make_unique<StopAtTarget>(m_logicBundle.m_targetPosition, *m_pFront, status, std::move(pick));
        if (options.everFurther)
            m_pFilterManager = std::make_unique<EverFurther>();
        else
            m_pFilterManager = std::make_unique<JunctionFollowers>(provider, m_logicBundle.m_targetPosition);
        m_pCostManager = std::make_unique<LengthCost>();
    }

    using RouteComputeBase::_ConstructPath;
    using RouteComputeBase::_ReconstructRoute;

    const LogicBundle& Logic() const { return m_logicBundle; }

    // An entry of the search's storage, in its front's predecessor map when inFront is set.
    PriorityFrontEntry* MakeEntry(const CGraphElement& element, PriorityFrontEntry* predecessor, bool inFront)
    {
        return RouteCompute::PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            m_entries, 1.0, 1.0, element, predecessor, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
            {}, inFront ? m_pFront : nullptr, nullptr);
    }
    RouteCompute::PriorityFront& Front() { return *m_pFront; }
    void ExpandWith(std::unique_ptr<RouteCompute::IAdjacentElementFilterManager> followers)
    {
        m_pFilterManager = std::move(followers);
    }
    void FailExpansions(std::function<void()> fault)
    {
        ExpandWith(std::make_unique<FaultyFollowers>(std::move(fault)));
    }
};
}  // namespace LoopTest
