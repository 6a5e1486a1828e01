#import "ObjC/MapView/MVMapView+Gestures.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+ObjectsAtPoint.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UIRotationGestureRecognizer.h"
#import "UIKit/UIScreen.h"
#import "UIKit/UITapGestureRecognizer.h"
#import "UIKit/UITouch.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSSet.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace
{
constexpr std::chrono::milliseconds kFlingWindow{400};
constexpr double kPanFlingFactor = 0.35;
constexpr double kPanFlingDuration = 0.8;
constexpr float kTiltPerPoint = -0.3f;
constexpr double kTiltReleaseVelocityFactor = 0.07;
constexpr double kTiltReleaseDuration = 0.25;
constexpr float kPinchReleaseVelocityFactor = 0.1f;
constexpr float kPinchReleaseMin = -0.3f;
constexpr float kPinchReleaseMax = 2.0f;
constexpr double kPinchReleaseDuration = 0.3;
constexpr double kRotationDeadZone = 2.0;
constexpr double kRotationInertiaThreshold = 15.0;
constexpr double kNorthSnapRange = 8.0;
constexpr double kNorthSnapDuration = 0.15;
constexpr double kRotationInertiaFactor = 0.4;
constexpr double kRotationInertiaDuration = 1.0;

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

bool Active(UIGestureRecognizer* recognizer)
{
    const UIGestureRecognizerState state = [recognizer state];
    return state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged ||
           state == UIGestureRecognizerStateEnded;
}

using PointerCall = void (Morva::Map::MapView::*)(int x, int y, int pointerId);

int Pixel(CGFloat pixels)
{
    return pixels > std::numeric_limits<int>::min() && pixels < std::numeric_limits<int>::max()
               ? static_cast<int>(pixels)
               : 0;
}

// Each touch, in pixels, to one of the engine view's pointer calls: the debug overlay's raw touches.
void ForwardTouches(MVMapView* view, NSSet* touches, Morva::Map::MapView& map, PointerCall call)
{
    NSArray* const all = [touches allObjects];
    for (NSUInteger i = 0; i < [all count]; ++i)
    {
        const CGPoint pixel = [view convertTouchPoint:[all objectAtIndex:i]];
        (map.*call)(Pixel(pixel.x), Pixel(pixel.y), 0);
    }
}
}  // namespace

@implementation MVMapView (GestureSetup)

- (void)createGestureRecognizers
{
    _panRecognizer = [[UIPanGestureRecognizer alloc] initWithTarget:self action:@selector(panGesture:)];
    [_panRecognizer setMaximumNumberOfTouches:2];
    _pinchRecognizer = [[UIPinchGestureRecognizer alloc] initWithTarget:self action:@selector(pinchGesture:)];
    [_pinchRecognizer setDelaysTouchesEnded:NO];
    _rotationRecognizer = [[UIRotationGestureRecognizer alloc] initWithTarget:self action:@selector(rotateGesture:)];
    [_rotationRecognizer setDelaysTouchesEnded:NO];
    _tapRecognizer = [[UITapGestureRecognizer alloc] initWithTarget:self action:@selector(tapGesture:)];
    [_tapRecognizer requireGestureRecognizerToFail:_panRecognizer];
    _tiltRecognizer = [[UIPanGestureRecognizer alloc] initWithTarget:self action:@selector(tiltGesture:)];
    [_tiltRecognizer setMinimumNumberOfTouches:2];
    [_tiltRecognizer setMaximumNumberOfTouches:2];
    _mapGestureRecognizers = [[NSSet alloc] initWithObjects:_tiltRecognizer, _panRecognizer, _rotationRecognizer,
                                                            _pinchRecognizer, _tapRecognizer, nil];
    NSArray* const recognizers = [_mapGestureRecognizers allObjects];
    for (NSUInteger i = 0; i < [recognizers count]; ++i)
        [[recognizers objectAtIndex:i] setDelegate:self];
}

@end

@implementation MVMapView (Gestures)

- (NSSet*)mapGestureRecognizers
{
    return _mapGestureRecognizers;
}

- (BOOL)mapInteractionEnabled
{
    return _mapInteractionEnabled;
}

