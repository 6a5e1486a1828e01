#pragma once

#import <Foundation/NSObject.h>

#include "CoreGraphics/CGGeometry.h"
#include "ObjCRuntime/WeakReference.h"

#include <utility>
#include <vector>

@class UIGestureRecognizer;
@class UIView;

typedef NS_ENUM(NSInteger, UIGestureRecognizerState) {
    UIGestureRecognizerStatePossible,
    UIGestureRecognizerStateBegan,
    UIGestureRecognizerStateChanged,
    UIGestureRecognizerStateEnded,
    UIGestureRecognizerStateCancelled,
    UIGestureRecognizerStateFailed,
    UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded,
};

@protocol UIGestureRecognizerDelegate <NSObject>
@optional
- (BOOL)gestureRecognizerShouldBegin:(UIGestureRecognizer*)recognizer;
- (BOOL)gestureRecognizer:(UIGestureRecognizer*)recognizer
    shouldRecognizeSimultaneouslyWithGestureRecognizer:(UIGestureRecognizer*)other;
- (BOOL)gestureRecognizer:(UIGestureRecognizer*)recognizer
    shouldRequireFailureOfGestureRecognizer:(UIGestureRecognizer*)other;
@end

// UIKit's gesture recognizers as plain objects: nothing here recognizes fingers. Whatever stands for the system (a
// test) sets a recognizer's touches and values, then its state, as UIKit would from the fingers (setState:, with
// the other setters below that UIKit does not have). Setting the began, changed, ended (recognized) or cancelled
// state sends the action to each target, with the recognizer. A recognizer leaving the possible state (began, or
// ended without began, as a tap does) asks its delegate first (gestureRecognizerShouldBegin:) and, refused, fails
// instead and sends nothing; it fails too while a recognizer that it must wait for (requireGestureRecognizerToFail:)
// has not failed. The delegate is weak: released first, it reads nil. Main thread.
@interface UIGestureRecognizer : NSObject
{
    std::vector<std::pair<id, SEL>> _targets;  // not retained, as UIKit's
    ObjCRuntime::WeakReference _delegate;
    UIView* _view;  // not retained: the view retains its recognizers
    UIGestureRecognizer* _requiredToFail;
    UIGestureRecognizerState _state;
    std::vector<CGPoint> _touches;  // in the view's coordinates
    BOOL _enabled;
    BOOL _cancelsTouchesInView;
    BOOL _delaysTouchesEnded;
}

- (id)initWithTarget:(id)target action:(SEL)action;
- (void)addTarget:(id)target action:(SEL)action;

- (id<UIGestureRecognizerDelegate>)delegate;
- (void)setDelegate:(id<UIGestureRecognizerDelegate>)delegate;
// The view it is attached to (UIView's addGestureRecognizer:), or nil.
- (UIView*)view;
- (UIGestureRecognizerState)state;
- (void)setState:(UIGestureRecognizerState)state;
- (void)requireGestureRecognizerToFail:(UIGestureRecognizer*)other;

// YES until set.
- (BOOL)isEnabled;
- (void)setEnabled:(BOOL)enabled;
- (BOOL)cancelsTouchesInView;
- (void)setCancelsTouchesInView:(BOOL)cancels;
- (BOOL)delaysTouchesEnded;
- (void)setDelaysTouchesEnded:(BOOL)delays;

// The touches' points in the recognizer's view, in their order.
- (void)setTouchLocations:(const CGPoint*)locations count:(NSUInteger)count;
- (NSUInteger)numberOfTouches;
// The touch of that index (none: (0, 0)) in view's coordinates.
- (CGPoint)locationOfTouch:(NSUInteger)index inView:(UIView*)view;
// The touches' centroid in view's coordinates.
- (CGPoint)locationInView:(UIView*)view;
@end
