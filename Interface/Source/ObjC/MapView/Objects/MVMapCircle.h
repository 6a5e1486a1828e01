#pragma once

// A circle of a radius (metres) around its centre: a ring of a line width and colour (none: no ring) and a fill.
// Main thread.
//
//   MVMapCircle* area = [[[MVMapCircle alloc] initWithGeoCenter:monaco radius:250] autorelease];
//   [area setFillColor:[UIColor colorWithRed:0.3 green:0.6 blue:0.9 alpha:0.4]];

#import "ObjC/MapView/Objects/MVMapObject.h"
#import "UIKit/UIColor.h"

#include "Core/Map/Objects/MapCircle.h"

#include <memory>

@interface MVMapCircle : MVMapObject
{
    std::shared_ptr<Morva::Map::MapCircle> _ptrMapCircle;
    double _radius;
    NSUInteger _lineWidth;
    UIColor* _lineColor;
    UIColor* _fillColor;
}

// Around the centre (none for nil, which a view refuses): line width 1, no ring colour, the default map object colour
// as the fill.
- (instancetype)initWithGeoCenter:(MVGeoCoordinate*)center radius:(double)radius;

- (double)radius;
// Held to 32 bits (a larger width is the largest).
- (NSUInteger)lineWidth;
- (void)setLineWidth:(NSUInteger)lineWidth;
- (UIColor*)lineColor;
- (void)setLineColor:(UIColor*)color;
- (UIColor*)fillColor;
- (void)setFillColor:(UIColor*)color;

// Replacing the wrapped circle sends nothing to a view.
- (std::shared_ptr<Morva::Map::MapCircle>)ptrMapCircle;
- (void)setPtrMapCircle:(const std::shared_ptr<Morva::Map::MapCircle>&)circle;

// The same object on a map, or equal as map objects of exactly this class with equal colours, radius (a NaN radius
// never) and line width.
- (BOOL)isEqual:(id)other;
// "...Radius: 250.00000\nLineWidth: 1\nLineColor: ...\nFillColor: ...\n"
- (NSString*)debugDescription;
@end
