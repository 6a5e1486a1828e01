#pragma once

#include "MapReader/Source/MapReader/Road/Level0GraphNodes.h"
#include "MapWriter/Bytes.h"

#include <cstring>

namespace MorvaTest
{
// A level-0 routing graph file held in memory: a node is the 8 bytes at its offset, none where they do not fit.
class CGraphNodeBytes final : public MapReader::RoadReader::ILevel0GraphNodes
{
public:
    explicit CGraphNodeBytes(MapWriter::Bytes bytes) : m_bytes(std::move(bytes)) {}

    std::optional<MapReader::RoadReader::GraphNode> ReadNode(uint32_t offset) const override
    {
        MapReader::RoadReader::GraphNode node;
        if (offset > m_bytes.size() || m_bytes.size() - offset < 8)
        {
            return std::nullopt;
        }
        std::memcpy(&node.m_nX, m_bytes.data() + offset, 4);
        std::memcpy(&node.m_nRaw, m_bytes.data() + offset + 4, 4);
        return node;
    }

private:
    MapWriter::Bytes m_bytes;
};
}  // namespace MorvaTest
