#pragma once

#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"
#include "MapReader/Source/MapReader/CompactGraph/RoadIndex.h"
#include "MapReader/Source/MapReader/MapSignals.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "PAL/System/Sigslot.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IMapServices;
class ISDKMapReader;

// The compact routing graphs of the loaded maps: each map's graph levels and the index of its roads, built on the pool
// the first time they are asked for, and dropped when the map is loaded again or released. The road index alone is
// built the first time a lookup asks for it, and the graphs built after it take it. A build in flight when its map
// goes still answers those who asked, but is not kept.
//
//   const auto graphs = store.Find(iso);   // null while they are built; the first ask starts the build
//   if (graphs) Walk(*graphs->levels[0]);
class CompactGraphs : public sigslot::has_slots<>
{
public:
    static constexpr uint8_t kLevels = 5;

    // A map's graphs, level by level; a level without a graph file holds no junctions.
    struct MapGraphs
    {
        std::vector<std::shared_ptr<const CompactGraph>> levels;
        uint64_t graphFileBytes = 0;  // of the map's graph files of those levels
        std::shared_ptr<const RoadIndex> roads;

        size_t ByteSize() const;
        size_t JunctionCount() const;
        size_t EntryCount() const;
    };
    using MapGraphsPtr = std::shared_ptr<const MapGraphs>;

    // All four outlive the store, or its Stop.
    CompactGraphs(ISDKMapReader& reader, IMapServices& maps, MapSignals& signals, Library::IExecutor& pool);
    ~CompactGraphs() override;
    CompactGraphs(const CompactGraphs&) = delete;
    CompactGraphs& operator=(const CompactGraphs&) = delete;

    // The map's graphs once built; null before, and the first ask starts the build (as Get).
    MapGraphsPtr Find(const Library::CIso& iso);
    // The same once built: ready at once when they are; null for a map that is not loaded and for a streamed
    // map, which has none; a failed build fails it.
    Library::CFuture<MapGraphsPtr> Get(const Library::CIso& iso);
    // The road indexes of every loaded map whose rectangle meets box; none while one of them is not built. A lookup
    // answered none reads the road tiles instead and notes them (NoteTilesRead); once the tiles its lookups read
    // cover as much as the map's rectangle, about what its index build reads, the index of such a map is built on
    // the pool, without its graphs, for the lookups after this one: a few lookups (a route's ends) wait for no build
    // and pay for none. A map whose index failed to build answers none until it is loaded again.
    std::optional<std::vector<std::shared_ptr<const RoadIndex>>> RoadIndexesOver(const Library::LONGRECT& box);
    // What a lookup read of a map's road tiles for want of its index: the tiles' summed area (LONGRECT units).
    void NoteTilesRead(const Library::CIso& iso, double area);
    // Before the maps go (and at the store's end): forgets the graphs, builds none from then on, and waits for the
    // build that runs, which reads the maps; it stops at its next level and answers none. A build not yet started
    // never starts.
    void Stop();

private:
    struct State;
    void OnMapsChanged(const MapList& maps);

    const std::shared_ptr<State> m_pState;  // shared with the builds in flight
};

// "mco: compact routing graph 1234 junctions, 3210 roads, 180.5 kB, 0.84 of the graph files (214.9 kB); road index
// 2345 roads, 310.2 kB".
std::string DescribeCompactGraphs(const Library::CIso& iso, const CompactGraphs::MapGraphs& graphs);
}  // namespace MapReader
