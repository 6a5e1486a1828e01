#import "ObjC/MapView/MVMapView.h"

#import "ObjC/MapView/Internal/MVMapViewInternal.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/MVMapView+Gestures.h"
#import "UIKit/UIColor.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIGestureRecognizer.h"
#import "UIKit/UIPanGestureRecognizer.h"
#import "UIKit/UIPinchGestureRecognizer.h"
#import "UIKit/UIRotationGestureRecognizer.h"
#import "UIKit/UIScreen.h"
#import "UIKit/UITapGestureRecognizer.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSSet.h>
#import <Foundation/NSString.h>
#import <Foundation/NSValue.h>

#include "Core/Private/SignalToLambda.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Morva::Map::Camera;
using Morva::Map::MapView;

// Not retained: a view leaves it in its dealloc. Main thread.
std::vector<MVMapView*>& AllViews()
{
    static std::vector<MVMapView*> views;
    return views;
}

int Pixels(CGFloat pixels)
{
    return pixels > 0 && pixels < 1 << 30 ? static_cast<int>(pixels) : 0;
}
}  // namespace

@interface MVMapView ()
- (void)setupDefaults;
- (void)sdkViewCreated:(BOOL)created;
- (void)connectSdkSignals;
- (void)cameraDidCompleteAnimation:(unsigned int)animationId finished:(BOOL)finished;
- (void)cameraDidCompletePositionChange;
- (void)cameraDidChangePosition:(const Morva::Position::GeoCoordinates&)center
                           zoom:(float)zoom
                       rotation:(float)rotation
                           tilt:(float)tilt;
- (void)cameraDidChangeMovementMode:(Camera::MovementMode)mode;
- (void)cameraDidChangeRotationMode:(Camera::RotationMode)mode;
@end

@implementation MVMapView

+ (Class)layerClass
{
    return [CAEAGLLayer class];
}

+ (NSArray*)allMapViews
{
    NSMutableArray* const views = [NSMutableArray arrayWithCapacity:AllViews().size()];
    for (MVMapView* view : AllViews())
        [views addObject:view];
    return views;
}

+ (void)releaseAllViews
{
    // A copy: releasing an engine view reaches no view's dealloc, but the list is not the loop's to hold.
    const std::vector<MVMapView*> views = AllViews();
    for (MVMapView* view : views)
        [view releaseSdkView];
}

- (id)initWithFrame:(CGRect)frame
{
    if ((self = [super initWithFrame:frame]))
        [self setupDefaults];
    return self;
}

- (id)initWithFrame:(CGRect)frame
          geoCenter:(MVGeoCoordinate*)geoCenter
           rotation:(double)rotation
               zoom:(double)zoom
               tilt:(double)tilt
{
    if (!(self = [super initWithFrame:frame]))
        return nil;
    _cameraInitValues.zoomLevel = static_cast<float>(zoom);
    _cameraInitValues.tilt = static_cast<float>(tilt);
    _cameraInitValues.rotation = static_cast<float>(rotation);
    _zoom = _cameraInitValues.zoomLevel;
    _tilt = _cameraInitValues.tilt;
    _rotation = _cameraInitValues.rotation;
    _cameraInitValues.center = MorvaObjC::SdkCoordinateOf(geoCenter);
    _cameraInitValues.movementMode = Camera::MovementMode::Free;
    _cameraInitValues.rotationMode = Camera::RotationMode::Free;
    _geoCenter = [geoCenter retain];
    [self setupDefaults];
    return self;
}

- (void)setupDefaults
{
    _eaglLayer = [static_cast<CAEAGLLayer*>([self layer]) retain];
    [_eaglLayer setOpaque:YES];
    [_eaglLayer setPresentsWithTransaction:YES];
    [self setBackgroundColor:[UIColor blackColor]];
    [self setMultipleTouchEnabled:YES];
    _mapAnimationBlocks = std::make_unique<MVMapAnimationCompletions>();
    [self setContentScaleFactor:[[UIScreen mainScreen] scale]];
    [self setPixelSize];
    [self setupAnnotations];
    [self setupMapObjects];
    [self setupLookups];
    _renderEnabled = YES;
    _mapInteractionEnabled = YES;
    _cameraRotationMode = MVCameraRotationModeFree;
    _cameraMovementMode = MVCameraMovementModeFree;
    try
    {
        _mapView = MapView::CreateViewInstance(&[_eaglLayer hostView], _cameraInitValues, {});
    }
    catch (const std::logic_error&)
    {
        // The framework does not run: a view that draws nothing.
        _mapView = nullptr;
    }
    _positionIndicator = [[MVMapPositionIndicator alloc] init];
    [_positionIndicator setSdkMapView:_mapView];
    if (_mapView != nullptr)
    {
        // The engine makes its view on its own thread and says so on the main queue.
        const ObjCRuntime::WeakReference weakSelf(self);
        _slots.insert(Morva::SignalToLambda<MapView* const, const bool>::Create(
            [weakSelf](MapView* const, const bool created) { [weakSelf.Get() sdkViewCreated:created]; },
            _mapView->ViewCreated));
    }
    [self createGestureRecognizers];
    [self setMapInteractionEnabled:_mapInteractionEnabled];
    [self setDisplayUnits:_displayUnits];
    [self loadIcons];
    AllViews().push_back(self);
}

