#include "Library/Source/Screen/CRect.h"

#include <algorithm>
#include <utility>

namespace Library
{
namespace
{
bool IsEmpty(const RECT& r)
{
    return r.left == r.right || r.top == r.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    return !(b.top >= a.bottom || a.top >= b.bottom || b.left >= a.right || a.left >= b.right);
}
}  // namespace

void CRect::NormalizeRect()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

void CRect::InflateRect(const RECT* r)
{
    InflateRect(r->left, r->top, r->right, r->bottom);
}

void CRect::InflateRect(int32_t l, int32_t t, int32_t r, int32_t b)
{
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::DeflateRect(const RECT* r)
{
    DeflateRect(r->left, r->top, r->right, r->bottom);
}

void CRect::DeflateRect(int32_t l, int32_t t, int32_t r, int32_t b)
{
    InflateRect(-l, -t, -r, -b);
}

void CRect::OffsetRect(int32_t dx, int32_t dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
}

bool CRect::IntersectRect(const RECT* a, const RECT* b)
{
    const RECT x = *a;
    const RECT y = *b;
    if (IsEmpty(x) || IsEmpty(y) || !Overlap(x, y))
    {
        *this = CRect();
        return false;
    }
    *this = CRect(std::max(x.left, y.left), std::max(x.top, y.top), std::min(x.right, y.right),
                  std::min(x.bottom, y.bottom));
    return true;
}

bool CRect::UnionRect(const RECT* a, const RECT* b)
{
    const RECT x = *a;
    const RECT y = *b;
    if (IsEmpty(x) && IsEmpty(y))
    {
        *this = CRect();
        return false;
    }
    if (IsEmpty(x) || IsEmpty(y))
    {
        *this = CRect(IsEmpty(x) ? y : x);
        return true;
    }
    *this = CRect(std::min(x.left, y.left), std::min(x.top, y.top), std::max(x.right, y.right),
                  std::max(x.bottom, y.bottom));
    return true;
}

bool CRect::SubtractRect(const RECT* a, const RECT* b)
{
    const RECT x = *a;
    const RECT y = *b;
    if (IsEmpty(x))
    {
        *this = CRect();
        return false;
    }
    *this = CRect(x);
    if (IsEmpty(y) || !Overlap(x, y))
        return true;
    if (y.left <= x.left && y.top <= x.top && y.right >= x.right && y.bottom >= x.bottom)
    {
        *this = CRect();
        return false;
    }
    if (x.top >= y.top && x.bottom <= y.bottom)
    {
        if (y.left <= x.left)
            left = std::min(x.right, y.right);
        else if (y.right >= x.right)
            right = y.left;
    }
    else if (y.left <= x.left && y.right >= x.right)
    {
        if (x.top >= y.top)
            top = std::min(x.bottom, y.bottom);
        else if (x.bottom <= y.bottom)
            bottom = y.top;
    }
    return true;
}

void CRect::Grow(CPoint p)
{
    if (*this == CRect())
    {
        *this = CRect(p.x, p.y, p.x, p.y);
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
}
}  // namespace Library
