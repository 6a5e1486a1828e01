#pragma once

// A line through its vertices, plain or dashed (dash lengths in units of the line's width), with a border. A
// scalable width grows and shrinks with the map; otherwise the width (pixels) is kept on the screen. The secondary
// colour draws the border and the gaps between dashes. Main thread.
//
//   MVMapPolyline* walk = [[[MVMapPolyline alloc] initWithCoordinates:vertices] autorelease];
//   [walk setDashed:YES];

#import "ObjC/MapView/Objects/MVMapObject.h"
#import "UIKit/UIColor.h"

#include "Core/Map/Objects/MapPolyline.h"

#include <memory>

@class NSArray;

@interface MVMapPolyline : MVMapObject
{
    std::shared_ptr<Morva::Map::MapPolyline> _ptrMapPolyline;
    NSArray* _vertices;
    NSUInteger _lineWidth;
    NSUInteger _dashLength;
    NSUInteger _dashSecondaryLength;
    NSUInteger _cornerRadius;
    UIColor* _primaryColor;
    UIColor* _secondaryColor;
    BOOL _dashed;
    BOOL _hasScalableWidth;
    BOOL _hasBorders;
}

// Through the MVGeoCoordinates in order (a copy of the array is kept; a view shows two at least), in the wrapped
// line's style: width 3, dashes 3 and 3, corner radius 1 (the line itself holds 1.5 until set), the default map
// object colour, not dashed, a fixed width, with borders.
- (instancetype)initWithCoordinates:(NSArray*)coordinates;

- (NSArray*)vertices;
// Sent as the low 32 bits of the number.
- (NSUInteger)lineWidth;
- (void)setLineWidth:(NSUInteger)lineWidth;
- (NSUInteger)dashLength;
- (void)setDashLength:(NSUInteger)length;
- (NSUInteger)dashSecondaryLength;
- (void)setDashSecondaryLength:(NSUInteger)length;
- (NSUInteger)cornerRadius;
- (void)setCornerRadius:(NSUInteger)radius;
- (UIColor*)primaryColor;
- (void)setPrimaryColor:(UIColor*)color;
- (UIColor*)secondaryColor;
- (void)setSecondaryColor:(UIColor*)color;
- (BOOL)dashed;
- (void)setDashed:(BOOL)dashed;
- (BOOL)hasScalableWidth;
- (void)setHasScalableWidth:(BOOL)scalable;
- (BOOL)hasBorders;
- (void)setHasBorders:(BOOL)borders;

// Replacing the wrapped line sends nothing to a view.
- (std::shared_ptr<Morva::Map::MapPolyline>)ptrMapPolyline;
- (void)setPtrMapPolyline:(const std::shared_ptr<Morva::Map::MapPolyline>&)polyline;

// The same object on a map, or equal as map objects of exactly this class with equal vertices (pair by pair) and
// style.
- (BOOL)isEqual:(id)other;
- (NSString*)debugDescription;
@end
