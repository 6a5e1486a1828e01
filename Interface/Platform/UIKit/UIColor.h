#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"

@class UIImage;

// UIKit's colours: red, green, blue and alpha components, nominally 0.0 to 1.0 (kept as given outside that range,
// as the platform's extended range does), or a pattern of an image, which has no such components. Immutable.
@interface UIColor : NSObject <NSCopying>
{
    CGFloat _components[4];
    UIImage* _patternImage;
}

+ (UIColor*)colorWithRed:(CGFloat)red green:(CGFloat)green blue:(CGFloat)blue alpha:(CGFloat)alpha;
// Opaque black.
+ (UIColor*)blackColor;
// Nil for a nil image.
+ (UIColor*)colorWithPatternImage:(UIImage*)image;

// The four components into the pointers given (a null pointer is skipped); NO, with nothing written, for a pattern.
- (BOOL)getRed:(CGFloat*)red green:(CGFloat*)green blue:(CGFloat*)blue alpha:(CGFloat*)alpha;

// Equal components, or the same pattern image.
- (BOOL)isEqual:(id)other;
- (NSUInteger)hash;
@end
