#import "ObjC/Navigation/Places/MVPoiOnRoute.h"

#import "ObjC/Private/ValueClasses.h"

@implementation MVPoiOnRoute

- (instancetype)initWithPoiOnRoute:(const Morva::Navigation::PoiOnRouteInfo&)poi
{
    if (!(self = [super initWithPosition:poi.position distance:poi.distance]))
        return nil;
    _poiInfo = [[MVPoiInfo alloc] initWithSdkPoiInfo:poi];
    _uuid = ObjCPrivate::Widened(poi.uuid);
    return self;
}

- (void)dealloc
{
    [_poiInfo release];
    [super dealloc];
}

- (MVPoiInfo*)poiInfo
{
    return _poiInfo;
}

- (NSUInteger)uuid
{
    return _uuid;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@\nPoiInfo {%@}\n", [super debugDescription], [_poiInfo debugDescription]];
}

@end
