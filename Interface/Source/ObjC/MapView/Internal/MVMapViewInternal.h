#pragma once

// What the parts of MVMapView share and an application does not call: the camera, the completions kept by animation
// id, the handlers of the camera's reports, the annotations' set-up, placement and main-thread steps, the map
// objects' lists and the lookups of objects at a point under way.

#import "ObjC/MapView/MVMapView+Annotations.h"
#import "ObjC/MapView/MVMapView+Camera.h"
#import "ObjC/MapView/Objects/MVMapObject.h"

#include "Core/Map/Camera/Camera.h"
#include "Core/Map/Objects/MapObject.h"
#include "Core/Map/Warnings/MapWarningSettings.h"
#include "Core/Private/PermanentSignals.h"
#include "Core/Values/Image.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

@class NSString;

struct MVMapAnimationCompletions
{
    std::unordered_map<unsigned int, MVMapAnimationCompletion> byId;
};

// The pictures of the views' own warnings, read once by the first view of the process on a thread of its own, which
// the later views wait for; the settings are written once, before loaded.
struct MVWarningIcons
{
    std::mutex lock;
    std::condition_variable done;
    bool loaded = false;
    Morva::Map::MapWarningSettings map;
    Morva::Map::RadarWarningSettings radar;
};

// The receivers of the lookups under way, each taken out when its report has come; those left go with the view's
// map view.
struct MVMapViewLookups
{
    std::unordered_set<Morva::PermanentSignals::Slot*> receivers;
};

@interface MVMapView (Internal)
// Null until the engine's view is ready, and after releaseSdkView.
- (Morva::Map::Camera*)sdkCamera;
@end

@interface MVMapView (AnnotationsInternal)
// The annotations' state, empty; at set-up, before the engine's view is made.
- (void)setupAnnotations;
// From now on the placements reach this map view (null: none, before it is destroyed). Main thread.
- (void)setPlacedMapView:(Morva::Map::MapView*)mapView;
// The annotations' containers taken off them, which breaks the annotation, container, view, annotation cycle of
// every shown annotation; then the state released. In dealloc, once the engine's view is gone.
- (void)releaseAnnotations;
// Main thread: views for the annotations that came into sight, from the delegate; then the views of those that left
// it taken back into the pool.
- (void)processEmptyViewAnnotations;
- (void)processDismissedAnnotations;
// The view's container put with the view's anchor point on its annotation's screen point, unless both the view's
// own frame and that place lie more than a point outside the map view.
- (void)updateAnnotationRect:(MVAnnotationView*)view;
@end

@interface MVMapView (MapObjectsInternal)
// The empty lists, at set-up.
- (void)setupMapObjects;
// Every object and cluster off the view (their identifiers 0, the clusters' view nil) and the lists emptied: the
// engine's copies go with the engine's view. In releaseSdkView.
- (void)takeMapObjectsOff;
// The lists released, in dealloc.
- (void)releaseMapObjects;
@end

@interface MVMapView (ObjectsAtPointInternal)
// The first object of the view's list with the reported kind and identifier; nil when the view holds none.
- (MVMapObject*)mapObjectReportedAs:(const Morva::Map::MapObject&)reported;
- (void)setupLookups;
// The lookups under way dropped, unanswered: their reports can no longer come. In releaseSdkView.
- (void)dropLookups;
@end

@interface MVMapView (WarningIcons)
// The pictures the views share; none before the first view and after the last.
+ (std::shared_ptr<const MVWarningIcons>)warningIcons;
// With the last view, which dealloc tells; a load under way keeps its pictures.
+ (void)releaseWarningIcons;
// A picture of the framework's bundle by its name there without ".png" ("/Icons/turn"); none when it is missing.
+ (std::shared_ptr<const Morva::Map::Image>)loadSdkImage:(NSString*)name;
// At set-up: the first view of the process reads the pictures on a thread of its own, a later one waits for that;
// either is then handed them on the main thread, unless it has gone or has no map view by then.
- (void)loadIcons;
- (void)handWarningIcons:(const MVWarningIcons&)icons;
@end
