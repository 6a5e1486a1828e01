#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <vector>

namespace Morva::Search
{
// Whether a position lies left of a road's direction of digitisation, seen from the road point nearest to it. The
// direction is that of the geometry segment that ends at the snap index (the first segment for index 0, the last
// one for an index past the end). A road of fewer than two points, or a position on the road, counts as right.
bool LiesLeftOfRoad(const std::vector<Library::LONGPOSITION>& geometry, int snapIndex,
                    const Library::LONGPOSITION& onRoad, const Library::LONGPOSITION& position);
}  // namespace Morva::Search
