#pragma once

#include "Library/Source/Screen/CPoint.h"

#include <cstdint>

namespace Library
{
// A screen rectangle, y growing downward: normalised when left <= right and top <= bottom, empty when it has
// no width or no height.
struct RECT
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    constexpr bool operator==(const RECT&) const = default;
};

// In-place operations on a RECT. The set operations write their result into this rectangle, zero it when the
// result is empty and return whether it is non-empty; their operands may be this rectangle.
class CRect : public RECT
{
public:
    constexpr CRect() = default;
    constexpr CRect(int32_t l, int32_t t, int32_t r, int32_t b) : RECT{l, t, r, b} {}
    constexpr explicit CRect(const RECT& r) : RECT(r) {}

    void NormalizeRect();
    void InflateRect(const RECT* r);
    void InflateRect(int32_t l, int32_t t, int32_t r, int32_t b);
    void DeflateRect(const RECT* r);
    void DeflateRect(int32_t l, int32_t t, int32_t r, int32_t b);
    void OffsetRect(int32_t dx, int32_t dy);

    bool IntersectRect(const RECT* a, const RECT* b);
    bool UnionRect(const RECT* a, const RECT* b);
    // a minus b, where b cuts a whole side off a; otherwise a.
    bool SubtractRect(const RECT* a, const RECT* b);
    // The all-zero rectangle counts as unset and becomes the point itself.
    void Grow(CPoint p);
};
}  // namespace Library
