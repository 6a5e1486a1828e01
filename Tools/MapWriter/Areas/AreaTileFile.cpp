/*
 * Lays out an area file in two passes: the first computes where every tile, the tree and every
 * geometry block will start, the second writes them in that same order. The offsets must be known
 * first because the tree's leaves hold tile positions and the tile records hold block positions.
 * The positions found are returned along with the bytes.
 */
#include "MapWriter/Areas/AreaTileFile.h"

#include <stdexcept>

namespace MapWriter
{
WrittenAreaTileFile EncodeAreaTileFile(const AreaTileFile& file)
{
    WrittenAreaTileFile written;
    size_t position = AreaTileLayout::kHeaderSize;
    for (const AreaTileRecord& tile : file.tiles)
    {
        written.tileOffsets.push_back(static_cast<uint32_t>(position));
        // One count byte and 24 bytes per rectangle: a first tile of 2 rectangles starts at 44,
        // and the next at 93.
        position += 1 + AreaTileLayout::kRecordSize * tile.rects.size();
    }
    // Leaves change from tile indexes to file offsets here; the word count then fixes where the
    // blocks begin.
    const std::vector<uint32_t> words = EncodeKdTree(WithLeafPayloads(file.tree, written.tileOffsets));
    const size_t nodePosition = position;
    position += 4 * words.size();
    for (const AreaTileRecord& tile : file.tiles)
    {
        written.blockOffsets.emplace_back();
        for (const AreaRectRecord& rect : tile.rects)
        {
            written.blockOffsets.back().push_back(static_cast<uint32_t>(position));
            position += rect.block.size();
        }
    }

    Bytes& out = written.bytes;
    // The resizes fill the unread header bytes with zeros and bring the next field to its fixed
    // offset.
    out.resize(8);
    AppendBounds(out, file.box);
    out.resize(32);
    AppendLittleEndian<uint32_t>(out, file.splitStep);
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(nodePosition));
    // A given count changes this field only; the positions still follow from the real words.
    AppendLittleEndian<int32_t>(out, file.nodeCount.value_or(static_cast<int32_t>(words.size())));
    for (size_t t = 0; t < file.tiles.size(); ++t)
    {
        if (file.tiles[t].rects.size() > AreaTileLayout::kMaxTileRects)
            throw std::invalid_argument("an area tile of more than 255 rectangles");
        out.push_back(static_cast<unsigned char>(file.tiles[t].rects.size()));
        for (size_t r = 0; r < file.tiles[t].rects.size(); ++r)
        {
            const AreaRectRecord& rect = file.tiles[t].rects[r];
            const uint32_t start = written.blockOffsets[t][r];
            AppendLittleEndian<uint32_t>(out, start);
            // The end is exclusive: a block of 10 bytes at 200 ends at 210.
            AppendLittleEndian<uint32_t>(out, rect.end.value_or(start + static_cast<uint32_t>(rect.block.size())));
            AppendBounds(out, rect.box);
        }
    }
    AppendBytes(out, KdTreeBytes(words));
    // Must follow the order of the first pass, or the recorded offsets would point into other
    // blocks.
    for (const AreaTileRecord& tile : file.tiles)
        for (const AreaRectRecord& rect : tile.rects)
            AppendBytes(out, rect.block);
    return written;
}
}  // namespace MapWriter
