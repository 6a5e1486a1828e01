#pragma once

#include "Library/Source/Math/Vector3.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cfloat>

namespace Library
{
struct Point3d;
struct Point4;

// Three-component float point. Map points have z as height; the renderer's GL frame is a quarter turn about
// x away: the map point (x, y, z) is the GL point (x, z, -y).
struct Point3 : TVector3<float, Point3>
{
    using TVector3::TVector3;
    explicit Point3(const Point4& p);
    explicit Point3(const Point3d& p);

    Point3d d() const;
    // "[x, y, z]" on the debug output.
    void Print() const;

    // Right-handed rotations in radians, about x first, then y, then z; the zero vector stays as it is.
    static void Rotate(Point3& p, float ax, float ay, float az);
    static void ToGLCoords(Point3* out, const Point3* in, int n);
    static void FromGLCoords(Point3* out, const Point3* in, int n);
    // Component-wise bounds of n points; with n <= 0, min is (FLT_MAX, ...) and max is (-FLT_MAX, ...).
    static void GetExtremes(Point3& min, Point3& max, const Point3* points, int n);

    static const Point3 Null;
    static const Point3 One;
    static const Point3 AxisX;
    static const Point3 AxisY;
    static const Point3 AxisZ;
    static const Point3 AxisXY;
    static const Point3 Invalid;
};

struct Point3d : TVector3<double, Point3d>
{
    using TVector3::TVector3;

    static const Point3d Null;
    static const Point3d AxisX;
    static const Point3d AxisY;
    static const Point3d AxisZ;
    static const Point3d Invalid;
};

inline constexpr Point3 Point3::Null{0.0f, 0.0f, 0.0f};
inline constexpr Point3 Point3::One{1.0f, 1.0f, 1.0f};
inline constexpr Point3 Point3::AxisX{1.0f, 0.0f, 0.0f};
inline constexpr Point3 Point3::AxisY{0.0f, 1.0f, 0.0f};
inline constexpr Point3 Point3::AxisZ{0.0f, 0.0f, 1.0f};
inline constexpr Point3 Point3::AxisXY{0.70710677f, 0.70710677f, 0.0f};
inline constexpr Point3 Point3::Invalid{-FLT_MAX, -FLT_MAX, -FLT_MAX};

inline constexpr Point3d Point3d::Null{0.0, 0.0, 0.0};
inline constexpr Point3d Point3d::AxisX{1.0, 0.0, 0.0};
inline constexpr Point3d Point3d::AxisY{0.0, 1.0, 0.0};
inline constexpr Point3d Point3d::AxisZ{0.0, 0.0, 1.0};
inline constexpr Point3d Point3d::Invalid{-DBL_MAX, -DBL_MAX, -DBL_MAX};
}  // namespace Library

DECLARE_POD(Library::Point3)
