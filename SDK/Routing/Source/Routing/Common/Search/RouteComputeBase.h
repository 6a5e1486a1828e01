#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntries.h"
#include "Routing/Source/Routing/Common/Search/SearchGraph.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchCollaborators.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/HaversineFrom.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class CRoadAvoid;

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
class IRouteExtendedInfoContainer;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
class PriorityFront;
class PriorityFrontEntry;

namespace Track
{
class CWaypoint;
}  // namespace Track

// The traffic avoids a search adds to its road avoids when it is set up (the traffic on route's GetAvoids).
using TrafficAvoidSource =
    std::function<Library::CFuture<std::list<CRoadAvoid>>(const Routing::CRouteComputeSettings&)>;

// One leg of an offline route: a best-first search over graph elements from the start waypoint's road ends to
// the target's, rebuilt into level-0 elements. The loop, the endpoints, progress and result codes live here; a
// vehicle set-up derives from it and, in its constructor, makes the front and the three collaborators that decide
// what is expanded, what it costs and when the search ends.
//
//   Car::CRoutingCar search(status, provider, from, to, avoids, settings, false, {}, start, trafficAvoids);
//   std::list<CGraphElement> path;
//   uint32_t visited = 0;
//   int32_t arrival = 0;
//   if (!search.ComputeMinPath(path, visited, arrival))
//       Report(status.GetLastError());
class RouteComputeBase
{
public:
    using LogicBundle = RouteCompute::LogicBundle;

    using EGraph = RouteCompute::EGraph;

    // Results of a failed search that have no name in the status.
    static constexpr Routing::CComputeStatus::EResult kBrokenPredecessorChain = Routing::CComputeStatus::EResult(-10);
    static constexpr Routing::CComputeStatus::EResult kNoResult = Routing::CComputeStatus::EResult(-11);
    static constexpr Routing::CComputeStatus::EResult kTargetUnreachable = Routing::CComputeStatus::EResult(-12);

    virtual ~RouteComputeBase();
    RouteComputeBase(const RouteComputeBase&) = delete;
    RouteComputeBase& operator=(const RouteComputeBase&) = delete;

    // Runs the search once. True: path holds the leg's level-0 elements in travel order, the first leaving the road
    // end the search started from and the last the search's stretch into the target (an element marked
    // IsArtifEnd) or an element into the junction where the target lies; it is empty when the search arrived
    // without leaving the start's road, along it to the target or to the junction where the target lies.
    // arrivalTime is the departure plus the ETA. False: path is empty and the reason is in the
    // status, unless the set-up failed for want of its endpoints, which is only logged; a map read that fails stops
    // the computation with csEMapNotLoaded, any other exception of the search or its set-up with csEGeneral.
    bool ComputeMinPath(std::list<CGraphElement>& path, uint32_t& visitedVertices, int32_t& arrivalTime);
    // The working front's debugging records; null without a front or without extended information.
    std::shared_ptr<Routing::IRouteExtendedInfoContainer> GetForwardComputeRouteExtendedInfo();
    // Entries the last run took off its front and expanded. Unlike the visited count, which the roads loaded and
    // the backward search's steps add to, this is the forward search's own settled junctions.
    uint32_t ExpandedEntries() const { return m_nExpandedEntries; }
    // Whether the last run failed only after it climbed above graph level 0 and ran out of entries: no end is known
    // to be cut off, and the status holds the end it names but no stop. The same leg searched on level 0 alone
    // (EGraphLevels::Level0) tells.
    bool RanOutAfterClimbing() const { return m_bRanOutAfterClimbing; }

