/*
 * Declares the concrete two-component types, which take their storage, constructors and arithmetic
 * from TVector2 and add conversions and named constants. The constants are defined below the
 * structs, because a type is still incomplete inside its own body.
 */
#pragma once

#include "Library/Source/Math/Vector2.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cfloat>
#include <cstdint>

namespace Library
{
struct Point2d;
struct Point3;
struct Point3d;

// Two-component points in float, double and 32-bit integer; each type marks a missing value with its lowest
// number in both components (Invalid).
struct Point2 : TVector2<float, Point2>
{
    using TVector2::TVector2;

    Point2d d() const;
    Point3 xyz(float z) const;

    static const Point2 Null;
    static const Point2 One;
    static const Point2 AxisX;
    static const Point2 AxisY;
    static const Point2 Invalid;
};

struct Point2d : TVector2<double, Point2d>
{
    using TVector2::TVector2;

    Point3d xyz(double z) const;

    static const Point2d Null;
    static const Point2d One;
    static const Point2d Invalid;
};

struct Point2i : TVector2<int32_t, Point2i>
{
    using TVector2::TVector2;

    static const Point2i Null;
    static const Point2i Invalid;
};

inline constexpr Point2 Point2::Null{0.0f, 0.0f};
inline constexpr Point2 Point2::One{1.0f, 1.0f};
inline constexpr Point2 Point2::AxisX{1.0f, 0.0f};
inline constexpr Point2 Point2::AxisY{0.0f, 1.0f};
// FLT_MAX is negated because FLT_MIN is the smallest positive normal float, not the lowest number.
inline constexpr Point2 Point2::Invalid{-FLT_MAX, -FLT_MAX};

inline constexpr Point2d Point2d::Null{0.0, 0.0};
inline constexpr Point2d Point2d::One{1.0, 1.0};
inline constexpr Point2d Point2d::Invalid{-DBL_MAX, -DBL_MAX};

inline constexpr Point2i Point2i::Null{0, 0};
// INT32_MIN has no positive counterpart in 32 bits, so negating this value overflows; compare
// against it before doing arithmetic.
inline constexpr Point2i Point2i::Invalid{INT32_MIN, INT32_MIN};
}  // namespace Library

DECLARE_POD(Library::Point2)
DECLARE_POD(Library::Point2i)
