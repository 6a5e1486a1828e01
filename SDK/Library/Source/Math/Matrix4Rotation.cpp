#include "Library/Source/Math/Matrix4.h"

#include "Library/Source/Math/Point3.h"

#include <cmath>

namespace Library
{
namespace
{
// The rotation by angle about one axis: the identity with the four elements of the plane of the two other
// axes changed, so that axis first turns towards axis second.
Matrix4 AxisRotation(int first, int second, float angle)
{
    const float s = sinf(angle);
    const float c = cosf(angle);
    Matrix4 rotation = Matrix4::m_Identity;
    rotation.m_m[5 * first] = c;
    rotation.m_m[4 * first + second] = s;
    rotation.m_m[4 * second + first] = -s;
    rotation.m_m[5 * second] = c;
    return rotation;
}

// this = this * the rotation; a zero angle (of either sign) leaves the matrix untouched.
void RotateAbout(Matrix4& m, int first, int second, float angle)
{
    if (angle == 0.0f)
        return;
    Matrix4 product;
    m.Multiply(product, AxisRotation(first, second, angle));
    m = product;
}
}  // namespace

void Matrix4::Rotate(float x, float y, float z)
{
    RotateAbout(*this, 1, 2, x);
    RotateAbout(*this, 2, 0, y);
    RotateAbout(*this, 0, 1, z);
}

void Matrix4::RotateLocal(const Point3& angles)
{
    const float translation[3] = {m_m[12], m_m[13], m_m[14]};
    const int planes[3][2] = {{1, 2}, {2, 0}, {0, 1}};
    const float perAxis[3] = {angles.x, angles.y, angles.z};
    for (int axis = 0; axis < 3; ++axis)
    {
        m_m[12] = m_m[13] = m_m[14] = 0.0f;
        RotateAbout(*this, planes[axis][0], planes[axis][1], perAxis[axis]);
        m_m[12] = translation[0];
        m_m[13] = translation[1];
        m_m[14] = translation[2];
    }
}
}  // namespace Library
