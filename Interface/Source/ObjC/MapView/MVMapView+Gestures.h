#pragma once

// The fingers on an MVMapView as camera moves, through the view's own camera methods (MVMapView+Camera.h): a
// one-finger drag that flings when released within 0.4 s, a two-finger pinch zoom about the fingers' centre, a
// two-finger rotation past a 2 degree dead zone with inertia and a snap to north, a two-finger vertical drag that
// tilts, and a tap (once the pan has failed) that tells the delegate the objects under it
// (mapView:didSelectObjects:, MVMapView+ObjectsAtPoint.h), asked only when the delegate implements that method. A
// touch-down stops the camera's animations; with the debug overlay shown the raw touches reach the engine too. Main
// thread.
//
//   [map setMapInteractionEnabled:NO];   // the application moves the camera alone
//   if ([map isMapGestureInProgress]) ...

#import "ObjC/MapView/MVMapView.h"
#import "UIKit/UIGestureRecognizer.h"

@class UIPanGestureRecognizer;
@class UIPinchGestureRecognizer;
@class UIRotationGestureRecognizer;
@class UITapGestureRecognizer;
@class UITouch;

@interface MVMapView (Gestures) <UIGestureRecognizerDelegate>
// The tilt, pan, rotation, pinch and tap recognizers, made at set-up.
- (NSSet*)mapGestureRecognizers;
// YES after set-up: the recognizers attached to the view.
- (BOOL)mapInteractionEnabled;
- (void)setMapInteractionEnabled:(BOOL)enabled;
// A recognizer of the view has begun or changed; NO while interaction is disabled.
- (BOOL)isMapGestureInProgress;
// A touch's place in the view, in pixels.
- (CGPoint)convertTouchPoint:(UITouch*)touch;

- (void)panGesture:(UIPanGestureRecognizer*)recognizer;
- (void)tiltGesture:(UIPanGestureRecognizer*)recognizer;
- (void)pinchGesture:(UIPinchGestureRecognizer*)recognizer;
- (void)rotateGesture:(UIRotationGestureRecognizer*)recognizer;
- (void)tapGesture:(UITapGestureRecognizer*)recognizer;
@end

@interface MVMapView (GestureSetup)
- (void)createGestureRecognizers;
@end
