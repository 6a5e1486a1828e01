#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletonJoints.h"

#include <vector>

namespace Map::LaneAssistSimple
{
// Pulls the road ends of a junction joint back to where their edges stop crossing, makes the junction polygon of
// the parent from the pulled-back edges and appends a connector bone per child that carries highlighted lanes.
std::vector<SkeletBone> GenerateJunction(std::vector<SkeletBone>& bones, const SkeletJoint& joint,
                                         std::vector<SkeletBone>&& connectors);

// Moves one end of the bone by `offset`, the move falling off linearly to nothing at twice its length, and carries
// it on into the bones beyond that end while their points are in reach.
void MoveSkeletBone(std::vector<SkeletBone>& bones, SkeletBone& bone, const Library::Point2& offset, bool atBack);
}  // namespace Map::LaneAssistSimple