    // For a caller that plans the search's way before it runs (the routing overlay): the moves the search makes
    // first and last, priced as it prices them, and the roads it may take.
    //
    // A road taken and the cost of the path to its end.
    struct PricedRoad
    {
        CGraphElement road;
        double cost = 0.0;
    };
    struct FirstMoves
    {
        std::vector<PricedRoad> roads;     // leaving the junctions the start's seeds end at, each after its seed
        std::vector<PricedRoad> arrivals;  // seeds and such roads that end at the target (its stretch or junction)
    };
    // Whether the set-up made the search's collaborators: the moves below are asked of a search only when it did.
    bool IsSetUp() const { return m_bInitialized && m_pFront && m_pFilterManager && m_pCostManager; }
    // Made as ComputeMinPath makes them, kept out of its front. Throws what the search's reads throw.
    FirstMoves StartMoves();
    // What arriving at the target costs after driving arrival, an element into a junction of the target's road, with
    // nothing before it; none when the search would not arrive from it. Throws what the search's reads throw.
    std::optional<double> CostIntoTarget(const CGraphElement& arrival);
    // From now on the search takes no road allowed refuses (its seeds are the start's own).
    void KeepToRoads(std::function<bool(const CGraphElement&)> allowed) { m_allowedRoads = std::move(allowed); }
    // For a caller that knows the leg has no route (the routing overlay found no way over turns that hold every
    // drive), a search on level 0 over the whole graph: it ends as soon as the end its run out front would name cut
    // off is known (CutOffEnd's rule), stopped as then: the destination's once it has taken as many junctions as the
    // walk over the destination's side, walked beside it, takes, where that walk reached none of the junctions the
    // start leaves by; where it did, a drive may lead to the target, and the search runs on kept to the walk's
    // junctions. To a target on a road closed both ways, which a car search may reach over closed roads though the
    // overlay's turns do not take them, the search runs whole.
    void EndOnceCutOffEndKnown() { m_bNoRouteKnown = true; }
    // From now on a run gives up, the computation not stopped and no end named, before it would visit more vertices
    // than visited; GaveUp tells.
    void GiveUpPast(uint32_t visited) { m_giveUpPast = visited; }
    bool GaveUp() const { return m_bGaveUp; }
    // For the same caller, before any run: names the destination cut off, without a search, where the walk over its
    // side ends within one junction more than the entries startSideGrows counts (one more each call, false once it
    // knows no more), each one the search surely takes before its front runs out (a count only a leg without a route
    // has); stops the computation as the search would then. False, nothing changed, else. Throws what the walk's
    // reads throw.
    bool NameDestinationCutOffWithin(const std::function<bool()>& startSideGrows);
    // The end the last run named cut off when it stopped the computation; none else.
    std::optional<Routing::CComputeStatus::EResult> CutOffEndNamed() const { return m_cutOffNamed; }
    // The cost of the last run's result, in the unit of its compute type; none without one.
    std::optional<double> ResultCost() const { return m_resultCost; }
    const LogicBundle& Endpoints() const { return m_logicBundle; }
    const Track::CWaypoint& Target() const { return *m_pTo; }
    const Routing::CRouteComputeSettings& Settings() const { return m_rSettings; }
    const Routing::CAvoids& Avoids() const { return m_rAvoids; }

protected:
    // Reads the endpoints, adjusts the settings, checks the maps connect and prepares the avoids; a fault there is
    // recorded as ComputeMinPath records one. The derived constructor then makes the front and the collaborators.
    RouteComputeBase(Routing::CComputeStatus& status, MapReaderServiceProvider& provider, const Track::CWaypoint* from,
                     Track::CWaypoint* to, Routing::CAvoids& avoids, Routing::CRouteComputeSettings& settings,
                     bool acceptInexactTarget, bool ignoreDirection, bool bothRoadEnds, int startTime,
                     const TrafficAvoidSource& trafficAvoids);

    // For the derived constructor: make runs, and when it throws, the fault is recorded as ComputeMinPath records
    // one and the search does not run.
    void MakeCollaborators(const std::function<void()>& make);
    bool _InitializeComputedPath(bool bothRoadEnds, const TrafficAvoidSource& trafficAvoids);
    bool InitializeLogic(const Track::CWaypoint* from, const Track::CWaypoint* to, bool bothRoadEnds);
    bool SetAditionalFromRoadInfo(const Track::CWaypoint* from, bool bothRoadEnds);
    bool SetAditionalToRoadInfo(const Track::CWaypoint* to, bool bothRoadEnds);
    void SetNecessaryRouteSettings();
    // Seeds the front with the stretches from the start to the road ends it may leave by, and with the stretch
    // straight to the target when both lie on one road and it may be driven, priced at the start's time zone.
    void _InitComputeFront(PriorityFront* front, ComputeEndpointInfo& endpoint, bool skipSecondary, bool forceElements,
                           double timeZoneOffsetMinutes);
    bool _ComputePath(RestrictionContext& context);
    void _VisitVertex(PriorityFrontEntry* entry, double timeZoneOffsetMinutes);
    // The followers of entry into m_followers, cut at the target and allowed, and their (cost, priority) pairs.
    void PriceFollowers(PriorityFrontEntry* entry, double timeZoneOffsetMinutes,
                        std::vector<std::pair<double, double>>& prices);
    // The status locks for every report: it hears at once when the closest approach moves (its listener's progress
    // follows that alone), the visited count every 64 expansions and when the search ends (always).
    void _UpdateUi(bool always = false);
    bool _ConstructPath(PriorityFrontEntry* result, std::list<CGraphElement>& path) const;
    bool _ReconstructRoute(std::list<CGraphElement>& path);