- (void)setMapInteractionEnabled:(BOOL)enabled
{
    _mapInteractionEnabled = enabled;
    NSArray* const recognizers = [_mapGestureRecognizers allObjects];
    if (!enabled)
    {
        for (NSUInteger i = 0; i < [recognizers count]; ++i)
            [self removeGestureRecognizer:[recognizers objectAtIndex:i]];
        return;
    }
    NSArray* const attached = [self gestureRecognizers];
    if (attached != nil && [attached indexOfObject:_panRecognizer] != NSNotFound)
        return;
    for (NSUInteger i = 0; i < [recognizers count]; ++i)
        [self addGestureRecognizer:[recognizers objectAtIndex:i]];
}

- (BOOL)isMapGestureInProgress
{
    if (!_mapInteractionEnabled)
        return NO;
    NSArray* const recognizers = [_mapGestureRecognizers allObjects];
    for (NSUInteger i = 0; i < [recognizers count]; ++i)
    {
        const UIGestureRecognizerState state = [[recognizers objectAtIndex:i] state];
        if (state == UIGestureRecognizerStateBegan || state == UIGestureRecognizerStateChanged)
            return YES;
    }
    return NO;
}

- (BOOL)gestureRecognizer:(UIGestureRecognizer*)recognizer
    shouldRecognizeSimultaneouslyWithGestureRecognizer:(UIGestureRecognizer*)other
{
    return recognizer != _tiltRecognizer && other != _tiltRecognizer;
}

- (BOOL)gestureRecognizer:(UIGestureRecognizer*)recognizer
    shouldRequireFailureOfGestureRecognizer:(UIGestureRecognizer*)other
{
    (void)recognizer, (void)other;
    return NO;
}

- (BOOL)gestureRecognizerShouldBegin:(UIGestureRecognizer*)recognizer
{
    // A two-finger drag is the tilt's, unless a pinch or a rotation is under way.
    if (!Active(_rotationRecognizer) && recognizer == _panRecognizer && !Active(_pinchRecognizer) &&
        [recognizer numberOfTouches] != 1)
        return NO;
    if (recognizer == _tiltRecognizer)
    {
        if (Active(_pinchRecognizer))
            return NO;
        const CGPoint first = [recognizer locationOfTouch:0 inView:self];
        const CGPoint second = [recognizer locationOfTouch:1 inView:self];
        return std::fabs(first.x - second.x) > std::fabs(first.y - second.y);
    }
    return YES;
}

- (void)panGesture:(UIPanGestureRecognizer*)recognizer
{
    const CGPoint location = [recognizer locationInView:self];
    switch ([recognizer state])
    {
    case UIGestureRecognizerStateBegan:
        _panGrNumberOfTouches = [recognizer numberOfTouches];
        _panGrPreviousPoint = location;
        _lastPanTimestamp = PAL::EngineClock::now();
        break;
    case UIGestureRecognizerStateChanged:
        // A finger added or lifted moves nothing: the next update drags from the new centre.
        if ([recognizer numberOfTouches] == _panGrNumberOfTouches)
            [self dragViewFrom:_panGrPreviousPoint to:location withDuration:0 curve:MVMapAnimationCurveLinear
                    completion:MVMapAnimationCompletion()];
        _panGrNumberOfTouches = [recognizer numberOfTouches];
        _panGrPreviousPoint = location;
        break;
    case UIGestureRecognizerStateEnded:
        if (PAL::EngineClock::now() - _lastPanTimestamp < kFlingWindow)
        {
            const CGPoint velocity = [recognizer velocityInView:self];
            [self dragView:CGPointMake(velocity.x * kPanFlingFactor, velocity.y * kPanFlingFactor)
                withDuration:kPanFlingDuration
                       curve:MVMapAnimationCurveDecelerate
                  completion:MVMapAnimationCompletion()];
        }
        break;
    default:
        break;
    }
}

- (void)tiltGesture:(UIPanGestureRecognizer*)recognizer
{
    const CGPoint translation = [recognizer translationInView:self];
    switch ([recognizer state])
    {
    case UIGestureRecognizerStateBegan:
        _tiltGrInitTilt = [self tilt];
        break;
    case UIGestureRecognizerStateEnded:
    {
        const double velocity = [recognizer velocityInView:self].y;
        const double target = (translation.y + velocity * kTiltReleaseVelocityFactor) * kTiltPerPoint + _tiltGrInitTilt;
        MVMapView* const view = self;
        [self animate:[=] { [view setTilt:target]; }
            withDuration:kTiltReleaseDuration
                   curve:MVMapAnimationCurveDecelerate
              completion:MVMapAnimationCompletion()];
        break;
    }
    default:
        if (std::fabs(translation.y) > std::fabs(translation.x))
            [self setTilt:translation.y * kTiltPerPoint + _tiltGrInitTilt];
        break;
    }
}

