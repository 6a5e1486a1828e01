#pragma once

#include "Map/Source/Map/Utils/LaneAssist/Old/Internal/OldMeshPrimitives.h"

// The emitters of the old generator's connecting pieces and of what lies on a route road: taper and join
// backgrounds and surfaces (each surface with its highlight), the two start rows of a route road and the highlight
// strips along its lanes.
namespace Map::LaneAssistOld
{
void AddTaperBackground(const CTaper3D& taper, CMesh& mesh);
void AddTaperSurface(const CTaper3D& taper, CMesh& mesh);
void AddJoinBackground(const CJoin3D& join, CMesh& mesh);
void AddJoinSurface(const CJoin3D& join, CMesh& mesh);
// Two rows across the start of the road, the second at most 20 along it, with the highlighted lanes over them.
void AddStartRows(CRoad3D& road, CMesh& mesh);
void AddHighlightStrips(const CRoad3D& road, CMesh& mesh);
// The start rows take the texture coordinates of the road surface's first row, v growing along them.
void SetStartRowTexCoords(const CRoad3D& road, std::vector<Vertex>& vertices);
}  // namespace Map::LaneAssistOld
