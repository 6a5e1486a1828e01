#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"

// Core Animation's layers as far as the interface's views use them: the content behind a view, with its bounds in
// points and the scale of its pixels (pixels = points × contentsScale). Its delegate is the view that owns it, which
// the layer does not retain. Main thread, as UIKit's views are.
@interface CALayer : NSObject
{
    CGRect _bounds;
    CGFloat _contentsScale;
    BOOL _opaque;
    id _delegate;
}

- (CGRect)bounds;
- (void)setBounds:(CGRect)bounds;
// 1 until set.
- (CGFloat)contentsScale;
- (void)setContentsScale:(CGFloat)scale;
- (BOOL)isOpaque;
- (void)setOpaque:(BOOL)opaque;
- (id)delegate;
- (void)setDelegate:(id)delegate;
@end
