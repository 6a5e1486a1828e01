#import "ObjC/MapView/MVMapView+Camera.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "UIKit/UIScreen.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSValue.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Morva::Map::AnimationProperties;
using Morva::Map::Camera;

constexpr Morva::Point2<float> kNoAnchor{-1.0f, -1.0f};

// Seconds to milliseconds, truncated toward zero; what has no milliseconds (negative, NaN) is 0, what is beyond 32
// bits the longest.
unsigned int Milliseconds(double seconds)
{
    const double milliseconds = seconds * 1000.0;
    if (!(milliseconds > 0.0))
        return 0;
    return milliseconds < static_cast<double>(std::numeric_limits<unsigned int>::max())
               ? static_cast<unsigned int>(milliseconds)
               : std::numeric_limits<unsigned int>::max();
}

float Fraction(CGFloat value)
{
    return std::clamp(static_cast<float>(value), 0.0f, 1.0f);
}

CGFloat Scale()
{
    return [[UIScreen mainScreen] scale];
}

// An NSNumber is an NSValue too, and holds no point: the type is the one the platform boxes a point with, which need
// not be @encode(CGPoint).
bool IsPointValue(id element)
{
    static const std::string pointType = [[NSValue valueWithCGPoint:CGPointZero] objCType];
    return [element isKindOfClass:[NSValue class]] && pointType == [element objCType];
}

int PixelCoordinate(CGFloat pixels)
{
    return pixels > std::numeric_limits<int>::min() && pixels < std::numeric_limits<int>::max()
               ? static_cast<int>(pixels)
               : 0;
}
}  // namespace

@interface MVMapView (CameraProperties)
- (AnimationProperties)sdkAnimationWithDuration:(double)duration curve:(MVMapAnimationCurve)curve;
// The camera a value setter sends to: none while a batch is collected.
- (Camera*)cameraForSetters;
@end

@implementation MVMapView (CameraProperties)
- (Camera*)cameraForSetters
{
    return _animationPreparation ? nullptr : [self sdkCamera];
}

- (AnimationProperties)sdkAnimationWithDuration:(double)duration curve:(MVMapAnimationCurve)curve
{
    return AnimationProperties(static_cast<AnimationProperties::AnimationCurve>([self sdkCurveFromCurve:curve]),
                               Milliseconds(duration));
}
@end

@implementation MVMapView (Camera)

- (NSArray*)geoCoordinatesFromScreenPoints:(NSArray*)points
{
    const CGFloat scale = Scale();
    std::vector<Morva::Point2<int>> pixels;
    pixels.reserve([points count]);
    for (NSUInteger i = 0; i < [points count]; ++i)
    {
        // An element that is no point is asked as any, and answered as none below.
        const id element = [points objectAtIndex:i];
        const CGPoint point = IsPointValue(element) ? [element CGPointValue] : CGPointZero;
        pixels.push_back({PixelCoordinate(point.x * scale), PixelCoordinate(point.y * scale)});
    }
    std::vector<Morva::Position::GeoCoordinates> coordinates =
        _mapView != nullptr ? _mapView->GeoCoordinatesFromScreenPoints(pixels)
                            : std::vector<Morva::Position::GeoCoordinates>(pixels.size());
    NSMutableArray* const result = [NSMutableArray arrayWithCapacity:coordinates.size()];
    for (NSUInteger i = 0; i < coordinates.size(); ++i)
    {
        if (!coordinates[i].IsValidGeo() || !IsPointValue([points objectAtIndex:i]))
            coordinates[i] = Morva::Position::GeoCoordinates();
        MVGeoCoordinate* const converted = [[MVGeoCoordinate alloc] initWithSdkCoordinate:coordinates[i]];
        [result addObject:converted];
        [converted release];
    }
    return [NSArray arrayWithArray:result];
}

- (NSArray*)screenPointsFromGeoCoordinates:(NSArray*)coordinates
{
    std::vector<Morva::Position::GeoCoordinates> sdk;
    sdk.reserve([coordinates count]);
    for (NSUInteger i = 0; i < [coordinates count]; ++i)
    {
        const id element = [coordinates objectAtIndex:i];
        sdk.push_back([element isKindOfClass:[MVGeoCoordinate class]] ? [element sdkCoordinate]
                                                                       : Morva::Position::GeoCoordinates());
    }
    const std::vector<Morva::Point2<int>> pixels =
        _mapView != nullptr ? _mapView->ScreenPointsFromGeoCoordinates(sdk)
                            : std::vector<Morva::Point2<int>>(sdk.size(), Morva::Map::MapView::kNoScreenPoint);
    const CGFloat scale = Scale();
    NSMutableArray* const result = [NSMutableArray arrayWithCapacity:pixels.size()];
    for (const Morva::Point2<int>& pixel : pixels)
    {
        const CGPoint point = pixel.x == std::numeric_limits<int>::min()
                                  ? CGPointMake(INFINITY, INFINITY)
                                  : CGPointMake(pixel.x / scale, pixel.y / scale);
        [result addObject:[NSValue valueWithCGPoint:point]];
    }
    return [NSArray arrayWithArray:result];
}

