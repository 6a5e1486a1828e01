#pragma once

// A point or a pair of values of the public interface: screen points in pixels (int), relative screen positions and
// offsets (float).
//
//   const Morva::Point2<int> pixel{512, 384};

namespace Morva
{
template <class T> struct Point2
{
    T x{};
    T y{};

    friend constexpr bool operator==(const Point2&, const Point2&) = default;
};
}  // namespace Morva
