/*
 * Extends a flat position with a height that travels along through arithmetic: each operator hands
 * the lX and lY part to LONGPOSITION and puts the left operand's height back on the result.
 */
#pragma once

#include "Library/Source/Geo/LongPosition.h"

namespace Library
{
// A position with a height lZ; the default has all three fields INT32_MIN. Arithmetic applies to lX and lY
// and carries lZ unchanged.
struct LONGPOSITION_XYZ : LONGPOSITION
{
    int32_t lZ = INT32_MIN;

    constexpr LONGPOSITION_XYZ() = default;
    constexpr LONGPOSITION_XYZ(int32_t x, int32_t y, int32_t z) : LONGPOSITION(x, y), lZ(z) {}
    constexpr LONGPOSITION_XYZ(const LONGPOSITION& p, int32_t z) : LONGPOSITION(p), lZ(z) {}

    constexpr void Set(int32_t x, int32_t y, int32_t z) { *this = LONGPOSITION_XYZ(x, y, z); }
    constexpr void Set(const LONGPOSITION& p, int32_t z) { *this = LONGPOSITION_XYZ(p, z); }

    constexpr bool operator==(const LONGPOSITION_XYZ&) const = default;

    constexpr LONGPOSITION_XYZ operator-() const { return {-Position(), lZ}; }
    LONGPOSITION_XYZ operator*(float k) const { return {Position() * k, lZ}; }
    constexpr LONGPOSITION_XYZ operator*(int k) const { return {Position() * k, lZ}; }
    constexpr LONGPOSITION_XYZ operator/(int k) const { return {Position() / k, lZ}; }
    // A LONGPOSITION_XYZ on the right is taken as its LONGPOSITION base, so its height plays no
    // part: (1, 2, 50) + (3, 4, 70) gives (4, 6, 50).
    constexpr LONGPOSITION_XYZ operator+(const LONGPOSITION& o) const { return {Position() + o, lZ}; }
    constexpr LONGPOSITION_XYZ operator-(const LONGPOSITION& o) const { return {Position() - o, lZ}; }
    constexpr LONGPOSITION_XYZ operator+(const SHORTPOSITION& o) const { return {Position() + o, lZ}; }
    constexpr LONGPOSITION_XYZ operator-(const SHORTPOSITION& o) const { return {Position() - o, lZ}; }

private:
    // The operators above hide those of the base; written on *this instead of this view, they
    // would call themselves without end.
    constexpr const LONGPOSITION& Position() const { return *this; }
};
}  // namespace Library
