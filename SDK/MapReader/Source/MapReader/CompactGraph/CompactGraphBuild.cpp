/*
 * Turns one level of a map's routing graph, read junction by junction through the map reader, into
 * flat tables that refer to one another by index. BuildCompactGraph picks the offsets to start
 * from, WalkJunctions follows the roads from there, and GraphFill writes what was read into nodes,
 * entries and the tables they share. The walk has to end before the filling starts, since an entry
 * names the junction it leads to by its place among all the nodes. Levels are built from the
 * bottom up, as a level above 0 starts from the links stored for the level below.
 */
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"

#include "MapReader/Source/MapReader/CompactGraph/Internal/AwaitRead.h"
#include "MapReader/Source/MapReader/CompactGraph/Internal/JunctionWalk.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <array>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

namespace MapReader
{
namespace
{
using CompactGraphDetail::Await;
using CompactGraphDetail::Junctions;

// Roads of every type and ferries.
constexpr auto kRoadsAndFerries = static_cast<ERoadType>(0x3FF);

// Both end offsets of each road in the map's own tiles. An offset comes up once for each road that
// ends there; WalkJunctions drops the repeats.
std::vector<uint32_t> RoadEnds(ISDKMapReader& reader, const Library::CIso& iso, const Library::LONGRECT& rect)
{
    std::vector<uint32_t> ends;
    ISDKMapReader::RoadTiles tiles = Await(reader.GetRoads(rect, Lod(0), TElementType::Ferry));
    for (IRoadTile::Ptr tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        // The rectangle can take in tiles of another map, whose offsets would then be looked up
        // under this map's iso.
        if (!(tile->GetIso() == iso))
            continue;
        RoadEnumerator roads = Await(tile->GetData(kRoadsAndFerries));
        for (IRoadExtended::Ptr road = roads ? roads->GetNext() : nullptr; road; road = roads->GetNext())
        {
            ends.push_back(road->GetFromPointOffset());
            ends.push_back(road->GetToPointOffset());
        }
    }
    return ends;
}

// Where the walk of the next level starts. An offset of -1 or 0 is passed over, and a junction
// without a link record adds nothing.
std::vector<uint32_t> LinkedUp(const CompactGraph& lower)
{
    std::vector<uint32_t> linked;
    for (const CompactGraph::Link& link : lower.links)
    {
        if (link.upLevelOffset > 0)
            linked.push_back(static_cast<uint32_t>(link.upLevelOffset));
    }
    return linked;
}

uint8_t NodeFlags(const CAdjacentBuffer& junction)
{
    return static_cast<uint8_t>((junction.IsConnectedToOtherMap() ? CompactGraph::kContinuesInOtherMap : 0) |
                                (junction.IsProhibited() ? CompactGraph::kHasBans : 0) |
                                (junction.IsUpperGraphLevelSaved() ? CompactGraph::kUpLevelSaved : 0) |
                                (junction.IsLowerGraphLevelSaved() ? CompactGraph::kDownLevelSaved : 0));
}

// A junction that read as nothing still gets a node, with nothing but its offset set, so that
// roads leading to it have an index to point to.
CompactGraph::Node NodeOf(uint32_t offset, const CAdjacentBuffer* junction)
{
    CompactGraph::Node node;
    node.offset = offset;
    if (junction == nullptr)
        return node;
    const Library::LONGPOSITION_XYZ& position = junction->GetPosition();
    node.x = position.lX;
    node.y = position.lY;
    node.z = static_cast<uint8_t>(position.lZ);
    node.flags = NodeFlags(*junction);
    return node;
}

// 0 for the empty id that ends a sequence.
uint32_t RoadOffset(const CObjectId& road)
{
    CRoadIdVisitor fields;
    return road.Accept(fields) ? fields.Get()->GetOffset() : 0;
}

// Fills the graph's tables, each value kept once.
class GraphFill
{
public:
    GraphFill(ISDKMapReader& reader, CompactGraph& graph) : m_reader(reader), m_graph(graph) {}

    // Nodes stand in ascending order of offset, as Junctions is an ordered map. The second pass
    // meets them in the same order, so a running counter finds each node again, provided the node
    // table was empty at the start.
    void AddJunctions(const Junctions& junctions)
    {
        for (const auto& [offset, junction] : junctions)
        {
            // Indexes are handed out to all junctions before a road is added, because a road can
            // lead to a junction that comes later in the order.
            m_nodeAt.emplace(offset, static_cast<uint32_t>(m_graph.nodes.size()));
            m_graph.nodes.push_back(NodeOf(offset, junction.get()));
        }
        uint32_t node = 0;
        for (const auto& [offset, junction] : junctions)
        {
            // A node's roads run from its firstEntry up to the firstEntry of the next node:
            // junctions with 3, 0 and 2 roads get 0, 3 and 3, and the closing node gets 5.
            m_graph.nodes[node].firstEntry = static_cast<uint32_t>(m_graph.entries.size());
            if (junction)
                AddRoads(node, *junction);
            ++node;
        }
        // The closing node gives the last junction's roads their end. Its offset is one the walk
        // rejects, so it can't be mistaken for a junction.
        CompactGraph::Node& end = m_graph.nodes.emplace_back();
        end.offset = CGraphElement::kNoOffset;
        end.firstEntry = static_cast<uint32_t>(m_graph.entries.size());
    }

private:
    using ElementKey = std::tuple<double, uint32_t, uint32_t, uint32_t, uint32_t>;

