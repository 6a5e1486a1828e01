/*
 * Answers queries on the decoded graph from its flat arrays. Find turns a junction record's offset
 * into a node index, which the other queries take; entries, links and bans are then reached by
 * index, and ElementOf gathers the scattered values back into a full graph element. Node indices
 * are not checked and must be below JunctionCount.
 */
#include "MapReader/Source/MapReader/CompactGraph/CompactGraph.h"

#include <algorithm>

namespace MapReader
{
namespace
{
template <class T> size_t BytesOf(const std::vector<T>& values)
{
    // Counts the capacity, not the size, since reserved room takes memory too.
    return values.capacity() * sizeof(T);
}
}  // namespace

std::optional<uint32_t> CompactGraph::Find(uint32_t offset) const
{
    // Leaves out the closing node, which stands for no junction; an empty graph gives an empty
    // range.
    const auto last = nodes.begin() + static_cast<std::ptrdiff_t>(JunctionCount());
    // With offsets 100, 160 and 220, wanting 160 gives node 1, while 170 stops at 220 and is
    // reported as not found.
    const auto found = std::lower_bound(nodes.begin(), last, offset,
                                        [](const Node& node, uint32_t wanted) { return node.offset < wanted; });
    if (found == last || found->offset != offset)
        return std::nullopt;
    return static_cast<uint32_t>(found - nodes.begin());
}

std::span<const CompactGraph::Entry> CompactGraph::EntriesOf(uint32_t node) const
{
    // The next node's first entry ends the range, which is why the closing node exists. First
    // entries 5 and 8 give entries 5 to 7; equal ones give an empty span.
    return {entries.data() + nodes[node].firstEntry, entries.data() + nodes[node + 1].firstEntry};
}

const CompactGraph::Link& CompactGraph::LinkOf(uint32_t node) const
{
    // Static, so that the returned reference stays valid after the call.
    static const Link kNone;
    return nodes[node].link == kNoLink ? kNone : links[nodes[node].link];
}

std::span<const CompactGraph::Ban> CompactGraph::BansOf(uint32_t node) const
{
    // Only junctions with bans need a range, so the node is searched for instead of indexed.
    const auto range = std::lower_bound(banRanges.begin(), banRanges.end(), node,
                                        [](const BanRange& bans, uint32_t wanted) { return bans.node < wanted; });
    if (range == banRanges.end() || range->node != node)
        return {};
    return {bans.data() + range->firstBan, range->count};
}

CGraphElement CompactGraph::ElementOf(uint32_t node, const Entry& entry) const
{
    const Node& from = nodes[node];
    const Element& stored = elements[entry.Element()];
    const Kind& kind = kinds[stored.kind];
    // Index 0 holds the default values, so an element without rare values needs no branch.
    const RareValues& rare = rareValues[kind.rare];
    CGraphElement element;
    element.m_nRoadOffset = stored.roadOffset;
    element.m_nEndRoadOffset = stored.endRoadOffset;
    element.m_nFromPointOffset = from.offset;
    element.SetFromPosition(from.Position());
    // A target of 0x80000003 means openEnds[3]; without the top bit it is a node index.
    if ((entry.to & kOpenEnd) != 0)
    {
        const OpenEnd& end = openEnds[entry.to & ~kOpenEnd];
        element.m_nToPointOffset = end.offset;
        element.SetToPosition(end.position);
    }
    else
    {
        element.m_nToPointOffset = nodes[entry.to].offset;
        element.SetToPosition(nodes[entry.to].Position());
    }
    element.SetIso(map);
    element.SetGraphLevel(level);
    element.m_nExtraByte = kind.extraByte;
    element.m_dLength = stored.length;
    element.m_nLogisticOffset = rare.logisticOffset;
    element.m_nNameOffset = stored.nameOffset;
    element.m_nSpeedProfilePositive = rare.speedProfiles[0];
    element.m_nSpeedProfileNegative = rare.speedProfiles[1];
    element.m_nAverageSpeed = kind.averageSpeed;
    // The layout must be assigned before the words are set, as the assignment replaces the whole
    // attribute.
    element.m_attributes = attributeLayout;
    element.m_attributes.SetAttribute2(kind.attributes[0], kind.attributes[1]);
    return element;
}

size_t CompactGraph::ByteSize() const
{
    // The sizeof covers the vector objects themselves, the sum their buffers; a new array has to
    // be added here to be counted.
    return sizeof(CompactGraph) + BytesOf(nodes) + BytesOf(entries) + BytesOf(elements) + BytesOf(kinds) +
           BytesOf(rareValues) + BytesOf(links) + BytesOf(openEnds) + BytesOf(banRanges) + BytesOf(bans) +
           BytesOf(banRoads);
}
}  // namespace MapReader
