#pragma once

#include "Library/Source/Math/Point2.h"

namespace Map
{
// The texture-cell grid of the globe by the view's level of detail: 288 x 192 cells at level 1, 72 x 48 at 2,
// 36 x 24 at 3 and one whole-globe cell at 0. Columns count east from -180 degrees, rows south from the north pole.
//
//   int columns = 0, rows = 0;
//   if (Map::GlobeGrid::Size(lod, columns, rows)) ...   // false above level 3: no grid to draw
namespace GlobeGrid
{
// Writes the grid of levels 0 to 3; false (results untouched) for any other level.
bool Size(int lod, int& columns, int& rows);
// The cell's extent in degrees (longitude, latitude); the whole globe outside levels 1 to 3.
Library::Point2 CellSize(int lod);
// The cell (column, row) of a point (longitude, latitude in degrees): columns wrap round the globe, rows end at
// the poles (90 degrees is in row 0, -90 in the last).
Library::Point2i CellOf(const Library::Point2& geo, int lod);
// The multiple of step just below the value, or just above when up; a multiple stays.
void Snap(float& value, bool up, float step);
}  // namespace GlobeGrid
}  // namespace Map
