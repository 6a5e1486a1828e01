/*
 * Answers whether a chain of offline maps leads from one map to another, by a depth-first search.
 * Two maps are joined when their rectangles intersect and their connection tables share a position
 * inside the candidate's rectangle on some graph level from 4 down to 0. NextFrom picks a map to
 * expand, NextCandidate walks the maps not joined yet, and CheckLevel compares one pair level by
 * level; each hands on to one next step or settles the promise. The pending continuation keeps the
 * search state alive, but the map services are held by reference and must outlive the answer.
 */
#include "MapReader/Source/MapReader/Graph/OfflineMapConnectivity.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Graph/Connections.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"

#include <mutex>
#include <set>
#include <vector>

namespace MapReader
{
namespace
{
constexpr int kTopLevel = 4;

// One search. Exactly one step or wait is pending at a time, so it needs no lock.
struct TSearch
{
    explicit TSearch(IMapServices& maps) : m_maps(maps) {}

    IMapServices& m_maps;
    std::set<uint32_t> m_visited;  // packed codes of the maps expanded
    std::vector<Library::CIso> m_pending;     // a stack: the map reached last is expanded next
    std::vector<Library::CIso> m_candidates;  // offline maps not joined yet, in the manager's order
    Library::CIso m_to;
    size_t m_nCandidate = 0;  // the next candidate for the map being expanded
    Library::CPromise<bool> m_promise;
};
using SearchPtr = std::shared_ptr<TSearch>;

void NextFrom(const SearchPtr& search);
void NextCandidate(const SearchPtr& search, const GraphHeaderPtr& current);

Library::CFuture<GraphHeaderPtr> HeaderOf(IMapServices& maps, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(iso);
    const std::shared_ptr<CMapFileInfo> info = map ? map->GetMapFileInfo() : nullptr;
    return info ? info->GetGraphHeader() : Library::MakeReadyFuture(GraphHeaderPtr());
}

// Runs step on the maps' reader pool with the map's graph header, or fallback when the header failed.
template <class Step, class Fallback>
void WithHeader(IMapServices& maps, const Library::CIso& iso, Step step, Fallback fallback)
{
    HeaderOf(maps, iso).Then(
        "Map connectivity",
        [step, fallback](Library::CFuture<GraphHeaderPtr> loaded)
        {
            GraphHeaderPtr value;
            try
            {
                // Loading alone is guarded. If step ran inside the try, an exception from it would
                // also run fallback, and the search could go on along two paths.
                value = loaded.GetValue();
            }
            catch (...)
            {
                fallback();
                return;
            }
            step(value);
        },
        maps.GetReaderPool());
}

// Whether the two tables of the level share a position inside the candidate's rectangle.
bool ShareJunction(const GraphHeaderPtr& current, const GraphHeaderPtr& candidate, unsigned char level,
                   const Library::LONGRECT& rect)
{
    std::scoped_lock lock(current->m_mutex);
    const ConnectionTable& own = current->m_vecLevels[level].m_connections;
    const ConnectionTable& other = candidate->m_vecLevels[level].m_connections;
    // Sharing is symmetric, so the smaller table is walked to save lookups: 10 entries against
    // 5000 cost at most 10 lookups instead of 5000.
    const bool ownSmaller = own.size() <= other.size();
    const ConnectionTable& walked = ownSmaller ? own : other;
    const ConnectionTable& looked = ownSmaller ? other : own;
    for (const auto& [position, offset] : walked)
    {
        // All four borders count as inside, so a junction lying exactly on the map's edge can
        // join.
        const bool inside = position.lX >= rect.lLeft && position.lX <= rect.lRight && position.lY >= rect.lBottom
                            && position.lY <= rect.lTop;
        if (inside && looked.count(position) != 0)
            return true;
    }
    return false;
}

void CheckLevel(int level, const SearchPtr& search, const GraphHeaderPtr& current, const GraphHeaderPtr& candidate)
{
    // Below level 0 the pair has nothing left to compare; the index moves on because this
    // candidate stays in the list for other maps.
    if (level < 0)
    {
        ++search->m_nCandidate;
        NextCandidate(search, current);
        return;
    }
    const auto number = static_cast<unsigned char>(level);
    // Both loads are started before either is waited for; loaded[0] below is the current map's
    // result and loaded[1] the candidate's.
    std::vector<Library::CFuture<GraphHeaderPtr>> tables{LoadConnections(search->m_maps, current, number),
                                                         LoadConnections(search->m_maps, candidate, number)};
    Library::WhenAll(tables.begin(), tables.end())
        .Then(
            "Map connectivity",
            [level, search, current, candidate](Library::CFuture<std::vector<Library::CFuture<GraphHeaderPtr>>> all)
            {
                bool joined = false;
                try
                {
                    std::vector<Library::CFuture<GraphHeaderPtr>> loaded = all.GetValue();
                    joined = loaded[0].GetValue() && loaded[1].GetValue()
                             && ShareJunction(current, candidate, static_cast<unsigned char>(level),
                                              GetMapRect(search->m_maps, candidate->m_iso));
                }
                catch (...)
                {
                    joined = false;  // a table that cannot be read joins nothing on this level
                }
                if (!joined)
                {
                    CheckLevel(level - 1, search, current, candidate);
                    return;
                }
                search->m_pending.push_back(candidate->m_iso);
                // Erasing moves the next candidate into this index, so the index must not advance:
                // with A, B and C at index 1, removing B leaves C there. A joined map needs no
                // second test, since it is already reached.
                search->m_candidates.erase(search->m_candidates.begin()
                                           + static_cast<std::ptrdiff_t>(search->m_nCandidate));
                if (candidate->m_iso == search->m_to)
                    search->m_promise.SetValue(true);
                else
                    NextCandidate(search, current);
            },
            search->m_maps.GetReaderPool());
}

void NextCandidate(const SearchPtr& search, const GraphHeaderPtr& current)
{
    const Library::LONGRECT rect = GetMapRect(search->m_maps, current->m_iso);
    for (; search->m_nCandidate < search->m_candidates.size(); ++search->m_nCandidate)
    {
        const Library::CIso candidate = search->m_candidates[search->m_nCandidate];
        if (!rect.Intersects(GetMapRect(search->m_maps, candidate)))
            continue;
        const auto passOver = [search, current]
        {
            // Without this step the same candidate would be tried again without end.
            ++search->m_nCandidate;
            NextCandidate(search, current);
        };
        WithHeader(
            search->m_maps, candidate,
            [search, current, passOver](const GraphHeaderPtr& header)
            {
                if (header)
                    CheckLevel(kTopLevel, search, current, header);
                else
                    passOver();  // no usable graph: another candidate may still lead on
            },
            passOver);
        // The callbacks carry the search on; continuing the loop would start a second step beside
        // the pending one.
        return;
    }
    // Candidates passed over for this map may still touch the next one, so the index starts again
    // at 0.
    search->m_nCandidate = 0;
    NextFrom(search);
}

void NextFrom(const SearchPtr& search)
{
    // An expanded map stays on the stack beneath the maps reached from it and is dropped here once
    // they are done.
    while (!search->m_pending.empty() && search->m_visited.count(search->m_pending.back().GetPacked()) != 0)
        search->m_pending.pop_back();
    // An empty candidate list also means no: reaching the target would have settled the promise
    // already.
    if (search->m_pending.empty() || search->m_candidates.empty())
    {
        search->m_promise.SetValue(false);
        return;
    }
    const Library::CIso expanded = search->m_pending.back();
    // Marked before its header is loaded, so a map that fails is popped by the following NextFrom
    // instead of being expanded again.
    search->m_visited.insert(expanded.GetPacked());
    WithHeader(
        search->m_maps, expanded,
        [search](const GraphHeaderPtr& header)
        {
            if (header)
                NextCandidate(search, header);
            else
                NextFrom(search);  // a map without a usable graph leads nowhere
        },
        [search] { NextFrom(search); });
}
}  // namespace

Library::LONGRECT GetMapRect(IMapServices& maps, const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = maps.FindMap(iso);
    if (!map)
        return Library::LONGRECT::Invalid;
    const Library::LONGRECT rect = map->GetMapRectangle();
    // A rectangle with equal borders passes; one with exchanged borders counts as no rectangle.
    return rect.lLeft <= rect.lRight && rect.lBottom <= rect.lTop ? rect : Library::LONGRECT::Invalid;
}

Library::CFuture<bool> ExistOfflineMapConnection(IMapServices& maps, const Library::CIso& from,
                                                 const Library::CIso& to)
{
    const std::shared_ptr<const CMMFMap> start = maps.FindMap(from);
    if (!start || !maps.FindMap(to))
        return Library::MakeReadyFuture(false);
    if (from == to)
        return Library::MakeReadyFuture(!start->IsOnline());
    auto search = std::make_shared<TSearch>(maps);
    search->m_pending.push_back(from);
    search->m_to = to;
    for (const std::shared_ptr<const CMMFMap>& map : maps.GetLoadedMMFMaps())
    {
        // The target gets no special entry: if it is online or a WCL map it is no candidate, and
        // the answer is false. The start is left out because it is already pending.
        if (map && !map->IsOnline() && !map->IsWCL() && map->GetIso() != from)
            search->m_candidates.push_back(map->GetIso());
    }
    Library::CFuture<bool> answer = search->m_promise.GetFuture();
    NextFrom(search);
    return answer;
}
}  // namespace MapReader
