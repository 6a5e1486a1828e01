#import "UIKit/UIPanGestureRecognizer.h"

#import <Foundation/NSObjCRuntime.h>

@implementation UIPanGestureRecognizer

- (id)initWithTarget:(id)target action:(SEL)action
{
    self = [super initWithTarget:target action:action];
    if (self != nil)
    {
        _minimumNumberOfTouches = 1;
        _maximumNumberOfTouches = NSUIntegerMax;
    }
    return self;
}

- (NSUInteger)minimumNumberOfTouches
{
    return _minimumNumberOfTouches;
}

- (void)setMinimumNumberOfTouches:(NSUInteger)count
{
    _minimumNumberOfTouches = count;
}

- (NSUInteger)maximumNumberOfTouches
{
    return _maximumNumberOfTouches;
}

- (void)setMaximumNumberOfTouches:(NSUInteger)count
{
    _maximumNumberOfTouches = count;
}

- (CGPoint)translationInView:(UIView*)view
{
    (void)view;
    return _translation;
}

- (void)setTranslation:(CGPoint)translation inView:(UIView*)view
{
    (void)view;
    _translation = translation;
}

- (CGPoint)velocityInView:(UIView*)view
{
    (void)view;
    return _velocity;
}

- (void)setVelocity:(CGPoint)velocity
{
    _velocity = velocity;
}

@end
