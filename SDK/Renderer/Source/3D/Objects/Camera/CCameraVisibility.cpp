// The read-only queries of the camera's frustum: culling tests, picking and the visible ground.
#include "Renderer/Source/3D/Objects/Camera/CCamera.h"

#include "Renderer/Source/3D/Objects/Camera/Internal/CameraMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Renderer
{
namespace
{
using CameraMath::PlaneValue;
using Library::Matrix4;
using Library::Point2;
using Library::Point3;
using Library::Point4;

// The largest scale a matrix applies to a length: its longest row among the first three.
float RowScale(const Matrix4& m)
{
    // Squared lengths are compared and one root is taken at the end. Rows of length 1, 2 and 3
    // give 3, so a sphere of radius 10 is tested with radius 30.
    float largest = 0.0f;
    for (int row = 0; row < 3; ++row)
    {
        const float* r = &m.m_m[row * 4];
        largest = std::max(largest, r[0] * r[0] + r[1] * r[1] + r[2] * r[2]);
    }
    return std::sqrt(largest);
}

// The bound's point in local coordinates, by the offset form, else the matrix form, else as it is.
Point3 BoundToLocal(const Point3& p, const Matrix4* m, const float* scaleX, const Point3* offset)
{
    // An offset takes precedence, and a matrix passed with it is ignored. Scaling comes before the
    // shift: x = 100 with scale 0.5 and offset 50 gives 100.
    if (offset != nullptr)
        return Point3(scaleX != nullptr ? p.x * *scaleX : p.x, p.y, p.z) + *offset;
    if (m != nullptr)
    {
        Point3 out;
        return m->TransformPoint43(out, p);
    }
    return p;
}
}  // namespace

bool CCamera::IsPointInFOV(const Point3& p, const Matrix4* m, float* depth) const
{
    Point3 q = p;
    if (m != nullptr)
        m->TransformPoint43(q, p);
    const float eye = PlaneValue(m_CameraPlane, q);
    // A point at exactly the near distance is rejected, as is one lying on another plane.
    if (eye <= m_FOV.m_fNear)
        return false;
    // The eye plane with the near distance stands in for the near plane.
    for (int plane = CFOV::PlFar; plane < CFOV::kPlaneCount; ++plane)
        if (PlaneValue(m_FOV.m_arrPlanes[plane], q) <= 0.0f)
            return false;
    // Written only for a point that passed; otherwise the caller's value stays.
    if (depth != nullptr)
        *depth = eye;
    return true;
}

bool CCamera::IsBSphereInFOV(const Library::CBSphere& s, const Matrix4* m, const float* scaleX,
                             const Point3* offset, float* viewDepth, float* distance) const
{
    const Point3 c = BoundToLocal(s.m_ptCenter, m, scaleX, offset);
    float r = s.m_fRadius;
    if (offset != nullptr)
    {
        // The scale acts on x alone. Below 1 the sphere keeps its extent in y and z, so the radius
        // must not shrink; above 1 it grows so that the stretched shape still fits inside.
        if (scaleX != nullptr && *scaleX > 1.0f)
            r *= *scaleX;
    }
    else if (m != nullptr)
    {
        r *= RowScale(*m);
    }
    // The sphere is culled once its centre lies a full radius or more outside one plane: with r =
    // 10 a plane value of -10 culls and -9 does not. Near a frustum corner a sphere may pass
    // although no part of it is visible.
    for (const Point4& plane : m_FOV.m_arrPlanes)
        if (-PlaneValue(plane, c) >= r)
            return false;
    // Both outputs are written only for a sphere that passed, and they use the enlarged radius.
    if (distance != nullptr)
        *distance = DistanceFromSphere((c - m_vTranslation).Length(), r);
    if (viewDepth != nullptr)
    {
        // Depth of the sphere's nearest point: a centre at 50 with radius 10 gives 40, and with
        // radius 60 the sphere reaches the eye plane and gives 0.
        const float eye = PlaneValue(m_CameraPlane, c);
        const float nearest = eye - r;
        const float furthest = eye + r;
        *viewDepth = nearest <= 0.0f && furthest >= 0.0f ? 0.0f : std::min(nearest, furthest);
    }
    return true;
}

float CCamera::DistanceFromSphere(float d, float r)
{
    // Keeps the sign of d: with r = 10, 50 gives 40 and -50 gives -40.
    if (d > r)
        return d - r;
    if (d < -r)
        return d + r;
    return 0.0f;
}

bool CCamera::IsBBoxInFOV(const Library::CBBox& b, const Matrix4* m, const float* scaleX, const Point3* offset) const
{
    Point3 corners[8];
    if (offset != nullptr)
    {
        // Scale and shift keep the box aligned to the axes, so moving two corners of a copy is
        // enough. A matrix may rotate it, which is why the other branch transforms all eight
        // corners.
        Library::CBBox moved = b;
        if (scaleX != nullptr)
        {
            moved.m_ptMin.x *= *scaleX;
            moved.m_ptMax.x *= *scaleX;
        }
        moved.m_ptMin += *offset;
        moved.m_ptMax += *offset;
        moved.GeneratePoints(corners, false);
    }
    else
    {
        b.GeneratePoints(corners, false);
        if (m != nullptr)
            for (Point3& corner : corners)
            {
                // The source is copied because the transform writes its result into the same
                // corner.
                const Point3 object = corner;
                m->TransformPoint43(corner, object);
            }
    }
    for (const Point4& plane : m_FOV.m_arrPlanes)
    {
        // All eight corners must be outside the same plane. A large box can surround the frustum
        // with every corner outside some plane and still be visible, so mixed results keep it.
        const bool allOutside =
            std::all_of(std::begin(corners), std::end(corners),
                        [&plane](const Point3& corner) { return PlaneValue(plane, corner) < 0.0f; });
        if (allOutside)
            return false;
    }
    return true;
}

bool CCamera::IsInFOV(const Library::CBSphere* s, const Library::CBBox* b, const Matrix4* m, const float* scaleX,
                      const Point3* offset, float* viewDepth, float* distance, bool* culledBySphere,
                      bool* culledByBox) const
{
    // The sphere is required, as it is dereferenced without a test; the box is optional. Depth and
    // distance come from the sphere and stay written even when the box then culls the object.
    bool visible = IsBSphereInFOV(*s, m, scaleX, offset, viewDepth, distance);
    if (culledBySphere != nullptr)
        *culledBySphere = !visible;
    if (b != nullptr && visible)
    {
        visible = IsBBoxInFOV(*b, m, scaleX, offset);
        // Set only when the box was tested, so the caller should initialise the flag.
        if (culledByBox != nullptr)
            *culledByBox = !visible;
    }
    return visible;
}

bool CCamera::IsGlobalPointInFOV(int longitude, int latitude) const
{
    const Point3 p((static_cast<float>(longitude) - m_vWorldOffset.x) * m_fCorrectionX, 0.0f - m_vWorldOffset.y,
                   -static_cast<float>(latitude) - m_vWorldOffset.z);
    // A point lying exactly on a plane counts as inside here, unlike in IsPointInFOV.
    return std::none_of(std::begin(m_FOV.m_arrPlanes), std::end(m_FOV.m_arrPlanes),
                        [&p](const Point4& plane) { return PlaneValue(plane, p) < 0.0f; });
}

bool CCamera::GetFOVLineFromScreenPoint(Library::CLineTemplate<Point3>& line, const Library::Point2i& screen) const
{
    const int width = m_FOV.m_Size.cx;
    const int height = m_FOV.m_Size.cy;
    if (screen.x < 0 || screen.y < 0 || screen.x > width || screen.y > height)
        return false;
    const float fx = static_cast<float>(screen.x) / static_cast<float>(width);
    // Measured from the bottom, since screen y runs downwards: pixel (200, 120) of 800 by 480
    // gives fx 0.25 and fy 0.75.
    const float fy = static_cast<float>(height - screen.y) / static_cast<float>(height);
    const Point3* corner = m_FOV.m_arrPoints;
    const Point3* edge = m_FOV.m_arrVectors;
    // The same fractions are applied along the edges of the near and the far face, so both ends
    // lie behind the same pixel.
    line.m_ptStart = corner[0] + edge[9] * fx + edge[8] * fy;
    line.m_ptEnd = corner[4] + edge[5] * fx + edge[4] * fy;
    // Not normalised: it spans the whole way from start to end.
    line.m_ptDir = line.m_ptEnd - line.m_ptStart;
    return true;
}

void CCamera::GetVisibleArea(Library::LONGRECT& rect, float lowHeight, float highHeight) const
{
    // Set first so that the early return reports no area and Grow begins from an empty rectangle.
    rect = Library::LONGRECT::Invalid;
    if (m_FOV.m_nType != CFOV::FtPerspective)
        return;
    std::vector<Point3> points;
    // This plane is y = lowHeight in local coordinates.
    m_FOV.GetPlaneIntersectionPoints(points, Point4(0.0f, 1.0f, 0.0f, -lowHeight));
    if (m_vTranslation.y > highHeight)
    {
        m_FOV.GetPlaneIntersectionPoints(points, Point4(0.0f, 1.0f, 0.0f, -highHeight));
    }
    else
    {
        // Below the upper height the camera sees the ground right in front of it.
        points.push_back(m_FOV.m_arrPoints[0]);
        points.push_back(m_FOV.m_arrPoints[1]);
    }
    for (const Point3& local : points)
    {
        const Point3 global = ToGlobal(local);
        // Negating z turns it back into a latitude.
        rect.Grow(static_cast<int32_t>(global.x), static_cast<int32_t>(-global.z));
    }
    // A single point or a line has no area and is reported as Invalid too.
    if (!(rect.lRight > rect.lLeft && rect.lTop > rect.lBottom))
        rect = Library::LONGRECT::Invalid;
}

bool CCamera::CrossLines(const Point2* a, const Point2* b, Point2& out)
{
    const Point2 da = a[1] - a[0];
    const Point2 db = b[1] - b[0];
    const Point2 w = a[0] - b[0];
    // Parallel segments give a denominator of 0; the small substitute keeps the division finite,
    // and out is then no real crossing point.
    const auto guarded = [](float denominator) { return std::fabs(denominator) < 0.0001f ? 0.0001f : denominator; };
    const float t = (db.x * w.y - w.x * db.y) / guarded(db.y * da.x - db.x * da.y);
    const float u = (w.x * da.y - w.y * da.x) / guarded(db.x * da.y - db.y * da.x);
    out = a[0] + da * t;
    return t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f;
}

// Counts the edges crossed by a ray from p towards positive x; an odd count means inside.
bool CCamera::IsPointInsidePolygon(const Point2& p, const Point2* polygon, int count)
{
    if (count < 1)
        return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, which closes the polygon.
    for (int i = 0, j = count - 1; i < count; j = i++)
    {
        const Point2& pi = polygon[i];
        const Point2& pj = polygon[j];
        // The first test picks edges whose ends lie on different sides of p.y. It skips horizontal
        // edges, so the division never meets a zero height, and its one-sided comparison stops a
        // vertex shared by two edges from being counted twice as the ray passes through.
        if ((pi.y > p.y) != (pj.y > p.y) && (p.y - pi.y) * (pj.x - pi.x) / (pj.y - pi.y) > p.x - pi.x)
            inside = !inside;
    }
    return inside;
}
}  // namespace Renderer
