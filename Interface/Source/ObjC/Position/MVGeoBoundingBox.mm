#import "ObjC/Position/MVGeoBoundingBox.h"

#import <Foundation/NSCoder.h>
#import <Foundation/NSString.h>

namespace
{
NSString* const kBottomLeftKey = @"bottomLeft";
NSString* const kTopRightKey = @"topRight";

Morva::Position::GeoCoordinates Corner(MVGeoCoordinate* corner)
{
    return corner != nil ? [corner sdkCoordinate] : Morva::Position::GeoCoordinates(0.0, 0.0);
}
}  // namespace

@implementation MVGeoBoundingBox

- (instancetype)initWithBottomLeft:(MVGeoCoordinate*)bottomLeft topRight:(MVGeoCoordinate*)topRight
{
    if (!(self = [super init]))
        return nil;
    _bottomLeft = [bottomLeft retain];
    _topRight = [topRight retain];
    return self;
}

- (instancetype)initWithSdkBoundingBox:(const Morva::Position::GeoBoundingBox&)box
{
    MVGeoCoordinate* const bottomLeft = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:box.bottomLeft] autorelease];
    MVGeoCoordinate* const topRight = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:box.topRight] autorelease];
    return [self initWithBottomLeft:bottomLeft topRight:topRight];
}

- (instancetype)initWithCoder:(NSCoder*)coder
{
    return [self initWithBottomLeft:[coder decodeObjectForKey:kBottomLeftKey]
                           topRight:[coder decodeObjectForKey:kTopRightKey]];
}

- (void)encodeWithCoder:(NSCoder*)coder
{
    [coder encodeObject:_bottomLeft forKey:kBottomLeftKey];
    [coder encodeObject:_topRight forKey:kTopRightKey];
}

- (void)dealloc
{
    [_bottomLeft release];
    [_topRight release];
    [super dealloc];
}

- (id)copyWithZone:(NSZone*)zone
{
    return [[MVGeoBoundingBox allocWithZone:zone] initWithBottomLeft:_bottomLeft topRight:_topRight];
}

- (MVGeoCoordinate*)bottomLeft
{
    return _bottomLeft;
}

- (MVGeoCoordinate*)topRight
{
    return _topRight;
}

- (Morva::Position::GeoBoundingBox)sdkBoundingBox
{
    const Morva::Position::GeoCoordinates bottomLeft = Corner(_bottomLeft);
    const Morva::Position::GeoCoordinates topRight = Corner(_topRight);
    return Morva::Position::GeoBoundingBox({topRight.latitude, bottomLeft.longitude},
                                           {bottomLeft.latitude, topRight.longitude});
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (![other isKindOfClass:[MVGeoBoundingBox class]])
        return NO;
    MVGeoBoundingBox* const box = other;
    return [_bottomLeft isEqual:box->_bottomLeft] && [_topRight isEqual:box->_topRight];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nBottomLeft: {%@}\nTopRight: {%@}", [_bottomLeft debugDescription],
                                      [_topRight debugDescription]];
}

@end
