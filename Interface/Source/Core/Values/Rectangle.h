#pragma once

// Four values of the public interface around a rectangle, in the order left, top, right, bottom: the margins of a
// visible area in pixels.
//
//   const Morva::Rectangle<double> margin{20.0, 40.0, 20.0, 40.0};

namespace Morva
{
template <class T> struct Rectangle
{
    T left{};
    T top{};
    T right{};
    T bottom{};

    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};
}  // namespace Morva
