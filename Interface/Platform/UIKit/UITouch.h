#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"

@class UIView;

// A finger on the screen at a point of a view; made by whatever stands for the system here (a test) with the
// initialiser below, which UIKit does not have.
@interface UITouch : NSObject
{
    CGPoint _location;
    UIView* _view;
}

// The view is retained.
- (id)initWithLocation:(CGPoint)location inView:(UIView*)view;
- (UIView*)view;
// The location in the coordinates of view (nil: of the window, the top of the touch's view hierarchy).
- (CGPoint)locationInView:(UIView*)view;
@end

// The event a set of touches belongs to; nothing of it is read here.
@interface UIEvent : NSObject
@end
