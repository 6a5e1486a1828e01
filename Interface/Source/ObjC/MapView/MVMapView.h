#pragma once

// The map an application puts in its view hierarchy: a view whose OpenGL ES layer the engine draws into on its own
// thread, over one Morva::Map::MapView made when the view is set up and destroyed when it is released. Every method
// is called on the main thread, where the delegate is called too. The engine makes its view on its own thread: until
// that is done (the first turns of the main queue after the view's initialiser) the camera does not answer, and
// camera changes only set the view's values (MVMapView+Camera.h). A view made while the framework does not run has
// no map view (mapView is null) and draws nothing.
//
//   MVMapView* map = [[MVMapView alloc] initWithFrame:frame geoCenter:monaco rotation:0 zoom:16 tilt:0];
//   [map setDelegate:self];
//   [window addSubview:map];
//   ...
//   [map release];   // the engine's view goes with it

#import "ObjC/MapView/MVMapViewDelegate.h"
#import "ObjC/MapView/PositionIndicator/MVMapPositionIndicator.h"
#import "ObjC/MapView/QuadTree/MVQuadTree.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjCRuntime/WeakReference.h"
#import "QuartzCore/CAEAGLLayer.h"
#import "UIKit/UIView.h"

#include "Core/Map/Camera/Camera.h"
#include "Core/Map/View/MapView.h"
#include "Core/Position/GeoBoundingBox.h"
#include "Core/Private/PermanentSignals.h"

#include "PAL/System/ClockSource.h"

#include <memory>
#include <unordered_set>

@class NSArray;
@class NSLock;
@class NSMutableArray;
@class NSMutableDictionary;
@class NSNumber;
@class NSString;
@class NSSet;
@class NSValue;
@class UIPanGestureRecognizer;
@class UIPinchGestureRecognizer;
@class UIRotationGestureRecognizer;
@class UITapGestureRecognizer;

typedef NS_ENUM(NSInteger, MVMapDisplayUnits) {
    MVMapDisplayUnitsKilometers = 0,
    MVMapDisplayUnitsMiles = 1,
    // Those of the country shown.
    MVMapDisplayUnitsNative = 2,
};

struct MVMapAnimationCompletions;
struct MVMapViewLookups;

@interface MVMapView : UIView
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    CGSize _pixelSize;
    double _zoom;
    double _rotation;
    double _tilt;
    BOOL _animationPreparation;
    BOOL _showDebugView;
    NSInteger _cameraMovementMode;
    NSInteger _cameraRotationMode;
    MVGeoCoordinate* _geoCenter;
    CAEAGLLayer* _eaglLayer;
    Morva::Map::Camera::Values _cameraInitValues;
    BOOL _renderEnabled;
    BOOL _isMapMoving;
    ObjCRuntime::WeakReference _delegate;
    NSString* _displayLanguage;
    NSInteger _displayUnits;
    std::unique_ptr<MVMapAnimationCompletions> _mapAnimationBlocks;
    Morva::Map::MapView* _mapView;
    MVMapPositionIndicator* _positionIndicator;
    // The annotations (MVMapView+Annotations.h), guarded by the annotation lock: the main thread adds, removes and
    // gives views under it, the engine's thread places the views under it around each frame it presents.
    NSLock* _annotationsLock;
    MVQuadTree* _annotations;
    NSMutableArray* _allAnnotations;
    NSArray* _annotationsVisible;
    NSMutableArray* _annotationsWithoutViews;
    NSMutableArray* _annotationsDismissed;
    NSMutableDictionary* _annotationViewsToDequeue;
    Morva::Position::GeoBoundingBox _oldVisibleRect;
    BOOL _isAnnotationLock;
    // What the placements reach on the engine's thread: set once the engine's view is ready, cleared before it goes.
    Morva::Map::MapView* _placedMapView;
    // The application's map objects and marker clusters on the view (MVMapView+MapObjects.h), in the order added.
    NSMutableArray* _mapObjects;
    NSMutableArray* _markersClusters;
    // The lookups of objects at a point waiting for their report (MVMapView+ObjectsAtPoint.h).
    std::shared_ptr<MVMapViewLookups> _lookups;
    // The gestures (MVMapView+Gestures.h).
    BOOL _mapInteractionEnabled;
    NSSet* _mapGestureRecognizers;
    UITapGestureRecognizer* _tapRecognizer;
    UIPanGestureRecognizer* _panRecognizer;
    UIPinchGestureRecognizer* _pinchRecognizer;
    UIRotationGestureRecognizer* _rotationRecognizer;
    UIPanGestureRecognizer* _tiltRecognizer;
    CGPoint _panGrPreviousPoint;
    NSUInteger _panGrNumberOfTouches;
    // On the engine's clock, which a test moves.
    PAL::EngineClock::time_point _lastPanTimestamp;
    double _tiltGrInitTilt;
    double _pinchGrPreviousScale;
    double _rotationGrPreviousRotation;  // radians
    double _rotationGrInitRotation;      // radians
    BOOL _rotationGrAccepted;
}

// A CAEAGLLayer.
+ (Class)layerClass;
// The views set up and not yet deallocated, in the order they were made.
+ (NSArray*)allMapViews;
// releaseSdkView on every view: the framework's shutdown.
+ (void)releaseAllViews;

// The camera starts where the engine keeps it, at zoom level 15, north up.
- (id)initWithFrame:(CGRect)frame;
// The camera starts at the centre (where the engine keeps it for nil), rotation and tilt in degrees and zoom level; a
// negative tilt keeps the engine's.
- (id)initWithFrame:(CGRect)frame
          geoCenter:(MVGeoCoordinate*)geoCenter
           rotation:(double)rotation
               zoom:(double)zoom
               tilt:(double)tilt;
// Destroys the map view and the engine's view now; the view itself stays, drawing nothing. Nothing without one.
- (void)releaseSdkView;

// The public map view this view owns; null before set-up ends, after releaseSdkView, or when the framework did not
// run. Not retained: do not destroy it.
- (Morva::Map::MapView*)mapView;
// Not retained; a delegate deallocated before it is unset reads as nil and is never called.
- (id<MVMapViewDelegate>)delegate;
- (void)setDelegate:(id<MVMapViewDelegate>)delegate;

// What the engine's graphics layer asks of its native view: the drawing size in pixels (an NSValue of a CGSize, the
// bounds times the content scale) and the layer it draws into.
- (NSValue*)pixelSize;
- (CAEAGLLayer*)eaglLayer;
- (void)setPixelSize;

// The map is drawn while rendering is enabled (the default) and the view is not hidden.
- (BOOL)renderEnabled;
- (void)setRenderEnabled:(BOOL)enabled;
// YES from a reported camera position until the camera reports that the change has ended.
- (BOOL)isMapMoving;
// Limit 0: as fast as the engine draws; otherwise a dynamic rate that the camera's motion sets, the limit that of a
// map at rest, within the skin's bounds. The mode is not used.
- (void)setFpsLimitMode:(NSInteger)mode withFpsLimit:(NSUInteger)limit;
// The language of map names (a language tag) for every map view of the process; nil or empty sets English. Nil
// until set: the engine's own language holds.
- (NSString*)displayLanguage;
- (void)setDisplayLanguage:(NSString*)language;
// An MVMapDisplayUnits value; any other value is kept and changes nothing.
- (NSInteger)displayUnits;
- (void)setDisplayUnits:(NSInteger)units;
// A boolean number: the engine's debug overlay shown or hidden.
- (void)showDebugView:(NSNumber*)show;
@end
