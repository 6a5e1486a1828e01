/*
 * Merges the compact graphs and cells of several maps into one numbering of nodes, junctions and
 * cells. The constructor places the junctions map by map, sharing cells at borders, then creates
 * the nodes, adds the copies for via road bans and finally indexes the nodes by end junction. The
 * lookups rest on that order: a number less its map's first gives the index in that map's graph,
 * and numbers from m_nBaseNodes on are copies, resolved through Original. Next combines the copies
 * and the removed turns to say which node a turn really leads to.
 */
#include "Routing/Source/Routing/Overlay/OverlayTopology.h"
#include "Routing/Source/Routing/Overlay/Internal/ViaRoadBanStates.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
struct PlacedJunction
{
    int32_t x = 0;
    int32_t y = 0;
    uint8_t z = 0;
    uint32_t junction = 0;
};

// Orders by coordinates and height alone and ignores the junction number, so two junctions at one
// place compare as equal; the border lookup and the stable sort both depend on that.
bool ByPlace(const PlacedJunction& a, const PlacedJunction& b)
{
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// The kind's two attribute words mean something only under the graph's own layout, so they are set
// into a copy of that layout before the flags are read.
bool IsTimed(const MapReader::CompactGraph& graph, const MapReader::CompactGraph::Entry& entry)
{
    const MapReader::CompactGraph::Kind& kind = graph.KindOf(entry);
    MapReader::CRoadFerryAttribute attributes = graph.attributeLayout;
    attributes.SetAttribute2(kind.attributes[0], kind.attributes[1]);
    return attributes.GetAttribute(MapReader::SpeedProfileFlag) != 0 ||
           attributes.GetAttribute(MapReader::DirectionTrafficInTime) != 0;
}
}  // namespace

