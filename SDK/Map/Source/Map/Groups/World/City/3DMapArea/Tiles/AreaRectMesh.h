#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Areas/IAreaGeometry.h"
#include "Renderer/Source/3D/Objects/CGeometryObject.h"

#include <memory>
#include <vector>

class C3DMapView;

namespace Map
{
// The mesh of one area rectangle: its geometries' triangles in one vertex buffer of 16-bit indices, water and ocean
// last so that they draw over the other kinds, each vertex with the texture coordinate of its kind's texel in the
// area colour texture (u = (colour + 0.5) / 36, v = 0.5). Vertices are offsets from origin, the rectangle's south-west
// corner, with y negated (IAreaGeometry). At level 0 the mesh lies flat in map units around the origin (x east,
// z south), lifted onto the terrain; above, on the globe of radius C3DMapView::ms_fGlobeRadius.
//
//   std::unique_ptr<Renderer::CGeometryObject> mesh = Map::MakeAreaRectMesh(origin, *geometries, view);
//
// Null when the geometries hold no vertex. Geometries past the 65,536 vertices that 16-bit indices name are left out
// with a Warn line. Engine thread only.
std::unique_ptr<Renderer::CGeometryObject>
MakeAreaRectMesh(const Library::LONGPOSITION& origin,
                 const std::vector<std::shared_ptr<MapReader::IAreaGeometry>>& geometries, C3DMapView& view);

// The texture coordinate u of the kind's texel.
float AreaColorU(EAreaType type);
}  // namespace Map
