#import "MorvaApiDemo/ObjC/MapStep.h"

#import "CoreGraphics/CGBitmapContext.h"
#import "ObjC/Context/MVContext.h"
#import "ObjC/MapView/MVMapView+Annotations.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+Gestures.h"
#import "ObjC/MapView/MVMapView+MapObjects.h"
#import "ObjC/MapView/MVMapView+Skins.h"
#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjC/MapView/Objects/MVMapRoute.h"
#import "ObjC/Places/Values/MVCityObject.h"
#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Places/Values/MVRadarObject.h"
#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Private/UIImage+SDK.h"
#import "ObjC/Routing/MVRouting.h"
#import "UIKit/UIImage.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UITapGestureRecognizer.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSData.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "MorvaApiDemo/Common/MainQueuePoll.h"
#include "MorvaApiDemo/Common/MapCases.h"
#include "MorvaApiDemo/Common/StartCases.h"
#include "MorvaApiDemo/ObjC/StartStep.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A map view that counts the frames its layer presents (on the engine's thread).
@interface DemoMapView : MVMapView
{
@public
    std::atomic<std::uint64_t> framesPresented;
}
@end

@implementation DemoMapView
- (void)didPresentRenderbuffer
{
    [super didPresentRenderbuffer];
    ++framesPresented;
}
@end

// The step from the framework's start to its stop: the routing's and the map view's delegate.
@interface DemoMapShow : NSObject <MVRoutingDelegate, MVMapViewDelegate>
{
@public
    MorvaApiDemo::StepRun* _step;
    std::filesystem::path _picture;
@private
    UIView* _window;
    DemoMapView* _view;
    MVRouting* _routing;
    MVRoute* _route;
    MVMapRoute* _shownRoute;
    MVMapMarker* _pin;
    NSArray* _tapped;
    std::string _failure;
    BOOL _cameraReported;
}
- (void)start;
@end

@interface DemoMapShow ()
- (void)poll:(const char*)what until:(const std::function<bool()>&)done then:(const std::function<void()>&)then;
- (void)viewReady;
- (void)routeComputed;
- (void)showTheRoutesBox;
- (void)waitForTheMap;
- (void)afterFrames:(const std::function<void()>&)then;
- (void)after:(std::chrono::milliseconds)time then:(const std::function<void()>&)then;
- (void)writePicture;
- (Morva::Position::GeoCoordinates)under:(CGPoint)point;
- (CGPoint)pointOf:(const Morva::Position::GeoCoordinates&)at;
- (void)pan;
- (void)pinch;
- (void)tap;
- (std::vector<MorvaApiDemo::TappedThing>)thingsTapped;
- (void)stop:(const std::string&)reason;
@end

namespace
{
using MorvaApiDemo::TappedThing;

// MVContext's start: 0 to 2 leave the framework running, 3 is a start that failed.
constexpr NSInteger kStartFailed = 3;

MVGeoCoordinate* Coordinate(const Morva::Position::GeoCoordinates& at)
{
    return [[[MVGeoCoordinate alloc] initWithSdkCoordinate:at] autorelease];
}

CGPoint Point(const double (&point)[2])
{
    return CGPointMake(point[0], point[1]);
}

// The recognizer of the class among the view's (the pan: the one of one finger).
template <class Recognizer> Recognizer* Find(MVMapView* view)
{
    NSArray* const recognizers = [view gestureRecognizers];
    for (NSUInteger i = 0; i < [recognizers count]; ++i)
    {
        id const recognizer = [recognizers objectAtIndex:i];
        if ([recognizer isMemberOfClass:[Recognizer class]] &&
            (![recognizer isKindOfClass:[UIPanGestureRecognizer class]] || [recognizer minimumNumberOfTouches] == 1))
            return recognizer;
    }
    return nil;
}

// The system's part: the touches' places, then the recognizer's state.
void Touch(UIGestureRecognizer* recognizer, std::vector<CGPoint> points, UIGestureRecognizerState state)
{
    [recognizer setTouchLocations:points.data() count:points.size()];
    [recognizer setState:state];
}
}  // namespace

@implementation DemoMapShow

- (void)dealloc
{
    [_window release];
    [_view release];
    [_routing release];
    [_route release];
    [_shownRoute release];
    [_pin release];
    [_tapped release];
    delete _step;
    [super dealloc];
}

