#import "UIKit/UIView.h"

#import "UIKit/UIColor.h"
#import "UIKit/UIGestureRecognizer.h"
#import "QuartzCore/CALayer.h"

#import <Foundation/NSArray.h>

#include "Dispatch/Dispatch.h"

@interface UIGestureRecognizer (UIViewAttachment)
- (void)attachToView:(UIView*)view;
@end

@implementation UIResponder
- (void)touchesBegan:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)touches;
    (void)event;
}
- (void)touchesMoved:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)touches;
    (void)event;
}
- (void)touchesEnded:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)touches;
    (void)event;
}
- (void)touchesCancelled:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)touches;
    (void)event;
}
@end

@implementation UIView

+ (Class)layerClass
{
    return [CALayer class];
}

- (id)init
{
    return [self initWithFrame:CGRectZero];
}

- (id)initWithFrame:(CGRect)frame
{
    self = [super init];
    if (self != nil)
    {
        _layer = [[[[self class] layerClass] alloc] init];
        [_layer setDelegate:self];
        _subviews = [[NSMutableArray alloc] init];
        [self setFrame:frame];
    }
    return self;
}

- (void)dealloc
{
    // No fast enumeration in Objective-C++ here.
    for (NSUInteger index = 0; index < [_subviews count]; ++index)
        static_cast<UIView*>([_subviews objectAtIndex:index])->_superview = nil;
    for (NSUInteger index = 0; index < [_gestureRecognizers count]; ++index)
        [[_gestureRecognizers objectAtIndex:index] attachToView:nil];
    [_subviews release];
    [_gestureRecognizers release];
    [_backgroundColor release];
    [_layer setDelegate:nil];
    [_layer release];
    [super dealloc];
}

- (CALayer*)layer
{
    return _layer;
}

- (CGRect)frame
{
    return {_origin, _bounds.size};
}

- (void)setFrame:(CGRect)frame
{
    _origin = frame.origin;
    [self setBounds:CGRect{_bounds.origin, frame.size}];
}

- (CGRect)bounds
{
    return _bounds;
}

- (void)setBounds:(CGRect)bounds
{
    const bool resized = !CGSizeEqualToSize(bounds.size, _bounds.size);
    _bounds = bounds;
    [_layer setBounds:bounds];
    if (resized)
        [self setNeedsLayout];
}

- (CGFloat)contentScaleFactor
{
    return [_layer contentsScale];
}

- (void)setContentScaleFactor:(CGFloat)scale
{
    [_layer setContentsScale:scale];
}

- (BOOL)isHidden
{
    return _hidden;
}

- (void)setHidden:(BOOL)hidden
{
    _hidden = hidden;
}

- (UIColor*)backgroundColor
{
    return _backgroundColor;
}

- (void)setBackgroundColor:(UIColor*)color
{
    [color retain];
    [_backgroundColor release];
    _backgroundColor = color;
}

- (BOOL)isMultipleTouchEnabled
{
    return _multipleTouchEnabled;
}

- (void)setMultipleTouchEnabled:(BOOL)enabled
{
    _multipleTouchEnabled = enabled;
}

- (UIView*)superview
{
    return _superview;
}

- (NSArray*)subviews
{
    return [NSArray arrayWithArray:_subviews];
}

- (void)addSubview:(UIView*)view
{
    if (view == nil || view == self)
        return;
    [view retain];
    [view removeFromSuperview];
    [_subviews addObject:view];
    view->_superview = self;
    [view release];
}

- (void)removeFromSuperview
{
    UIView* superview = _superview;
    if (superview == nil)
        return;
    _superview = nil;
    [superview->_subviews removeObjectIdenticalTo:self];
}

- (CGPoint)convertPoint:(CGPoint)point toView:(UIView*)view
{
    // Both into the coordinates of the top view, then down into view's.
    const auto toTop = [](UIView* from, CGPoint at)
    {
        for (; from != nil && from->_superview != nil; from = from->_superview)
            at = {at.x + from->_origin.x - from->_bounds.origin.x, at.y + from->_origin.y - from->_bounds.origin.y};
        return at;
    };
    const CGPoint top = toTop(self, point);
    if (view == nil)
        return top;
    const CGPoint origin = toTop(view, CGPointZero);
    return {top.x - origin.x, top.y - origin.y};
}

- (void)setNeedsLayout
{
    if (_needsLayout)
        return;
    _needsLayout = YES;
    UIView* view = [self retain];
    dispatch_async(dispatch_get_main_queue(),
                   [view]
                   {
                       [view layoutIfNeeded];
                       [view release];
                   });
}

- (void)layoutIfNeeded
{
    if (!_needsLayout)
        return;
    _needsLayout = NO;
    [self layoutSubviews];
}

- (void)layoutSubviews
{
}

- (NSArray*)gestureRecognizers
{
    return [_gestureRecognizers count] > 0 ? [NSArray arrayWithArray:_gestureRecognizers] : nil;
}

- (void)addGestureRecognizer:(UIGestureRecognizer*)recognizer
{
    if (recognizer == nil)
        return;
    if (_gestureRecognizers == nil)
        _gestureRecognizers = [[NSMutableArray alloc] init];
    if ([_gestureRecognizers indexOfObjectIdenticalTo:recognizer] != NSNotFound)
        return;
    [[recognizer view] removeGestureRecognizer:recognizer];
    [_gestureRecognizers addObject:recognizer];
    [recognizer attachToView:self];
}

- (void)removeGestureRecognizer:(UIGestureRecognizer*)recognizer
{
    if (recognizer == nil || _gestureRecognizers == nil ||
        [_gestureRecognizers indexOfObjectIdenticalTo:recognizer] == NSNotFound)
        return;
    [recognizer attachToView:nil];
    [_gestureRecognizers removeObjectIdenticalTo:recognizer];
}

@end
