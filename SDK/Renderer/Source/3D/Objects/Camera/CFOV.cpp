/*
 * Builds a camera's frustum from a projection and a camera matrix, and cuts it with planes. The
 * setters only store numbers; CreateFromMatrix combines them with the camera's axes and position
 * into corners, planes and edge vectors. It must therefore run after the setters, and again when
 * one of them or the matrix changes. GetPlaneIntersectionPoints reads those stored results, so it
 * answers for the last frustum built.
 */
#include "Renderer/Source/3D/Objects/Camera/CFOV.h"

#include "Renderer/Source/3D/Objects/Camera/Internal/CameraMath.h"

#include "Library/Source/Math/LineTemplate.h"

#include <cmath>

namespace Renderer
{
namespace
{
using CameraMath::Normalised;
using CameraMath::Row;
using Library::Point3;
using Library::Point4;

constexpr float kPi = 3.141592f;

// The plane of the normal through the point, its normal made unit.
Point4 PlaneThrough(const Point3& normal, const Point3& point)
{
    const Point3 n = Normalised(normal);
    return Point4(n.x, n.y, n.z, -n.Dot(point));
}
}  // namespace

const std::pair<int, int> CFOV::m_VectorsIndices[kEdgeCount] = {{0, 4}, {1, 5}, {3, 7}, {2, 6}, {4, 7}, {7, 6},
                                                                {6, 5}, {5, 4}, {0, 3}, {3, 2}, {2, 1}, {1, 0}};

void CFOV::Set(float fovyDegrees, const Library::CSize& size)
{
    m_nType = FtPerspective;
    m_Size = size;
    m_fAspect = static_cast<float>(size.cx) / static_cast<float>(size.cy);
    m_fFOVY = fovyDegrees;
    const float t = std::tan(fovyDegrees * 0.5f * kPi / 180.0f);
    m_fTanHalfFOVY = t;
    // The angle widens through its tangent, not in proportion to the aspect: 45 degrees over 800
    // by 480 gives t = 0.414, aspect 1.667 and about 69.2 degrees, not 75.
    m_fFOVX = 2.0f * std::atan(m_fAspect * t) * 180.0f / kPi;
    m_fDistanceToMpp = 2.0f * t / 480.0f;
    m_fDistanceToRealMpp = 2.0f * t / static_cast<float>(size.cy);
}

void CFOV::Set(const Library::CSize& size)
{
    m_nType = FtOrthographic;
    m_Size = size;
    m_fDistanceToMpp = 0.002f;
}

void CFOV::SetNearFar(float zNear, float zFar)
{
    m_fNear = zNear;
    m_fFar = zFar;
    m_vNearFar = Point4(zNear, zFar, zFar - zNear, zFar + zNear);
}

void CFOV::CreateFromMatrix(const Library::Matrix4& camera)
{
    const Point3 right = Normalised(Row(camera, 0));
    const Point3 up = Normalised(Row(camera, 1));
    const Point3 back = Normalised(Row(camera, 2));
    const Point3 eye = Row(camera, 3);
    // The camera looks against its third row, so both centres are found by stepping back from the
    // eye along it.
    const Point3 centres[2] = {eye - back * m_fNear, eye - back * m_fFar};
    const float distances[2] = {m_fNear, m_fFar};
    for (int plane = 0; plane < 2; ++plane)
    {
        // Left, right, below and above the centre, in scene units.
        float left = 0.0f;
        float rightward = 0.0f;
        float below = 0.0f;
        float above = 0.0f;
        if (m_nType == FtOrthographic)
        {
            // One scene unit per pixel, the same on both planes; m_vCenter plays no part here.
            left = rightward = static_cast<float>(m_Size.cx) * 0.5f;
            below = above = static_cast<float>(m_Size.cy) * 0.5f;
        }
        else
        {
            const float h = 2.0f * distances[plane] * m_fTanHalfFOVY;
            const float w = m_fAspect * h;
            // An off-centre axis shifts the rectangle but keeps its width: with x = 0.25 and w = 8
            // it reaches 2 to the left and 6 to the right.
            left = m_vCenter.x * w;
            rightward = (1.0f - m_vCenter.x) * w;
            below = m_vCenter.y * h;
            above = (1.0f - m_vCenter.y) * h;
        }
        const Point3& c = centres[plane];
        Point3* corner = &m_arrPoints[plane * 4];
        corner[0] = c - right * left - up * below;
        corner[1] = c + right * rightward - up * below;
        corner[2] = c + right * rightward + up * above;
        corner[3] = c - right * left + up * above;
    }

    const Point3* p = m_arrPoints;
    m_arrPlanes[PlNear] = PlaneThrough(-back, p[0]);
    m_arrPlanes[PlFar] = PlaneThrough(back, p[4]);
    // The order of the factors sets the normal's sign. Here down cross forward gives right, which
    // is into the frustum; swapping the two would turn the plane outward.
    m_arrPlanes[PlLeft] = PlaneThrough((p[0] - p[3]).Cross(p[7] - p[3]), p[7]);
    m_arrPlanes[PlRight] = PlaneThrough((p[6] - p[2]).Cross(p[1] - p[2]), p[6]);
    m_arrPlanes[PlTop] = PlaneThrough((p[3] - p[2]).Cross(p[6] - p[2]), p[6]);
    m_arrPlanes[PlBottom] = PlaneThrough((p[5] - p[1]).Cross(p[0] - p[1]), p[5]);
    for (int edge = 0; edge < kEdgeCount; ++edge)
        m_arrVectors[edge] = p[m_VectorsIndices[edge].second] - p[m_VectorsIndices[edge].first];
}

void CFOV::GetPlaneIntersectionPoints(std::vector<Library::Point3>& out, const Library::Point4& plane) const
{
    for (int edge = 0; edge < kEdgeCount; ++edge)
    {
        const Point3& from = m_arrPoints[m_VectorsIndices[edge].first];
        const Library::CLineTemplate<Point3> line(from, m_arrPoints[m_VectorsIndices[edge].second]);
        float t = 0.0f;
        // Outside 0 to 1 the crossing lies beyond the edge's ends. A plane through a corner can
        // add that point once for each edge meeting there.
        if (plane.GetLineIntersectionParam(line, t) && t >= 0.0f && t <= 1.0f)
            out.push_back(from + m_arrVectors[edge] * t);
    }
}
}  // namespace Renderer
