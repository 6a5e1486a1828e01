#pragma once

#include "Library/Source/Geo/Heading.h"
#include "Library/Source/Math/AngleDegrees.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>

namespace Library
{
struct DOUBLEPOSITION;
struct LONGPOSITION_XYZ;

// An offset of two int16, longitude first; only an operand of the position operators.
struct SHORTPOSITION
{
    int16_t sX = 0;
    int16_t sY = 0;

    constexpr bool operator==(const SHORTPOSITION&) const = default;
};

// A geographic position in units of 1e-5 degree: lX longitude in [-18000000, 18000000], lY latitude in
// [-9000000, 9000000]. INT32_MIN in either coordinate marks an invalid position, which is also the default.
//
//   const LONGPOSITION prague(1442076, 5008804);
//   const Heading towardsBrno = prague.GetHeading(LONGPOSITION(1660787, 4919506));
struct LONGPOSITION
{
    int32_t lX = INT32_MIN;
    int32_t lY = INT32_MIN;

    constexpr LONGPOSITION() = default;
    constexpr LONGPOSITION(int32_t x, int32_t y) : lX(x), lY(y) {}

    static constexpr bool IsValid(int32_t x, int32_t y) { return x != INT32_MIN && y != INT32_MIN; }
    constexpr bool IsValid() const { return IsValid(lX, lY); }
    constexpr bool IsValidGeo() const
    {
        return IsValid() && lX >= -18000000 && lX <= 18000000 && lY >= -9000000 && lY <= 9000000;
    }
    constexpr void Invalidate() { *this = LONGPOSITION(); }
    constexpr void Set(int32_t x, int32_t y) { *this = LONGPOSITION(x, y); }

    constexpr bool operator==(const LONGPOSITION&) const = default;

    constexpr LONGPOSITION operator+(const LONGPOSITION& o) const { return {lX + o.lX, lY + o.lY}; }
    constexpr LONGPOSITION operator-(const LONGPOSITION& o) const { return {lX - o.lX, lY - o.lY}; }
    constexpr LONGPOSITION& operator+=(const LONGPOSITION& o) { return *this = *this + o; }
    constexpr LONGPOSITION operator+(const SHORTPOSITION& o) const { return {lX + o.sX, lY + o.sY}; }
    constexpr LONGPOSITION operator-(const SHORTPOSITION& o) const { return {lX - o.sX, lY - o.sY}; }
    constexpr LONGPOSITION& operator+=(const SHORTPOSITION& o) { return *this = *this + o; }
    // The height comes from the operand.
    LONGPOSITION_XYZ operator+(const LONGPOSITION_XYZ& o) const;
    LONGPOSITION_XYZ operator-(const LONGPOSITION_XYZ& o) const;
    constexpr LONGPOSITION operator-() const { return {-lX, -lY}; }
    constexpr LONGPOSITION operator*(int k) const { return {lX * k, lY * k}; }
    // Truncates toward zero; k must not be 0.
    constexpr LONGPOSITION operator/(int k) const { return {lX / k, lY / k}; }
    // Multiplied in float, truncated toward zero.
    LONGPOSITION operator*(float k) const;
    // Dot product, in wrapping 32-bit arithmetic.
    int32_t operator|(const LONGPOSITION& o) const;

    // The same units in double; an invalid position gives DOUBLEPOSITION::Invalid.
    DOUBLEPOSITION d() const;
    // Heading::Invalid when either position is invalid.
    Heading GetHeading(const LONGPOSITION& other) const;
    // Clockwise angle in [0, 360) at b from the direction towards c to the direction towards a; 180 when b
    // lies on the straight line between them.
    static AngleDegrees GetAngle(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& c);
    // 1 when p lies left of the directed line a to b (x east, y north), -1 right, 0 on it.
    static int GetSide(const LONGPOSITION& a, const LONGPOSITION& b, const LONGPOSITION& p);
    // other minus this, the longitude taken the short way across the 180th meridian.
    LONGPOSITION DifferenceTo(const LONGPOSITION& other) const;
    // The point dist units from `from` towards `to` (from itself when the two coincide).
    static LONGPOSITION GetApproximationPoint(const LONGPOSITION& from, const LONGPOSITION& to, int dist);
    // Strictly inside the square of half-side r around centre.
    bool IsInRect(const LONGPOSITION& centre, int32_t r) const;
    // Longitude (out.lX) and latitude (out.lY) extents in units of a distance in metres at pos's latitude.
    static void GetDistanceInDegrees(const LONGPOSITION& pos, double metres, LONGPOSITION& out);

    static const LONGPOSITION Invalid;
    static const LONGPOSITION Null;
};

inline constexpr LONGPOSITION LONGPOSITION::Invalid{INT32_MIN, INT32_MIN};
inline constexpr LONGPOSITION LONGPOSITION::Null{0, 0};

// "[lat,lon:48.12345,17.12345]" in degrees, latitude first, or "[invalid]"; the stream's format is left as it was.
std::ostream& operator<<(std::ostream& stream, const LONGPOSITION& position);
}  // namespace Library

DECLARE_POD(Library::LONGPOSITION)

// Both coordinates, mixed so that neighbouring positions spread over the buckets.
template <> struct std::hash<Library::LONGPOSITION>
{
    size_t operator()(const Library::LONGPOSITION& position) const
    {
        const uint64_t packed = uint64_t{static_cast<uint32_t>(position.lX)} << 32 | static_cast<uint32_t>(position.lY);
        const uint64_t mixed = packed * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(mixed ^ (mixed >> 32));
    }
};
