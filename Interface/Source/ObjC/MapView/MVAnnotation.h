#pragma once

// A place an application pins a view to on an MVMapView: a coordinate, a tag of its own, and what the map view keeps
// of it while it is added: the plain container view between the map view and the annotation's view, and the point of
// the coordinate on the map view at the last placement. Main thread; the map view's placement reads the coordinate
// and writes the screen point on its engine's thread, so those two are read and set atomically. The map view finds an
// annotation by the coordinate of the moment it was added: move an annotation by removing it, changing the
// coordinate and adding it again (one moved while added is still removed, found at length).
//
//   MVAnnotation* harbour = [[MVAnnotation alloc] init];
//   [harbour setCoordinate:[[[MVGeoCoordinate alloc] initWithLatitude:43.7350 longitude:7.4215] autorelease]];
//   [map addAnnotation:harbour];

#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"

#include "CoreGraphics/CGGeometry.h"

#include <cstdint>
#include <mutex>

@class MVAnnotationView;
@class NSString;
@class UIView;

@interface MVAnnotation : NSObject
{
    MVGeoCoordinate* _coordinate;
    std::int64_t _tag;
    UIView* _containerView;
    CGPoint _screenPoint;
    std::mutex _placementLock;  // the coordinate and the screen point
}

// Retained; nil is none, which a map view refuses to add.
- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (std::int64_t)tag;
- (void)setTag:(std::int64_t)tag;
// Made by the map view when the annotation first needs it; nil again once the annotation is removed.
- (UIView*)containerView;
- (void)setContainerView:(UIView*)containerView;
// Where the coordinate lay on the map view at the last placement, in points.
- (CGPoint)screenPoint;
- (void)setScreenPoint:(CGPoint)screenPoint;
// The first subview of the container; nil without a container or a subview. A first subview of another class
// raises NSInternalInconsistencyException.
- (MVAnnotationView*)annotationView;
// "<MVAnnotation: 0x...> Coordinate: {...}\n".
- (NSString*)debugDescription;
@end
