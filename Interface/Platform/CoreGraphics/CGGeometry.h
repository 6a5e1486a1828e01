#pragma once

// CoreGraphics' geometry: points, sizes and rectangles in points (or pixels, as their user says), CGFloat doubles.
// A rectangle's origin is its corner of least x and y; a negative size is not normalised here.

using CGFloat = double;

struct CGPoint
{
    CGFloat x;
    CGFloat y;
};

struct CGSize
{
    CGFloat width;
    CGFloat height;
};

struct CGRect
{
    CGPoint origin;
    CGSize size;
};

inline constexpr CGPoint CGPointZero{0, 0};
inline constexpr CGSize CGSizeZero{0, 0};
inline constexpr CGRect CGRectZero{{0, 0}, {0, 0}};

inline constexpr CGPoint CGPointMake(CGFloat x, CGFloat y)
{
    return {x, y};
}
inline constexpr CGSize CGSizeMake(CGFloat width, CGFloat height)
{
    return {width, height};
}
inline constexpr CGRect CGRectMake(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
{
    return {{x, y}, {width, height}};
}

inline constexpr CGFloat CGRectGetMinX(CGRect rect)
{
    return rect.origin.x;
}
inline constexpr CGFloat CGRectGetMinY(CGRect rect)
{
    return rect.origin.y;
}
inline constexpr CGFloat CGRectGetMaxX(CGRect rect)
{
    return rect.origin.x + rect.size.width;
}
inline constexpr CGFloat CGRectGetMaxY(CGRect rect)
{
    return rect.origin.y + rect.size.height;
}
inline constexpr CGFloat CGRectGetWidth(CGRect rect)
{
    return rect.size.width;
}
inline constexpr CGFloat CGRectGetHeight(CGRect rect)
{
    return rect.size.height;
}

// The rectangle shrunk by dx on the left and on the right and by dy at the top and at the bottom (grown where they
// are negative).
inline constexpr CGRect CGRectInset(CGRect rect, CGFloat dx, CGFloat dy)
{
    return {{rect.origin.x + dx, rect.origin.y + dy}, {rect.size.width - 2 * dx, rect.size.height - 2 * dy}};
}

// Whether the two share more than an edge; a rectangle of no width or height meets one it lies strictly inside.
inline constexpr bool CGRectIntersectsRect(CGRect a, CGRect b)
{
    return CGRectGetMinX(a) < CGRectGetMaxX(b) && CGRectGetMinX(b) < CGRectGetMaxX(a) &&
           CGRectGetMinY(a) < CGRectGetMaxY(b) && CGRectGetMinY(b) < CGRectGetMaxY(a);
}

inline constexpr bool CGPointEqualToPoint(CGPoint a, CGPoint b)
{
    return a.x == b.x && a.y == b.y;
}
inline constexpr bool CGSizeEqualToSize(CGSize a, CGSize b)
{
    return a.width == b.width && a.height == b.height;
}
inline constexpr bool CGRectEqualToRect(CGRect a, CGRect b)
{
    return CGPointEqualToPoint(a.origin, b.origin) && CGSizeEqualToSize(a.size, b.size);
}