- (void)sdkViewCreated:(BOOL)created
{
    if (!created || [self sdkCamera] == nullptr)
        return;
    [self setPlacedMapView:_mapView];
    [self connectSdkSignals];
    [self setCameraRotationMode:_cameraRotationMode];
    [self setCameraMovementMode:_cameraMovementMode];
}

- (void)connectSdkSignals
{
    Camera& camera = *[self sdkCamera];
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<unsigned int, bool>::Create(
        [weakSelf](unsigned int animationId, bool finished)
        { [weakSelf.Get() cameraDidCompleteAnimation:animationId finished:finished]; },
        camera.AnimationCompleted));
    _slots.insert(Morva::SignalToLambda<>::Create([weakSelf] { [weakSelf.Get() cameraDidCompletePositionChange]; },
                                                  camera.PositionChangeCompleted));
    _slots.insert(
        Morva::SignalToLambda<const Morva::Position::GeoCoordinates&, const float&, const float&, const float&>::Create(
            [weakSelf](const Morva::Position::GeoCoordinates& center, const float& zoom, const float& rotation,
                       const float& tilt)
            { [weakSelf.Get() cameraDidChangePosition:center zoom:zoom rotation:rotation tilt:tilt]; },
            camera.PositionChanged));
    _slots.insert(Morva::SignalToLambda<Camera::MovementMode>::Create(
        [weakSelf](Camera::MovementMode mode) { [weakSelf.Get() cameraDidChangeMovementMode:mode]; },
        camera.MovementModeChanged));
    _slots.insert(Morva::SignalToLambda<Camera::RotationMode>::Create(
        [weakSelf](Camera::RotationMode mode) { [weakSelf.Get() cameraDidChangeRotationMode:mode]; },
        camera.RotationModeChanged));
}

- (void)cameraDidCompleteAnimation:(unsigned int)animationId finished:(BOOL)finished
{
    const auto stored = _mapAnimationBlocks->byId.find(animationId);
    if (stored == _mapAnimationBlocks->byId.end())
        return;
    const MVMapAnimationCompletion completion = std::move(stored->second);
    _mapAnimationBlocks->byId.erase(stored);
    completion(animationId, finished);
}

- (void)cameraDidCompletePositionChange
{
    _isMapMoving = NO;
    const id<MVMapViewDelegate> delegate = [self delegate];
    if ([delegate respondsToSelector:@selector(mapViewDidStopMoving:)])
        [delegate mapViewDidStopMoving:self];
}

- (void)cameraDidChangePosition:(const Morva::Position::GeoCoordinates&)center
                           zoom:(float)zoom
                       rotation:(float)rotation
                           tilt:(float)tilt
{
    _isMapMoving = YES;
    [_geoCenter release];
    _geoCenter = [[MVGeoCoordinate alloc] initWithSdkCoordinate:center];
    _zoom = zoom;
    _rotation = rotation < 0.0f ? rotation + 360.0 : rotation;
    _tilt = tilt;
    const id<MVMapViewDelegate> delegate = [self delegate];
    if ([delegate respondsToSelector:@selector(mapView:didChangeCameraPosition:zoom:rotation:tilt:)])
        [delegate mapView:self didChangeCameraPosition:_geoCenter zoom:_zoom rotation:_rotation tilt:_tilt];
}

- (void)cameraDidChangeMovementMode:(Camera::MovementMode)mode
{
    if (static_cast<std::int32_t>(mode) < 3)
        _cameraMovementMode = static_cast<NSInteger>(mode);
    const id<MVMapViewDelegate> delegate = [self delegate];
    if ([delegate respondsToSelector:@selector(mapView:didChangeCameraMovementMode:)])
        [delegate mapView:self didChangeCameraMovementMode:_cameraMovementMode];
}

- (void)cameraDidChangeRotationMode:(Camera::RotationMode)mode
{
    if (static_cast<std::int32_t>(mode) < 4)
        _cameraRotationMode = static_cast<NSInteger>(mode);
    const id<MVMapViewDelegate> delegate = [self delegate];
    if ([delegate respondsToSelector:@selector(mapView:didChangeCameraRotationMode:)])
        [delegate mapView:self didChangeCameraRotationMode:_cameraRotationMode];
}

