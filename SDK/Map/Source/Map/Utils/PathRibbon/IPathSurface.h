#pragma once

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point3.h"

#include <cstddef>

namespace Renderer
{
class CGeometryObject;
}  // namespace Renderer

namespace Map
{
// What a path ribbon needs of the flat map it lies on: whether the terrain heights of an area are loaded, the
// camera's scale of map x distances, and the lift of vertices onto the terrain. The map view gives its own
// (CMapViewPathSurface); tests give theirs.
class IPathSurface
{
public:
    virtual ~IPathSurface() = default;

    virtual bool HeightsLoaded(const Library::LONGRECT& area) const = 0;
    virtual float XFactor() const = 0;
    // Adds the terrain height under each vertex (x and z in map units relative to the object's position, stride
    // bytes apart) and the lift to its height.
    virtual void Lift(Renderer::CGeometryObject& object, Library::Point3* vertices, size_t count, size_t stride,
                      float addHeight) const = 0;
};
}  // namespace Map
