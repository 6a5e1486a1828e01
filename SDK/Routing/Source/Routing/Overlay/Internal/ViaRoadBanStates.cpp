#include "Routing/Source/Routing/Overlay/Internal/ViaRoadBanStates.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
using MapReader::CompactGraph;
using Roads = std::vector<uint32_t>;  // road offsets, oldest first

struct RoadsHash
{
    size_t operator()(const Roads& roads) const noexcept
    {
        uint64_t hash = 0xCBF29CE484222325ULL;
        for (const uint32_t road : roads)
            hash = (hash ^ road) * 0x100000001B3ULL;
        return static_cast<size_t>(hash);
    }
};

// The manoeuvres over via roads of a graph: the roads before the banned one, by the junction and road they end on,
// and every beginning of two roads or more of one (a manoeuvre's whole sequence among them).
struct Manoeuvres
{
    std::unordered_map<uint64_t, std::vector<Roads>> byEnd;
    std::unordered_set<Roads, RoadsHash> beginnings;
    std::unordered_set<uint32_t> firstRoads;

    // Whether the drive whose last roads are driven completes one on turning onto road at junction.
    bool Completed(uint32_t junction, uint32_t road, const Roads& driven) const
    {
        const auto ending = byEnd.find(ViaRoadBanStates::Key(junction, road));
        if (ending == byEnd.end())
            return false;
        return std::any_of(ending->second.begin(), ending->second.end(),
                           [&](const Roads& roads)
                           {
                               return roads.size() <= driven.size() &&
                                      std::equal(roads.begin(), roads.end(),
                                                 driven.end() - std::ptrdiff_t(roads.size()));
                           });
    }
};

// As the search asks: it looks for manoeuvres onto a road with the prohibited attribute only.
bool EndsOnCheckedRoad(const CompactGraph& graph, uint32_t junction, uint32_t road)
{
    for (const CompactGraph::Entry& entry : graph.EntriesOf(junction))
    {
        const CompactGraph::Kind& kind = graph.KindOf(entry);
        MapReader::CRoadFerryAttribute attributes = graph.attributeLayout;
        attributes.SetAttribute2(kind.attributes[0], kind.attributes[1]);
        if (graph.elements[entry.Element()].roadOffset == road && attributes.GetAttribute(MapReader::Prohibited) != 0)
            return true;
    }
    return false;
}

// A ban's sequences are its roads in runs, each closed by 0; those of two roads or more, up to the ban's longest (the
// search looks no further back), run over a via road.
Manoeuvres ReadManoeuvres(const CompactGraph& graph)
{
    Manoeuvres manoeuvres;
    for (const CompactGraph::BanRange& range : graph.banRanges)
    {
        for (uint32_t b = range.firstBan; b < range.firstBan + range.count; ++b)
        {
            const CompactGraph::Ban& ban = graph.bans[b];
            if (ban.inverse || ban.maxSequenceLength < 2 || !EndsOnCheckedRoad(graph, range.node, ban.road))
                continue;
            Roads roads;
            for (uint32_t i = 0; i <= ban.roadCount; ++i)
            {
                const uint32_t road = i < ban.roadCount ? graph.banRoads[ban.firstRoad + i] : 0;
                if (road != 0)
                {
                    roads.push_back(road);
                    continue;
                }
                if (roads.size() >= 2 && roads.size() <= static_cast<size_t>(ban.maxSequenceLength))
                {
                    for (size_t length = 2; length <= roads.size(); ++length)
                        manoeuvres.beginnings.emplace(roads.begin(), roads.begin() + std::ptrdiff_t(length));
                    manoeuvres.firstRoads.insert(roads.front());
                    manoeuvres.byEnd[ViaRoadBanStates::Key(range.node, ban.road)].push_back(roads);
                }
                roads.clear();
            }
        }
    }
    return manoeuvres;
}
}  // namespace

ViaRoadBanStates FindViaRoadBanStates(const CompactGraph& graph)
{
    ViaRoadBanStates states;
    const Manoeuvres manoeuvres = ReadManoeuvres(graph);
    if (manoeuvres.beginnings.empty())
        return states;
    const uint32_t entries = static_cast<uint32_t>(graph.entries.size());
    std::vector<uint32_t> roadOf(entries);
    for (uint32_t entry = 0; entry < entries; ++entry)
        roadOf[entry] = graph.elements[graph.entries[entry].Element()].roadOffset;
    // The entries leaving the junction an entry ends at.
    const auto onwards = [&](uint32_t entry) -> std::pair<uint32_t, uint32_t>
    {
        const uint32_t to = graph.entries[entry].to;
        if ((to & CompactGraph::kOpenEnd) != 0)
            return {0, 0};
        return {graph.nodes[to].firstEntry, graph.nodes[to + 1].firstEntry};
    };

    // Each copy with the roads driven last that it stands for: the longest beginning of a manoeuvre they end with.
    std::vector<Roads> driven;
    std::map<std::pair<uint32_t, Roads>, uint32_t> copyOf;
    const auto copy = [&](uint32_t entry, Roads roads)
    {
        const auto [known, added] = copyOf.try_emplace({entry, roads}, entries + uint32_t(states.copies.size()));
        if (added)
        {
            states.copies.push_back(entry);
            driven.push_back(std::move(roads));
        }
        return known->second;
    };
    for (uint32_t from = 0; from < entries; ++from)
    {
        if (!manoeuvres.firstRoads.contains(roadOf[from]))
            continue;
        const auto [begin, end] = onwards(from);
        for (uint32_t next = begin; next < end; ++next)
        {
            Roads roads{roadOf[from], roadOf[next]};
            if (manoeuvres.beginnings.contains(roads))
                states.turns[ViaRoadBanStates::Key(from, next)] = copy(next, std::move(roads));
        }
    }
    // Copies made on the way are taken in turn.
    for (uint32_t c = 0; c < states.copies.size(); ++c)
    {
        const uint32_t node = entries + c;
        const uint32_t junction = graph.entries[states.copies[c]].to;
        const auto [begin, end] = onwards(states.copies[c]);
        for (uint32_t next = begin; next < end; ++next)
        {
            const Roads history = driven[c];  // copy() may move the copies' roads
            if (manoeuvres.Completed(junction, roadOf[next], history))
            {
                states.banned.insert(ViaRoadBanStates::Key(node, roadOf[next]));
                continue;
            }
            for (size_t kept = history.size(); kept >= 1; --kept)
            {
                Roads roads(history.end() - std::ptrdiff_t(kept), history.end());
                roads.push_back(roadOf[next]);
                if (manoeuvres.beginnings.contains(roads))
                {
                    states.turns[ViaRoadBanStates::Key(node, next)] = copy(next, std::move(roads));
                    break;
                }
            }
        }
    }
    return states;
}
}  // namespace RouteCompute::Overlay
