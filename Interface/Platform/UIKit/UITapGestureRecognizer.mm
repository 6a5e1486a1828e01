#import "UIKit/UITapGestureRecognizer.h"

@implementation UITapGestureRecognizer

- (id)initWithTarget:(id)target action:(SEL)action
{
    self = [super initWithTarget:target action:action];
    if (self != nil)
    {
        _numberOfTapsRequired = 1;
        _numberOfTouchesRequired = 1;
    }
    return self;
}

- (NSUInteger)numberOfTapsRequired
{
    return _numberOfTapsRequired;
}

- (void)setNumberOfTapsRequired:(NSUInteger)count
{
    _numberOfTapsRequired = count;
}

- (NSUInteger)numberOfTouchesRequired
{
    return _numberOfTouchesRequired;
}

- (void)setNumberOfTouchesRequired:(NSUInteger)count
{
    _numberOfTouchesRequired = count;
}

@end
