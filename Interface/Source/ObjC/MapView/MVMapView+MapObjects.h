#pragma once

// The application's map objects (MVMapObject.h) and marker clusters on an MVMapView, through the view's map model:
// an object added is converted and handed to the engine, which gives it its identifier; a property change of an
// object on the view updates it there (MVMapObject's refresh). An object is on one view at a time. Main thread.
//
//   if ([map addMapObject:pin] != MVMapObjectResultSuccess) ...
//   [map removeMapObject:pin];

#import "ObjC/MapView/MVMapView.h"
#import "ObjC/MapView/Objects/MVMapMarkersCluster.h"
#import "ObjC/MapView/Objects/MVMapObject.h"

#include "Core/Map/Objects/MapObjectTypes.h"

@class NSArray;

typedef NS_ENUM(NSInteger, MVMapObjectResult) {
    MVMapObjectResultSuccess = 0,
    // The object wraps nothing, or the view has no map view (not ready yet, or released).
    MVMapObjectResultNoMapView = 2,
    // The view does not hold the object: never added to it, removed already, or on another view.
    MVMapObjectResultNotFound = 3,
    // The engine cannot show the object: a route without an engine route, a polyline of fewer than two vertices,
    // a label without a text.
    MVMapObjectResultRefused = 4,
};

@interface MVMapView (MapObjects)
// Added at the end of allMapObjects, or updated in place when the view holds it already. An object of a class
// other than the five concrete ones (a subclass of one included) raises an exception named "AddMapObject -
// unhandled MVMapObject" and is not added; an object on another view is refused with NotFound, its identifier
// there kept. An object the engine refuses is not listed.
- (MVMapObjectResult)addMapObject:(MVMapObject*)object;
// Off the map and out of allMapObjects; its identifier is 0 again.
- (MVMapObjectResult)removeMapObject:(MVMapObject*)object;
// Each in order, up to the first that fails, whose result is returned (those before it stay done).
- (MVMapObjectResult)addMapObjects:(NSArray*)objects;
- (MVMapObjectResult)removeMapObjects:(NSArray*)objects;
// The objects on the view, in the order they were added.
- (NSArray*)allMapObjects;

// YES when the view took the cluster (added once; added again, it is updated); a cluster on another view is
// refused.
- (BOOL)addMapMarkersCluster:(MVMapMarkersCluster*)cluster;
- (BOOL)removeMapMarkersCluster:(MVMapMarkersCluster*)cluster;
- (NSArray*)mapMarkersClusters;

+ (MVMapObjectResult)sdkMapObjectResultToResult:(Morva::Map::EMapObjectResult)result;
@end
