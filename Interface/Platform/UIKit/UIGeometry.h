#pragma once

#import <Foundation/NSString.h>

#include "CoreGraphics/CGGeometry.h"

// UIKit's insets of a rectangle, in points, and the texts of CoreGraphics' values as UIKit writes them.
struct UIEdgeInsets
{
    CGFloat top;
    CGFloat left;
    CGFloat bottom;
    CGFloat right;
};

inline constexpr UIEdgeInsets UIEdgeInsetsZero{0, 0, 0, 0};

inline constexpr UIEdgeInsets UIEdgeInsetsMake(CGFloat top, CGFloat left, CGFloat bottom, CGFloat right)
{
    return {top, left, bottom, right};
}

inline constexpr bool UIEdgeInsetsEqualToEdgeInsets(UIEdgeInsets a, UIEdgeInsets b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// "{x, y}" and "{width, height}", each number as %g writes it.
NSString* NSStringFromCGPoint(CGPoint point);
NSString* NSStringFromCGSize(CGSize size);