- (void)pinchGesture:(UIPinchGestureRecognizer*)recognizer
{
    const CGPoint centre = [recognizer locationInView:self];
    switch ([recognizer state])
    {
    case UIGestureRecognizerStateBegan:
        _pinchGrPreviousScale = [recognizer scale];
        break;
    case UIGestureRecognizerStateEnded:
    {
        const float release = std::clamp(static_cast<float>([recognizer velocity] * kPinchReleaseVelocityFactor),
                                         kPinchReleaseMin, kPinchReleaseMax);
        [self zoomView:1.0 + release atPoint:centre withDuration:kPinchReleaseDuration
                 curve:MVMapAnimationCurveDecelerate
            completion:MVMapAnimationCompletion()];
        break;
    }
    default:
        [self zoomView:[recognizer scale] / _pinchGrPreviousScale atPoint:centre withDuration:0
                 curve:MVMapAnimationCurveDecelerate
            completion:MVMapAnimationCompletion()];
        _pinchGrPreviousScale = [recognizer scale];
        break;
    }
}

- (void)rotateGesture:(UIRotationGestureRecognizer*)recognizer
{
    const double rotation = [recognizer rotation];
    switch ([recognizer state])
    {
    case UIGestureRecognizerStateBegan:
        _rotationGrPreviousRotation = rotation;
        _rotationGrInitRotation = rotation;
        _rotationGrAccepted = NO;
        break;
    case UIGestureRecognizerStateEnded:
    {
        if (!_rotationGrAccepted)
            break;
        const double velocity = [recognizer velocity] * kDegreesPerRadian;
        const double fromNorth = _rotation > 180.0 ? _rotation - 360.0 : _rotation;
        if (std::fabs(velocity) < kRotationInertiaThreshold && std::fabs(fromNorth) < kNorthSnapRange)
            [self rotateView:-fromNorth withDuration:kNorthSnapDuration curve:MVMapAnimationCurveDecelerate
                  completion:MVMapAnimationCompletion()];
        else
            [self rotateView:velocity * kRotationInertiaFactor withDuration:kRotationInertiaDuration
                       curve:MVMapAnimationCurveDecelerate
                  completion:MVMapAnimationCompletion()];
        break;
    }
    default:
        if (!_rotationGrAccepted)
        {
            if (!(std::fabs(rotation - _rotationGrInitRotation) * kDegreesPerRadian > kRotationDeadZone))
                break;
            _rotationGrAccepted = YES;
        }
        [self rotateView:(rotation - _rotationGrPreviousRotation) * kDegreesPerRadian withDuration:0
                   curve:MVMapAnimationCurveLinear
              completion:MVMapAnimationCompletion()];
        _rotationGrPreviousRotation = rotation;
        break;
    }
}

- (void)tapGesture:(UITapGestureRecognizer*)recognizer
{
    if (![[self delegate] respondsToSelector:@selector(mapView:didSelectObjects:)])
        return;
    MVMapView* const view = self;
    [self objectsAtPoint:[recognizer locationInView:self]
          withCompletion:[view](NSArray* objects)
          {
              const id<MVMapViewDelegate> delegate = [view delegate];
              if ([delegate respondsToSelector:@selector(mapView:didSelectObjects:)])
                  [delegate mapView:view didSelectObjects:objects];
          }];
}

- (CGPoint)convertTouchPoint:(UITouch*)touch
{
    const CGPoint point = [touch locationInView:self];
    const CGFloat scale = [[UIScreen mainScreen] scale];
    return CGPointMake(point.x * scale, point.y * scale);
}

- (void)touchesBegan:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)event;
    if (_mapView == nullptr)
        return;
    if (_mapInteractionEnabled)
        [self cancelAllAnimations];
    if (_showDebugView)
        ForwardTouches(self, touches, *_mapView, &Morva::Map::MapView::PointerPressed);
}

- (void)touchesMoved:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)event;
    if (_mapView != nullptr && _showDebugView)
        ForwardTouches(self, touches, *_mapView, &Morva::Map::MapView::PointerMoved);
}

- (void)touchesEnded:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)event;
    if (_mapView != nullptr && _showDebugView)
        ForwardTouches(self, touches, *_mapView, &Morva::Map::MapView::PointerReleased);
}

- (void)touchesCancelled:(NSSet*)touches withEvent:(UIEvent*)event
{
    (void)touches, (void)event;
    if (_mapView != nullptr && _showDebugView)
        _mapView->PointerCanceled();
}

@end
