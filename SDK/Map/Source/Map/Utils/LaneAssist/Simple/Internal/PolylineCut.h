#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <utility>

namespace Map::LaneAssistSimple
{
// Splits a centre line of step lengths at max(cut, minCut) from its start into (front, back), never leaving a piece
// of a segment shorter than minCut: a cut closer than minCut before a point moves back to leave minCut, one closer
// than minCut after a point moves onto it. The normals and half widths stay with the front. A line no longer than
// the cut is logged; the front is then the whole line and the back its last segment.
std::pair<Polyline, Polyline> FrontCutPolyLine(Polyline&& line, float cut, float minCut);
}  // namespace Map::LaneAssistSimple
