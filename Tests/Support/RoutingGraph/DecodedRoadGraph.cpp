/*
 * Builds a road graph in memory by walking the map's records outwards from seed junctions. Reach
 * gives each record one index, and AddEdgesFrom lists the roads leaving a junction and reaches
 * their far ends, which queues them in turn. Junctions are expanded in index order, so the edges
 * of each lie together and firstEdge marks where they start.
 */
#include "Support/RoutingGraph/DecodedRoadGraph.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "Support/MapFixtures/FacadeGraphWalk.h"

#include <utility>

namespace MorvaTest::RoutingGraph
{
namespace
{
namespace Walk = FacadeGraphWalk;

DecodedRoadGraph::Edge EdgeOf(const CGraphElement& element, uint32_t to)
{
    const MapReader::CRoadFerryAttribute& attributes = element.m_attributes;
    return {.to = to,
            .road = element.m_nRoadOffset,
            .roadMap = element.GetIso(),
            .length = element.GetLength(),
            .roadClass = static_cast<uint8_t>(attributes.GetAttribute(MapReader::RoadClass)),
            .speedCategory = static_cast<uint8_t>(attributes.GetAttribute(MapReader::SpeedCategory) & 7),
            .openPositive = attributes.GetAttribute(MapReader::PosDirection) != 0,
            .openNegative = attributes.GetAttribute(MapReader::NegDirection) != 0,
            .ferry = attributes.GetAttribute(MapReader::Ferry) != 0};
}

// Serves for a single Decode, which moves the finished graph out of it.
class Decoder
{
public:
    explicit Decoder(MapReader::CSDKMapReader& reader) : m_reader(reader) {}

    DecodedRoadGraph Decode(const std::vector<Seeds>& seeds)
    {
        for (const Seeds& map : seeds)
        {
            for (const uint32_t offset : map.offsets)
            {
                // Offset 0 is passed over as no junction. A seed given twice falls on the same
                // index in Reach.
                if (offset != 0)
                    Reach(map.map, offset);
            }
        }
        // The junctions list grows while it is walked: it is the queue of a breadth-first walk.
        for (uint32_t from = 0; from < m_graph.junctions.size(); ++from)
            AddEdgesFrom(from);
        // A closing entry, so the edges of junction i run from firstEdge[i] up to firstEdge[i + 1]
        // for the last junction too. Equal entries mean that no road leaves it.
        m_graph.firstEdge.push_back(static_cast<uint32_t>(m_graph.edges.size()));
        return std::move(m_graph);
    }

private:
    uint32_t Reach(const Library::CIso& map, uint32_t offset)
    {
        // The current size is the index a new junction would get. If the record is already known,
        // emplace changes nothing and returns the entry with its earlier index.
        const auto [at, added] = m_graph.byRecord.emplace(DecodedRoadGraph::RecordKey(map, offset),
                                                          static_cast<uint32_t>(m_graph.junctions.size()));
        if (added)
            m_graph.junctions.push_back({map, offset, {}});
        return at->second;
    }

    void AddEdgesFrom(uint32_t from)
    {
        // Has to come before any edge of this junction is added, as it records where they begin.
        m_graph.firstEdge.push_back(static_cast<uint32_t>(m_graph.edges.size()));
        const Walk::State state{m_graph.junctions[from].map, 0, m_graph.junctions[from].offset, {}};
        for (const Walk::Step& step : Walk::NextSteps(m_reader, state, {.ignoreProhibited = true}))
        {
            if (step.road == 0)
                continue;  // a link to the level above
            // This may grow the junctions list and move its elements, so they are addressed by
            // index here and no reference to one is kept across the call.
            const uint32_t to = Reach(step.to.iso, step.to.offset);
            m_graph.edges.push_back(EdgeOf(step.element, to));
            // A junction that no road leaves (the end of one-ways) has its position from the roads into it.
            m_graph.junctions[from].position = step.element.GetFromPosition();
            // A position already set is left as it is; this one serves until the junction's own
            // roads, if it has any, set it.
            if (!m_graph.junctions[to].position.IsValid())
                m_graph.junctions[to].position = step.element.GetToPosition();
        }
    }

    MapReader::CSDKMapReader& m_reader;
    DecodedRoadGraph m_graph;
};
}  // namespace

std::optional<uint32_t> DecodedRoadGraph::Find(const Library::CIso& map, uint32_t offset) const
{
    // A lookup that adds nothing: a record the walk did not reach gives none.
    const auto at = byRecord.find(RecordKey(map, offset));
    if (at == byRecord.end())
        return std::nullopt;
    return at->second;
}

DecodedRoadGraph DecodeLevel0(MapReader::CSDKMapReader& reader, const std::vector<Seeds>& seeds)
{
    return Decoder(reader).Decode(seeds);
}
}  // namespace MorvaTest::RoutingGraph
