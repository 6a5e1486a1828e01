#pragma once

#include "Routing/Source/Routing/Common/Adjacency/CAdjacencyStore.h"
#include "Routing/Source/Routing/Common/Adjacency/ToEndDistances.h"
#include "Routing/Source/Routing/Common/Adjacency/ViaRoadManoeuvres.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/ElementCostContext.h"
#include "Routing/Source/Routing/Common/SearchContexts/SearchEndpoints.h"

#include "Library/Source/Geo/HaversineFrom.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CAdjacentBuffer;

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

// The adjacent-element filter every search profile runs: reads the junction at the end of the expanded entry's
// element, decides on which graph levels the search goes on from there (it climbs to coarser levels while the
// target is far and descends when it comes near, by the thresholds of ToEndDistances), drops the roads that may
// not be taken (one-ways, time-dependent closures, hard road avoids, prohibited manoeuvres) and makes an
// ElementCostContext of every other road for the cost chain.
//
//   LoadAdjacentElements loader(&visited, maps, bundle, &avoids, computeSettings, computeSettings.m_bIgnoreOneWays);
//   auto filters = CreateAdjacentElementFilters(std::move(loader));
class LoadAdjacentElements
{
public:
    // Explores the graph around the target for the graph-level thresholds: reads map data and throws what
    // ToEndDistances::Compute throws. avoids and expansionCounter may be null; the counter receives the number of
    // roads read per expansion. The provider and the avoids must outlive the loader.
    LoadAdjacentElements(uint32_t* expansionCounter, MapReaderServiceProvider& maps, LogicBundle bundle,
                         Routing::CAvoids* avoids, const Routing::CRouteComputeSettings& settings, bool ignoreOneWays);
    // Where the graph-level thresholds come from: the walk around the target, or their defaults for a search that
    // keeps to level 0 (which neither climbs nor descends by them).
    enum class EThresholds
    {
        AroundTarget,
        Defaults,
    };
    // The same, reading through the junctions that the search's other walks (the backward search) share with it.
    LoadAdjacentElements(std::shared_ptr<SearchJunctions> junctions, uint32_t* expansionCounter, LogicBundle bundle,
                         Routing::CAvoids* avoids, const Routing::CRouteComputeSettings& settings, bool ignoreOneWays,
                         EThresholds thresholds = EThresholds::AroundTarget);
    // Default thresholds, no endpoints, avoids or counter; reads nothing.
    explicit LoadAdjacentElements(MapReaderServiceProvider& maps);
    // Default thresholds and no endpoints, with the avoids (which may be null and must outlive the loader): the roads
    // a search may take anywhere on level 0, whatever its ends. Reads nothing.
    LoadAdjacentElements(std::shared_ptr<SearchJunctions> junctions, Routing::CAvoids* avoids, bool ignoreOneWays);

    // Appends the followers of context.m_pEntry; does nothing when the entry is null or another filter suppressed
    // the expansion, and sets m_pEntry to null when the junction reads as nothing. context.m_pSettings must be set.
    // A failed read throws the provider's std::logic_error, a road class of 6 or more std::out_of_range.
    void FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& result);

    // Whether the search may leave the level for the one below at a junction: never from level 0; always when
    // the backward search met this branch on a lower level; else when the target is near enough for the level
    // (distance below T1, T2 or T3 for levels 1, 2, 3) or the map's level is not interconnected.
    bool CanGoDown(const Library::CIso& iso, int level, const AdjacentElementFilteringContext& context) const;
    // The junction at lowerOffset on the level below, when a force flag is set or CanGoDown allows it; null when
    // refused or unreadable.
    std::shared_ptr<CAdjacentBuffer> GoDown(int lowerOffset, const Library::CIso& iso, int level,
                                            const AdjacentElementFilteringContext& context, bool forceA, bool forceB,
                                            bool pedestrian) const;
    // The junction at upperOffset on the level above; null above level 2 or when unreadable.
    std::shared_ptr<CAdjacentBuffer> GoUp(int upperOffset, const Library::CIso& iso, int level, bool pedestrian) const;

    const ToEndDistances& Distances() const { return m_distances; }
    bool IsToEndDistanceRCEmpty(uint8_t roadClass) const { return m_distances.IsToEndDistanceRCEmpty(roadClass); }

private:
    struct Expansion;

    std::shared_ptr<CAdjacentBuffer> Read(uint32_t offset, uint8_t level, const Library::CIso& iso,
                                          bool pedestrian) const;
    void Descend(const CAdjacentBuffer& junction, const Expansion& expansion);
    void Climb(const CAdjacentBuffer& junction, const Expansion& expansion);
    // Whether the roads climbed to replace the same roads on the finer levels.
    bool ReplacesFinerTwins(const Expansion& expansion) const;
    // What the loader makes of one road of the junction.
    enum class ECandidate
    {
        Refused,       // the road may not be taken
        OffKeptRoads,  // it may, but the search keeps to other roads: the candidate says only which road it is
        Follower,
    };
    ECandidate FillCandidate(int index, const Expansion& expansion, ElementCostContext& candidate) const;

    using DistancesFrom = Library::Geometry::HaversineFrom<Library::LONGPOSITION_XYZ>;
    // From the bundle's target and start, when they are valid positions.
    static std::optional<DistancesFrom> From(const Library::LONGPOSITION_XYZ& position);

    // A junction's great-circle distances to the target and to the start (the largest double where that end is
    // not a valid position).
    struct EndDistances
    {
        double toTarget;
        double toStart;
    };
    struct PositionHash
    {
        size_t operator()(const Library::LONGPOSITION_XYZ& position) const;
    };
    const EndDistances& EndDistancesOf(const Library::LONGPOSITION_XYZ& junction) const;

    ToEndDistances m_distances;
    Routing::CAvoids* m_pAvoids = nullptr;
    CAdjacencyStore m_store;
    LogicBundle m_bundle;
    // Every candidate's end is measured to both; their latitude terms are computed once.
    std::optional<DistancesFrom> m_toTarget;
    std::optional<DistancesFrom> m_toStart;
    // A junction is the end of every road into it, and each of its arrivals expands to it again: measured once.
    mutable Root::CFlatHashMap<Library::LONGPOSITION_XYZ, EndDistances, PositionHash> m_endDistances{1024};
    uint32_t* m_pExpansionCounter = nullptr;
    MapReaderServiceProvider* m_pMaps;
    // Most junctions are entered by several roads, and many were read by the walk around the target; the loader
    // only copies from them.
    std::shared_ptr<SearchJunctions> m_pJunctions;
    // Read as candidates come, kept for the search.
    mutable ViaRoadManoeuvres m_vias{*m_pJunctions};
    // The expansion's roads that may be taken without a prohibited manoeuvre, followers or not.
    std::vector<uint32_t> m_openRoads;
};
}  // namespace RouteCompute
