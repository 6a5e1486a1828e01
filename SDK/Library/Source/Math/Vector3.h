/*
 * Supplies the members of the three-component points through a base that knows its derived type.
 * Operators build or return TDerived, which therefore needs a constructor taking three components,
 * and the length methods are built on Dot.
 */
#pragma once

#include <cmath>
#include <concepts>

namespace Library
{
// Storage and component-wise arithmetic shared by the three-component point types; TDerived is the point
// type itself, so results keep their own type.
template <typename T, class TDerived> struct TVector3
{
    T x{};
    T y{};
    T z{};

    constexpr TVector3() = default;
    constexpr TVector3(T xValue, T yValue, T zValue) : x(xValue), y(yValue), z(zValue) {}

    constexpr bool operator==(const TVector3&) const = default;

    constexpr TDerived operator+(const TDerived& o) const { return TDerived(x + o.x, y + o.y, z + o.z); }
    constexpr TDerived operator-(const TDerived& o) const { return TDerived(x - o.x, y - o.y, z - o.z); }
    constexpr TDerived operator-() const { return TDerived(-x, -y, -z); }
    constexpr TDerived operator*(T k) const { return TDerived(x * k, y * k, z * k); }
    constexpr TDerived operator/(T k) const { return TDerived(x / k, y / k, z / k); }

    constexpr TDerived& operator+=(const TDerived& o)
    {
        x += o.x;
        y += o.y;
        z += o.z;
        return Self();
    }
    constexpr TDerived& operator-=(const TDerived& o)
    {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return Self();
    }
    // k is a copy, so scaling a point by one of its own components uses the old value throughout.
    constexpr TDerived& operator*=(T k)
    {
        x *= k;
        y *= k;
        z *= k;
        return Self();
    }

    constexpr T Dot(const TDerived& o) const { return x * o.x + y * o.y + z * o.z; }
    // The result is perpendicular to both inputs: x axis cross y axis gives the z axis, and
    // swapping the operands flips the sign. Parallel inputs give zero.
    constexpr TDerived Cross(const TDerived& o) const
    {
        return TDerived(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
    }
    // Avoids the square root, which is enough for comparing lengths or testing for zero.
    constexpr T LengthSquared() const { return Dot(Self()); }
    T Length() const requires std::floating_point<T> { return std::sqrt(LengthSquared()); }

private:
    // The cast relies on TDerived deriving from this base instantiated with itself.
    constexpr TDerived& Self() { return static_cast<TDerived&>(*this); }
    constexpr const TDerived& Self() const { return static_cast<const TDerived&>(*this); }
};
}  // namespace Library
