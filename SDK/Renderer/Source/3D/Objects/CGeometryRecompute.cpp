/*
 * Moves matrices, points, boxes and spheres from one world offset and x correction to another. The
 * point version does the work in three passes, and boxes and spheres feed their corners or centre
 * through it, while the matrix version applies the same formula to its translation.
 */
#include "Renderer/Source/3D/Objects/CGeometryRecompute.h"

namespace Renderer
{
using Library::Point3;

void CGeometryRecompute::Recompute(Library::Matrix4& matrix, float invOld, const Point3& shift, float newCorrection,
                                   bool multX)
{
    float* m = matrix.m_m;
    if (multX)
        m[0] = m[0] * invOld * newCorrection;
    m[12] = (m[12] * invOld + shift.x) * newCorrection;
    m[13] += shift.y;
    m[14] += shift.z;
}

void CGeometryRecompute::Recompute(Point3* points, int count, float invOld, const Point3& shift, float newCorrection)
{
    // The shift is in uncorrected units, so it has to come between the two multiplications.
    MultVerticesX(points, count, invOld);
    ShiftVertices(points, count, shift);
    MultVerticesX(points, count, newCorrection);
}

void CGeometryRecompute::Recompute(Library::CBBox& box, float invOld, const Point3& shift, float newCorrection)
{
    Recompute(&box.m_ptMin, 1, invOld, shift, newCorrection);
    Recompute(&box.m_ptMax, 1, invOld, shift, newCorrection);
}

void CGeometryRecompute::Recompute(Library::CBSphere& sphere, float invOld, const Point3& shift, float newCorrection)
{
    Recompute(&sphere.m_ptCenter, 1, invOld, shift, newCorrection);
}

void CGeometryRecompute::MultVerticesX(Point3* points, int count, float factor)
{
    for (int i = 0; i < count; ++i)
        points[i].x *= factor;
}

void CGeometryRecompute::ShiftVertices(Point3* points, int count, const Point3& shift)
{
    for (int i = 0; i < count; ++i)
        points[i] += shift;
}
}  // namespace Renderer