    // Appends one entry per road slot, in slot order, to the run that AddJunctions has just opened
    // for this node. Entries of another node must not be added in between.
    void AddRoads(uint32_t node, const CAdjacentBuffer& junction)
    {
        for (unsigned char slot = 0; slot < junction.GetRoadsCount(); ++slot)
        {
            const CGraphElement& element = junction.GetRawElements()[slot];
            // The first road's attributes are kept whole for the graph, since the kinds store no
            // more than the two core values.
            if (m_graph.entries.empty())
                m_graph.attributeLayout = element.m_attributes;
            // The open directions go into the entry and not into the shared element, so entries
            // that differ in nothing else still share one element.
            bool forward = false;
            bool backward = false;
            junction.GetDirections(slot, false, forward, backward);
            CompactGraph::Entry entry;
            // Index and direction flags share one word, which is why ElementIndex throws before an
            // index outgrows kElementBits.
            entry.element = ElementIndex(element, junction.GetLogisticOffset(slot)) |
                            (forward ? CompactGraph::Entry::kOpenForward : 0) |
                            (backward ? CompactGraph::Entry::kOpenBackward : 0);
            // The walk has put every offset except 0 and the unset one into the map, so a road
            // that finds no node here leads to no junction record.
            const auto to = m_nodeAt.find(element.GetToPointOffset());
            if (to != m_nodeAt.end())
            {
                entry.to = to->second;
            }
            else
            {
                // The mark tells an index into openEnds from a node index. Open ends are appended
                // one per road, without a search for equal ones.
                entry.to = CompactGraph::kOpenEnd | static_cast<uint32_t>(m_graph.openEnds.size());
                m_graph.openEnds.push_back({element.GetToPosition(), element.GetToPointOffset()});
            }
            m_graph.entries.push_back(entry);
        }
        AddLink(node, junction);
    }

    // Shares values in layers: rare values are numbered first, the kind holds their number, and
    // the element's key holds the kind's number. Equal numbers therefore mean equal contents, and
    // comparing two keys compares the roads in full.
    uint32_t ElementIndex(const CGraphElement& element, uint32_t junctionLogistic)
    {
        const CompactGraph::RareValues rare{element.m_nLogisticOffset,
                                            junctionLogistic,
                                            {element.m_nSpeedProfilePositive, element.m_nSpeedProfileNegative}};
        const CompactGraph::Kind kind{
            {element.m_attributes.GetAttributeCore(), element.m_attributes.GetAttributeCore2()},
            rare == CompactGraph::RareValues{} ? 0 : Index(m_rareAt, m_graph.rareValues, rare),
            element.m_nAverageSpeed,
            element.m_nExtraByte};
        const ElementKey key{element.m_dLength, element.m_nRoadOffset, element.m_nEndRoadOffset, element.m_nNameOffset,
                             Index(m_kindAt, m_graph.kinds, kind)};
        // The number offered is the position the element would take. If the key is already there,
        // the stored number stands and nothing is appended.
        const auto [found, added] = m_elementAt.try_emplace(key, static_cast<uint32_t>(m_graph.elements.size()));
        if (added)
        {
            // An index equal to kElementBits still fits; the next one would run into the flag
            // bits. The throw gives up the whole build.
            if (found->second > CompactGraph::Entry::kElementBits)
                throw std::runtime_error("the routing graph holds more elements than a compact graph can");
            m_graph.elements.push_back(
                {std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), std::get<4>(key)});
        }
        return found->second;
    }

    // The position of value in values, appended if new. From an empty table, A, B, A give 0, 1, 0
    // and leave two values stored. The map and the vector must grow together.
    template <class Value>
    static uint32_t Index(std::map<Value, uint32_t>& at, std::vector<Value>& values, const Value& value)
    {
        const auto [found, added] = at.try_emplace(value, static_cast<uint32_t>(values.size()));
        if (added)
            values.push_back(value);
        return found->second;
    }

