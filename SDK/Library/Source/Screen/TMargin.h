#pragma once

namespace Library
{
// Space kept free on the four sides of a rectangle.
template <class T> struct TMargin
{
    T left{};
    T top{};
    T right{};
    T bottom{};

    constexpr bool operator==(const TMargin&) const = default;
};
}  // namespace Library