OverlayTopology::OverlayTopology(std::vector<Map> maps) : m_maps(std::move(maps))
{
    // The map with the most levels sets the count for all; maps with fewer are filled up with one
    // whole-map cell per missing level.
    size_t levels = 0;
    for (const Map& map : m_maps)
        levels = std::max(levels, map.cells->Levels());
    m_junctionCells.resize(levels);
    m_cellCounts.assign(levels, 0);

    // Each junction's cells, numbered across the maps. A drive passes from one map to the next where both have a
    // junction (their border): there the later map's junction takes the earlier one's cells, so that every turn,
    // which leaves the junction its road ends at, stays within the cell of that junction on every level. Two
    // junctions of one map at one place are not joined: each keeps its own cells.
    std::vector<PlacedJunction> earlier;  // of the maps before the one read, by place
    uint32_t junctions = 0;
    for (size_t m = 0; m < m_maps.size(); ++m)
    {
        const MapReader::CompactGraph& graph = *m_maps[m].graph;
        const MapReader::OverlayCells& cells = *m_maps[m].cells;
        // Both firsts are recorded before anything of this map is appended, as they are the
        // offsets from its own numbers to the shared ones.
        m_firstNode.push_back(static_cast<uint32_t>(m_nodeMap.size()));
        m_firstJunction.push_back(junctions);
        junctions += static_cast<uint32_t>(graph.JunctionCount());
        const size_t earlierCount = earlier.size();
        for (uint32_t junction = 0; junction < graph.JunctionCount(); ++junction)
        {
            const MapReader::CompactGraph::Node& node = graph.nodes[junction];
            const std::optional<uint32_t> index = cells.Find(node.offset);
            if (!index)
                throw std::runtime_error("the overlay cells of " + std::string(m_maps[m].iso.GetText()) +
                                         " leave out the junction at " + std::to_string(node.offset));
            const PlacedJunction placed{node.x, node.y, node.z, m_firstJunction[m] + junction};
            // The lookup covers only the sorted part left by earlier maps. This map's junctions
            // are appended behind it unsorted, and the end is computed afresh each time because
            // appending may move the vector's storage.
            const auto earlierEnd = earlier.begin() + static_cast<std::ptrdiff_t>(earlierCount);
            const auto twin = std::lower_bound(earlier.begin(), earlierEnd, placed, ByPlace);
            // lower_bound gives the first junction not before placed; if placed is not before it
            // either, both are at the same place.
            if (twin != earlierEnd && !ByPlace(placed, *twin))
            {
                const uint32_t border = twin->junction;
                for (size_t level = 1; level <= levels; ++level)
                    m_junctionCells[level - 1].push_back(m_junctionCells[level - 1][border]);
                // For now the index holds just the group's first junction, which is the one the
                // lookup finds; the others are entered once all maps are read.
                const auto [group, added] =
                    m_borderGroupOf.try_emplace(border, static_cast<uint32_t>(m_borderGroups.size()));
                if (added)
                    m_borderGroups.push_back({border});
                m_borderGroups[group->second].push_back(placed.junction);
                // The twin is not added to earlier, so a third map meeting at this place finds the
                // same first junction and joins the same group.
                continue;
            }
            // m_cellCounts still holds the total of the maps before: after a map with 8 cells on a
            // level, this map's cell 3 becomes 11. On a level above the map's own, every junction
            // gets the single cell at that offset.
            for (size_t level = 1; level <= levels; ++level)
                m_junctionCells[level - 1].push_back(m_cellCounts[level - 1] +
                                                     (level <= cells.Levels() ? cells.CellOf(*index, level) : 0));
            if (m + 1 < m_maps.size())
                earlier.push_back(placed);
        }
        // Nodes are appended in the order of junctions and their entries, which is what lets
        // EntryOf index the graph's entries by the node's number less m_firstNode.
        for (uint32_t junction = 0; junction < graph.JunctionCount(); ++junction)
        {
            for (const MapReader::CompactGraph::Entry& entry : graph.EntriesOf(junction))
            {
                m_nodeMap.push_back(static_cast<uint32_t>(m));
                m_startJunction.push_back(m_firstJunction[m] + junction);
                const bool open = (entry.to & MapReader::CompactGraph::kOpenEnd) != 0;
                m_endJunction.push_back(open ? kNone : m_firstJunction[m] + entry.to);
                m_cellJunction.push_back(m_firstJunction[m] + (open ? junction : entry.to));
                m_bTimedRoads = m_bTimedRoads || IsTimed(graph, entry);
            }
        }
        // Raised only after the map's junctions are numbered, since until then the count serves as
        // their offset.
        for (size_t level = 1; level <= levels; ++level)
            m_cellCounts[level - 1] += level <= cells.Levels() ? cells.cellCounts[level - 1] : 1;
        // Stable: of one map's junctions at one place, a later map's meets the first.
        const auto read = earlier.begin() + static_cast<std::ptrdiff_t>(earlierCount);
        std::stable_sort(read, earlier.end(), ByPlace);
        // Leaves the whole vector sorted again, as the next map's binary search requires.
        std::inplace_merge(earlier.begin(), read, earlier.end(), ByPlace);
    }
    std::vector<PlacedJunction>().swap(earlier);  // before the arrivals are built
    m_firstNode.push_back(static_cast<uint32_t>(m_nodeMap.size()));
    m_firstJunction.push_back(junctions);
    // Needs the closing entry of m_firstNode to size the last map, and must precede the arrivals
    // so that the copies are listed among them.
    AddViaRoadBanCopies();
    // Enters every member of each group, so that JunctionsAt works from whichever map's junction
    // it is given.
    for (uint32_t group = 0; group < m_borderGroups.size(); ++group)
    {
        for (const uint32_t junction : m_borderGroups[group])
            m_borderGroupOf[junction] = group;
    }

    // Counts per junction are stored one place further on and then summed into starts: counts 2,
    // 0, 3 become 0, 2, 2, 5. The extra last entry closes the final junction's range.
    m_arrivalsStart.assign(junctions + 1, 0);
    for (const uint32_t end : m_endJunction)
    {
        if (end != kNone)
            ++m_arrivalsStart[end + 1];
    }
    for (size_t junction = 0; junction < junctions; ++junction)
        m_arrivalsStart[junction + 1] += m_arrivalsStart[junction];
    m_arrivals.resize(m_arrivalsStart.back());
    // A cursor per junction, advanced as its range fills. Nodes are visited in ascending order, so
    // within a range the roads' own nodes come before the copies.
    std::vector<uint32_t> filled(m_arrivalsStart.begin(), m_arrivalsStart.end() - 1);
    for (uint32_t node = 0; node < m_endJunction.size(); ++node)
    {
        if (m_endJunction[node] != kNone)
            m_arrivals[filled[m_endJunction[node]]++] = node;
    }
}

