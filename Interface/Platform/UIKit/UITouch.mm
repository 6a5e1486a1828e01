#import "UIKit/UITouch.h"

#import "UIKit/UIView.h"

@implementation UITouch

- (id)initWithLocation:(CGPoint)location inView:(UIView*)view
{
    self = [super init];
    if (self != nil)
    {
        _location = location;
        _view = [view retain];
    }
    return self;
}

- (void)dealloc
{
    [_view release];
    [super dealloc];
}

- (UIView*)view
{
    return _view;
}

- (CGPoint)locationInView:(UIView*)view
{
    return [_view convertPoint:_location toView:view];
}

@end

@implementation UIEvent
@end
