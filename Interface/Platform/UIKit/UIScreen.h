#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"

// The device's screen: its scale, pixels per point. There is no display here, so its scale is 1 until the program
// that stands for the device sets another (setScale:, which UIKit does not have). Main thread.
@interface UIScreen : NSObject
{
    CGFloat _scale;
}

+ (UIScreen*)mainScreen;
- (CGFloat)scale;
// Values that are not above zero (or no number) are ignored.
- (void)setScale:(CGFloat)scale;
@end
