#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/TRect.h"

#include <cstddef>
#include <cstdint>
#include <limits>

class C3DMapHeightmap;
class C3DMapView;

namespace Library
{
class CBBox;
}  // namespace Library

namespace Renderer
{
class CGeometryObject;
}  // namespace Renderer

// How SetObjectMatrix orients an object: ObjectTurnsWithCamera multiplies its orientation by the camera's.
enum EMatrixGenType : int32_t
{
    ObjectKeepsOrientation = 0,
    ObjectTurnsWithCamera = 1,
};

// The helpers with which map layers place their geometry on the view's current surface (the flat map or the globe):
// an object's model matrix at a geographic position, grid cells and unplaced objects, vertices lifted onto the
// terrain, and the screen rectangle an object covers. Positions in 1e-5 degree.
//
//   C3DTools::SetObjectMatrix(landmark, Library::Point3d(742000, 4373000, 12), 1.0f, view, nullptr, nullptr,
//                             ObjectKeepsOrientation);
//   C3DTools::AddHeightToVertices(&road, view, 0.5f);
//
// Engine thread only; no state of their own.
class C3DTools
{
public:
    // At (x, y) and height z with a scale, a rotation in the object's own frame and per-axis factors (both optional).
    static void SetObjectMatrix(Renderer::CGeometryObject& object, const Library::Point3d& position, float scale,
                                C3DMapView& view, const Library::Point3* rotation, const Library::Point3* axisScale,
                                EMatrixGenType type);
    static void SetObjectMatrix(Renderer::CGeometryObject& object, const Library::Point3& position, float scale,
                                C3DMapView& view, const Library::Point3* rotation, const Library::Point3* axisScale,
                                EMatrixGenType type);
    // The terrain height at the position; 0, with an Error, while it is not loaded.
    static float GetHeightSafe(C3DMapHeightmap& heightmap, int x, int y);
    // Whether the terrain under the rectangle is loaded (the missing cells requested); true for maps without terrain.
    static bool IsTerrainLoadedUnder(C3DMapHeightmap& heightmap, const Library::LONGRECT& rect);
    // Places a flat object of level 0 at its origin and height for the view's camera: its offsets are in longitude
    // units, which the camera's longitude correction scales to the scene's east axis. Called again whenever the
    // camera moved.
    static void PlaceFlatObject(Renderer::CGeometryObject& object, const Library::LONGPOSITION& origin, float height,
                                C3DMapView& view);
    // Adds the terrain height under each vertex (stride bytes apart, 0 for 12) plus the offset to its height; how a
    // vertex maps to a position follows the object's transformation type.
    static void AddHeightToVertices(Renderer::CGeometryObject* object, Library::Point3* vertices, unsigned long count,
                                    unsigned long stride, const C3DMapView& view, float offset);
    // The same over the object's whole position stream, then its bounds.
    static void AddHeightToVertices(Renderer::CGeometryObject* object, const C3DMapView& view, float offset);
    // A grid object at a position of the flat map: its matrix on, translated to (x, 0, -y), no world offset.
    static void SetGridMatrix(Renderer::CGeometryObject* object, int x, int y);
    // The identity, switched off, no world offset.
    static void NullMatrix(Renderer::CGeometryObject* object);
    // The screen rectangle of nothing: inverted, so that it overlaps no rectangle and grows into the first point.
    // Every coordinate, 0 included, is an ordinary one of a rectangle.
    static constexpr Library::TRect<float> kNoScreenRect{
        std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
    // Grows the rectangle by the projections of the corners of the object's box (kNoScreenRect to start anew).
    static void GeometryObjectToScreenRect(const C3DMapView& view, const Renderer::CGeometryObject* object,
                                           Library::TRect<float>& rect);
    // The same for the corners of a box in scene coordinates.
    static void BoxToScreenRect(const C3DMapView& view, const Library::CBBox& box, Library::TRect<float>& rect);
    // Whether the rectangle holds a point (left <= right, top <= bottom): something projected into it.
    static bool IsScreenRect(const Library::TRect<float>& rect);
    // The rectangle reduced to its middle 80 % in each direction; one that holds no point stays as it is.
    static Library::TRect<float> ShrunkScreenRect(const Library::TRect<float>& rect);
};
