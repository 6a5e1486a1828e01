#import "ObjC/MapLoader/MVMapInfo.h"

@implementation MVMapInfo

- (instancetype)initWithMapInfo:(const Morva::MapLoader::MapInfo&)info
{
    if ((self = [super init]))
        _drivingSide = [MVMapInfo drivingSideFromSDKDrivingSide:info.drivingSide];
    return self;
}

- (MVDrivingSide)drivingSide
{
    return _drivingSide;
}

+ (MVDrivingSide)drivingSideFromSDKDrivingSide:(Morva::MapLoader::EDrivingSide)side
{
    switch (side)
    {
    case Morva::MapLoader::EDrivingSide::Left:
        return MVDrivingSideLeft;
    case Morva::MapLoader::EDrivingSide::Right:
        return MVDrivingSideRight;
    default:
        // A side the engine does not name is not known to be either.
        return MVDrivingSideUnknown;
    }
}

+ (NSString*)drivingSideToString:(MVDrivingSide)side
{
    switch (side)
    {
    case MVDrivingSideLeft:
        return @"MVDrivingSideLeft";
    case MVDrivingSideRight:
        return @"MVDrivingSideRight";
    case MVDrivingSideUnknown:
        return @"MVDrivingSideUnknown";
    }
    return nil;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nDrivingSide: %@", [MVMapInfo drivingSideToString:_drivingSide]];
}

@end
