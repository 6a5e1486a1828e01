#import "QuartzCore/CALayer.h"

@implementation CALayer

- (id)init
{
    self = [super init];
    if (self != nil)
        _contentsScale = 1.0;
    return self;
}

- (CGRect)bounds
{
    return _bounds;
}

- (void)setBounds:(CGRect)bounds
{
    _bounds = bounds;
}

- (CGFloat)contentsScale
{
    return _contentsScale;
}

- (void)setContentsScale:(CGFloat)scale
{
    _contentsScale = scale;
}

- (BOOL)isOpaque
{
    return _opaque;
}

- (void)setOpaque:(BOOL)opaque
{
    _opaque = opaque;
}

- (id)delegate
{
    return _delegate;
}

- (void)setDelegate:(id)delegate
{
    _delegate = delegate;
}

@end
