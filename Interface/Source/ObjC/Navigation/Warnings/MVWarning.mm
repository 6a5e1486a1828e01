#import "ObjC/Navigation/Warnings/MVWarning.h"

@implementation MVWarning

- (instancetype)initWithPosition:(const Morva::Position::GeoCoordinates&)position distance:(std::int32_t)distance
{
    if (!(self = [super init]))
        return nil;
    _distance = static_cast<NSUInteger>(static_cast<NSInteger>(distance));
    _position = [[MVGeoCoordinate alloc] initWithSdkCoordinate:position];
    return self;
}

- (void)dealloc
{
    [_position release];
    [super dealloc];
}

- (NSUInteger)distance
{
    return _distance;
}

- (MVGeoCoordinate*)position
{
    return _position;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (other == nil || ![other isKindOfClass:[self class]])
        return NO;
    MVGeoCoordinate* const position = [static_cast<MVWarning*>(other) position];
    return (_position == nil && position == nil) || [_position isEqual:position];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nDistance: %lum\nPosition: {%@}\n", static_cast<unsigned long>(_distance),
                                      [_position debugDescription]];
}

@end