- (void)poll:(const char*)what until:(const std::function<bool()>&)done then:(const std::function<void()>&)then
{
    DemoMapShow* const show = self;
    MorvaApiDemo::PollMainQueue(what, done, then, [show](const std::string& reason) { [show stop:reason]; });
}

- (void)start
{
    if (const std::string missing = MorvaApiDemo::MissingMapOfTheRun(); !missing.empty())
    {
        [self stop:missing];
        return;
    }
    const CGRect frame = CGRectMake(0, 0, MorvaApiDemo::kMapWidth, MorvaApiDemo::kMapHeight);
    _window = [[UIView alloc] initWithFrame:frame];
    // Near where the route's box puts it, so that the roads load at the level they are drawn at.
    const Morva::Position::GeoCoordinates middle(
        (MorvaApiDemo::TheMap().start.latitude + MorvaApiDemo::TheMap().end.latitude) / 2,
        (MorvaApiDemo::TheMap().start.longitude + MorvaApiDemo::TheMap().end.longitude) / 2);
    _view = [[DemoMapView alloc] initWithFrame:frame geoCenter:Coordinate(middle) rotation:0 zoom:17 tilt:0];
    [_view setDelegate:self];
    // Before the engine draws: a layer hidden later keeps some of what it loaded (city blocks cover parks).
    NSMutableArray* const hidden = [NSMutableArray array];
    NSMutableArray* const shown = [NSMutableArray array];
    for (NSInteger category = MVMapLayerCategoryAddressPoints; category <= MVMapLayerCategoryPositionIndicator;
         ++category)
    {
        const bool drawn = category == MVMapLayerCategoryLandUse || category == MVMapLayerCategoryRoads ||
                           category == MVMapLayerCategoryRoute || category == MVMapLayerCategoryMapObjects;
        [drawn ? shown : hidden addObject:[NSNumber numberWithInteger:category]];
    }
    [_view setVisibility:NO forMapLayerCategories:hidden];
    [_view setVisibility:YES forMapLayerCategories:shown];
    [_window addSubview:_view];
    [_view layoutSubviews];
    DemoMapShow* const show = self;
    [self poll:"the engine made no view"
        until:[show] { return [show->_view transformCenter].x > 0; }
        then:[show] { [show viewReady]; }];
}

- (void)viewReady
{
    MVTransformCenterSettings centre{};
    centre.cameraUnlockedCenter = CGPointMake(0.5, 0.5);
    centre.cameraLockedCenter = CGPointMake(0.5, 0.5);
    [_view setTransformCenterSettings:centre withDuration:0 curve:MVMapAnimationCurveLinear];

    _routing = [[MVRouting alloc] init];
    [_routing setDelegate:self];
    MVRoutingOptions* const options = [[[MVRoutingOptions alloc] init] autorelease];
    [options setComputeAlternativeRoutes:NO];
    const MorvaApiDemo::RouteEnd& start = MorvaApiDemo::TheMap().start;
    const MorvaApiDemo::RouteEnd& end = MorvaApiDemo::TheMap().end;
    [_routing
        computeRoute:[[[MVWaypoint alloc] initWithPosition:Coordinate(MorvaApiDemo::Coordinates(start))
                                                      type:MVWaypointTypeStart
                                                      name:[NSString stringWithUTF8String:start.street]] autorelease]
                  to:[[[MVWaypoint alloc] initWithPosition:Coordinate(MorvaApiDemo::Coordinates(end))
                                                      type:MVWaypointTypeEnd
                                                      name:[NSString stringWithUTF8String:end.street]] autorelease]
                 via:nil
         withOptions:options];
    DemoMapShow* const show = self;
    [self poll:"no route was computed"
        until:[show] { return show->_route != nil || !show->_failure.empty(); }
        then:[show] { [show routeComputed]; }];
}

- (void)routing:(MVRouting*)routing didComputePrimaryRoute:(MVRoute*)route
{
    if (routing == _routing && _route == nil)
        _route = [route retain];
}

- (void)routing:(MVRouting*)routing computingFailedWithError:(MVRoutingError)error
{
    if (routing == _routing && _route == nil)
        _failure = "no route: error " + std::to_string(error);
}

