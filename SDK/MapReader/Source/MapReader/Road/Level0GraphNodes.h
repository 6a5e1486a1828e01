#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <cstdint>
#include <optional>
#include <string>

namespace MapReader::RoadReader
{
// A node of the level-0 routing graph file, 8 bytes at its offset: x as stored, then a raw word whose bits 5-31
// are y (arithmetic shift) and whose low bits are the node's z-level.
struct GraphNode
{
    int32_t m_nX = 0;
    int32_t m_nRaw = 0;

    Library::LONGPOSITION GetPosition() const { return {m_nX, m_nRaw >> 5}; }
};

// Where the level-0 records of a map without united rectangles find their first and last points.
class ILevel0GraphNodes
{
public:
    virtual ~ILevel0GraphNodes() = default;
    // Nothing when the node cannot be read.
    virtual std::optional<GraphNode> ReadNode(uint32_t offset) const = 0;
    // What an error says of a node that cannot be read: "deu: no node at 96 of the level-0 graph file (.g0)".
    virtual std::string DescribeMissingNode(uint32_t offset) const { return "no node at " + std::to_string(offset); }
};
}  // namespace MapReader::RoadReader
