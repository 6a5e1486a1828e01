#include "MapWriter/Header/ChunkHeader.h"

#include <stdexcept>

namespace MapWriter
{
Bytes EncodeChunkHeader(const ChunkHeader& header)
{
    if (header.tag.size() != ChunkHeaderLayout::kTagSize)
        throw std::invalid_argument("chunk header: the tag \"" + header.tag + "\" is not 4 bytes long");
    Bytes bytes(header.tag.begin(), header.tag.end());
    bytes.push_back(header.features);
    bytes.push_back(header.major);
    bytes.push_back(header.minor);
    bytes.push_back(header.check.value_or(static_cast<uint8_t>(header.major + header.minor)));
    return bytes;
}
}  // namespace MapWriter
