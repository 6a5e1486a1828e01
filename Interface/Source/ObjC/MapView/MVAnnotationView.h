#pragma once

// The view an application shows for an MVAnnotation: made by the map view's delegate, or taken from the map view's
// reuse pool (dequeueReusableAnnotationViewWithIdentifier:), of the size the application gives it. The map view
// places it so that its anchor point lies on the annotation's coordinate. Main thread.
//
//   MVAnnotationView* view = [map dequeueReusableAnnotationViewWithIdentifier:@"pin"];
//   if (view == nil)
//       view = [[[MVAnnotationView alloc] initWithAnnotation:annotation reuseIdentifier:@"pin"] autorelease];
//   [view setFrame:CGRectMake(0, 0, 20, 30)];
//   [view setAnchorPoint:CGPointMake(10, 30)];

#import "UIKit/UIView.h"

@class MVAnnotation;
@class NSString;

@interface MVAnnotationView : UIView
{
    NSString* _reuseIdentifier;
    MVAnnotation* _annotation;
    CGPoint _anchorPoint;
}

// A zero frame; both kept (the identifier copied). A view without an identifier is never pooled.
- (instancetype)initWithAnnotation:(MVAnnotation*)annotation reuseIdentifier:(NSString*)reuseIdentifier;

- (NSString*)reuseIdentifier;
// Retained; nil while the view waits in the pool.
- (MVAnnotation*)annotation;
- (void)setAnnotation:(MVAnnotation*)annotation;
// The point of the view, in points from its top-left corner, that lies on the annotation's coordinate.
- (CGPoint)anchorPoint;
- (void)setAnchorPoint:(CGPoint)anchorPoint;
// Called when the pool hands the view out: it shows no annotation.
- (void)prepareForReuse;
// "<MVAnnotationView: 0x...> ReuseIdentifier: ...\nAnnotation: {...}\n".
- (NSString*)debugDescription;
@end
