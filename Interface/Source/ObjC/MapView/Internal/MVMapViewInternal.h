#pragma once

// What the parts of MVMapView share and an application does not call: the camera, the completions kept by animation
// id, the handlers of the camera's reports, and the annotations' set-up, placement and main-thread steps.

#import "ObjC/MapView/MVMapView+Annotations.h"
#import "ObjC/MapView/MVMapView+Camera.h"

#include "Core/Map/Camera/Camera.h"

#include <unordered_map>

struct MVMapAnimationCompletions
{
    std::unordered_map<unsigned int, MVMapAnimationCompletion> byId;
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
