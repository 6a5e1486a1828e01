#pragma once

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Math/AngleDegrees.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cfloat>

namespace Library
{
struct LONGPOSITION;

// A geographic position in double, in the same 1e-5 degree units as LONGPOSITION (not degrees). -DBL_MAX in
// both coordinates marks an invalid position, which is also the default.
struct DOUBLEPOSITION
{
    double lX = -DBL_MAX;
    double lY = -DBL_MAX;

    constexpr DOUBLEPOSITION() = default;
    constexpr DOUBLEPOSITION(double x, double y) : lX(x), lY(y) {}

    // Both coordinates equal within DBL_EPSILON relative to the larger magnitude (at least 1).
    bool operator==(const DOUBLEPOSITION& o) const;

    // Rounded half away from zero; the invalid position gives LONGPOSITION::Invalid and a coordinate that
    // int32 cannot hold gives INT32_MIN.
    LONGPOSITION l() const;
    Heading GetHeading(const DOUBLEPOSITION& other) const;
    static AngleDegrees GetAngle(const DOUBLEPOSITION& a, const DOUBLEPOSITION& b, const DOUBLEPOSITION& c);
    DOUBLEPOSITION DifferenceTo(const DOUBLEPOSITION& other) const;
    // Moves along the great circle of the heading; the longitude is not wrapped.
    void MoveByHeading(Heading heading, double metres);

    static const DOUBLEPOSITION Invalid;
    static const DOUBLEPOSITION Null;
};

inline constexpr DOUBLEPOSITION DOUBLEPOSITION::Invalid{-DBL_MAX, -DBL_MAX};
inline constexpr DOUBLEPOSITION DOUBLEPOSITION::Null{0.0, 0.0};
}  // namespace Library

DECLARE_POD(Library::DOUBLEPOSITION)
