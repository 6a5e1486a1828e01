#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistMesh.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

namespace Map::LaneAssistSimple
{
// The highlighted path over a prepared bone, one ribbon per highlight pair: along its lane when the pair enters and
// leaves on the same lane, else a ribbon one lane wide from the entry lane's middle to the exit lane's, with rounded
// ends that turn it onto the bone's end directions.
void AddHighlightRibbons(const SkeletBone& bone, LaneAssist::CMesh& mesh);
}  // namespace Map::LaneAssistSimple