- (std::int32_t)sdkCurveFromCurve:(MVMapAnimationCurve)curve
{
    return static_cast<std::uint64_t>(curve) <= 3 ? static_cast<std::int32_t>(curve) : 4;
}

- (MVMapAnimationCurve)curveFromSdkCurve:(std::int32_t)curve
{
    return static_cast<MVMapAnimationCurve>(static_cast<std::uint32_t>(curve) <= 3 ? curve : 4);
}

- (MVGeoCoordinate*)geoCenter
{
    return _geoCenter;
}

- (void)setGeoCenter:(MVGeoCoordinate*)geoCenter
{
    [geoCenter retain];
    [_geoCenter release];
    _geoCenter = geoCenter;
    Camera* const camera = [self cameraForSetters];
    if (camera != nullptr && geoCenter != nil)
        camera->SetPosition([geoCenter sdkCoordinate], {});
}

- (double)zoom
{
    return _zoom;
}

- (void)setZoom:(double)zoom
{
    _zoom = zoom;
    if (Camera* const camera = [self cameraForSetters])
        camera->SetZoomLevel(static_cast<float>(zoom), {});
}

- (double)rotation
{
    return _rotation;
}

- (void)setRotation:(double)rotation
{
    _rotation = rotation;
    if (Camera* const camera = [self cameraForSetters])
        camera->SetRotation([self normalizedSdkRotation], {});
}

- (float)normalizedSdkRotation
{
    return static_cast<float>(_rotation > 180.0 ? _rotation - 360.0 : _rotation);
}

- (double)tilt
{
    return _tilt;
}

- (void)setTilt:(double)tilt
{
    const float limited = std::clamp(static_cast<float>(tilt), 0.0f, 90.0f);
    _tilt = limited;
    if (Camera* const camera = [self cameraForSetters])
        camera->SetTilt(limited, {});
}

- (MVGeoBoundingBox*)boundingBox
{
    Camera* const camera = [self sdkCamera];
    if (camera == nullptr)
        return nil;
    return [[[MVGeoBoundingBox alloc] initWithSdkBoundingBox:camera->GetMapRectangle()] autorelease];
}

- (void)setBoundingBox:(MVGeoBoundingBox*)boundingBox
{
    Camera* const camera = [self cameraForSetters];
    if (camera != nullptr && boundingBox != nil)
        camera->SetMapRectangle([boundingBox sdkBoundingBox], {});
}

- (NSInteger)cameraMovementMode
{
    return _cameraMovementMode;
}

- (void)setCameraMovementMode:(NSInteger)mode
{
    _cameraMovementMode = mode;
    const bool following =
        mode == MVCameraMovementModeFollowPosition || mode == MVCameraMovementModeFollowPositionWithAutoZoom;
    if (Camera* const camera = [self sdkCamera])
        camera->SetMovementMode(following ? static_cast<Camera::MovementMode>(mode) : Camera::MovementMode::Free);
}

- (NSInteger)cameraRotationMode
{
    return _cameraRotationMode;
}

- (void)setCameraRotationMode:(NSInteger)mode
{
    _cameraRotationMode = mode;
    const bool known = mode >= MVCameraRotationModeNorthUp && mode <= MVCameraRotationModeVehicle;
    if (Camera* const camera = [self sdkCamera])
        camera->SetRotationMode(known ? static_cast<Camera::RotationMode>(mode) : Camera::RotationMode::Free);
}

