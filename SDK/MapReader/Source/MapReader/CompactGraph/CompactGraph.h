#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace MapReader
{
// The routing graph of one map and graph level, decoded once into arrays: a node per junction, in the order of the
// junction records, each junction's roads one contiguous range of entries, each entry the node it leads to and
// the element it drives. What pricing a road reads lies in the element, which the two directions of a road share
// where they read alike, and in its kind, the attributes and speed many elements share; rare values (level links,
// turn bans, logistics, speed profiles) lie in side tables. A search walks it without asking the map again; the
// full graph element of an entry is made only when asked for (ElementOf). Built by BuildCompactGraph, then
// read-only and shared.
//
//   const uint32_t node = *graph.Find(offset);
//   for (const CompactGraph::Entry& road : graph.EntriesOf(node)) ... graph.nodes[road.to] ...
struct CompactGraph
{
    // An entry's to with this bit leads to no junction record: the rest is its index in openEnds.
    static constexpr uint32_t kOpenEnd = 0x80000000;
    static constexpr uint32_t kNoLink = 0xFFFFFFFF;

    // The junction record's flags.
    enum ENodeFlags : uint8_t
    {
        kContinuesInOtherMap = 0x01,
        kHasBans = 0x02,  // the record points to prohibited manoeuvres
        kUpLevelSaved = 0x04,
        kDownLevelSaved = 0x08,
    };

    struct Node
    {
        uint32_t offset = 0;  // of the junction record in the level's graph file
        uint32_t firstEntry = 0;
        int32_t x = 0;
        int32_t y = 0;
        uint32_t link = kNoLink;  // in links
        uint8_t z = 0;
        uint8_t flags = 0;

        Library::LONGPOSITION_XYZ Position() const { return {x, y, z}; }
    };

    // What some junctions have: links to the other levels and to their turn bans.
    struct Link
    {
        int32_t prohibitedOffset = -1;
        int32_t upLevelOffset = -1;
        int32_t downLevelOffset = -1;
    };

    // One road leaving a junction.
    struct Entry
    {
        static constexpr uint32_t kOpenForward = 0x80000000;   // open from the junction along the element
        static constexpr uint32_t kOpenBackward = 0x40000000;  // open towards the junction
        static constexpr uint32_t kElementBits = 0x3FFFFFFF;

        uint32_t to = 0;       // the node at the element's end, or kOpenEnd with the index of the end
        uint32_t element = 0;  // in elements, with the two direction bits

        uint32_t Element() const { return element & kElementBits; }
        bool OpenForward() const { return (element & kOpenForward) != 0; }
        bool OpenBackward() const { return (element & kOpenBackward) != 0; }
    };

    // A graph element as it runs from a junction, but its ends.
    struct Element
    {
        double length = 0.0;  // metres
        uint32_t roadOffset = 0;
        uint32_t endRoadOffset = 0;
        uint32_t nameOffset = CGraphElement::kNoOffset;
        uint32_t kind = 0;  // in kinds
    };

    struct RareValues
    {
        uint32_t logisticOffset = CGraphElement::kNoOffset;  // the element's
        uint32_t junctionLogistic = 0;                       // the junction record's value for the road
        uint32_t speedProfiles[2] = {0, 0};                  // along the element, against it

        auto operator<=>(const RareValues&) const = default;
    };

    // What many elements share: their attribute words, speed and rare values.
    struct Kind
    {
        std::array<uint32_t, 2> attributes{};
        uint32_t rare = 0;  // in rareValues; 0 for none
        uint8_t averageSpeed = 0;
        uint8_t extraByte = 0;

        auto operator<=>(const Kind&) const = default;
    };

    // Where an element ends without a junction record there.
    struct OpenEnd
    {
        Library::LONGPOSITION_XYZ position;
        uint32_t offset = CGraphElement::kNoOffset;  // the element's to-point offset
    };

    // The turn bans of a junction.
    struct BanRange
    {
        uint32_t node = 0;
        uint32_t firstBan = 0;
        uint32_t count = 0;
    };

    // The prohibited manoeuvres through a junction that end with one of its roads (begin with it when inverse),
    // as the map's reader reads them for that road: each sequence without the road, followed by a 0.
    struct Ban
    {
        uint32_t firstRoad = 0;  // in banRoads
        uint32_t roadCount = 0;
        uint32_t road = 0;  // the road offset the reading is of
        int32_t maxSequenceLength = 0;
        bool inverse = false;
    };

    Library::CIso map;
    uint8_t level = 0;
    // Nodes in ascending record offset, with one more at the end that closes the last range.
    std::vector<Node> nodes;
    std::vector<Entry> entries;
    std::vector<Element> elements;
    std::vector<Kind> kinds;
    std::vector<RareValues> rareValues{RareValues{}};
    std::vector<Link> links;
    std::vector<OpenEnd> openEnds;
    std::vector<BanRange> banRanges;  // by node
    std::vector<Ban> bans;
    std::vector<uint32_t> banRoads;
    // The attribute layout of the level's elements, without words of its own.
    CRoadFerryAttribute attributeLayout;

    size_t JunctionCount() const { return nodes.empty() ? 0 : nodes.size() - 1; }
    // The node of the junction record at offset; none for an offset the graph does not hold.
    std::optional<uint32_t> Find(uint32_t offset) const;
    std::span<const Entry> EntriesOf(uint32_t node) const;
    // The node's links; the defaults (no links, no bans) for most.
    const Link& LinkOf(uint32_t node) const;
    std::span<const Ban> BansOf(uint32_t node) const;
    const Kind& KindOf(const Entry& entry) const { return kinds[elements[entry.Element()].kind]; }
    const RareValues& RareOf(const Entry& entry) const { return rareValues[KindOf(entry).rare]; }
    // The graph element of the node's entry, as the junction's reading gives it.
    CGraphElement ElementOf(uint32_t node, const Entry& entry) const;
    // What the arrays take in memory.
    size_t ByteSize() const;
};
}  // namespace MapReader
