#pragma once

namespace Library
{
// A screen rectangle of floats or integers: left, top, right, bottom, y growing downward.
//
//   const Library::TRect<float> label{10.0f, 20.0f, 70.0f, 34.0f};
//   if (!label.Overlaps(taken)) ...
template <class T> struct TRect
{
    T left{};
    T top{};
    T right{};
    T bottom{};

    constexpr bool operator==(const TRect&) const = default;

    // Strict on every side: two rectangles that share an edge do not overlap.
    constexpr bool Overlaps(const TRect& other) const
    {
        return right > other.left && other.right > left && bottom > other.top && other.bottom > top;
    }
};
}  // namespace Library
