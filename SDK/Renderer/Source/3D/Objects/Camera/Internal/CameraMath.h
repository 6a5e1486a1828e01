#pragma once

#include "Library/Source/Math/Matrix4.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Math/Point4.h"

// The small vector steps of the camera's frustum and tests.
namespace Renderer::CameraMath
{
// A zero-length vector stays as it is.
inline Library::Point3 Normalised(const Library::Point3& v)
{
    const float length = v.Length();
    return length > 0.0f ? v / length : v;
}

inline Library::Point3 Row(const Library::Matrix4& m, int row)
{
    return Library::Point3(m.m_m[row * 4], m.m_m[row * 4 + 1], m.m_m[row * 4 + 2]);
}

inline void SetRow(Library::Matrix4& m, int row, const Library::Point3& v)
{
    m.m_m[row * 4] = v.x;
    m.m_m[row * 4 + 1] = v.y;
    m.m_m[row * 4 + 2] = v.z;
}

// n.p + d: positive on the side the normal points to.
inline float PlaneValue(const Library::Point4& plane, const Library::Point3& p)
{
    return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w;
}
}  // namespace Renderer::CameraMath
