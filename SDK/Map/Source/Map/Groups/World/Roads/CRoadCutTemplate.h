#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <vector>

namespace Map
{
template <class TPosition> class CRoadCutTemplate;

// Densifies road segments at a fixed grid, so that flat ribbons follow the terrain: a segment gains a point wherever
// it crosses a vertical, horizontal or diagonal (x - y) line of the 240-unit grid (0.0024 degree).
//
//   std::vector<Library::LONGPOSITION> out;
//   Map::CRoadCutTemplate<Library::LONGPOSITION>::CutLine({0, 0}, {480, 0}, out);   // (0, 0), (240, 0), (480, 0)
template <> class CRoadCutTemplate<Library::LONGPOSITION>
{
public:
    static constexpr int kGridPitch = 240;

    // Appends the segment to out, its start only when out does not already end there, its points in order along the
    // segment, and none within 5 units (Manhattan) of the point before it.
    static void CutLine(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                        std::vector<Library::LONGPOSITION>& out);
};
}  // namespace Map
