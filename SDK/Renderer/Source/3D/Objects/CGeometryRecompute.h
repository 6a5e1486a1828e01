#pragma once

#include "Library/Source/Math/CBBox.h"
#include "Library/Source/Math/CBSphere.h"
#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point3.h"

namespace Renderer
{
// Re-basing of data built for one world offset and longitude correction onto another: x is taken back to degrees
// (times the old correction's inverse), shifted by the old offset minus the new one, and corrected again:
// x' = (x * invOld + shift.x) * newCorrection, y' = y + shift.y, z' = z + shift.z.
class CGeometryRecompute
{
public:
    CGeometryRecompute() = delete;

    // The translation row; element 0 too when it carries the correction (multX).
    static void Recompute(Library::Matrix4& matrix, float invOld, const Library::Point3& shift, float newCorrection,
                          bool multX);
    static void Recompute(Library::Point3* points, int count, float invOld, const Library::Point3& shift,
                          float newCorrection);
    static void Recompute(Library::CBBox& box, float invOld, const Library::Point3& shift, float newCorrection);
    // The centre; the radius stays.
    static void Recompute(Library::CBSphere& sphere, float invOld, const Library::Point3& shift, float newCorrection);
    static void MultVerticesX(Library::Point3* points, int count, float factor);
    static void ShiftVertices(Library::Point3* points, int count, const Library::Point3& shift);
};
}  // namespace Renderer
