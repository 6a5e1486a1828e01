/*
 * Assembles whole level and area files in memory. Both encoders write the fixed part first, append
 * the rectangles through AppendRectangle and use the header positions it returns to fill in what
 * points at them: the index of a level file or the cell table of an area file. Positions count
 * from the start of the content, so nothing may be inserted in front later.
 */
#include "MapWriter/Rectangles/RectangleFiles.h"

#include <stdexcept>

namespace MapWriter
{
WrittenRectangleFile EncodeLevelFile(const LevelFile& file)
{
    // Without this check the resize below would cut off the end of the lead.
    if (file.lead.size() > file.levelHeaderOffset)
        throw std::invalid_argument("level file: the lead runs past the level header offset");
    WrittenRectangleFile written;
    written.content = file.lead;
    written.content.resize(file.levelHeaderOffset, 0);
    AppendBytes(written.content, EncodeLevelHeader(file.header));
    std::vector<uint32_t> positions;
    for (const MapRectangle& rectangle : file.rectangles)
    {
        written.rectangles.push_back(AppendRectangle(written.content, rectangle));
        positions.push_back(written.rectangles.back().headerPosition);
    }
    if (file.index)
    {
        const auto at = static_cast<uint32_t>(written.content.size());
        // Replaces the tree position given in the header; without an index the given one stays.
        PutLittleEndian<uint32_t>(written.content, file.levelHeaderOffset + LevelHeaderLayout::kTreePositionAt, at);
        WrittenLevelIndex index = EncodeLevelIndex(*file.index, at, positions);
        AppendBytes(written.content, index.bytes);
        written.indexLists = std::move(index.lists);
    }
    return written;
}

size_t AreaFile::TableCells() const
{
    if (tableCells)
        return *tableCells;
    // Multiplied in 64 bits, since 70000 × 70000 is already past 32 bits. The sign test looks at
    // each factor because two negative ones would give a positive product.
    const int64_t cells = int64_t{header.columns} * int64_t{header.rows};
    return header.columns < 0 || header.rows < 0 ? 0 : static_cast<size_t>(cells);
}

WrittenRectangleFile EncodeAreaFile(const AreaFile& file)
{
    AreaHeader header = file.header;
    if (header.cellTablePosition == 0)
        header.cellTablePosition = AreaHeaderLayout::kSize;
    if (header.cellTablePosition < AreaHeaderLayout::kSize)
        throw std::invalid_argument("area file: the cell table lies inside the header");

    WrittenRectangleFile written;
    written.content = EncodeAreaHeader(header);
    const size_t cells = file.TableCells();
    // The zero fill also covers a gap between the header and a table placed further back.
    written.content.resize(header.cellTablePosition + sizeof(uint32_t) * cells, 0);
    // Each cell starts out as empty, so the loop below patches only the cells that hold a
    // rectangle.
    for (size_t cell = 0; cell < cells; ++cell)
        PutLittleEndian<uint32_t>(written.content, header.cellTablePosition + sizeof(uint32_t) * cell,
                                  AreaHeaderLayout::kEmptyCell);
    for (const auto& [cell, rectangle] : file.cells)
    {
        if (cell >= cells)
            throw std::invalid_argument("area file: a rectangle of a cell past the table");
        written.rectangles.push_back(AppendRectangle(written.content, rectangle));
        PutLittleEndian<uint32_t>(written.content, header.cellTablePosition + sizeof(uint32_t) * cell,
                                  written.rectangles.back().headerPosition);
    }
    return written;
}
}  // namespace MapWriter
