/*
 * Walks every graph level twice, once over the builder's road network and once over what the map
 * reader returns, and compares the sizes of the components reached. At each junction of the second
 * walk the roads, the links to neighbouring levels, the road classes and the lengths are checked
 * as well. Restrictions are checked separately, by reading the prohibited manoeuvres at their
 * junctions. Junction offsets tie the two sides together: the network counts junctions by index,
 * the reader by offset, and offset 0 means that a junction has no record on a level.
 */
#include "MapBuilder/Verify/GraphChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Output/UpperGraph.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <algorithm>
#include <deque>
#include <map>
#include <utility>

namespace MapBuilder
{
namespace
{
using Neighbours = std::vector<std::pair<uint32_t, uint32_t>>;  // road offset, junction offset it leads to

// One junction of one graph level.
struct Node
{
    // Must be below kGraphLevels wherever the node's offset is looked up.
    size_t level = 0;
    // An index into the network's junctions, the same on all levels; only the offset differs from
    // level to level.
    uint32_t junction = 0;
};

// Gives 0 for a junction without a record on the level; callers for which that can happen must
// test for it.
uint32_t OffsetOf(const Verification& verification, Node node)
{
    return verification.map.junctionOffsets[node.level][node.junction];
}

std::string Describe(const Verification& verification, Node node)
{
    return "the junction at node " + std::to_string(verification.network.junctions[node.junction].node) +
           " of graph level " + std::to_string(node.level) + " (.g" + std::to_string(node.level) + ")";
}

// Describes the lookup of a junction's roads with the filters opened up, so that the answer can be
// compared with the network's full list.
MapReader::CAdjacentBufferStart Start(const Verification& verification, Node node)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = verification.iso;
    start.m_nOffset = static_cast<int32_t>(OffsetOf(verification, node));
    start.m_nGraphLevel = static_cast<uint8_t>(node.level);
    // The expected neighbours take no account of one-way roads or prohibitions, so neither may
    // hide a road here. Walkways are kept for the same reason.
    start.m_bIgnoreDirection = true;
    start.m_bIgnoreProhibited = true;
    start.m_bExcludeWalkways = false;
    start.m_nDirectionFilter = 0;  // every road
    return start;
}

Neighbours ReadNeighbours(const Verification& verification, Node node)
{
    Neighbours read;
    for (const MapReader::IGraphElement::Ptr& element :
         Take(verification.reader.GetAdjacentElements(Start(verification, node))))
        read.emplace_back(element->GetUniqueId(), element->GetToPointOffset());
    // Sorted like the expected neighbours, as the order of roads within a junction's record is not
    // part of the check.
    std::sort(read.begin(), read.end());
    return read;
}

// The junctions the level's roads lead to from the junction.
std::vector<uint32_t> Others(const RoadNetwork& network, Node node)
{
    std::vector<uint32_t> others;
    for (const RoadAtJunction& entry : network.junctions[node.junction].roads)
    {
        const Road& road = network.roads[entry.road];
        // A reversed entry is the road seen from its end, so the other junction is its start: a
        // road from 3 to 7 gives 3 at junction 7 and 7 at junction 3.
        if (RoadOnGraphLevel(road, node.level))
            others.push_back(entry.reversed ? road.from : road.to);
    }
    return others;
}

// Builds from the network the pairs that the reader should return for the node. The road offset
// does not depend on the level, while the offset of the junction at the other end is taken from
// the node's own level.
Neighbours ExpectedNeighbours(const Verification& verification, Node node)
{
    Neighbours expected;
    for (const RoadAtJunction& entry : verification.network.junctions[node.junction].roads)
    {
        const Road& road = verification.network.roads[entry.road];
        if (RoadOnGraphLevel(road, node.level))
            expected.emplace_back(verification.map.roadOffsets[entry.road],
                                  OffsetOf(verification, {node.level, entry.reversed ? road.from : road.to}));
    }
    std::sort(expected.begin(), expected.end());
    return expected;
}

// The lengths of the junction's roads on level 0, by road offset.
std::map<uint32_t, double> Level0Lengths(Verification& verification, uint32_t junction)
{
    std::map<uint32_t, double> lengths;
    const MapReader::AdjacentBufferPtr buffer =
        Take(verification.reader.GetAdjacentElementsOld(Start(verification, {0, junction}), nullptr));
    bool forward = false;
    bool backward = false;
    CGraphElement element;
    // The reader is asked for one element after another until it has no more; without a buffer the
    // result is empty.
    for (unsigned char i = 0; buffer && buffer->GetGraphElement(i, forward, backward, true, element); ++i)
        lengths[element.m_nRoadOffset] = element.GetLength();
    return lengths;
}

// The junction's offsets on the levels below and above, -1 where it has none; the classes of its roads within
// the level's range, as the search asks before it keeps a road of the level; and no road of a coarse level
// shorter than on level 0, where the search keeps one arrival per junction and road whatever the level.
void CheckLinks(Verification& verification, Node node)
{
    MapReader::ISDKMapReader& reader = verification.reader;
    const MapReader::AdjacentBufferPtr buffer = Take(reader.GetAdjacentElementsOld(Start(verification, node), nullptr));
    // Gives the value a link to the level should have. The level above the topmost is
    // kGraphLevels, which yields 0 instead of an index past the end, and so -1.
    const auto linked = [&](size_t level)
    {
        const uint32_t offset = level < kGraphLevels ? OffsetOf(verification, {level, node.junction}) : 0;
        return offset == 0 ? -1 : static_cast<int>(offset);
    };
    // A missing buffer is reported here, and the loop below then does nothing. Level 0 has no
    // level below it, so its down link is not looked at, which also keeps level - 1 from wrapping
    // round.
    if (!buffer || buffer->GetToUpLevelOffset() != linked(node.level + 1) ||
        (node.level > 0 && buffer->GetToDownLevelOffset() != linked(node.level - 1)))
        verification.Fail(Describe(verification, node) + " is not linked to the levels below and above");
    // Stays empty on level 0, so the length comparison below applies to the coarser levels alone.
    const std::map<uint32_t, double> level0 = node.level > 0 ? Level0Lengths(verification, node.junction)
                                                             : std::map<uint32_t, double>{};
    bool forward = false;
    bool backward = false;
    CGraphElement element;
    for (unsigned char i = 0; buffer && buffer->GetGraphElement(i, forward, backward, true, element); ++i)
    {
        if (!reader.WorkElementInGraphRoadLevelRange(&element, static_cast<unsigned char>(node.level)))
            verification.Fail(Describe(verification, node) + " holds a road of class " +
                              std::to_string(element.m_attributes.GetAttribute(MapReader::RoadClass)) +
                              " outside the level's range");
        // A road that is not found among the junction's level 0 roads has nothing to be compared
        // with and is passed over.
        const auto road = level0.find(element.m_nRoadOffset);
        // Equal or longer passes. A road of 120 m on level 0 that has 118.5 m here is reported as
        // 1.5 m shorter.
        if (road != level0.end() && element.GetLength() < road->second)
            verification.Fail(Describe(verification, node) + " holds road " + std::to_string(element.m_nRoadOffset) +
                              " " + std::to_string(road->second - element.GetLength()) +
                              " m shorter than on level 0");
    }
}

// Breadth first from start over the junctions neighboursOf(junction) gives; returns how many it reached.
template <class NeighboursOf> size_t Walk(uint32_t start, std::vector<bool>& reached, NeighboursOf neighboursOf)
{
    size_t size = 0;
    std::deque<uint32_t> next{start};
    // The vector belongs to the caller and is kept between walks, so junctions marked by an
    // earlier walk are neither entered nor counted again. It must have an entry for every junction
    // index that neighboursOf can give.
    reached[start] = true;
    while (!next.empty())
    {
        const uint32_t junction = next.front();
        next.pop_front();
        ++size;
        for (const uint32_t other : neighboursOf(junction))
        {
            if (!reached[other])
            {
                // Marking when queued, not when taken out, keeps a junction with several roads
                // leading to it from being queued and counted more than once.
                reached[other] = true;
                next.push_back(other);
            }
        }
    }
    return size;
}

// The component of start as the engine walks it on the level, each junction's roads and links checked on the way.
size_t WalkedSize(Verification& verification, Node start, const std::map<uint32_t, uint32_t>& junctionAt,
                  std::vector<bool>& reached)
{
    return Walk(start.junction, reached,
                [&](uint32_t junction)
                {
                    const Node node{start.level, junction};
                    // Lives outside the check's callback because the walk needs it afterwards to
                    // go on.
                    std::vector<uint32_t> others;
                    verification.Run(Describe(verification, node),
                                     [&]
                                     {
                                         const Neighbours read = ReadNeighbours(verification, node);
                                         if (read != ExpectedNeighbours(verification, node))
                                             verification.Fail(Describe(verification, node) +
                                                               " reads back with other roads");
                                         // The walk follows the roads as read, not as expected, so
                                         // a road that is lost in the map also cuts the walk and
                                         // shows in the component's size.
                                         for (const auto& [road, to] : read)
                                         {
                                             // Turns the offset back into a junction index. An
                                             // offset at which the build wrote no junction cannot
                                             // be followed.
                                             const auto other = junctionAt.find(to);
                                             if (other != junctionAt.end())
                                                 others.push_back(other->second);
                                         }
                                     });
                    // Run as a check of its own, with its own label, apart from the comparison of
                    // the roads.
                    verification.Run(Describe(verification, node) + " linked to other levels",
                                     [&] { CheckLinks(verification, node); });
                    return others;
                });
}

// Starts one pair of walks in each component of the level. The walk over the network marks its
// junctions as seen, so the loop skips the rest of that component; the walk through the reader
// then has to reach the same number.
void CheckLevel(Verification& verification, size_t level)
{
    // The inverse of junctionOffsets for this level. Junctions with offset 0 are not entered,
    // since they are not on the level and would all share one key.
    std::map<uint32_t, uint32_t> junctionAt;
    const std::vector<uint32_t>& offsets = verification.map.junctionOffsets[level];
    for (uint32_t junction = 0; junction < offsets.size(); ++junction)
    {
        if (offsets[junction] != 0)
            junctionAt[offsets[junction]] = junction;
    }
    // Two separate marks: seen for the walks over the network, reached for those through the
    // reader. With a single vector the second walk would find its junctions already marked and
    // stop at its start.
    std::vector<bool> seen(offsets.size(), false);
    std::vector<bool> reached(offsets.size(), false);
    for (const auto& [offset, junction] : junctionAt)
    {
        if (seen[junction])
            continue;
        const Node start{level, junction};
        const size_t expected = Walk(junction, seen,
                                     [&](uint32_t at) {
                                         return Others(verification.network, {level, at});
                                     });
        const size_t walked = WalkedSize(verification, start, junctionAt, reached);
        // If a component has 40 junctions in the network and the reader leads to 38 of them, the
        // walk is reported as reaching 38 of its 40.
        if (walked != expected)
            verification.Fail("a walk from " + Describe(verification, start) + " reaches " + std::to_string(walked) +
                              " junctions of its " + std::to_string(expected));
    }
}

// Whether the manoeuvre list holds the roads followed by the empty id that closes a sequence.
bool Holds(const std::vector<MapReader::CObjectId>& list, const std::vector<MapReader::CObjectId>& roads)
{
    std::vector<MapReader::CObjectId> closed = roads;
    closed.push_back(MapReader::CRoadIdImpl::CreateEmpty());
    // The ids must stand side by side and in order. The closing id makes the end count: roads A, B
    // are not found in A, B, C, empty, because C follows B there.
    return std::search(list.begin(), list.end(), closed.begin(), closed.end()) != list.end();
}

// Whether the junction's block on the graph level, read for the road, holds the other roads of the sequence: those
// before the last road in the normal reading, those after the first in the inverse one.
bool JunctionHolds(Verification& verification, Node node, const std::vector<uint32_t>& sequence, bool inverse)
{
    MapReader::ISDKMapReader& reader = verification.reader;
    const MapReader::AdjacentBufferPtr buffer = Take(reader.GetAdjacentElementsOld(Start(verification, node), nullptr));
    if (!buffer)
        return false;
    std::vector<MapReader::CObjectId> others;
    // For the sequence 4, 5, 6 the normal reading collects 4, 5 and the inverse one 5, 6. The
    // order of travel is kept in both.
    for (size_t i = inverse ? 1 : 0; i + (inverse ? 0 : 1) < sequence.size(); ++i)
        others.push_back(verification.RoadId(sequence[i]));
    // The road left out of the collected ones is the one the manoeuvres are asked for: 6 in the
    // normal reading of 4, 5, 6, and 4 in the inverse one.
    const uint32_t road = inverse ? sequence.front() : sequence.back();
    // The block's place comes from the junction's own record on this level, so the same
    // restriction is read anew for each level.
    const MapReader::ProhibitedManeuver::Ptr manoeuvres = Take(reader.GetProhibitedManeuver(
        buffer->GetProhibitedOffset(), verification.iso, verification.RoadId(road), inverse));
    return manoeuvres && Holds(manoeuvres->roadIds, others);
}

// A forward search asks where it enters the last road, a backward one where it enters the first, on whichever
// graph level it has come to the junction.
void CheckRestriction(Verification& verification, const Restriction& restriction)
{
    // Goes through all levels, since a restriction has to be found on each one where its junction
    // has a record.
    for (size_t level = 0; level < kGraphLevels; ++level)
    {
        // The last junction is where the last road is entered and goes with the normal reading;
        // the first junction goes with the inverse one.
        const Node last{level, restriction.junctions.back()};
        const Node first{level, restriction.junctions.front()};
        for (const std::vector<uint32_t>& sequence : restriction.sequences)
        {
            // An offset of 0 means the junction is not on this level, and that side is skipped. A
            // sequence is reported at most once per level, even if both readings lack it.
            if ((OffsetOf(verification, last) != 0 && !JunctionHolds(verification, last, sequence, false)) ||
                (OffsetOf(verification, first) != 0 && !JunctionHolds(verification, first, sequence, true)))
                verification.Fail("restriction " + std::to_string(restriction.relation) +
                                  " is no prohibited manoeuvre of its junction on graph level " +
                                  std::to_string(level));
        }
    }
}
}  // namespace

void CheckGraph(Verification& verification)
{
    MapReader::ISDKMapReader& reader = verification.reader;
    for (size_t level = 0; level < kGraphLevels; ++level)
    {
        // Checks the whole level before its mark is asked for, so a level without the mark still
        // gets its junctions checked.
        CheckLevel(verification, level);
        // The search climbs only through levels marked interconnected.
        if (!reader.LevelInterconnected(verification.iso, static_cast<unsigned char>(level)))
            verification.Fail("graph level " + std::to_string(level) + " is not marked interconnected");
    }
}

void CheckRestrictions(Verification& verification)
{
    // One labelled check per restriction, named by its relation, covering all its sequences and
    // levels.
    for (const Restriction& restriction : verification.network.restrictions)
        verification.Run("restriction " + std::to_string(restriction.relation),
                         [&] { CheckRestriction(verification, restriction); });
}
}  // namespace MapBuilder
