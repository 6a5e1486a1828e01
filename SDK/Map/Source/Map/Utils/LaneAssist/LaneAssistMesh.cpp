/*
 * Appends one triangle as three indices cut to 16 bits, so vertex numbers must stay below
 * kMaxVertices.
 */
#include "Map/Source/Map/Utils/LaneAssist/LaneAssistMesh.h"

namespace Map::LaneAssist
{
void CMesh::Triangle(uint32_t a, uint32_t b, uint32_t c)
{
    indices.push_back(static_cast<uint16_t>(a));
    indices.push_back(static_cast<uint16_t>(b));
    indices.push_back(static_cast<uint16_t>(c));
}
}  // namespace Map::LaneAssist
