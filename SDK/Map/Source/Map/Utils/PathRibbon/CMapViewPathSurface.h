#pragma once

#include "Map/Source/Map/Utils/PathRibbon/IPathSurface.h"

class C3DMapView;

namespace Map
{
// The flat map of a map view as path ribbons see it: its heightmap and its camera.
//
//   const Map::CMapViewPathSurface surface(view);
//   Map::CPathGeometry* ribbon = Map::CPathGeometry::Create(input, ribbons, surface);
class CMapViewPathSurface : public IPathSurface
{
public:
    explicit CMapViewPathSurface(const C3DMapView& view) : m_View(view) {}

    bool HeightsLoaded(const Library::LONGRECT& area) const override;
    float XFactor() const override;
    void Lift(Renderer::CGeometryObject& object, Library::Point3* vertices, size_t count, size_t stride,
              float addHeight) const override;

private:
    const C3DMapView& m_View;
};
}  // namespace Map
