#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <cstdint>
#include <vector>

namespace Map::LaneAssistSimple
{
// Room for lanes to form, end or be changed: when the settings ask for joins, cuts a stretch of 2.6 lane widths off
// the front of bone `index` (a lane forms or the highlighted path changes lanes) and off its back (a lane ends), if
// the smoothed centre line is longer than the stretches together. The stretches carry the forming and ending lanes and
// go to the end of `stretches` (front, then end), ready for InsertBones; the bone keeps plain lanes and stores the rest
// of its centre line as its m_Polyline.
void CutLaneJoinStretches(std::vector<SkeletBone>& bones, int32_t index, Polyline&& line,
                          std::vector<SkeletBone>& stretches);
}  // namespace Map::LaneAssistSimple
