#include "MapWriter/Graph/GraphHeader.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
void AppendLevel(Bytes& out, const GraphLevelRecord& level)
{
    out.push_back(level.maxRoadClass);
    AppendLittleEndian<uint32_t>(out, level.kept1);
    AppendLittleEndian<uint32_t>(out, level.kept2);
    AppendLittleEndian<int32_t>(out, level.connectionsStart);
    AppendLittleEndian<int32_t>(out, level.connectionsEnd);
    out.push_back(level.kept3);
    const uint8_t flag = level.interconnected ? 0 : GraphHeaderLayout::kNotInterconnectedBit;
    out.push_back(static_cast<unsigned char>((level.kept4 & 0x7F) | flag));
}
}  // namespace

Bytes EncodeGraphHeader(const GraphHeader& header)
{
    if (header.chunkId.size() != 4)
        throw std::invalid_argument("a graph chunk id has 4 bytes");
    if (header.levels.size() > 255)
        throw std::invalid_argument("a graph has at most 255 levels");
    Bytes bytes(header.chunkId.begin(), header.chunkId.end());
    AppendLittleEndian<uint32_t>(bytes, header.flags);
    const auto length = static_cast<uint32_t>(GraphHeaderLayout::kLevelTableAt +
                                              GraphHeaderLayout::kLevelRecordSize * header.levels.size());
    AppendLittleEndian<uint32_t>(bytes, header.headerLength.value_or(length));
    bytes.push_back(header.enabled);
    for (const uint32_t word : header.keptWords)
        AppendLittleEndian<uint32_t>(bytes, word);
    bytes.push_back(header.levelCount.value_or(static_cast<uint8_t>(header.levels.size())));
    for (const GraphLevelRecord& level : header.levels)
        AppendLevel(bytes, level);
    return bytes;
}
}  // namespace MapWriter
