#include "MapReader/Source/MapReader/Poi/QuadTreePoiHeader.h"

#include "Library/Source/File/CFile.h"

#include <algorithm>
#include <limits>

namespace MapReader::PoiReader::Deprecated::Detail
{
namespace
{
using MapReader::Deprecated::POIHEADER;

constexpr int64_t kHalfTurn = 18000000;
constexpr int64_t kTurn = 36000000;
constexpr int64_t kNorthPole = 9000000;

int32_t WordAt(const std::vector<uint8_t>& bytes, size_t index)
{
    const uint8_t* at = bytes.data() + 4 * index;
    return static_cast<int32_t>(uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
}

bool FitsInt32(int64_t value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

bool FitsFile(int32_t position, uint64_t size, uint32_t fileLength)
{
    return position >= 0 && size <= fileLength && uint64_t(position) + size <= fileLength;
}

int64_t GridRight(const POIHEADER& header)
{
    return int64_t{header.gridLeft} + int64_t{header.cellWidth} * header.xCount;
}

int64_t GridTop(const POIHEADER& header)
{
    return int64_t{header.gridBottom} + int64_t{header.cellHeight} * header.yCount;
}

int64_t Normalized(int64_t longitude)
{
    return ((longitude + kHalfTurn) % kTurn + kTurn) % kTurn - kHalfTurn;
}

// The cell of a coordinate, clamped to the count cells of the grid.
int CellOf(int64_t coordinate, int64_t origin, int64_t size, int count)
{
    return static_cast<int>(std::clamp<int64_t>((coordinate - origin) / size, 0, count - 1));
}
}  // namespace

POIHEADER ParsePoiHeader(const std::vector<uint8_t>& bytes, uint32_t fileLength)
{
    if (bytes.size() != kPoiHeaderSize)
        throw Library::CFile::read_error();
    POIHEADER header;
    header.xCount = WordAt(bytes, 0);
    header.yCount = WordAt(bytes, 1);
    header.cellWidth = WordAt(bytes, 2);
    header.cellHeight = WordAt(bytes, 3);
    header.gridLeft = WordAt(bytes, 4);
    header.gridBottom = WordAt(bytes, 5);
    header.offset = WordAt(bytes, 8);
    header.globalOffset = WordAt(bytes, 9);
    header.lastLevelCardinality = WordAt(bytes, 11);

    const bool grid = header.xCount > 0 && header.yCount > 0 && header.cellWidth > 0 && header.cellHeight > 0 &&
                      FitsInt32(GridRight(header)) && FitsInt32(GridTop(header));
    if (!grid || header.lastLevelCardinality < 0)
        throw Library::CFile::read_error();
    // Below 2^64 for positive 32-bit counts.
    const uint64_t tableSize = 4 * uint64_t(header.xCount) * uint64_t(header.yCount);
    if (!FitsFile(header.offset, tableSize, fileLength) || !FitsFile(header.globalOffset, tableSize, fileLength) ||
        !FitsFile(0, 4 * uint64_t(header.lastLevelCardinality), fileLength))
        throw Library::CFile::read_error();
    return header;
}

TCellRange GetIntersectionIndices(const Library::LONGRECT& rect, const POIHEADER& header)
{
    const Library::LONGRECT grid(header.gridLeft, static_cast<int32_t>(GridTop(header)),
                                 static_cast<int32_t>(GridRight(header)), header.gridBottom);
    TCellRange range;
    if (!grid.Intersects(rect))
        return range;
    range.x0 = CellOf(Normalized(rect.lLeft), header.gridLeft, header.cellWidth, header.xCount);
    range.x1 = CellOf(Normalized(rect.lRight), header.gridLeft, header.cellWidth, header.xCount);
    range.y0 = CellOf(std::min<int64_t>(rect.lBottom, kNorthPole), header.gridBottom, header.cellHeight, header.yCount);
    range.y1 = CellOf(std::min<int64_t>(rect.lTop, kNorthPole), header.gridBottom, header.cellHeight, header.yCount);
    return range;
}

Library::LONGRECT GetArea(const POIHEADER& header, int x, int y)
{
    // In 64 bits: a cell's offset from the grid's edge may pass the 32-bit range where the edge itself is negative.
    const int64_t left = header.gridLeft + int64_t{x} * header.cellWidth;
    const int64_t bottom = header.gridBottom + int64_t{y} * header.cellHeight;
    return Library::LONGRECT(static_cast<int32_t>(left), static_cast<int32_t>(bottom + header.cellHeight),
                             static_cast<int32_t>(left + header.cellWidth), static_cast<int32_t>(bottom));
}

std::vector<MapReader::Deprecated::CPoiRootRectangle> GetRootRects(const POIHEADER& header, const Library::CIso& iso,
                                                                   const Library::LONGRECT& rect)
{
    const TCellRange range = GetIntersectionIndices(rect, header);
    std::vector<MapReader::Deprecated::CPoiRootRectangle> roots;
    for (int y = range.y0; y <= range.y1; ++y)
        for (int x = range.x0; x <= range.x1; ++x)
            roots.emplace_back(iso, GetArea(header, x, y), x, y, header.globalOffset, header.offset, header.yCount,
                               header.lastLevelCardinality);
    return roots;
}
}  // namespace MapReader::PoiReader::Deprecated::Detail
