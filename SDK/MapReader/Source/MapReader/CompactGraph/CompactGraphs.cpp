/*
 * Keeps one slot per map code, under a single mutex, with the map's finished graphs, its road
 * index and marks for the builds in flight. A request returns what the slot holds, joins the build
 * that is running, or marks the slot and posts a new build to the pool. A finished build stores
 * its result only if the slot still carries its own mark, so erasing a slot is enough to disown a
 * build. Posting and answering happen outside the mutex, while Enter and Leave count the running
 * builds so that Stop can wait for them.
 */
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "Root/Source/Log/Log.h"

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace MapReader
{
namespace
{
// Those who asked for one build of a map's graphs.
struct Build
{
    // Guarded by the state's mutex. The build takes the whole list when it ends, in the same
    // locked step that clears its mark, so no one can join too late to be answered.
    std::vector<Library::CPromise<CompactGraphs::MapGraphsPtr>> waiting;
};

// A level without a file adds nothing, and a map without file info gives 0, which
// DescribeCompactGraphs has to allow for.
uint64_t GraphFileBytes(const CMMFMap& map)
{
    uint64_t bytes = 0;
    const std::shared_ptr<CMapFileInfo>& info = map.GetMapFileInfo();
    for (uint8_t level = 0; info && level < CompactGraphs::kLevels; ++level)
    {
        if (const std::shared_ptr<Library::CFile> file = info->GetGraphFile(level))
            bytes += file->GetLength();
    }
    return bytes;
}

// A road index build in flight, told apart from a later one of the same map.
struct IndexBuild
{
};

// None when the store stops before the build ends. The map's road index is roads where it was built before.
CompactGraphs::MapGraphsPtr BuildMapGraphs(ISDKMapReader& reader, const CMMFMap& map, const std::atomic<bool>& stopping,
                                           std::shared_ptr<const RoadIndex> roads)
{
    auto graphs = std::make_shared<CompactGraphs::MapGraphs>();
    const Library::LONGRECT rect = map.GetMapRectangle();
    // The order matters: each level above 0 is found from the one just pushed, which is
    // levels.back().
    for (uint8_t level = 0; level < CompactGraphs::kLevels; ++level)
    {
        // The flag is polled on its own and guards no other data, so a relaxed read is enough.
        if (stopping.load(std::memory_order_relaxed))
            return nullptr;
        graphs->levels.push_back(
            BuildCompactGraph(reader, map.GetIso(), rect, level, level == 0 ? nullptr : graphs->levels.back().get()));
    }
    graphs->graphFileBytes = GraphFileBytes(map);
    graphs->roads = roads ? std::move(roads) : BuildRoadIndex(reader, map.GetIso(), rect, map.IsOsmProvider(), stopping);
    // The index comes back null when the store stops during its build. The finished levels are
    // then dropped too, so graphs that are handed out have their road index.
    return graphs->roads ? graphs : nullptr;
}

// Multiplied as doubles, since whole 32-bit sides can overflow: 100000 by 50000 is 5000000000.
double AreaOf(const Library::LONGRECT& rect)
{
    const auto [width, height] = rect.GetSize();
    return static_cast<double>(width) * height;
}

// A kilobyte is 1000 bytes here: 180500 gives "180.5 kB".
std::string Kilobytes(uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.1f kB", static_cast<double>(bytes) / 1000.0);
    return text;
}
}  // namespace

// Owned jointly by the store and its posted tasks, so a task that starts after the store is gone
// still finds the mutex and the stop flag, and leaves without using the references.
struct CompactGraphs::State
{
    State(ISDKMapReader& reader, IMapServices& maps, Library::IExecutor& pool) : reader(reader), maps(maps), pool(pool)
    {
    }

    ISDKMapReader& reader;
    IMapServices& maps;
    Library::IExecutor& pool;

    // With neither built nor building set, the next request starts a build. That is also the state
    // after a failed graph build, which is therefore tried again, unlike a failed index.
    struct Slot
    {
        MapGraphsPtr built;
        std::shared_ptr<Build> building;
        std::shared_ptr<const RoadIndex> roads;  // built alone, before the graphs
        // A graph build does not look at this mark: if it starts before the index alone is ready,
        // it makes an index of its own.
        std::shared_ptr<IndexBuild> indexing;
        bool indexFailed = false;
        double tileAreaRead = 0.0;  // by lookups without the index
    };
    std::mutex mutex;
    std::unordered_map<uint32_t, Slot> slots;  // by packed map code
    // The builds read the maps through reader: once the store stops, none starts, and it waits for those that
    // run, which stop at their next level or road tile.
    std::atomic<bool> stopping = false;
    // Guarded by mutex. Counts builds of both sorts that have started, not those still queued.
    size_t running = 0;
    std::condition_variable idle;

    // A build's start on the pool: false once the store stops, else it counts as running until Leave.
    bool Enter()
    {
        // Stop sets the flag under this same mutex, so a build is either counted before Stop looks
        // or sees the flag and does not start.
        const std::lock_guard lock(mutex);
        running += stopping ? 0 : 1;
        return !stopping;
    }
    void Leave()
    {
        // Call it once for each Enter that returned true; one call too many would wrap the
        // unsigned count and leave Stop waiting.
        const std::lock_guard lock(mutex);
        --running;
        idle.notify_all();
    }
    // The map's road index alone, kept in its slot unless the map went meanwhile; a failure is kept too, so that
    // lookups do not build it again and again.
    void BuildIndex(const CMMFMap& map, const std::shared_ptr<IndexBuild>& build);
};

// Leaves the road index out; DescribeCompactGraphs gives its size separately.
size_t CompactGraphs::MapGraphs::ByteSize() const
{
    size_t bytes = sizeof(MapGraphs);
    for (const std::shared_ptr<const CompactGraph>& level : levels)
        bytes += level->ByteSize();
    return bytes;
}

// A sum over the levels, so a place with junctions on three levels counts three times.
size_t CompactGraphs::MapGraphs::JunctionCount() const
{
    size_t count = 0;
    for (const std::shared_ptr<const CompactGraph>& level : levels)
        count += level->JunctionCount();
    return count;
}

// Counts roads as seen from junctions: a road listed at both its ends counts twice on that level.
size_t CompactGraphs::MapGraphs::EntryCount() const
{
    size_t count = 0;
    for (const std::shared_ptr<const CompactGraph>& level : levels)
        count += level->entries.size();
    return count;
}

CompactGraphs::CompactGraphs(ISDKMapReader& reader, IMapServices& maps, MapSignals& signals, Library::IExecutor& pool)
    : m_pState(std::make_shared<State>(reader, maps, pool))
{
    // Slots are dropped both before and after a release, so one made by a request between the two
    // signals goes as well.
    signals.MapsLoaded.connect(this, &CompactGraphs::OnMapsChanged);
    signals.MapsWillRelease.connect(this, &CompactGraphs::OnMapsChanged);
    signals.MapsDidRelease.connect(this, &CompactGraphs::OnMapsChanged);
}

CompactGraphs::~CompactGraphs()
{
    // Signals are cut off first, so that none reaches the store while it waits and is taken down.
    disconnect_all();
    Stop();
}

// Can be called again: a second call finds no slots and waits for whatever still runs. A running
// build must not call it, as it would wait for its own Leave.
void CompactGraphs::Stop()
{
    std::unique_lock lock(m_pState->mutex);
    m_pState->stopping = true;
    // Clearing the slots removes the marks, so a build that still finishes has nowhere to store
    // its result.
    m_pState->slots.clear();
    // The wait gives up the mutex, which the builds need to store their results and to leave.
    m_pState->idle.wait(lock, [this] { return m_pState->running == 0; });
}

CompactGraphs::MapGraphsPtr CompactGraphs::Find(const Library::CIso& iso)
{
    {
        // The inner scope frees the mutex before Get locks it again; it is not recursive.
        const std::lock_guard lock(m_pState->mutex);
        const auto slot = m_pState->slots.find(iso.GetPacked());
        // While a build runs this returns null without calling Get, so repeated polling does not
        // pile up promises.
        if (slot != m_pState->slots.end() && (slot->second.built || slot->second.building))
            return slot->second.built;
    }
    Get(iso);
    return nullptr;
}

Library::CFuture<CompactGraphs::MapGraphsPtr> CompactGraphs::Get(const Library::CIso& iso)
{
    // The task keeps this pointer, so the map object outlives a release that comes during the
    // build.
    std::shared_ptr<const CMMFMap> map = m_pState->maps.FindMap(iso);
    // A streamed map's graph would be read whole over the network.
    if (!map || map->IsOnline() || m_pState->stopping)
        return Library::MakeReadyFuture(MapGraphsPtr());
    Library::CPromise<MapGraphsPtr> promise;
    Library::CFuture<MapGraphsPtr> answer = promise.GetFuture();
    std::shared_ptr<Build> build;
    std::shared_ptr<const RoadIndex> roads;
    {
        const std::lock_guard lock(m_pState->mutex);
        // Three outcomes under one lock: the graphs are there, a build is there to join, or this
        // caller marks the slot and becomes the one that posts. Two callers at once thus start one
        // build.
        State::Slot& slot = m_pState->slots[iso.GetPacked()];
        roads = slot.roads;
        if (slot.built)
            return Library::MakeReadyFuture(slot.built);
        if (slot.building)
        {
            slot.building->waiting.push_back(std::move(promise));
            return answer;
        }
        build = slot.building = std::make_shared<Build>();
        build->waiting.push_back(std::move(promise));
    }
    // Posted with the mutex free, as the task locks it. If the store stops after the check above,
    // Enter refuses and those waiting are answered null.
    m_pState->pool.Post("CompactGraphs", 0, 0,
                        [state = m_pState, build, map = std::move(map), roads = std::move(roads)]
                        {
                            MapGraphsPtr graphs;
                            std::exception_ptr failure;
                            const bool started = state->Enter();
                            // A failure is caught and carried over, so that the waiting promises
                            // are still answered and Leave is still reached.
                            try
                            {
                                if (started)
                                    graphs = BuildMapGraphs(state->reader, *map, state->stopping, roads);
                            }
                            catch (...)
                            {
                                failure = std::current_exception();
                            }
                            std::vector<Library::CPromise<MapGraphsPtr>> waiting;
                            {
                                const std::lock_guard lock(state->mutex);
                                const auto slot = state->slots.find(map->GetIso().GetPacked());
                                // The map may have been loaded again meanwhile and its slot may
                                // belong to a newer build. Comparing the marks keeps an old result
                                // out of it.
                                if (slot != state->slots.end() && slot->second.building == build)
                                {
                                    slot->second.building.reset();
                                    // Null after a failure or a stop, which leaves the slot open
                                    // for a new attempt.
                                    slot->second.built = graphs;
                                }
                                waiting = std::move(build->waiting);
                            }
                            // Answered without the mutex, so code that runs on an answer can call
                            // the store again.
                            for (Library::CPromise<MapGraphsPtr>& promise : waiting)
                            {
                                if (failure)
                                    promise.SetException(failure);
                                else
                                    promise.SetValue(graphs);
                            }
                            // Left after the answers are given, so Stop returns only once the
                            // callers of a running build have theirs.
                            if (started)
                                state->Leave();
                        });
    return answer;
}

std::optional<std::vector<std::shared_ptr<const RoadIndex>>>
CompactGraphs::RoadIndexesOver(const Library::LONGRECT& box)
{
    // Collected before the mutex is taken. A map can go between the listing and FindMap, hence the
    // null check.
    std::vector<std::shared_ptr<const CMMFMap>> over;
    for (const Library::CIso& iso : m_pState->maps.GetLoadedMaps())
    {
        std::shared_ptr<const CMMFMap> map = m_pState->maps.FindMap(iso);
        if (map && map->GetMapRectangle().Intersects(box))
            over.push_back(std::move(map));
    }
    std::vector<std::shared_ptr<const RoadIndex>> indexes;
    std::vector<std::pair<std::shared_ptr<const CMMFMap>, std::shared_ptr<IndexBuild>>> toBuild;
    {
        const std::lock_guard lock(m_pState->mutex);
        for (std::shared_ptr<const CMMFMap>& map : over)
        {
            if (m_pState->stopping)
                return std::nullopt;
            State::Slot& slot = m_pState->slots[map->GetIso().GetPacked()];
            // The mark set on the way into toBuild keeps later lookups from posting a second
            // build. For a rectangle of area 800000 and lookups that each note 300000, the sum is
            // 900000 after the third, so the fourth posts the build.
            if (slot.built && slot.built->roads)
                indexes.push_back(slot.built->roads);
            else if (slot.roads)
                indexes.push_back(slot.roads);
            // A streamed map's index would read its roads whole over the network.
            else if (!map->IsOnline() && !slot.indexing && !slot.indexFailed &&
                     slot.tileAreaRead >= AreaOf(map->GetMapRectangle()))
                toBuild.emplace_back(std::move(map), slot.indexing = std::make_shared<IndexBuild>());
        }
    }
    for (auto& [map, build] : toBuild)
        m_pState->pool.Post("RoadIndex", 0, 0,
                            [state = m_pState, map = std::move(map), build = std::move(build)]
                            { state->BuildIndex(*map, build); });
    // A map gives at most one index, so fewer indexes than maps means one is lacking. A partial
    // list would hide that map's roads from the caller. When no map meets the box, the answer is
    // an empty list, not none.
    if (indexes.size() < over.size())
        return std::nullopt;
    return indexes;
}

void CompactGraphs::NoteTilesRead(const Library::CIso& iso, double area)
{
    const std::lock_guard lock(m_pState->mutex);
    // Without the map check a late note would make a new slot for a released map. Areas are simply
    // added, so a tile read twice counts twice.
    if (!m_pState->stopping && m_pState->maps.FindMap(iso))
        m_pState->slots[iso.GetPacked()].tileAreaRead += area;
}

void CompactGraphs::State::BuildIndex(const CMMFMap& map, const std::shared_ptr<IndexBuild>& build)
{
    if (!Enter())
        return;
    std::shared_ptr<const RoadIndex> roads;
    // No promise waits for this build, so a failure ends in the log and in the slot's flag.
    try
    {
        roads = BuildRoadIndex(reader, map.GetIso(), map.GetMapRectangle(), map.IsOsmProvider(), stopping);
    }
    catch (...)
    {
        MORVA_LOG(Warn) << "road index of " << map.GetIso().GetText()
                        << " not built, lookups read the road tiles: " << Library::ErrorText(std::current_exception());
    }
    {
        const std::lock_guard lock(mutex);
        const auto slot = slots.find(map.GetIso().GetPacked());
        if (slot != slots.end() && slot->second.indexing == build)
        {
            slot->second.indexing.reset();
            slot->second.roads = roads;
            // A build cut short by Stop also comes back null, but by then Stop has cleared the
            // slots and no failure is recorded.
            slot->second.indexFailed = !roads;
        }
    }
    Leave();
}

void CompactGraphs::OnMapsChanged(const MapList& maps)
{
    const std::lock_guard lock(m_pState->mutex);
    // Erasing also forgets the noted tile area and a failed index, so a map loaded again starts
    // afresh.
    for (const auto& [iso, streamed] : maps)
        m_pState->slots.erase(iso.GetPacked());
}

std::string DescribeCompactGraphs(const Library::CIso& iso, const CompactGraphs::MapGraphs& graphs)
{
    const size_t bytes = graphs.ByteSize();
    char ratio[32];
    // 180500 bytes against 214900 in files gives 0.84; without graph files it prints 0.00 instead
    // of dividing by zero.
    std::snprintf(ratio, sizeof(ratio), "%.2f",
                  graphs.graphFileBytes > 0 ? static_cast<double>(bytes) / static_cast<double>(graphs.graphFileBytes)
                                            : 0.0);
    std::string text = std::string(iso.GetText()) + ": compact routing graph " +
                       std::to_string(graphs.JunctionCount()) + " junctions, " + std::to_string(graphs.EntryCount()) +
                       " roads, " + Kilobytes(bytes) + ", " + ratio + " of the graph files (" +
                       Kilobytes(graphs.graphFileBytes) + ")";
    if (graphs.roads)
        text += "; road index " + std::to_string(graphs.roads->RoadCount()) + " roads, " +
                Kilobytes(graphs.roads->ByteSize());
    return text;
}
}  // namespace MapReader
