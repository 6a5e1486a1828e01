#pragma once

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"
#include "Library/Source/Screen/CSize.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Renderer
{
// A camera's field of view: the projection kind, clip distances, angles and viewport, and the frustum built for a
// camera matrix (corners, edge vectors, planes). A value type, copied whole.
//
// Corners 0..3 lie on the near plane, 4..7 on the far plane, each quartet left-bottom, right-bottom, right-top,
// left-top. Planes come in the order near, far, left, right, top, bottom, with unit normals pointing into the
// frustum: n.p + d > 0 inside.
//
//   Renderer::CFOV fov;
//   fov.Set(45.0f, Library::CSize{800, 480});
//   fov.SetNearFar(10.0f, 100000.0f);
//   fov.CreateFromMatrix(cameraMatrix);
class CFOV
{
public:
    enum EType : int32_t
    {
        FtUnset = 0,
        FtPerspective = 1,
        FtOrthographic = 2
    };
    static constexpr int kCornerCount = 8;
    static constexpr int kEdgeCount = 12;
    static constexpr int kPlaneCount = 6;
    enum EPlane : int32_t
    {
        PlNear,
        PlFar,
        PlLeft,
        PlRight,
        PlTop,
        PlBottom
    };
    // The edges as pairs of corners: edge i runs from the first corner to the second.
    static const std::pair<int, int> m_VectorsIndices[kEdgeCount];

    // Perspective of the vertical angle in degrees over the viewport.
    void Set(float fovyDegrees, const Library::CSize& size);
    // Orthographic over the viewport in pixels; the angles and factors keep their values.
    void Set(const Library::CSize& size);
    void SetNearFar(float zNear, float zFar);
    void SetCenter(const Library::Point2& center) { m_vCenter = center; }
    void CreateFromMatrix(const Library::Matrix4& camera);
    // Appends the points where frustum edges cross the plane, in edge order; what out held stays.
    void GetPlaneIntersectionPoints(std::vector<Library::Point3>& out, const Library::Point4& plane) const;

    int32_t m_nType = FtUnset;
    float m_fNear = 0.0f;
    float m_fFar = 0.0f;
    // near, far, far - near, far + near: what the shaders get.
    Library::Point4 m_vNearFar;
    float m_fFOVX = 0.0f;
    float m_fFOVY = 0.0f;
    float m_fAspect = 0.0f;
    Library::CSize m_Size;
    float m_fTanHalfFOVY = 0.0f;
    // Ground metres per pixel at a distance of one, for a view 480 pixels high (orthographic: 0.002).
    float m_fDistanceToMpp = 0.0f;
    // The same for the viewport's own height.
    float m_fDistanceToRealMpp = 0.0f;
    Library::Point3 m_arrPoints[kCornerCount];
    Library::Point3 m_arrVectors[kEdgeCount];
    Library::Point4 m_arrPlanes[kPlaneCount];
    // Where the projection axis crosses the viewport, as fractions of its width and height.
    Library::Point2 m_vCenter{0.5f, 0.5f};
};
}  // namespace Renderer
