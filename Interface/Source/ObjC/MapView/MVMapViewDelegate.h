#pragma once

// What an MVMapView tells its delegate. Every method is optional and called only when the delegate responds to it,
// always on the main thread, after the engine call that caused it has returned.

#import <Foundation/NSObject.h>

@class MVAnnotation;
@class MVAnnotationView;
@class MVGeoCoordinate;
@class MVMapView;
@class NSArray;

@protocol MVMapViewDelegate <NSObject>
@optional

// Camera

// The camera moved: its centre, zoom level, rotation (degrees, 0 to 360) and tilt (degrees, 0 straight down).
- (void)mapView:(MVMapView*)mapView
    didChangeCameraPosition:(MVGeoCoordinate*)geoCenter
                       zoom:(double)zoom
                   rotation:(double)rotation
                       tilt:(double)tilt;
// The change of position that the last reports belonged to has ended.
- (void)mapViewDidStopMoving:(MVMapView*)mapView;
// The camera's movement mode (MVCameraMovementMode) and rotation mode (MVCameraRotationMode) as it reports them.
- (void)mapView:(MVMapView*)mapView didChangeCameraMovementMode:(NSInteger)mode;
- (void)mapView:(MVMapView*)mapView didChangeCameraRotationMode:(NSInteger)mode;

// Objects

// A tap found the objects under it (MVMapView+ObjectsAtPoint.h); called only when the delegate implements this.
- (void)mapView:(MVMapView*)mapView didSelectObjects:(NSArray*)objects;

// Annotations

// The view of an annotation that has come into sight, as a rule one the map view hands back from its pool
// (dequeueReusableAnnotationViewWithIdentifier:) or a new one; never nil (the map view raises
// NSInternalInconsistencyException). Called while the map view holds its annotations: add or remove none here.
- (MVAnnotationView*)mapView:(MVMapView*)mapView viewForAnnotation:(MVAnnotation*)annotation;
@end
