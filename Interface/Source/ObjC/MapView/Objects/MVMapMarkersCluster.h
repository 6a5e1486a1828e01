#pragma once

// A group of markers of one map view with a collision space of their own, drawn above the markers of lower
// priorities. A marker joins the group once it is on a map view (the group names its markers by the identifiers the
// view gave them); a change of the group is sent again to the view it was added to. Main thread.
//
//   MVMapMarkersCluster* shops = [[[MVMapMarkersCluster alloc] init] autorelease];
//   [map addMapObject:pin];
//   [shops addMapMarker:pin];
//   [map addMapMarkersCluster:shops];

#import <Foundation/NSObject.h>

#import "ObjC/MapView/Objects/MVMapMarker.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Map/Objects/ClusterLayer.h"

@class MVMapView;
@class NSArray;

@interface MVMapMarkersCluster : NSObject
{
    Morva::Map::ClusterLayer _cluster;
    double _priority;
    ObjCRuntime::WeakReference _mapView;
    NSArray* _mapMarkers;
}

// The marker's identifier joins the group, which is sent again to its view; NO for a marker the group holds
// already or whose last addition to a view failed. A marker on no map view raises
// NSInternalInconsistencyException.
- (BOOL)addMapMarker:(MVMapMarker*)marker;
// NO for a marker the group does not hold.
- (BOOL)removeMapMarker:(MVMapMarker*)marker;
// Sends the group again to the view it was last added to; nothing without one.
- (void)refreshCluster;

// 0 to 1 spans the engine's priorities: the layer takes the low 32 bits of the priority × 4294967295 truncated (a
// priority beyond them, or NaN, is 0).
- (double)priority;
- (void)setPriority:(double)priority;
// YES: the group's markers hide where they would cover the position indicator.
- (BOOL)detectVehicleCollision;
- (void)setDetectVehicleCollision:(BOOL)detect;
// The view the group was last added to; nil before, after its removal, and once the view is gone.
- (MVMapView*)mapView;
- (void)setMapView:(MVMapView*)view;
// The application's own list; the group neither fills nor reads it.
- (NSArray*)mapMarkers;
- (void)setMapMarkers:(NSArray*)markers;
// The layer sent to the view, with the identifier the view gave it.
- (Morva::Map::ClusterLayer*)sdkCluster;
@end
