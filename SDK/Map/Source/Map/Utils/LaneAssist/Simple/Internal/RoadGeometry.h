#pragma once

#include "Map/Source/Map/Utils/LaneAssist/LaneAssistMesh.h"
#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/SkeletBone.h"

#include <vector>

// The triangles of a prepared bone (PrepareBone): its road border, its junction's border ring and fill, and its
// lane surfaces, each lane textured with its divider line.
namespace Map::LaneAssistSimple
{
// The border strips along both road edges, then the ring around the bone's junction polygon.
void AddRoadBorders(const SkeletBone& bone, LaneAssist::CMesh& mesh);

// The filled junction polygon at the bone's end.
void AddJunctionFill(const SkeletBone& bone, LaneAssist::CMesh& mesh);

// The lane surfaces, lane by lane, their dashes starting at each lane's texture phase; leaves in each lane's phase
// where its dashes stopped.
void AddLaneSurfaces(SkeletBone& bone, LaneAssist::CMesh& mesh);

// Continues the dashes of a bone's lanes into the lanes of its children, unless the bone ends at a junction.
void HandOverTexPhase(std::vector<SkeletBone>& bones, const SkeletBone& bone);
}  // namespace Map::LaneAssistSimple