    // Made first, so destroyed last: a search over most of a large map frees a hundred megabytes at its end, which
    // the allocator would keep for the thread that ran it, each compute thread its largest search's.
    struct PagesGivenBack
    {
        bool large = false;
        ~PagesGivenBack();
    } m_pagesGivenBack;
    int m_nStartTime;  // seconds since 2001-01-01 00:00 UTC
    bool m_bAcceptInexactTarget;
    bool m_bIgnoreDirection;
    bool m_bInitialized = false;
    uint32_t m_nIterationNumber = 0;
    PriorityFront* m_pFront = nullptr;  // owned by m_fronts
    std::unique_ptr<IRestrictionManager> m_pRestrictionManager;
    std::unique_ptr<IAdjacentElementFilterManager> m_pFilterManager;
    std::vector<ElementCostContext> m_followers;  // of the expansion at hand
    std::unique_ptr<IElementCostManager> m_pCostManager;
    Routing::CComputeStatus& m_rStatus;
    const Track::CWaypoint* m_pFrom;
    Track::CWaypoint* m_pTo;
    Routing::CRouteComputeSettings& m_rSettings;
    Routing::CAvoids& m_rAvoids;
    uint32_t m_nVisitedVertices = 0;
    uint32_t m_nExpandedEntries = 0;
    // The roads expanded, each once however many of its entries (stale ones, other ways in): the start's side as the
    // walk from the destination beside the search measures its own. Kept only while a run is told there is no route.
    std::unordered_set<NodeKey, NodeKeyHash> m_expandedRoads;
    bool m_bClimbed = false;  // an entry above graph level 0 was expanded
    bool m_bRanOutAfterClimbing = false;
    bool m_bNoRouteKnown = false;
    std::optional<uint32_t> m_giveUpPast;
    bool m_bGaveUp = false;
    std::optional<Routing::CComputeStatus::EResult> m_cutOffNamed;
    double m_dClosestDistance;  // metres, the least air distance to the target of any priced follower
    // The expanded junctions' distances to the target, its latitude terms computed while it stays where it is.
    std::optional<Library::Geometry::HaversineFrom<Library::LONGPOSITION_XYZ>> m_toTarget;
    uint32_t m_nClosestETA = 0xFFFFFFFF;
    double m_dReportedClosestDistance = std::numeric_limits<double>::quiet_NaN();
    LogicBundle m_logicBundle;
    std::vector<std::unique_ptr<PriorityFront>> m_fronts;
    PriorityFrontEntries m_entries;                            // predecessors and fronts point into it
    std::function<bool(const CGraphElement&)> m_allowedRoads;  // none: every road
    // A run told there is no route, once the walk back from the destination ended holding the start: whether a road
    // leads into the destination's side. None: every road.
    std::function<bool(const CGraphElement&)> m_keptToDestinationSide;
    std::optional<double> m_resultCost;
    std::optional<double> m_timeZoneOffsetMinutes;    // of TimeZoneOffsetMinutes
    std::vector<std::pair<double, double>> m_prices;  // of m_followers
    MapReaderServiceProvider& m_rProvider;

private:
    // Stops the computation with the destination named cut off.
    void NameDestinationCutOff();
    // Whether the element ends where a target at a junction lies, which the search counts as arrived.
    bool EndsAtTargetJunction(const CGraphElement& element) const;
    bool RunSearch(std::list<CGraphElement>& path, uint32_t& visitedVertices, int32_t& arrivalTime);
    PriorityFrontEntry* SeedEntry(const CGraphElement& stretch, double timeZoneOffsetMinutes);
    std::vector<CGraphElement> SeedStretches(const ComputeEndpointInfo& endpoint, bool skipSecondary,
                                             bool forceElements) const;
    // The start's time zone offset in minutes, asked of the system once per search: its answer reads the zone file.
    double TimeZoneOffsetMinutes();
    // work's answer; false, with the stop recorded in the status, when it throws.
    bool StopsOnFault(const std::function<bool()>& work);
    void SnapInexactTarget(const PriorityFrontEntry& result);
};
}  // namespace RouteCompute
