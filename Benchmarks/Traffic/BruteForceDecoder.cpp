/*
 * Decodes an OpenLR reference the exhaustive way, as a yardstick for the engine's decoder. Decode
 * has BestLine choose a line for each point from the roads that RoadsIn reads around it, then has
 * ShortestRoute join neighbouring lines and strings the legs together. The calls share only what
 * the constructor stores, so no decode leaves anything behind for the next. Every map read is
 * waited for on the calling thread. A point without a line or a leg without a route empties the
 * whole result, while a late tile merely drops its roads.
 */
#include "BruteForceDecoder.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "Traffic/Source/OpenLR/Decoder/CandidateSearch.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <queue>
#include <utility>

namespace
{
using OpenLR::CAbstractOpenLRLine;

// Applies to each wait on its own, not to a decode as a whole, so a route of many steps may take
// far longer than this.
constexpr std::chrono::seconds kReadDeadline(10);

// A line is a road in one direction.
using LineKey = std::pair<MapReader::CObjectId, int>;

// Lines are compared by this key and not by pointer, so the search does not depend on getting the
// same line object twice for one road.
LineKey KeyOf(const CAbstractOpenLRLine& line)
{
    return {line.GetID(), line.GetOrientation()};
}

OpenLR::COpenLRDecoderProperties Unpruned()
{
    OpenLR::COpenLRDecoderProperties properties;
    // With 0 as the lowest accepted rating and OpenLR road classes running from 0 to 7, a variance
    // of 7 spans even the widest class difference.
    properties.m_nMinAcceptedRating = 0;
    properties.m_nFRCVariance = 7;
    return properties;
}
}  // namespace

BruteForceDecoder::BruteForceDecoder(MapReader::ISDKMapReader& reader,
                                     std::shared_ptr<const OpenLR::MapDatabase> database)
    : m_properties(Unpruned()), m_reader(reader), m_pDatabase(std::move(database))
{
}

MapReader::RoadList BruteForceDecoder::RoadsIn(const Library::LONGRECT& area) const
{
    MapReader::RoadList roads;
    Library::CFuture<MapReader::ISDKMapReader::RoadTiles> tiles =
        m_reader.GetRoads(area, MapReader::Lod::FromNew(0), MapReader::TElementType::RoadClass4);
    // The caller can't tell this timeout from an area without roads: both give an empty list.
    if (tiles.WaitFor(kReadDeadline) != Library::EFutureStatus::Ready)
        return roads;
    MapReader::ISDKMapReader::RoadTiles all = tiles.GetValue();
    for (auto tile = all ? all->GetNext() : nullptr; tile; tile = all->GetNext())
    {
        auto data = tile->GetData(static_cast<MapReader::ERoadType>(0x7FF));
        if (data.WaitFor(kReadDeadline) != Library::EFutureStatus::Ready)
            continue;
        MapReader::RoadEnumerator enumerator = data.GetValue();
        for (auto road = enumerator ? enumerator->GetNext() : nullptr; road; road = enumerator->GetNext())
            roads.push_back(std::move(road));
    }
    return roads;
}

CAbstractOpenLRLine::Ptr BruteForceDecoder::BestLine(const OpenLR::CAbstractLocationReferencePoint& point) const
{
    const OpenLR::CandidateSearch search(m_properties, m_pDatabase);
    const MapReader::RoadList roads = RoadsIn(OpenLR::CandidateSearch::SearchArea(m_properties, point));
    const OpenLR::CandidateList candidates = search.FindCandidates(point, /*fromGeoCoordinates=*/false, {&roads});
    // Among equal ratings max_element keeps the first, so a tie goes to the earlier candidate. An
    // empty list gives end(), which becomes null below.
    const auto best = std::max_element(candidates.begin(), candidates.end(),
                                       [](const auto& a, const auto& b) { return a->m_nRating < b->m_nRating; });
    return best == candidates.end() ? nullptr : (*best)->m_pLine;
}

// Dijkstra's search over directed lines. Lengths count both end lines: from 100, one line of 50
// between and to 80 make 230. If both ends have the same key, the route is that single line.
std::vector<CAbstractOpenLRLine::Ptr> BruteForceDecoder::ShortestRoute(const CAbstractOpenLRLine::Ptr& from,
                                                                       const CAbstractOpenLRLine::Ptr& to) const
{
    struct Reached
    {
        double length;
        CAbstractOpenLRLine::Ptr line;
        LineKey previous;
    };
    std::map<LineKey, Reached> reached;
    using Item = std::pair<double, LineKey>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> front;
    const LineKey start = KeyOf(*from);
    const LineKey target = KeyOf(*to);
    // The start is its own predecessor; the walk back stops there.
    reached[start] = {from->GetLineLength(), from, start};
    front.push({from->GetLineLength(), start});
    while (!front.empty())
    {
        const auto [length, key] = front.top();
        front.pop();
        const Reached here = reached.at(key);
        // The queue can't lower an entry, so a line found again by a shorter way is pushed twice.
        // If it was queued at 300 and then at 250, the 250 is expanded first and the 300 is
        // dropped here.
        if (length > here.length)
            continue;
        // Tested when taken from the queue, not when first seen, because only then is no shorter
        // way left.
        if (key == target)
        {
            std::vector<CAbstractOpenLRLine::Ptr> route;
            for (LineKey step = key;; step = reached.at(step).previous)
            {
                route.push_back(reached.at(step).line);
                if (step == start)
                    break;
            }
            std::reverse(route.begin(), route.end());
            return route;
        }
        Library::CFuture<std::vector<CAbstractOpenLRLine::Ptr>> next = here.line->GetNextLines(false);
        if (next.WaitFor(kReadDeadline) != Library::EFutureStatus::Ready)
            return {};
        for (const CAbstractOpenLRLine::Ptr& line : next.GetValue())
        {
            const LineKey nextKey = KeyOf(*line);
            const double nextLength = length + line->GetLineLength();
            const auto known = reached.find(nextKey);
            // Equal lengths count as known too, so a loop of zero length can't queue lines
            // forever.
            if (known != reached.end() && known->second.length <= nextLength)
                continue;
            reached[nextKey] = {nextLength, line, key};
            front.push({nextLength, nextKey});
        }
    }
    return {};
}

std::vector<std::shared_ptr<MapReader::IRoadExtended>> BruteForceDecoder::Decode(
    const OpenLR::CRawLocationReference& raw) const
{
    std::vector<CAbstractOpenLRLine::Ptr> lines;
    for (const OpenLR::CAbstractLocationReferencePoint::Ptr& point : raw.GetLocationReferencePoints())
    {
        const CAbstractOpenLRLine::Ptr line = BestLine(*point);
        if (!line)
            return {};
        lines.push_back(line);
    }
    std::vector<std::shared_ptr<MapReader::IRoadExtended>> roads;
    // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Legs a, b, c
    // and c, d give a, b, c, d.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
    {
        const std::vector<CAbstractOpenLRLine::Ptr> route = ShortestRoute(lines[i], lines[i + 1]);
        if (route.empty())
            return {};
        // A leg starts on the line the leg before it ended on.
        for (size_t k = i == 0 ? 0 : 1; k < route.size(); ++k)
            roads.push_back(route[k]->GetRoadData());
    }
    return roads;
}
