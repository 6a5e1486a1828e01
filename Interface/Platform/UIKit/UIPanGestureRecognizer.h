#pragma once

#import "UIKit/UIGestureRecognizer.h"

// A drag (UIKit/UIGestureRecognizer.h says how it is driven): its translation and velocity, in points and points per
// second of its view, are what the test sets (setVelocity:, which UIKit does not have), read back in any view alike.
@interface UIPanGestureRecognizer : UIGestureRecognizer
{
    NSUInteger _minimumNumberOfTouches;
    NSUInteger _maximumNumberOfTouches;
    CGPoint _translation;
    CGPoint _velocity;
}

// 1 and NSUIntegerMax until set.
- (NSUInteger)minimumNumberOfTouches;
- (void)setMinimumNumberOfTouches:(NSUInteger)count;
- (NSUInteger)maximumNumberOfTouches;
- (void)setMaximumNumberOfTouches:(NSUInteger)count;
- (CGPoint)translationInView:(UIView*)view;
- (void)setTranslation:(CGPoint)translation inView:(UIView*)view;
- (CGPoint)velocityInView:(UIView*)view;
- (void)setVelocity:(CGPoint)velocity;
@end
