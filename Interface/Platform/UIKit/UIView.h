#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"

@class CALayer;
@class NSArray;
@class NSMutableArray;
@class NSSet;
@class UIColor;
@class UIEvent;
@class UIGestureRecognizer;

// Where touches arrive: each method does nothing here, for subclasses to override.
@interface UIResponder : NSObject
- (void)touchesBegan:(NSSet*)touches withEvent:(UIEvent*)event;
- (void)touchesMoved:(NSSet*)touches withEvent:(UIEvent*)event;
- (void)touchesEnded:(NSSet*)touches withEvent:(UIEvent*)event;
- (void)touchesCancelled:(NSSet*)touches withEvent:(UIEvent*)event;
@end

// UIKit's views as far as the interface's views use them: a rectangle in its superview (frame) over a layer of its
// class's layerClass with the same bounds, whose delegate it is; its subviews in order; a layout pass that runs later,
// from the main queue, after setNeedsLayout (as the run loop's pass does), once however often it was asked for; and
// the gesture recognizers attached to it, which it retains. No transforms: frame and bounds have the same size, and
// the bounds start at (0, 0) unless set. Main thread.
@interface UIView : UIResponder
{
    CALayer* _layer;
    CGPoint _origin;
    CGRect _bounds;
    UIView* _superview;  // not retained
    NSMutableArray* _subviews;
    NSMutableArray* _gestureRecognizers;
    UIColor* _backgroundColor;
    BOOL _hidden;
    BOOL _multipleTouchEnabled;
    BOOL _needsLayout;
}

// CALayer; a subclass returns its own layer's class.
+ (Class)layerClass;
- (id)initWithFrame:(CGRect)frame;

- (CALayer*)layer;
- (CGRect)frame;
- (void)setFrame:(CGRect)frame;
- (CGRect)bounds;
- (void)setBounds:(CGRect)bounds;
// The layer's contentsScale: pixels per point of the view's content.
- (CGFloat)contentScaleFactor;
- (void)setContentScaleFactor:(CGFloat)scale;
- (BOOL)isHidden;
- (void)setHidden:(BOOL)hidden;
- (UIColor*)backgroundColor;
- (void)setBackgroundColor:(UIColor*)color;
- (BOOL)isMultipleTouchEnabled;
- (void)setMultipleTouchEnabled:(BOOL)enabled;

- (UIView*)superview;
// A copy, back to front.
- (NSArray*)subviews;
// On top of the others; taken from its former superview first.
- (void)addSubview:(UIView*)view;
- (void)removeFromSuperview;
// From the view's coordinates to those of another view of the same hierarchy (nil: of its top view, the window).
- (CGPoint)convertPoint:(CGPoint)point toView:(UIView*)view;

// Asks for a layout pass: layoutSubviews runs from a later delivery of the main queue, not within this call.
- (void)setNeedsLayout;
// The pass asked for, now, if one is due.
- (void)layoutIfNeeded;
// Does nothing here, for subclasses to override.
- (void)layoutSubviews;

// A copy, in the order they were added; nil when none is attached.
- (NSArray*)gestureRecognizers;
- (void)addGestureRecognizer:(UIGestureRecognizer*)recognizer;
- (void)removeGestureRecognizer:(UIGestureRecognizer*)recognizer;
@end