- (void)setTransformCenterSettings:(MVTransformCenterSettings)settings
                      withDuration:(double)duration
                             curve:(MVMapAnimationCurve)curve
{
    Morva::Map::ScreenCenterSettings sdk;
    sdk.followCenter = {Fraction(settings.cameraLockedCenter.x), Fraction(settings.cameraLockedCenter.y)};
    sdk.freeCenter = {Fraction(settings.cameraUnlockedCenter.x), Fraction(settings.cameraUnlockedCenter.y)};
    sdk.followAnimation = [self sdkAnimationWithDuration:settings.cameraLockedDuration
                                                   curve:settings.cameraLockedCurve];
    sdk.freeAnimation = [self sdkAnimationWithDuration:settings.cameraUnlockedDuration
                                                 curve:settings.cameraUnlockedCurve];
    if (Camera* const camera = [self sdkCamera])
        camera->SetScreenCenterSettings(sdk, [self sdkAnimationWithDuration:duration curve:curve]);
}

- (MVTransformCenterSettings)transformCenterSettings
{
    Camera* const camera = [self sdkCamera];
    const Morva::Map::ScreenCenterSettings sdk =
        camera != nullptr ? camera->GetScreenCenterSettings() : Morva::Map::ScreenCenterSettings{};
    MVTransformCenterSettings settings;
    settings.cameraUnlockedCenter = CGPointMake(sdk.freeCenter.x, sdk.freeCenter.y);
    settings.cameraUnlockedCurve = [self curveFromSdkCurve:static_cast<std::int32_t>(sdk.freeAnimation.curve)];
    settings.cameraUnlockedDuration = sdk.freeAnimation.duration / 1000.0;
    settings.cameraLockedCenter = CGPointMake(sdk.followCenter.x, sdk.followCenter.y);
    settings.cameraLockedCurve = [self curveFromSdkCurve:static_cast<std::int32_t>(sdk.followAnimation.curve)];
    settings.cameraLockedDuration = sdk.followAnimation.duration / 1000.0;
    return settings;
}

- (CGPoint)transformCenter
{
    float x = 0.5f;
    float y = 0.5f;
    if (Camera* const camera = [self sdkCamera])
        camera->GetScreenCenter(x, y);
    return CGPointMake(x, y);
}

- (std::uint64_t)animate:(const MVMapAnimations&)animations
            withDuration:(double)duration
                   curve:(MVMapAnimationCurve)curve
              completion:(const MVMapAnimationCompletion&)completion
{
    const double zoom = _zoom;
    const double rotation = _rotation;
    const double tilt = _tilt;
    MVGeoCoordinate* const center = [[_geoCenter retain] autorelease];

    _animationPreparation = YES;
    if (animations)
        animations();
    Morva::Map::BatchAnimation batch(
        static_cast<AnimationProperties::AnimationCurve>([self sdkCurveFromCurve:curve]), Milliseconds(duration));
    using Morva::Map::AnimationValue;
    using Morva::Map::AnimationValueType;
    // A NaN counts as a change.
    if (!(_zoom == zoom))
        batch.values.emplace(AnimationValueType::ZoomLevel, AnimationValue(static_cast<float>(_zoom)));
    if (!(_tilt == tilt))
        batch.values.emplace(AnimationValueType::Tilt, AnimationValue(static_cast<float>(_tilt)));
    if (!(_rotation == rotation))
        batch.values.emplace(AnimationValueType::Rotation, AnimationValue([self normalizedSdkRotation]));
    if (_geoCenter != nil && ![_geoCenter isEqual:center])
        batch.values.emplace(AnimationValueType::Position, AnimationValue([_geoCenter sdkCoordinate]));
    // The values read the camera's until it reports the move.
    [self setZoom:zoom];
    [self setRotation:rotation];
    [self setTilt:tilt];
    [self setGeoCenter:center];
    _animationPreparation = NO;

    const auto start = [=]() -> unsigned int
    {
        Camera* const camera = [self sdkCamera];
        return camera != nullptr ? camera->Animate({batch}) : 0;
    };
    return [self addAnimationToMap:start completion:completion];
}

- (std::uint64_t)rotateView:(double)rotation
               withDuration:(double)duration
                      curve:(MVMapAnimationCurve)curve
                 completion:(const MVMapAnimationCompletion&)completion
{
    const AnimationProperties properties = [self sdkAnimationWithDuration:duration curve:curve];
    Camera* const camera = [self sdkCamera];
    return [self addAnimationToMap:[=] { return camera != nullptr ? camera->RotateBy(static_cast<float>(rotation), kNoAnchor, properties) : 0U; }
                        completion:completion];
}

