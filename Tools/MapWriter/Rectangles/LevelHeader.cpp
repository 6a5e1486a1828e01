/*
 * Lays out the level header as the encoded chunk header, the tree position and four zero bytes.
 */
#include "MapWriter/Rectangles/LevelHeader.h"

namespace MapWriter
{
Bytes EncodeLevelHeader(const LevelHeader& header)
{
    Bytes bytes = EncodeChunkHeader(header.chunk);
    AppendLittleEndian<uint32_t>(bytes, header.treePosition);
    AppendLittleEndian<uint32_t>(bytes, 0);
    return bytes;
}
}  // namespace MapWriter
