#import "UIKit/UIScreen.h"

@implementation UIScreen

+ (UIScreen*)mainScreen
{
    static UIScreen* main = [[UIScreen alloc] init];  // the process's, never released
    return main;
}

- (id)init
{
    self = [super init];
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
    if (scale > 0)
        _scale = scale;
}

@end