- (void)releaseSdkView
{
    if (_mapView == nullptr)
        return;
    // Neither the indicator nor a placement on the engine's thread may reach the map view once it is gone, nor a
    // lookup wait for its report; the map objects go off with the engine's view.
    [_positionIndicator setSdkMapView:nullptr];
    [self setPlacedMapView:nullptr];
    [self dropLookups];
    [self takeMapObjectsOff];
    try
    {
        MapView::DestroyViewInstance(_mapView);
    }
    catch (const std::logic_error&)
    {
        // The framework stopped first: its engine views are gone with it.
    }
    _mapView = nullptr;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [self releaseSdkView];
    [self releaseAnnotations];
    [self releaseMapObjects];
    std::vector<MVMapView*>& views = AllViews();
    views.erase(std::remove(views.begin(), views.end(), self), views.end());
    // The next view reads the pictures again.
    if (views.empty())
        [MVMapView releaseWarningIcons];
    [_positionIndicator release];
    [_geoCenter release];
    [_eaglLayer release];
    [_displayLanguage release];
    [_mapGestureRecognizers release];
    [_tapRecognizer release];
    [_panRecognizer release];
    [_pinchRecognizer release];
    [_rotationRecognizer release];
    [_tiltRecognizer release];
    [super dealloc];
}

- (Morva::Map::MapView*)mapView
{
    return _mapView;
}

- (Morva::Map::Camera*)sdkCamera
{
    return _mapView != nullptr ? _mapView->GetCamera() : nullptr;
}

- (id<MVMapViewDelegate>)delegate
{
    return _delegate.Get();
}

- (void)setDelegate:(id<MVMapViewDelegate>)delegate
{
    _delegate.Reset(delegate);
}

- (CAEAGLLayer*)eaglLayer
{
    return _eaglLayer;
}

- (void)setPixelSize
{
    const CGFloat scale = [self contentScaleFactor];
    _pixelSize = CGSizeMake(CGRectGetWidth([self bounds]) * scale, CGRectGetHeight([self bounds]) * scale);
}

- (NSValue*)pixelSize
{
    return [NSValue valueWithCGSize:_pixelSize];
}

- (void)layoutSubviews
{
    [super layoutSubviews];
    [self setPixelSize];
    if (_mapView != nullptr)
        _mapView->Resize(Pixels(_pixelSize.width), Pixels(_pixelSize.height));
}

- (BOOL)renderEnabled
{
    return _renderEnabled;
}

- (void)setRenderEnabled:(BOOL)enabled
{
    _renderEnabled = enabled;
    if (_mapView != nullptr)
        _mapView->Enable(_renderEnabled && ![self isHidden]);
}

- (void)setHidden:(BOOL)hidden
{
    [super setHidden:hidden];
    if (_mapView != nullptr)
        [self setRenderEnabled:_renderEnabled];
}

- (BOOL)isMapMoving
{
    return _isMapMoving;
}

- (void)setFpsLimitMode:(NSInteger)mode withFpsLimit:(NSUInteger)limit
{
    (void)mode;
    if (_mapView != nullptr)
        _mapView->SetFpsLimit(limit == 0 ? 0.0f : -static_cast<float>(limit));
}

- (NSString*)displayLanguage
{
    return _displayLanguage;
}

- (void)setDisplayLanguage:(NSString*)language
{
    NSString* const kept = [language copy];
    [_displayLanguage release];
    _displayLanguage = kept;
    if (_mapView != nullptr)
        _mapView->SetLanguage([kept length] > 0 ? std::string([kept UTF8String]) : std::string("en"));
}

- (NSInteger)displayUnits
{
    return _displayUnits;
}

- (void)setDisplayUnits:(NSInteger)units
{
    _displayUnits = units;
    if (_mapView != nullptr && units >= MVMapDisplayUnitsKilometers && units <= MVMapDisplayUnitsNative)
        _mapView->SetUnits(static_cast<Morva::Map::EUnits>(units));
}

- (void)showDebugView:(NSNumber*)show
{
    _showDebugView = [show boolValue];
    if (_mapView != nullptr)
        _mapView->SetDebugViewVisible(_showDebugView);
    // With the overlay the engine gets the raw touches too.
    NSArray* const recognizers = [self gestureRecognizers];
    for (NSUInteger i = 0; i < [recognizers count]; ++i)
    {
        UIGestureRecognizer* const recognizer = [recognizers objectAtIndex:i];
        if ([recognizer isMemberOfClass:[UITapGestureRecognizer class]] ||
            [recognizer isMemberOfClass:[UIPanGestureRecognizer class]])
            [recognizer setCancelsTouchesInView:!_showDebugView];
    }
}

@end
