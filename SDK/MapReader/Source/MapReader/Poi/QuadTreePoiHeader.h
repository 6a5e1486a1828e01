#pragma once

#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Poi/PoiRootRectangle.h"

#include <cstdint>
#include <vector>

namespace MapReader::Deprecated
{
// The fields of the 52-byte header of a quad-tree POI file (at byte 8) that the reader uses. The grid's column 0
// lies west, row 0 south.
struct POIHEADER
{
    int32_t xCount = 0;
    int32_t yCount = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t gridLeft = 0;
    int32_t gridBottom = 0;
    int32_t offset = 0;        // root table of level of detail 0
    int32_t globalOffset = 0;  // root table of the higher levels
    int32_t lastLevelCardinality = 0;
};
}  // namespace MapReader::Deprecated

namespace MapReader::PoiReader::Deprecated::Detail
{
constexpr uint32_t kPoiHeaderPosition = 8;
constexpr uint32_t kPoiHeaderSize = 52;

// The inclusive column and row ranges of the root cells a query needs; x0 > x1 or y0 > y1 for none.
struct TCellRange
{
    int x0 = 0;
    int x1 = -1;
    int y0 = 0;
    int y1 = -1;
};

// The header of the kPoiHeaderSize bytes read at kPoiHeaderPosition of a file of fileLength bytes. Throws
// Library::CFile::read_error for a header that cannot be used: an empty grid, a cell without width or height, a
// grid beyond the 32-bit coordinates, a root table or a leaf record that does not fit in the file.
MapReader::Deprecated::POIHEADER ParsePoiHeader(const std::vector<uint8_t>& bytes, uint32_t fileLength);

// For a header that ParsePoiHeader took. Left and right are brought into [-18000000, 18000000) first; a query
// reaching north of 9000000 ends there; indexes outside the grid are clamped to it.
TCellRange GetIntersectionIndices(const Library::LONGRECT& rect, const MapReader::Deprecated::POIHEADER& header);
Library::LONGRECT GetArea(const MapReader::Deprecated::POIHEADER& header, int x, int y);
// The cells of GetIntersectionIndices, row by row from the south, each row from the west.
std::vector<MapReader::Deprecated::CPoiRootRectangle>
GetRootRects(const MapReader::Deprecated::POIHEADER& header, const Library::CIso& iso, const Library::LONGRECT& rect);
}  // namespace MapReader::PoiReader::Deprecated::Detail
