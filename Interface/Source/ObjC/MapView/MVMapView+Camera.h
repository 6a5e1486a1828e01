#pragma once

// The camera of an MVMapView: conversions between points of the view and geographic coordinates, the camera's
// values, and animations that return an id at once and later call their completion with it, on the main thread.
// Points are the view's (pixels divided by the main screen's scale), durations seconds, angles degrees. The values
// (geoCenter, zoom, rotation, tilt) are the last set or reported ones; the camera reports each move of its own.
//
//   const std::uint64_t animation = [map zoomView:1 atPoint:CGPointMake(100, 80) withDuration:0.5
//                                            curve:MVMapAnimationCurveDecelerate
//                                       completion:[](std::uint64_t, BOOL finished) { ... }];
//   [map animate:[map] { [map setZoom:17]; [map setRotation:90]; } withDuration:1 curve:MVMapAnimationCurveLinear
//     completion:MVMapAnimationCompletion()];

#import "ObjC/MapView/MVMapView.h"
#import "ObjC/Position/MVGeoBoundingBox.h"
#import "UIKit/UIGeometry.h"

#include <cstdint>
#include <functional>

typedef NS_ENUM(NSInteger, MVMapAnimationCurve) {
    MVMapAnimationCurveLinear = 0,
    MVMapAnimationCurveAccelerate = 1,
    MVMapAnimationCurveDecelerate = 2,
    MVMapAnimationCurveAccelerateDecelerate = 3,
    // And every value outside the table.
    MVMapAnimationCurveBounce = 4,
};

typedef NS_ENUM(NSInteger, MVCameraMovementMode) {
    // The camera's centre at the unlocked transform centre.
    MVCameraMovementModeFree = 0,
    // The camera follows the position at the locked transform centre, without and with its own zoom.
    MVCameraMovementModeFollowPosition = 1,
    MVCameraMovementModeFollowPositionWithAutoZoom = 2,
};

typedef NS_ENUM(NSInteger, MVCameraRotationMode) {
    MVCameraRotationModeFree = 0,
    MVCameraRotationModeNorthUp = 1,
    // Turned by the compass heading.
    MVCameraRotationModeAttitude = 2,
    // Turned by the vehicle's heading.
    MVCameraRotationModeVehicle = 3,
};

// Where on the view (fractions of its width and height, 0 to 1) the camera's centre lies in free movement and
// while it follows the position, and how the camera moves there when the mode changes.
struct MVTransformCenterSettings
{
    CGPoint cameraUnlockedCenter;
    MVMapAnimationCurve cameraUnlockedCurve;
    double cameraUnlockedDuration;
    CGPoint cameraLockedCenter;
    MVMapAnimationCurve cameraLockedCurve;
    double cameraLockedDuration;
};

// The animation's id and whether it ran to its end (NO: cancelled, refused or replaced).
using MVMapAnimationCompletion = std::function<void(std::uint64_t animationId, BOOL finished)>;
// Starts one camera operation and returns its animation id.
using MVMapAnimationStart = std::function<unsigned int()>;
// Sets camera values of the view (setZoom: ...) to animate together.
using MVMapAnimations = std::function<void()>;

@interface MVMapView (Camera)

// Conversions

// NSValues of CGPoints in, MVGeoCoordinates out, in order. Where no map lies under a point, or an element is no NSValue,
// the coordinate is none, not latitude and longitude 0: the engine's unset coordinate, whose sdkCoordinate is no
// valid one (IsValidGeo false) and has no point on the view. Waits for the engine.
- (NSArray*)geoCoordinatesFromScreenPoints:(NSArray*)points;
// MVGeoCoordinates in, NSValues of CGPoints out, in order; (+inf, +inf) where a coordinate has no point on the view,
// is no valid coordinate or an element is no MVGeoCoordinate. Waits for the engine.
- (NSArray*)screenPointsFromGeoCoordinates:(NSArray*)coordinates;
- (std::int32_t)sdkCurveFromCurve:(MVMapAnimationCurve)curve;
- (MVMapAnimationCurve)curveFromSdkCurve:(std::int32_t)curve;

