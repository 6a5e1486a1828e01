#import "ObjC/MapView/Objects/MVMapPolyline.h"

#import "ObjC/MapView/Objects/Internal/MapObjectValues.h"
#import "ObjC/Position/MVGeoCoordinate.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSString.h>

#include <cstdint>
#include <vector>

namespace
{
NSUInteger Whole(float value)
{
    return static_cast<NSUInteger>(MapObjectValues::Int32(value) > 0 ? MapObjectValues::Int32(value) : 0);
}

float Length(NSUInteger value)
{
    return static_cast<float>(value);
}
}  // namespace

@implementation MVMapPolyline

- (instancetype)initWithCoordinates:(NSArray*)coordinates
{
    if (!(self = [super initWithCoordinate:nil type:MVMapObjectTypePolyline]))
        return nil;
    _vertices = coordinates != nil ? [coordinates copy] : [[NSArray alloc] init];
    std::vector<Morva::Position::GeoCoordinates> points;
    points.reserve([_vertices count]);
    for (NSUInteger i = 0; i < [_vertices count]; ++i)
        points.push_back(MorvaObjC::SdkCoordinateOf([_vertices objectAtIndex:i]));
    _ptrMapPolyline = std::make_shared<Morva::Map::MapPolyline>(std::move(points));
    const Morva::Map::MapPolyline& line = *_ptrMapPolyline;
    _lineWidth = Whole(line.lineWidth);
    _dashLength = Whole(line.dashLength);
    _dashSecondaryLength = Whole(line.secondaryDashLength);
    _cornerRadius = Whole(line.cornerRadius);
    _primaryColor = [[UIColor colorWithSdkColor:line.primaryColor] retain];
    _secondaryColor = [[UIColor colorWithSdkColor:line.secondaryColor] retain];
    _dashed = line.dashed;
    _hasScalableWidth = line.scalableWidth;
    _hasBorders = line.borders;
    return self;
}

- (void)dealloc
{
    [_vertices release];
    [_primaryColor release];
    [_secondaryColor release];
    [super dealloc];
}

- (Morva::Map::MapObject*)sdkMapObject
{
    return _ptrMapPolyline.get();
}

- (NSArray*)vertices
{
    return _vertices;
}

- (NSUInteger)lineWidth
{
    return _lineWidth;
}

- (void)setLineWidth:(NSUInteger)lineWidth
{
    _lineWidth = lineWidth;
    if (_ptrMapPolyline)
        _ptrMapPolyline->lineWidth =
            static_cast<float>(static_cast<std::int32_t>(static_cast<std::uint32_t>(lineWidth)));
    [self refreshInMapView];
}

- (NSUInteger)dashLength
{
    return _dashLength;
}

- (void)setDashLength:(NSUInteger)length
{
    _dashLength = length;
    if (_ptrMapPolyline)
        _ptrMapPolyline->dashLength = Length(length);
    [self refreshInMapView];
}

- (NSUInteger)dashSecondaryLength
{
    return _dashSecondaryLength;
}

- (void)setDashSecondaryLength:(NSUInteger)length
{
    _dashSecondaryLength = length;
    if (_ptrMapPolyline)
        _ptrMapPolyline->secondaryDashLength = Length(length);
    [self refreshInMapView];
}

- (NSUInteger)cornerRadius
{
    return _cornerRadius;
}

- (void)setCornerRadius:(NSUInteger)radius
{
    _cornerRadius = radius;
    if (_ptrMapPolyline)
        _ptrMapPolyline->cornerRadius = Length(radius);
    [self refreshInMapView];
}

- (UIColor*)primaryColor
{
    return _primaryColor;
}

- (void)setPrimaryColor:(UIColor*)color
{
    [color retain];
    [_primaryColor release];
    _primaryColor = color;
    if (_ptrMapPolyline)
        _ptrMapPolyline->primaryColor = MapObjectValues::SdkColor(color);
    [self refreshInMapView];
}

- (UIColor*)secondaryColor
{
    return _secondaryColor;
}

- (void)setSecondaryColor:(UIColor*)color
{
    [color retain];
    [_secondaryColor release];
    _secondaryColor = color;
    if (_ptrMapPolyline)
        _ptrMapPolyline->secondaryColor = MapObjectValues::SdkColor(color);
    [self refreshInMapView];
}

- (BOOL)dashed
{
    return _dashed;
}

- (void)setDashed:(BOOL)dashed
{
    _dashed = dashed;
    if (_ptrMapPolyline)
        _ptrMapPolyline->dashed = dashed;
    [self refreshInMapView];
}

- (BOOL)hasScalableWidth
{
    return _hasScalableWidth;
}

- (void)setHasScalableWidth:(BOOL)scalable
{
    _hasScalableWidth = scalable;
    if (_ptrMapPolyline)
        _ptrMapPolyline->scalableWidth = scalable;
    [self refreshInMapView];
}

- (BOOL)hasBorders
{
    return _hasBorders;
}

- (void)setHasBorders:(BOOL)borders
{
    _hasBorders = borders;
    if (_ptrMapPolyline)
        _ptrMapPolyline->borders = borders;
    [self refreshInMapView];
}

- (std::shared_ptr<Morva::Map::MapPolyline>)ptrMapPolyline
{
    return _ptrMapPolyline;
}

- (void)setPtrMapPolyline:(const std::shared_ptr<Morva::Map::MapPolyline>&)polyline
{
    _ptrMapPolyline = polyline;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![super isEqual:other] || [other class] != [self class])
        return NO;
    MVMapPolyline* const line = other;
    if ([self sdkIdMatch:line])
        return YES;
    if ([_vertices count] != [line->_vertices count])
        return NO;
    for (NSUInteger i = 0; i < [_vertices count]; ++i)
        if (![[_vertices objectAtIndex:i] isEqual:[line->_vertices objectAtIndex:i]])
            return NO;
    return _dashed == line->_dashed && _hasScalableWidth == line->_hasScalableWidth &&
           _hasBorders == line->_hasBorders && _dashLength == line->_dashLength &&
           _dashSecondaryLength == line->_dashSecondaryLength && _lineWidth == line->_lineWidth &&
           _cornerRadius == line->_cornerRadius && MapObjectValues::SameColor(_primaryColor, line->_primaryColor) &&
           MapObjectValues::SameColor(_secondaryColor, line->_secondaryColor);
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"%@LineWidth: %lu\nLinePrimaryColor: %@\nLineSecondaryColor: %@\nDashed: %i\n"
                         @"HasScalableWidth: %i\nHasBorders: %i\nDashLength: %lu\nSecondaryDashLength: %lu\n"
                         @"CornerRadius: %lu\nVertices: %@\n",
                         [super debugDescription], static_cast<unsigned long>(_lineWidth), _primaryColor,
                         _secondaryColor, _dashed, _hasScalableWidth, _hasBorders,
                         static_cast<unsigned long>(_dashLength), static_cast<unsigned long>(_dashSecondaryLength),
                         static_cast<unsigned long>(_cornerRadius), _vertices];
}

@end
