/*
 * Rebuilds a junction from the compact graph's tables in the form the reader gives. The request is
 * first checked against the graph's map and level, then the node's flags decide whether the graph
 * may answer at all. Only then are the record flags, level offsets and roads copied into a new
 * buffer.
 */
#include "Routing/Source/Routing/Common/MapAccess/CompactJunction.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"

#include <cstdint>
#include <optional>
#include <span>

namespace RouteCompute
{
std::shared_ptr<CAdjacentBuffer> CompactJunction(const MapReader::CompactGraph& graph,
                                                 const MapReader::CAdjacentBufferStart& request, bool osmProvider)
{
    using MapReader::CompactGraph;
    const int32_t offset = request.StartOffset();
    // Refusing offsets of zero and below here keeps the cast to unsigned honest: -1 would
    // otherwise be looked up as 4294967295.
    if (offset <= 0 || request.m_nGraphLevel != graph.level || !(request.m_iso == graph.map))
        return nullptr;
    const std::optional<uint32_t> node = graph.Find(static_cast<uint32_t>(offset));
    if (!node)
        return nullptr;
    const uint8_t flags = graph.nodes[*node].flags;
    if ((flags & CompactGraph::kContinuesInOtherMap) != 0)
        return nullptr;
    auto junction = std::make_shared<CAdjacentBuffer>(graph.map, offset, graph.level);
    junction->SetRecordFlags(false, (flags & CompactGraph::kHasBans) != 0, (flags & CompactGraph::kUpLevelSaved) != 0,
                             (flags & CompactGraph::kDownLevelSaved) != 0);
    const CompactGraph::Link& link = graph.LinkOf(*node);
    junction->SetLevelOffsets(link.downLevelOffset, link.prohibitedOffset, link.upLevelOffset);
    const std::span<const CompactGraph::Entry> entries = graph.EntriesOf(*node);
    // This is an upper bound, since walkways may still be dropped below.
    junction->ReserveRoads(entries.size());
    // The reader leaves out the walkways of OpenStreetMap-based maps on level 0 when asked to.
    const bool dropWalkways = graph.level == 0 && request.m_bExcludeWalkways && osmProvider;
    for (const CompactGraph::Entry& entry : entries)
    {
        const CompactGraph::Kind& kind = graph.KindOf(entry);
        const CGraphElement element = graph.ElementOf(*node, entry);
        // The walkway mark sits in the element's attributes, so the element has to be built before
        // it can be left out.
        if (dropWalkways && element.m_attributes.GetAttribute(MapReader::Walkway) != 0)
            continue;
        // The logistic value is not in the entry itself: the entry leads to its kind, and the
        // kind's rare index to the table that holds it.
        junction->AddRoad(element, entry.OpenForward() ? 1 : 0, entry.OpenBackward() ? 1 : 0,
                          graph.rareValues[kind.rare].junctionLogistic);
    }
    return junction;
}
}  // namespace RouteCompute
