#import "ObjC/Places/Values/MVRadarObject.h"

#import <Foundation/NSString.h>

#include <cstdint>

@implementation MVRadarObject

- (instancetype)initWithSdkRadarObject:(const Morva::Places::SpeedCamObject&)camera
{
    MVGeoCoordinate* const coordinate =
        camera.coordinates.IsValidGeo()
            ? [[[MVGeoCoordinate alloc] initWithSdkCoordinate:camera.coordinates] autorelease]
            : nil;
    if (!(self = [super initWithCoordinate:coordinate type:MvProxyObjectTypeRadar]))
        return nil;
    _radarId = camera.radarId;
    const auto type = static_cast<std::int32_t>(camera.radarType);
    // The engine's camera data may hold kinds the interface has no constant for; radarTypeFromSdkType: raises for
    // those, which would end the application inside a map view's report.
    const bool named = type > static_cast<std::int32_t>(Morva::Navigation::ERadarType::None) &&
                       type <= static_cast<std::int32_t>(Morva::Navigation::ERadarType::Unspecified);
    _radarType = named ? [MVRadar radarTypeFromSdkType:type] : MVRadarType{MVRadarTypeUnspecified};
    return self;
}

- (NSInteger)radarId
{
    return _radarId;
}

- (MVRadarType)radarType
{
    return _radarType;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate: {%@}\nId: %ld\nRadarType: %@\n",
                                      [[self coordinate] debugDescription], static_cast<long>(_radarId),
                                      [MVRadar radarTypeToString:_radarType]];
}

@end
