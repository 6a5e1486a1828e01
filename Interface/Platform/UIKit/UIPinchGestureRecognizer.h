#pragma once

#import "UIKit/UIGestureRecognizer.h"

// A pinch (UIKit/UIGestureRecognizer.h says how it is driven): its scale, 1 until set, and its velocity in scale per
// second (setVelocity:, which UIKit does not have).
@interface UIPinchGestureRecognizer : UIGestureRecognizer
{
    CGFloat _scale;
    CGFloat _velocity;
}

- (CGFloat)scale;
- (void)setScale:(CGFloat)scale;
- (CGFloat)velocity;
- (void)setVelocity:(CGFloat)velocity;
@end
