#import "UIKit/UIRotationGestureRecognizer.h"

@implementation UIRotationGestureRecognizer

- (CGFloat)rotation
{
    return _rotation;
}

- (void)setRotation:(CGFloat)rotation
{
    _rotation = rotation;
}

- (CGFloat)velocity
{
    return _velocity;
}

- (void)setVelocity:(CGFloat)velocity
{
    _velocity = velocity;
}

@end
