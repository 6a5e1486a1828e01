#pragma once

#include "Map/Source/Map/Groups/World/Globe/GlobeSP.h"

#include "Renderer/Source/3D/Objects/CGeometryGroup.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <vector>

namespace Library
{
class CEffect;
}  // namespace Library

namespace Map
{
struct CVertexBufferCache;

// The globe's per-frame walk over its patch tree: visible patches coarser than the target grid are descended
// into, those at the target grid get their texture cell (made on first use, which sets cellsCreated) and one draw
// call with the effect, finer ones and hidden ones stop the walk.
//
//   Map::GatherVisible walk{drawCalls, cache.m_Rows, lod, columns, rows, GlobeSP::CameraInfo(camera), created, effect};
//   cache.m_Root.Recurse(walk, grid);
//
// Engine thread only.
struct GatherVisible
{
    bool operator()(GlobeSP& patch, bool grid);

    std::vector<Renderer::GeometryDrawCall>& drawCalls;
    CVertexBufferCache& rows;
    int lod;
    Library::Point2i target;
    GlobeSP::CameraInfo camera;
    bool& cellsCreated;
    Library::ResPtr<Library::CEffect> effect;
};
}  // namespace Map
