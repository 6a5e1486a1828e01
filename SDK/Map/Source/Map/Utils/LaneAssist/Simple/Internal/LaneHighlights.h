#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <vector>

namespace Map::LaneAssistSimple
{
// The highlighted path from the marks of `from` into the marks of `to`, appended to `pairs`: the i-th highlighted
// lane of `from` leads to the i-th of `to`, the shorter list repeating its last lane. With mapIntoTo the entry lanes
// are moved by to's lane offset into to's lanes, and a junction bone `from` enters on to's own marks. Nothing is
// appended when either side has no highlighted lane.
std::vector<HighlightInfo> ComputeHighlights(const SkeletBone& from, const SkeletBone& to,
                                             std::vector<HighlightInfo> pairs, bool mapIntoTo);
}  // namespace Map::LaneAssistSimple
