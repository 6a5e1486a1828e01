#import "ObjC/Position/MVGeoBoundingBox.h"

#import <Foundation/NSCoder.h>
#import <Foundation/NSString.h>

namespace
{
NSString* const kBottomLeftKey = @"bottomLeft";
NSString* const kTopRightKey = @"topRight";

// nil is no box, not one at latitude 0, longitude 0.
Morva::Position::GeoBoundingBox SdkBox(MVGeoBoundingBox* box)
{
    return box != nil ? [box sdkBoundingBox] : Morva::Position::GeoBoundingBox();
}

MVGeoBoundingBox* BoxOrNil(const Morva::Position::GeoBoundingBox& box)
{
    return box.IsValid() ? [[[MVGeoBoundingBox alloc] initWithSdkBoundingBox:box] autorelease] : nil;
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
    const Morva::Position::GeoCoordinates bottomLeft = MorvaObjC::SdkCoordinateOf(_bottomLeft);
    const Morva::Position::GeoCoordinates topRight = MorvaObjC::SdkCoordinateOf(_topRight);
    return Morva::Position::GeoBoundingBox(bottomLeft.longitude, topRight.latitude, topRight.longitude,
                                           bottomLeft.latitude);
}

- (MVGeoBoundingBox*)intersectionWithGeoBoundingBox:(MVGeoBoundingBox*)other
{
    return BoxOrNil([self sdkBoundingBox].Intersection(SdkBox(other)));
}

- (MVGeoBoundingBox*)unionWithGeoBoundingBox:(MVGeoBoundingBox*)other
{
    return BoxOrNil([self sdkBoundingBox].Union(SdkBox(other)));
}

- (MVGeoBoundingBox*)offsetWithGeoCoordinate:(MVGeoCoordinate*)delta
{
    return BoxOrNil([self sdkBoundingBox].Offset(MorvaObjC::SdkCoordinateOf(delta)));
}

- (MVGeoBoundingBox*)scale:(double)factor
{
    return BoxOrNil([self sdkBoundingBox].Scale(factor));
}

- (BOOL)containsGeoCoordinate:(MVGeoCoordinate*)coordinate
{
    return [self sdkBoundingBox].ContainsCoordinate(MorvaObjC::SdkCoordinateOf(coordinate));
}

- (BOOL)containsGeoBoundingBox:(MVGeoBoundingBox*)box
{
    return [self sdkBoundingBox].ContainsBoundingBox(SdkBox(box));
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
