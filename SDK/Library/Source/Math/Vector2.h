/*
 * Supplies the members of the two-component points through a base that knows its derived type.
 * Operators build or return TDerived, so expressions chain without conversions, and TDerived needs
 * a constructor taking two components.
 */
#pragma once

#include <cmath>
#include <concepts>

namespace Library
{
// Storage and component-wise arithmetic shared by the two-component point types; TDerived is the point type
// itself, so results keep their own type (Point2 + Point2 is a Point2).
template <typename T, class TDerived> struct TVector2
{
    T x{};
    T y{};

    constexpr TVector2() = default;
    constexpr TVector2(T xValue, T yValue) : x(xValue), y(yValue) {}

    // Compares exactly, with no tolerance: 0.0 equals -0.0, and a NaN component makes points
    // unequal.
    constexpr bool operator==(const TVector2&) const = default;

    constexpr TDerived operator+(const TDerived& o) const { return TDerived(x + o.x, y + o.y); }
    constexpr TDerived operator-(const TDerived& o) const { return TDerived(x - o.x, y - o.y); }
    constexpr TDerived operator-() const { return TDerived(-x, -y); }
    constexpr TDerived operator*(T k) const { return TDerived(x * k, y * k); }
    // Integer points truncate towards zero, so (7, -7) / 2 is (3, -3), and k must not be 0 for
    // them.
    constexpr TDerived operator/(T k) const { return TDerived(x / k, y / k); }

    constexpr TDerived& operator+=(const TDerived& o)
    {
        x += o.x;
        y += o.y;
        return Self();
    }
    constexpr TDerived& operator-=(const TDerived& o)
    {
        x -= o.x;
        y -= o.y;
        return Self();
    }
    constexpr TDerived& operator*=(T k)
    {
        x *= k;
        y *= k;
        return Self();
    }

    // Computed in T, so 32-bit integer components must stay small: 50000 squared already exceeds
    // INT32_MAX.
    constexpr T Dot(const TDerived& o) const { return x * o.x + y * o.y; }
    constexpr T LengthSquared() const { return Dot(Self()); }
    T Length() const requires std::floating_point<T> { return std::sqrt(LengthSquared()); }

private:
    // Valid only while TDerived really derives from this base instantiated with itself.
    constexpr TDerived& Self() { return static_cast<TDerived&>(*this); }
    constexpr const TDerived& Self() const { return static_cast<const TDerived&>(*this); }
};
}  // namespace Library
