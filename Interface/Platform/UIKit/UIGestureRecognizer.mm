#import "UIKit/UIGestureRecognizer.h"

#import "UIKit/UIView.h"

@implementation UIGestureRecognizer

- (id)init
{
    return [self initWithTarget:nil action:nullptr];
}

- (id)initWithTarget:(id)target action:(SEL)action
{
    self = [super init];
    if (self != nil)
    {
        _enabled = YES;
        _cancelsTouchesInView = YES;
        _delaysTouchesEnded = YES;
        [self addTarget:target action:action];
    }
    return self;
}

- (void)dealloc
{
    [_requiredToFail release];
    [super dealloc];
}

- (void)addTarget:(id)target action:(SEL)action
{
    if (target != nil && action != nullptr)
        _targets.emplace_back(target, action);
}

- (id<UIGestureRecognizerDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<UIGestureRecognizerDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (UIView*)view
{
    return _view;
}

- (void)attachToView:(UIView*)view
{
    _view = view;
}

- (UIGestureRecognizerState)state
{
    return _state;
}

- (BOOL)mayLeavePossibleState
{
    if (_requiredToFail != nil && [_requiredToFail state] != UIGestureRecognizerStateFailed)
        return NO;
    id<UIGestureRecognizerDelegate> delegate = [self delegate];
    return ![delegate respondsToSelector:@selector(gestureRecognizerShouldBegin:)] ||
           [delegate gestureRecognizerShouldBegin:self];
}

- (void)setState:(UIGestureRecognizerState)state
{
    const bool leaving = _state == UIGestureRecognizerStatePossible && state != UIGestureRecognizerStatePossible &&
                         state != UIGestureRecognizerStateFailed;
    _state = leaving && ![self mayLeavePossibleState] ? UIGestureRecognizerState{UIGestureRecognizerStateFailed} : state;
    if (_state == UIGestureRecognizerStatePossible || _state == UIGestureRecognizerStateFailed)
        return;
    // A copy: an action may add targets.
    const std::vector<std::pair<id, SEL>> targets = _targets;
    for (const auto& [target, action] : targets)
        [target performSelector:action withObject:self];
}

- (void)requireGestureRecognizerToFail:(UIGestureRecognizer*)other
{
    [other retain];
    [_requiredToFail release];
    _requiredToFail = other;
}

- (BOOL)isEnabled
{
    return _enabled;
}

- (void)setEnabled:(BOOL)enabled
{
    _enabled = enabled;
}

- (BOOL)cancelsTouchesInView
{
    return _cancelsTouchesInView;
}

- (void)setCancelsTouchesInView:(BOOL)cancels
{
    _cancelsTouchesInView = cancels;
}

- (BOOL)delaysTouchesEnded
{
    return _delaysTouchesEnded;
}

- (void)setDelaysTouchesEnded:(BOOL)delays
{
    _delaysTouchesEnded = delays;
}

- (void)setTouchLocations:(const CGPoint*)locations count:(NSUInteger)count
{
    _touches.assign(locations, locations + count);
}

- (NSUInteger)numberOfTouches
{
    return _touches.size();
}

- (CGPoint)locationOfTouch:(NSUInteger)index inView:(UIView*)view
{
    if (index >= _touches.size())
        return CGPointZero;
    return _view != nil ? [_view convertPoint:_touches[index] toView:view] : _touches[index];
}

- (CGPoint)locationInView:(UIView*)view
{
    if (_touches.empty())
        return CGPointZero;
    CGPoint sum = CGPointZero;
    for (const CGPoint& touch : _touches)
        sum = {sum.x + touch.x, sum.y + touch.y};
    const CGPoint centroid{sum.x / _touches.size(), sum.y / _touches.size()};
    return _view != nil ? [_view convertPoint:centroid toView:view] : centroid;
}

@end
