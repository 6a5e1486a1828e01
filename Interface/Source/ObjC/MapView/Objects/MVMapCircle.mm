#import "ObjC/MapView/Objects/MVMapCircle.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSString.h>

#include <cstdint>

@implementation MVMapCircle

- (instancetype)initWithGeoCenter:(MVGeoCoordinate*)center radius:(double)radius
{
    if (!(self = [super initWithCoordinate:center type:MVMapObjectTypeCircle]))
        return nil;
    _radius = radius;
    _ptrMapCircle =
        std::make_shared<Morva::Map::MapCircle>(Morva::Map::EMapObjectType::Circle, MorvaObjC::SdkCoordinateOf(center));
    _ptrMapCircle->radius = radius;
    _ptrMapCircle->lineWidth = 1;
    _ptrMapCircle->lineColor = Morva::Color{};
    _ptrMapCircle->fillColor = Morva::Map::DefaultMapObjectColor;
    _lineWidth = static_cast<NSUInteger>(_ptrMapCircle->lineWidth);
    _lineColor = [[UIColor colorWithSdkColor:_ptrMapCircle->lineColor] retain];
    _fillColor = [[UIColor colorWithSdkColor:_ptrMapCircle->fillColor] retain];
    return self;
}

- (void)dealloc
{
    [_lineColor release];
    [_fillColor release];
    [super dealloc];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return _ptrMapCircle.get();
}

- (double)radius
{
    return _radius;
}

- (NSUInteger)lineWidth
{
    return _lineWidth;
}

- (void)setLineWidth:(NSUInteger)lineWidth
{
    _lineWidth = lineWidth;
    if (_ptrMapCircle)
        _ptrMapCircle->lineWidth = ObjCPrivate::HeldToInt32(lineWidth);
    [self refreshInMapView];
}

- (UIColor*)lineColor
{
    return _lineColor;
}

- (void)setLineColor:(UIColor*)color
{
    [color retain];
    [_lineColor release];
    _lineColor = color;
    if (_ptrMapCircle)
        _ptrMapCircle->lineColor = MapObjectValues::SdkColor(color);
    [self refreshInMapView];
}

- (UIColor*)fillColor
{
    return _fillColor;
}

- (void)setFillColor:(UIColor*)color
{
    [color retain];
    [_fillColor release];
    _fillColor = color;
    if (_ptrMapCircle)
        _ptrMapCircle->fillColor = MapObjectValues::SdkColor(color);
    [self refreshInMapView];
}

- (std::shared_ptr<Morva::Map::MapCircle>)ptrMapCircle
{
    return _ptrMapCircle;
}

- (void)setPtrMapCircle:(const std::shared_ptr<Morva::Map::MapCircle>&)circle
{
    _ptrMapCircle = circle;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other] || [other class] != [self class])
        return NO;
    MVMapCircle* const circle = other;
    if ([self sdkIdMatch:circle])
        return YES;
    return MapObjectValues::SameColor(_fillColor, circle->_fillColor) &&
           MapObjectValues::SameColor(_lineColor, circle->_lineColor) && _radius == circle->_radius &&
           _lineWidth == circle->_lineWidth;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@Radius: %0.5f\nLineWidth: %lu\nLineColor: %@\nFillColor: %@\n",
                                      [super debugDescription], _radius, static_cast<unsigned long>(_lineWidth),
                                      _lineColor, _fillColor];
}

@end
