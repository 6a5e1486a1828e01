#pragma once

#import "UIKit/UIGestureRecognizer.h"

// A two-finger rotation (UIKit/UIGestureRecognizer.h says how it is driven): its rotation in radians, clockwise,
// and its velocity in radians per second (setVelocity:, which UIKit does not have).
@interface UIRotationGestureRecognizer : UIGestureRecognizer
{
    CGFloat _rotation;
    CGFloat _velocity;
}

- (CGFloat)rotation;
- (void)setRotation:(CGFloat)rotation;
- (CGFloat)velocity;
- (void)setVelocity:(CGFloat)velocity;
@end
