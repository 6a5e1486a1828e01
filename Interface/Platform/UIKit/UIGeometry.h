#pragma once

#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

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

// Points and sizes boxed as UIKit boxes them. GNUstep takes any value of two doubles for one of its own NSPoint or
// NSSize, whose CGFloat is a float, and keeps only the first half; these hold the two doubles whole.
@interface NSValue (UIGeometry)
+ (NSValue*)valueWithCGPoint:(CGPoint)point;
+ (NSValue*)valueWithCGSize:(CGSize)size;
// Zero for a value boxed otherwise.
- (CGPoint)CGPointValue;
- (CGSize)CGSizeValue;
@end
