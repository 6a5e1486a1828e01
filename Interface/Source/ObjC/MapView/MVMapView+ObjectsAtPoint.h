#pragma once

// What lies under a point of an MVMapView, asked of the engine: the application's map objects there (the very
// objects added, MVMapView+MapObjects.h), the map's own POIs, cities and speed cameras (MVPoiObject, MVCityObject,
// MVRadarObject), and the plain position of the point (an MVViewObject of the screen type) where there is map under
// it, in the engine's order. Main thread; the completion is called on it too, later, once: the lookup keeps the view
// until then.
//
//   [map objectsAtPoint:tap withCompletion:[](NSArray* objects) { ... }];

#import "ObjC/MapView/MVMapView.h"
#import "ObjC/Task/MVTask.h"

#include "Core/Map/ViewObject/ViewObject.h"

#include <functional>
#include <memory>
#include <vector>

@class NSArray;

// The objects found, MVViewObject and its subclasses.
using MVMapObjectsCompletion = std::function<void(NSArray* objects)>;

@interface MVMapView (ObjectsAtPoint)
// The point in points of the view. The task carries the lookup's operation id. A view without a map view answers
// an empty array on a later turn of the main queue, with a task of operation id 0; after releaseSdkView a lookup
// under way is not answered.
- (MVAsyncTask*)objectsAtPoint:(CGPoint)point withCompletion:(const MVMapObjectsCompletion&)completion;
// The engine's report as public objects, in its order: map objects this view does not hold (removed since) are left
// out; an item of the map's content of no kind the interface knows raises NSInvalidArgumentException ("Unknown
// EProxyObjectType!").
- (NSArray*)convertSdkObjects:(const std::vector<std::shared_ptr<Morva::Map::ViewObject>>&)objects;
@end