- (std::uint64_t)dragView:(CGPoint)vector
             withDuration:(double)duration
                    curve:(MVMapAnimationCurve)curve
               completion:(const MVMapAnimationCompletion&)completion
{
    const AnimationProperties properties = [self sdkAnimationWithDuration:duration curve:curve];
    Camera* const camera = [self sdkCamera];
    const CGFloat scale = Scale();
    const float dx = static_cast<float>(-(vector.x * scale));
    const float dy = static_cast<float>(-(vector.y * scale));
    return [self addAnimationToMap:[=] { return camera != nullptr ? camera->DragBy(dx, dy, properties) : 0U; }
                        completion:completion];
}

- (std::uint64_t)dragViewFrom:(CGPoint)from
                           to:(CGPoint)to
                 withDuration:(double)duration
                        curve:(MVMapAnimationCurve)curve
                   completion:(const MVMapAnimationCompletion&)completion
{
    const AnimationProperties properties = [self sdkAnimationWithDuration:duration curve:curve];
    Camera* const camera = [self sdkCamera];
    const CGFloat scale = Scale();
    const Morva::Point2<float> start{static_cast<float>(from.x * scale), static_cast<float>(from.y * scale)};
    const Morva::Point2<float> end{static_cast<float>(to.x * scale), static_cast<float>(to.y * scale)};
    return [self addAnimationToMap:[=] { return camera != nullptr ? camera->Drag(start, end, properties) : 0U; }
                        completion:completion];
}

- (std::uint64_t)zoomView:(double)zoom
                  atPoint:(CGPoint)point
             withDuration:(double)duration
                    curve:(MVMapAnimationCurve)curve
               completion:(const MVMapAnimationCompletion&)completion
{
    if (_cameraMovementMode == MVCameraMovementModeFollowPositionWithAutoZoom)
        return 0;
    const AnimationProperties properties = [self sdkAnimationWithDuration:duration curve:curve];
    Camera* const camera = [self sdkCamera];
    const CGRect bounds = [self bounds];
    const Morva::Point2<float> anchor =
        _cameraMovementMode == MVCameraMovementModeFree
            ? Morva::Point2<float>{static_cast<float>(point.x / CGRectGetWidth(bounds)),
                                   static_cast<float>(point.y / CGRectGetHeight(bounds))}
            : kNoAnchor;
    return [self addAnimationToMap:[=] { return camera != nullptr ? camera->ZoomBy(static_cast<float>(zoom), anchor, properties) : 0U; }
                        completion:completion];
}

- (std::uint64_t)setViewBoundingBox:(MVGeoBoundingBox*)boundingBox
                     withEdgeInsets:(UIEdgeInsets)insets
                           duration:(double)duration
                              curve:(MVMapAnimationCurve)curve
                         completion:(const MVMapAnimationCompletion&)completion
{
    const AnimationProperties properties = [self sdkAnimationWithDuration:duration curve:curve];
    Camera* const camera = [self sdkCamera];
    const Morva::Position::GeoBoundingBox box =
        boundingBox != nil ? [boundingBox sdkBoundingBox] : Morva::Position::GeoBoundingBox{};
    const bool plain = UIEdgeInsetsEqualToEdgeInsets(insets, UIEdgeInsetsZero);
    // The camera's margin is a share of the view on each side, the insets are points.
    const CGRect bounds = [self bounds];
    const double width = CGRectGetWidth(bounds);
    const double height = CGRectGetHeight(bounds);
    const Morva::Rectangle<double> margin{width > 0 ? insets.left / width : 0, height > 0 ? insets.top / height : 0,
                                          width > 0 ? insets.right / width : 0,
                                          height > 0 ? insets.bottom / height : 0};
    return [self addAnimationToMap:[=]
                 {
                     if (camera == nullptr)
                         return 0U;
                     return plain ? camera->SetMapRectangle(box, properties)
                                  : camera->SetMapRectangleWithMargin(box, margin, properties);
                 }
                        completion:completion];
}

- (std::uint64_t)addAnimationToMap:(const MVMapAnimationStart&)start
                        completion:(const MVMapAnimationCompletion&)completion
{
    if (!start)
        [NSException raise:NSInvalidArgumentException format:@"An animation needs a function that starts it"];
    const unsigned int animationId = start();
    if (completion && animationId != 0)
        _mapAnimationBlocks->byId[animationId] = completion;
    return animationId;
}

- (void)cancelAnimationWithId:(std::uint64_t)animationId
{
    if (Camera* const camera = [self sdkCamera])
        camera->CancelAnimation(static_cast<unsigned int>(animationId));
}

- (void)cancelAllAnimations
{
    if (Camera* const camera = [self sdkCamera])
        camera->CancelAllAnimations();
}

@end
