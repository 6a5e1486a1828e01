#import "UIKit/UIPinchGestureRecognizer.h"

@implementation UIPinchGestureRecognizer

- (id)initWithTarget:(id)target action:(SEL)action
{
    self = [super initWithTarget:target action:action];
    if (self != nil)
        _scale = 1.0;
    return self;
}

- (CGFloat)scale
{
    return _scale;
}

- (void)setScale:(CGFloat)scale
{
    _scale = scale;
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