- (void)routeComputed
{
    if (!_failure.empty())
    {
        [self stop:_failure];
        return;
    }
    _step->Print(MorvaApiDemo::DescribeRoute(static_cast<std::int32_t>([_route length]),
                                             static_cast<std::int32_t>([_route duration])));
    _step->Print(MorvaApiDemo::DescribeBox([[_route box] sdkBoundingBox]));
    _shownRoute = [[MVMapRoute alloc] initWithRoute:_route type:MVMapRouteTypePrimary];
    if (const MVMapObjectResult result = [_view addMapObject:_shownRoute]; result != MVMapObjectResultSuccess)
    {
        [self stop:"the view did not take the route: result " + std::to_string(result)];
        return;
    }
    _pin = [[MVMapMarker alloc] initWithCoordinate:Coordinate(MorvaApiDemo::Coordinates(MorvaApiDemo::TheMap().start))
                                             image:[UIImage imageWithSdkImage:MorvaApiDemo::PinPicture()]];
    // The marker class has no text of its own: its Morva:: marker has, written before the marker is added.
    [_pin ptrMapMarker]->text.text = MorvaApiDemo::TheMap().start.street;
    [_pin ptrMapMarker]->text.style.fontSize = MorvaApiDemo::kPinTextSize;
    if (const MVMapObjectResult result = [_view addMapObject:_pin]; result != MVMapObjectResultSuccess)
    {
        [self stop:"the view did not take the pin: result " + std::to_string(result)];
        return;
    }
    _step->Print(std::string("shown: the route and a pin on ") + MorvaApiDemo::TheMap().start.street);
    // The box needs the view's field of view, which its first frame sets.
    DemoMapShow* const show = self;
    [self poll:"no frame was drawn"
        until:[show] { return show->_view->framesPresented > 0; }
        then:[show] { [show showTheRoutesBox]; }];
}

- (void)showTheRoutesBox
{
    _cameraReported = NO;
    [_view setBoundingBox:[[[MVGeoBoundingBox alloc]
                              initWithSdkBoundingBox:MorvaApiDemo::Widened([[_route box] sdkBoundingBox],
                                                                           MorvaApiDemo::kBoxMargin)] autorelease]];
    DemoMapShow* const show = self;
    [self poll:"the camera did not move"
        until:[show] { return show->_cameraReported; }
        then:[show]
        {
            const Morva::Position::GeoCoordinates centre = [[show->_view geoCenter] sdkCoordinate];
            show->_step->Print("camera at " + std::to_string(centre.latitude) + ", " +
                               std::to_string(centre.longitude) + ", zoom " +
                               std::to_string(static_cast<float>([show->_view zoom])));
            [show waitForTheMap];
        }];
}

- (void)mapView:(MVMapView*)mapView
    didChangeCameraPosition:(MVGeoCoordinate*)geoCenter
                       zoom:(double)zoom
                   rotation:(double)rotation
                       tilt:(double)tilt
{
    (void)mapView, (void)geoCenter, (void)zoom, (void)rotation, (void)tilt;
    _cameraReported = YES;
}

// The load status is the engine's at its last frame: read once frames of the moved camera have been drawn. Two
// frames later every layer has drawn what it loaded.
- (void)waitForTheMap
{
    DemoMapShow* const show = self;
    const std::uint64_t moved = _view->framesPresented;
    // The load status has no MV method: the view's Morva:: map view answers it.
    [self poll:"the map did not load"
        until:[=]
        { return show->_view->framesPresented > moved + 1 && [show->_view mapView]->GetMapLoadStatus() >= 1.0f; }
        then:[show] { [show afterFrames:[show] { [show writePicture]; }]; }];
}

// Once a few frames more have been drawn.
- (void)afterFrames:(const std::function<void()>&)then
{
    DemoMapShow* const show = self;
    const std::uint64_t now = _view->framesPresented;
    [self poll:"no frame was drawn" until:[=] { return show->_view->framesPresented > now + 2; } then:then];
}

// Once the time has passed on the main queue's clock, the engine's.
- (void)after:(std::chrono::milliseconds)time then:(const std::function<void()>&)then
{
    MorvaApiDemo::AfterOnMainQueue(time, then);
}

