#pragma once

// Annotations of an MVMapView: views an application pins to coordinates, laid over the map and moved with it in
// step with every frame the engine presents. The map view finds the annotations in the visible area through a quad
// tree, asks its delegate (mapView:viewForAnnotation:) for the view of each one that comes into sight, and takes the
// views of those that leave it back into a pool of at most 20 views per reuse identifier. Views are placed only when
// the visible area has changed since the last placement, or after an add or a remove. Main thread, but for the two
// presentation brackets, which the view's layer calls on the engine's thread.
//
//   [map setDelegate:self];
//   [map addAnnotation:harbour];
//   ...
//   - (MVAnnotationView*)mapView:(MVMapView*)map viewForAnnotation:(MVAnnotation*)annotation
//   {
//       MVAnnotationView* view = [map dequeueReusableAnnotationViewWithIdentifier:@"pin"];
//       if (view == nil)
//           view = [[[MVAnnotationView alloc] initWithAnnotation:annotation reuseIdentifier:@"pin"] autorelease];
//       [view setFrame:CGRectMake(0, 0, 20, 30)];
//       [view setAnchorPoint:CGPointMake(10, 30)];
//       return view;
//   }

#import "ObjC/MapView/MVAnnotation.h"
#import "ObjC/MapView/MVAnnotationView.h"
#import "ObjC/MapView/MVMapView.h"

@class NSArray;
@class NSString;

@interface MVMapView (Annotations)
// The annotations added and not removed, in the order they were added.
- (NSArray*)annotations;
// Retained until removed; adding one that is added already does nothing. A nil annotation, an object that is no
// MVAnnotation, or one without a coordinate, raises NSInvalidArgumentException; a coordinate off the world raises
// NSInternalInconsistencyException, and the annotation is not added.
- (void)addAnnotation:(MVAnnotation*)annotation;
// Each in order, as addAnnotation: does: the objects' classes and coordinates are checked before any is added, and
// one off the world raises there, those before it added.
- (void)addAnnotations:(NSArray*)annotations;
// The annotation's container and view go with it (the view is not pooled), and it gets no view afterwards.
- (void)removeAnnotation:(MVAnnotation*)annotation;
- (void)removeAnnotations:(NSArray*)annotations;
// A view of the pool for the identifier, showing no annotation; nil when there is none.
- (MVAnnotationView*)dequeueReusableAnnotationViewWithIdentifier:(NSString*)identifier;

// Around each presentation of the map's frame, on the engine's thread: the views placed on the frame's coordinates
// in the same Core Animation transaction as the frame, and the main thread asked to give views to the annotations
// that came into sight and to take them from those that left it. A subclass that overrides them calls super.
- (void)willPresentRenderbuffer;
- (void)didPresentRenderbuffer;
@end
