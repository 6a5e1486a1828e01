#include "MapWriter/Rectangles/RectangleFiles.h"

#include <stdexcept>

namespace MapWriter
{
WrittenRectangleFile EncodeLevelFile(const LevelFile& file)
{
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
        PutLittleEndian<uint32_t>(written.content, file.levelHeaderOffset + LevelHeaderLayout::kTreePositionAt, at);
        WrittenLevelIndex index = EncodeLevelIndex(*file.index, at, positions);
        AppendBytes(written.content, index.bytes);
        written.indexLists = std::move(index.lists);
    }
    return written;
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
    written.content.resize(header.cellTablePosition + sizeof(uint32_t) * file.cells.size(), 0);
    for (size_t cell = 0; cell < file.cells.size(); ++cell)
    {
        uint32_t entry = AreaHeaderLayout::kEmptyCell;
        if (file.cells[cell])
        {
            written.rectangles.push_back(AppendRectangle(written.content, *file.cells[cell]));
            entry = written.rectangles.back().headerPosition;
        }
        PutLittleEndian<uint32_t>(written.content, header.cellTablePosition + sizeof(uint32_t) * cell, entry);
    }
    return written;
}
}  // namespace MapWriter