// The layer is opaque: what it shows is the frame's colours, whatever alpha the engine's blending left in it.
- (void)writePicture
{
    CGImageRef const presented = [[_view eaglLayer] copyPresentedImage];
    const std::size_t width = presented != nullptr ? CGImageGetWidth(presented) : 0;
    const std::size_t height = presented != nullptr ? CGImageGetHeight(presented) : 0;
    CGColorSpaceRef const space = CGColorSpaceCreateDeviceRGB();
    CGContextRef const shown =
        CGBitmapContextCreate(nullptr, width, height, 8, width * 4, space, kCGImageAlphaPremultipliedLast);
    CGColorSpaceRelease(space);
    NSData* png = nil;
    if (shown != nullptr && presented != nullptr)
    {
        CGContextDrawImage(shown, CGRectMake(0, 0, width, height), presented);
        auto* const bytes = static_cast<std::uint8_t*>(CGBitmapContextGetData(shown));
        for (std::size_t alpha = 3; alpha < width * height * 4; alpha += 4)
            bytes[alpha] = 255;
        CGImageRef const opaque = CGBitmapContextCreateImage(shown);
        png = UIImagePNGRepresentation([UIImage imageWithCGImage:opaque]);
        CGImageRelease(opaque);
    }
    CGContextRelease(shown);
    CGImageRelease(presented);
    if (png == nil || ![png writeToFile:[NSString stringWithUTF8String:_picture.c_str()] atomically:YES])
    {
        [self stop:"cannot write " + _picture.string()];
        return;
    }
    _step->Print("wrote " + _picture.filename().string() + ", " + std::to_string(MorvaApiDemo::kMapWidth) + "x" +
                 std::to_string(MorvaApiDemo::kMapHeight));
    [self pan];
}

- (Morva::Position::GeoCoordinates)under:(CGPoint)point
{
    return [[[_view geoCoordinatesFromScreenPoints:[NSArray arrayWithObject:[NSValue valueWithCGPoint:point]]]
        objectAtIndex:0] sdkCoordinate];
}

- (CGPoint)pointOf:(const Morva::Position::GeoCoordinates&)at
{
    return [[[_view screenPointsFromGeoCoordinates:[NSArray arrayWithObject:Coordinate(at)]] objectAtIndex:0]
        CGPointValue];
}

// A finger drags the map and rests before it lifts, so that the map does not fling.
- (void)pan
{
    const CGPoint centre = CGPointMake(MorvaApiDemo::kMapWidth / 2.0, MorvaApiDemo::kMapHeight / 2.0);
    const Morva::Position::GeoCoordinates before = [self under:centre];
    const double metresPerPoint = before.DistanceTo([self under:CGPointMake(centre.x + 100, centre.y)]) / 100;
    UIPanGestureRecognizer* const pan = Find<UIPanGestureRecognizer>(_view);
    Touch(pan, {Point(MorvaApiDemo::kPanFrom)}, UIGestureRecognizerStateBegan);
    Touch(pan, {Point(MorvaApiDemo::kPanTo)}, UIGestureRecognizerStateChanged);
    DemoMapShow* const show = self;
    [self after:std::chrono::milliseconds(500)
           then:[=]
           {
               Touch(pan, {Point(MorvaApiDemo::kPanTo)}, UIGestureRecognizerStateEnded);
               [pan setState:UIGestureRecognizerStatePossible];
               [show afterFrames:[=]
                     {
                         show->_step->Print(MorvaApiDemo::DescribePan(before, [show under:centre], metresPerPoint,
                                                                      static_cast<float>([show->_view zoom])));
                         [show pinch];
                     }];
           }];
}

