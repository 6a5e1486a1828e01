#pragma once

// A marker: an image standing with its anchor (fractions of the image's size, (0, 0) its top-left corner) on a
// coordinate, shown between two zoom levels, picked within its image less the clickable insets. Main thread.
//
//   MVMapMarker* pin = [[[MVMapMarker alloc] initWithCoordinate:monaco image:pinImage] autorelease];
//   [pin setAnchorPosition:CGPointMake(0.5, 1)];   // the image's bottom centre on the coordinate

#import "ObjC/MapView/Objects/MVMapObject.h"
#import "UIKit/UIGeometry.h"
#import "UIKit/UIImage.h"

#include "Core/Map/Objects/MapMarker.h"

#include <memory>

@interface MVMapMarker : MVMapObject
{
    std::shared_ptr<Morva::Map::MapMarker> _ptrMapMarker;
    UIImage* _image;
    CGPoint _anchorPosition;
    UIEdgeInsets _clickableAreaInsets;
}

// At the coordinate (none for nil, which a view refuses) with the image (none for nil), anchored at its centre.
- (instancetype)initWithCoordinate:(MVGeoCoordinate*)coordinate image:(UIImage*)image;

- (UIImage*)image;
- (void)setImage:(UIImage*)image;
- (CGPoint)anchorPosition;
- (void)setAnchorPosition:(CGPoint)anchorPosition;
// 0 and 21 for a new marker.
- (CGFloat)minZoomLevel;
- (void)setMinZoomLevel:(CGFloat)zoomLevel;
- (CGFloat)maxZoomLevel;
- (void)setMaxZoomLevel:(CGFloat)zoomLevel;
// Points of the image, in its pixels (by the image's scale, rounded) whenever the insets or the image are set;
// without an image they are no pixels.
- (UIEdgeInsets)clickableAreaInsets;
- (void)setClickableAreaInsets:(UIEdgeInsets)insets;

// Replacing the wrapped marker sends nothing to a view.
- (std::shared_ptr<Morva::Map::MapMarker>)ptrMapMarker;
- (void)setPtrMapMarker:(const std::shared_ptr<Morva::Map::MapMarker>&)marker;

// The same object on a map, or equal as map objects with equal anchor, zoom limits and images (equal PNG bytes).
- (BOOL)isEqual:(id)other;
// The map object's description, then "\nAnchorPosition: {0.5, 0.5}\nMinZoomLevel: 0.000\nMaxZoomLevel: 21.000".
- (NSString*)debugDescription;
@end
