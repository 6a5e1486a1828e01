#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include "Navigation/Source/Analyzers/Results/CLanesInfo.h"

#include <vector>

namespace Map::LaneAssistSimple
{
// One road as a bone: its points in the local frame, its lanes and offset. A highlighted lane that ends hands its
// highlight to the nearest lane towards the middle that does not end. The road has at least two points.
SkeletBone GenerateBone(const LaneAssistGeneratorSettings& settings, const Navigation::CRoadData& road);

// The initial tree: route roads of at least two points take bones 0 … R−1 in order and form a chain from the root,
// bone 0; each route bone's children are its leaving roads' bones in input order, then the next route bone. Leaving
// roads of fewer than two points make no bone.
std::vector<SkeletBone> BuildSkeleton(const LaneAssistGeneratorSettings& settings,
                                      const std::vector<Navigation::CRouteRoadData>& roads);

// Appends the bones and links each into the tree: a bone without children continues its parent's end and takes
// over the parent's children; a bone with children comes before its first child, in that child's place under the
// child's parent. A childless bone without a parent is logged and stays unlinked.
void InsertBones(std::vector<SkeletBone>& bones, std::vector<SkeletBone>&& newBones);

// Moves every bone of `source` to the end of `destination`, in order, and leaves `source` empty.
void MoveAppend(std::vector<SkeletBone>& destination, std::vector<SkeletBone>& source);
}  // namespace Map::LaneAssistSimple