// Two fingers spread to twice their distance about a point, then lift; the release's zoom animation is let end.
- (void)pinch
{
    const float zoom = static_cast<float>([_view zoom]);
    const CGPoint at = Point(MorvaApiDemo::kPinchAt);
    const Morva::Position::GeoCoordinates under = [self under:at];
    UIPinchGestureRecognizer* const pinch = Find<UIPinchGestureRecognizer>(_view);
    [pinch setScale:1];
    Touch(pinch, {CGPointMake(at.x - 20, at.y), CGPointMake(at.x + 20, at.y)}, UIGestureRecognizerStateBegan);
    [pinch setScale:MorvaApiDemo::kPinchScale];
    Touch(pinch, {CGPointMake(at.x - 40, at.y), CGPointMake(at.x + 40, at.y)}, UIGestureRecognizerStateChanged);
    [pinch setVelocity:0];
    Touch(pinch, {CGPointMake(at.x - 40, at.y), CGPointMake(at.x + 40, at.y)}, UIGestureRecognizerStateEnded);
    [pinch setState:UIGestureRecognizerStatePossible];
    DemoMapShow* const show = self;
    [self after:std::chrono::milliseconds(500)
           then:[=]
           {
               [show afterFrames:[=]
                     {
                         const CGPoint now = [show pointOf:under];
                         show->_step->Print(MorvaApiDemo::DescribePinch(zoom, static_cast<float>([show->_view zoom]),
                                                                        std::hypot(now.x - at.x, now.y - at.y)));
                         [show tap];
                     }];
           }];
}

// A finger taps the pin: the pan fails, the tap is recognized; the delegate hears what lies under it.
- (void)tap
{
    const CGPoint pin = [self pointOf:MorvaApiDemo::Coordinates(MorvaApiDemo::TheMap().start)];
    UIPanGestureRecognizer* const pan = Find<UIPanGestureRecognizer>(_view);
    UITapGestureRecognizer* const tap = Find<UITapGestureRecognizer>(_view);
    [pan setState:UIGestureRecognizerStateFailed];
    Touch(tap, {pin}, UIGestureRecognizerStateEnded);
    [tap setState:UIGestureRecognizerStatePossible];
    [pan setState:UIGestureRecognizerStatePossible];
    DemoMapShow* const show = self;
    [self poll:"the tap was not answered"
        until:[show] { return show->_tapped != nil; }
        then:[=]
        {
            show->_step->Print(MorvaApiDemo::DescribeTap(pin.x, pin.y, [show thingsTapped]));
            [show stop:std::string()];
        }];
}

- (void)mapView:(MVMapView*)mapView didSelectObjects:(NSArray*)objects
{
    (void)mapView;
    if (_tapped == nil)
        _tapped = [objects retain];
}

- (std::vector<TappedThing>)thingsTapped
{
    std::vector<TappedThing> things;
    for (NSUInteger i = 0; i < [_tapped count]; ++i)
    {
        MVViewObject* const object = [_tapped objectAtIndex:i];
        MVGeoCoordinate* const coordinate = [object coordinate];
        const Morva::Position::GeoCoordinates at =
            coordinate != nil ? [coordinate sdkCoordinate] : Morva::Position::GeoCoordinates{};
        using Kind = TappedThing::Kind;
        Kind kind = Kind::Map;
        if (object == _pin)
            kind = Kind::Pin;
        else if (object == _shownRoute)
            kind = Kind::Route;
        else if ([MVMapObject cast:object] != nil)
            kind = Kind::OtherMapObject;
        else if ([MVPoiObject cast:object] != nil)
            kind = Kind::Poi;
        else if ([MVCityObject cast:object] != nil)
            kind = Kind::City;
        else if ([MVRadarObject cast:object] != nil)
            kind = Kind::SpeedCamera;
        things.push_back({kind, at});
    }
    return things;
}

- (void)stop:(const std::string&)reason
{
    [_view releaseSdkView];
    [_view removeFromSuperview];
    [MVContext terminate];
    // The reason may be a member.
    const MorvaApiDemo::StepRun run = *_step;
    const std::string why = reason;
    [self autorelease];
    run.Finish(why);
}

@end

namespace MorvaApiDemo
{
void ShowMap(const StepRun& step, const std::filesystem::path& picture)
{
    DemoMapShow* const show = [[DemoMapShow alloc] init];
    show->_step = new StepRun(step);
    show->_picture = std::filesystem::absolute(picture);
    // Offline: a session without a server of its settings logs an error.
    const Framework framework = ObjCFramework();
    PointSessionAt(framework.overrides, framework.resources, kNoServer);
    [MVContext initWithAppKey:@"demo-app-key"
                    appSecret:@"demo-app-secret"
                   completion:MVContextCompletion(
                                  [show](NSInteger result)
                                  {
                                      if (result == kStartFailed)
                                          return [show stop:"the framework did not start"];
                                      [show start];
                                  })];
}
}  // namespace MorvaApiDemo