// Turns each map's ban states, numbered locally, into shared node numbers. Copies inherit the map,
// junctions and cell of their original, so they cross the same borders.
void OverlayTopology::AddViaRoadBanCopies()
{
    m_nBaseNodes = static_cast<uint32_t>(m_nodeMap.size());
    for (size_t m = 0; m < m_maps.size(); ++m)
    {
        const ViaRoadBanStates states = FindViaRoadBanStates(*m_maps[m].graph);
        const uint32_t entries = m_firstNode[m + 1] - m_firstNode[m];
        const uint32_t firstCopy = static_cast<uint32_t>(m_nodeMap.size());
        // Local numbers below entries are the map's own, those from entries on its copies. With
        // first node 100, 50 entries and first copy 300, local 20 becomes 120 and local 52 becomes
        // 302.
        const auto global = [&](uint32_t local)
        { return local < entries ? m_firstNode[m] + local : firstCopy + (local - entries); };
        for (const uint32_t entry : states.copies)
        {
            const uint32_t node = m_firstNode[m] + entry;
            m_copyOf.push_back(node);
            m_nodeMap.push_back(m_nodeMap[node]);
            m_startJunction.push_back(m_startJunction[node]);
            m_endJunction.push_back(m_endJunction[node]);
            m_cellJunction.push_back(m_cellJunction[node]);
        }
        for (const auto& [turn, copy] : states.turns)
            m_copyTurns.emplace(ViaRoadBanStates::Key(global(uint32_t(turn >> 32)), global(uint32_t(turn))),
                                global(copy));
        // The low half here is a road offset rather than a node, so it is kept as it is and not
        // passed through global.
        for (const uint64_t turn : states.banned)
            m_completingTurns.insert(ViaRoadBanStates::Key(global(uint32_t(turn >> 32)), uint32_t(turn)));
    }
    if (m_copyOf.empty())
        return;
    // One bit per node lets Next skip the hash lookup for nodes without a turn onto a copy.
    m_bTurnsOntoCopies.assign(m_nodeMap.size(), false);
    for (const auto& [turn, copy] : m_copyTurns)
        m_bTurnsOntoCopies[turn >> 32] = true;
}

// The ban states are found map by map, so a turn into another map is returned unchanged. A
// completing turn is tested first and yields kNone before any copy is looked up.
uint32_t OverlayTopology::Next(uint32_t node, uint32_t next) const
{
    if (m_copyOf.empty() || m_nodeMap[node] != m_nodeMap[next])
        return next;
    if (CompletesManoeuvre(node, RoadOffsetOf(next)))
        return kNone;
    if (m_bTurnsOntoCopies[node])
    {
        if (const auto copy = m_copyTurns.find(ViaRoadBanStates::Key(node, next)); copy != m_copyTurns.end())
            return copy->second;
    }
    return next;
}

bool OverlayTopology::CompletesManoeuvre(uint32_t node, uint32_t roadOffset) const
{
    // Completing turns are stored for copies alone, so the number test spares other nodes the
    // lookup.
    return node >= m_nBaseNodes && m_completingTurns.contains(ViaRoadBanStates::Key(node, roadOffset));
}

// Looks for the road's own node among the arrivals at the junction and takes the turn from there.
// Such a node completes no manoeuvre, so the result is not kNone; if no arrival matches, node
// comes back unchanged.
uint32_t OverlayTopology::EnteredFrom(uint32_t roadOffset, uint32_t node) const
{
    if (m_copyOf.empty())
        return node;
    for (const uint32_t arrival : Arrivals(m_startJunction[node]))
    {
        if (arrival < m_nBaseNodes && m_nodeMap[arrival] == m_nodeMap[node] && RoadOffsetOf(arrival) == roadOffset)
            return Next(arrival, node);
    }
    return node;
}

const MapReader::CompactGraph::Entry& OverlayTopology::EntryOf(uint32_t node) const
{
    // A copy has no entry in the graph, so its original's is read.
    const uint32_t own = Original(node);
    const size_t m = m_nodeMap[own];
    return m_maps[m].graph->entries[own - m_firstNode[m]];
}

uint32_t OverlayTopology::RoadOffsetOf(uint32_t node) const
{
    return m_maps[m_nodeMap[node]].graph->elements[EntryOf(node).Element()].roadOffset;
}

std::vector<uint32_t> OverlayTopology::JunctionsAt(uint32_t junction) const
{
    const auto group = m_borderGroupOf.find(junction);
    return group != m_borderGroupOf.end() ? m_borderGroups[group->second] : std::vector<uint32_t>{junction};
}