    // Bans are written first, then the link. A junction with bans has a positive prohibited
    // offset, so it gets a link as well as a range.
    void AddLink(uint32_t node, const CAdjacentBuffer& junction)
    {
        CompactGraph::Link link;
        link.prohibitedOffset = junction.GetProhibitedOffset();
        link.upLevelOffset = junction.GetToUpLevelOffset();
        link.downLevelOffset = junction.GetToDownLevelOffset();
        // The range is the growth of the table: with 4 bans before and 7 after, it starts at 4 and
        // counts 3. Ranges follow the ascending order of the nodes.
        const uint32_t firstBan = static_cast<uint32_t>(m_graph.bans.size());
        AddBans(link.prohibitedOffset, junction);
        if (m_graph.bans.size() > firstBan)
            m_graph.banRanges.push_back({node, firstBan, static_cast<uint32_t>(m_graph.bans.size()) - firstBan});
        // With all three offsets at -1 no record is stored and the node keeps its default link.
        if (link.prohibitedOffset == -1 && link.upLevelOffset == -1 && link.downLevelOffset == -1)
            return;
        m_graph.nodes[node].link = static_cast<uint32_t>(m_graph.links.size());
        m_graph.links.push_back(link);
    }

    // The junction's prohibited manoeuvres for each of its roads, in both readings.
    void AddBans(int32_t prohibitedOffset, const CAdjacentBuffer& junction)
    {
        if (prohibitedOffset <= 0)
            return;
        for (unsigned char slot = 0; slot < junction.GetRoadsCount(); ++slot)
        {
            const CGraphElement& element = junction.GetRawElements()[slot];
            // Each reading is a separate blocking read, so a junction of four roads costs eight.
            for (const bool inverse : {false, true})
            {
                const ProhibitedManeuver::Ptr read =
                    Await(m_reader.GetProhibitedManeuver(prohibitedOffset, m_graph.map, element.GetRoadId(), inverse));
                // An empty reading leaves no record, so a ban has to carry its own road and
                // direction of reading.
                if (!read || read->roadIds.empty())
                    continue;
                CompactGraph::Ban& ban = m_graph.bans.emplace_back();
                ban.firstRoad = static_cast<uint32_t>(m_graph.banRoads.size());
                ban.roadCount = static_cast<uint32_t>(read->roadIds.size());
                ban.road = element.m_nRoadOffset;
                ban.maxSequenceLength = read->maxSequenceLength;
                ban.inverse = inverse;
                // Several sequences lie end to end in one run: ids 10, 20, empty, 30 add 10, 20,
                // 0, 30, and roadCount is 4, the separator included.
                for (const CObjectId& road : read->roadIds)
                    m_graph.banRoads.push_back(RoadOffset(road));
            }
        }
    }

    ISDKMapReader& m_reader;
    CompactGraph& m_graph;
    // These lookups from value to index serve the filling alone and go with the GraphFill.
    std::unordered_map<uint32_t, uint32_t> m_nodeAt;
    std::map<ElementKey, uint32_t> m_elementAt;
    std::map<CompactGraph::Kind, uint32_t> m_kindAt;
    std::map<CompactGraph::RareValues, uint32_t> m_rareAt;
};
}  // namespace

std::shared_ptr<const CompactGraph> BuildCompactGraph(ISDKMapReader& reader, const Library::CIso& iso,
                                                      const Library::LONGRECT& rect, uint8_t level,
                                                      const CompactGraph* lower)
{
    // Reads one junction of this map and level; the walk calls it once per offset.
    const auto read = [&](uint32_t offset)
    {
        CAdjacentBufferStart key;
        key.m_iso = iso;
        key.m_nOffset = static_cast<int32_t>(offset);
        key.m_nGraphLevel = level;
        key.m_bExcludeWalkways = false;
        return Await(reader.GetAdjacentElementsForMapOld(key, nullptr));
    };
    // Checked before any read. On level 0 lower is ignored.
    if (level > 0 && lower == nullptr)
        throw std::invalid_argument("a routing graph above level 0 is found from the level below");
    const Junctions junctions =
        CompactGraphDetail::WalkJunctions(level == 0 ? RoadEnds(reader, iso, rect) : LinkedUp(*lower), read);
    auto graph = std::make_shared<CompactGraph>();
    graph->map = iso;
    graph->level = level;
    // The filler is a temporary, so its lookup maps are freed before the tables are trimmed.
    GraphFill(reader, *graph).AddJunctions(junctions);
    // The graph is handed out as const and grows no more, so spare capacity would be held for as
    // long as it lives.
    graph->nodes.shrink_to_fit();
    graph->entries.shrink_to_fit();
    graph->elements.shrink_to_fit();
    graph->kinds.shrink_to_fit();
    graph->rareValues.shrink_to_fit();
    graph->links.shrink_to_fit();
    graph->openEnds.shrink_to_fit();
    graph->banRanges.shrink_to_fit();
    graph->bans.shrink_to_fit();
    graph->banRoads.shrink_to_fit();
    return graph;
}
}  // namespace MapReader
