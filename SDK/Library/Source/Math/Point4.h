#pragma once

#include "Library/Source/Math/LineTemplate.h"
#include "Library/Source/Math/Point3.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

namespace Library
{
// Four floats in three roles: a homogeneous point; an RGBA colour (x red .. w alpha, each in [0, 1]); a plane
// (x, y, z) normal and w offset, with p on the plane when n.p + w == 0 and the positive side where it is > 0.
struct Point4
{
    float x{};
    float y{};
    float z{};
    float w{};

    constexpr Point4() = default;
    constexpr Point4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue)
    {
    }
    // A packed colour: the lowest byte is red, the highest alpha.
    explicit Point4(unsigned int colour);

    constexpr bool operator==(const Point4&) const = default;

    // Crossing of a line with this plane; false for a line (nearly) parallel to it, outputs untouched.
    bool GetLineIntersectionParam(const CLineTemplate<Point3>& line, float& t) const;
    // As above, also false when segmentOnly and the crossing lies outside the segment; either output may be null.
    bool GetLineIntersection(Point3* point, float* t, const CLineTemplate<Point3>& line, bool segmentOnly) const;

    static const Point4 Null;
    static const Point4 White;
    static const Point4 Black;
    static const Point4 Red;
    static const Point4 Green;
    static const Point4 Blue;
    static const Point4 XY;
    static const Point4 XZ;
    static const Point4 YZ;
};

inline constexpr Point4 Point4::Null{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Point4 Point4::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Point4 Point4::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Point4 Point4::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Point4 Point4::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Point4 Point4::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Point4 Point4::XY{0.0f, 0.0f, 1.0f, 0.0f};
inline constexpr Point4 Point4::XZ{0.0f, 1.0f, 0.0f, 0.0f};
inline constexpr Point4 Point4::YZ{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace Library

DECLARE_POD(Library::Point4)