// Values, changed at once

// Nil is kept and sends nothing.
- (MVGeoCoordinate*)geoCenter;
- (void)setGeoCenter:(MVGeoCoordinate*)geoCenter;
- (double)zoom;
- (void)setZoom:(double)zoom;
// 0 to 360 as the camera reports it; set as given.
- (double)rotation;
- (void)setRotation:(double)rotation;
// The rotation as the camera takes it, -180 to 180.
- (float)normalizedSdkRotation;
// Limited to 0 to 90.
- (double)tilt;
- (void)setTilt:(double)tilt;
// What the view shows now; waits for the engine.
- (MVGeoBoundingBox*)boundingBox;
- (void)setBoundingBox:(MVGeoBoundingBox*)boundingBox;
// An MVCameraMovementMode; another value is kept and sends the free mode.
- (NSInteger)cameraMovementMode;
- (void)setCameraMovementMode:(NSInteger)mode;
// An MVCameraRotationMode; another value is kept and sends the free mode.
- (NSInteger)cameraRotationMode;
- (void)setCameraRotationMode:(NSInteger)mode;
// Centres limited to 0 to 1; the curve and duration move the camera to the new centre.
- (void)setTransformCenterSettings:(MVTransformCenterSettings)settings
                      withDuration:(double)duration
                             curve:(MVMapAnimationCurve)curve;
// Both wait for the engine.
- (MVTransformCenterSettings)transformCenterSettings;
- (CGPoint)transformCenter;

// Animations

// The values that animations sets move together; one id for the whole change, started even when nothing changed.
// The values read the old ones until the camera reports the move.
- (std::uint64_t)animate:(const MVMapAnimations&)animations
            withDuration:(double)duration
                   curve:(MVMapAnimationCurve)curve
              completion:(const MVMapAnimationCompletion&)completion;
// By a change of rotation in degrees.
- (std::uint64_t)rotateView:(double)rotation
               withDuration:(double)duration
                      curve:(MVMapAnimationCurve)curve
                 completion:(const MVMapAnimationCompletion&)completion;
// The map follows a finger moved by the vector, in points.
- (std::uint64_t)dragView:(CGPoint)vector
             withDuration:(double)duration
                    curve:(MVMapAnimationCurve)curve
               completion:(const MVMapAnimationCompletion&)completion;
- (std::uint64_t)dragViewFrom:(CGPoint)from
                           to:(CGPoint)to
                 withDuration:(double)duration
                        curve:(MVMapAnimationCurve)curve
                   completion:(const MVMapAnimationCompletion&)completion;
// By a change of zoom level about the point in free movement (about the camera's own centre otherwise); 0 and
// nothing while the camera follows the position with its own zoom.
- (std::uint64_t)zoomView:(double)zoom
                  atPoint:(CGPoint)point
             withDuration:(double)duration
                    curve:(MVMapAnimationCurve)curve
               completion:(const MVMapAnimationCompletion&)completion;
// The box shown within the view less the insets (points).
- (std::uint64_t)setViewBoundingBox:(MVGeoBoundingBox*)boundingBox
                     withEdgeInsets:(UIEdgeInsets)insets
                           duration:(double)duration
                              curve:(MVMapAnimationCurve)curve
                         completion:(const MVMapAnimationCompletion&)completion;
// Runs start and keeps the completion under the id it returns (when not 0). An empty start throws
// std::bad_function_call.
- (std::uint64_t)addAnimationToMap:(const MVMapAnimationStart&)start
                        completion:(const MVMapAnimationCompletion&)completion;
// The completion is called when the camera reports the end (finished NO).
- (void)cancelAnimationWithId:(std::uint64_t)animationId;
- (void)cancelAllAnimations;
@end