// The junction's flag rules out most of the work before its bans are read. Only a ban that is not
// inverse, names this road and has a sequence of at least two counts.
bool OverlayTopology::MayEndViaManoeuvre(uint32_t node) const
{
    const size_t m = m_nodeMap[node];
    const MapReader::CompactGraph& graph = *m_maps[m].graph;
    const uint32_t junction = m_startJunction[node] - m_firstJunction[m];
    if ((graph.nodes[junction].flags & MapReader::CompactGraph::kHasBans) == 0)
        return false;
    const uint32_t road = RoadOffsetOf(node);
    const std::span<const MapReader::CompactGraph::Ban> bans = graph.BansOf(junction);
    return std::any_of(bans.begin(), bans.end(), [&](const MapReader::CompactGraph::Ban& ban)
                       { return !ban.inverse && ban.maxSequenceLength >= 2 && ban.road == road; });
}

std::span<const uint32_t> OverlayTopology::Arrivals(uint32_t junction) const
{
    return {m_arrivals.data() + m_arrivalsStart[junction], m_arrivals.data() + m_arrivalsStart[junction + 1]};
}

CGraphElement OverlayTopology::ElementOf(uint32_t node) const
{
    const size_t m = m_nodeMap[node];
    const MapReader::CompactGraph& graph = *m_maps[m].graph;
    const uint32_t junction = m_startJunction[node] - m_firstJunction[m];
    return graph.ElementOf(junction, EntryOf(node));
}

std::optional<size_t> OverlayTopology::MapIndex(const Library::CIso& iso) const
{
    for (size_t m = 0; m < m_maps.size(); ++m)
    {
        if (m_maps[m].iso == iso)
            return m;
    }
    return std::nullopt;
}

// Offsets are local to a map, so the map is found first and its first junction is added to the
// graph's index.
std::optional<uint32_t> OverlayTopology::JunctionOf(const Library::CIso& iso, uint32_t offset) const
{
    const std::optional<size_t> m = MapIndex(iso);
    if (!m)
        return std::nullopt;
    const std::optional<uint32_t> junction = m_maps[*m].graph->Find(offset);
    if (!junction)
        return std::nullopt;
    return m_firstJunction[*m] + *junction;
}

// Searches the arrivals at the element's end junction, so a road with an open end is not found.
// The road offset alone does not settle the match: the start position must agree too.
std::optional<uint32_t> OverlayTopology::NodeOf(const CGraphElement& element) const
{
    if (element.GetGraphLevel() != 0)
        return std::nullopt;
    const std::optional<uint32_t> end = JunctionOf(element.GetIso(), element.GetToPointOffset());
    if (!end)
        return std::nullopt;
    for (const uint32_t node : Arrivals(*end))
    {
        // Copies share their original's road and junctions and would match as well; skipping them
        // also allows the direct index into entries below.
        if (node >= m_nBaseNodes)
            continue;
        const size_t m = m_nodeMap[node];
        const MapReader::CompactGraph& graph = *m_maps[m].graph;
        const MapReader::CompactGraph::Entry& entry = graph.entries[node - m_firstNode[m]];
        const MapReader::CompactGraph::Node& start = graph.nodes[m_startJunction[node] - m_firstJunction[m]];
        if (graph.elements[entry.Element()].roadOffset == element.m_nRoadOffset &&
            start.Position() == element.GetFromPosition())
            return node;
    }
    return std::nullopt;
}

size_t OverlayTopology::ByteSize() const
{
    // The four vectors with one number per node are counted together, the bit vector at eight
    // nodes a byte, and each hash entry as two 64-bit words, which is an estimate.
    size_t bytes =
        (m_nodeMap.size() * 4 + m_arrivals.size() + m_arrivalsStart.size() + m_copyOf.size()) * sizeof(uint32_t) +
        m_bTurnsOntoCopies.size() / 8 + (m_copyTurns.size() + m_completingTurns.size()) * 2 * sizeof(uint64_t);
    for (const std::vector<uint32_t>& cells : m_junctionCells)
        bytes += cells.size() * sizeof(uint32_t);
    for (const Map& map : m_maps)
        bytes +=
            map.graph->ByteSize() + (map.cells->junctionOffsets.size() + map.cells->cells.size()) * sizeof(uint32_t);
    return bytes;
}
}  // namespace RouteCompute::Overlay
