#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <vector>

// The lines the simple generator draws into the settings' debug object, when there is one.
namespace Map::LaneAssistSimple
{
// A drawn bone: its own points with their phantom ends, its smoothed centre line, its end directions at twice their
// length, and a line to each child that starts away from its end and behind it.
void DrawBoneDebugLines(const std::vector<SkeletBone>& bones, const SkeletBone& bone);

// The frame's axes from the origin, 5 units long.
void DrawFrameAxes(const LaneAssistGeneratorSettings& settings);
}  // namespace Map::LaneAssistSimple
