#import "ObjC/Navigation/Warnings/MVRadar.h"

#import "ObjC/Private/NSObject+SDK.h"
#import "ObjC/Private/ValueClasses.h"

#import <Foundation/NSException.h>

namespace
{
NSString* const kRadarTypeNames[] = {@"MVRadarTypeRadarStaticSpeed",
                                     @"MVRadarTypeRadarStaticRedLight",
                                     @"MVRadarTypeRadarSemiMobileSpeed",
                                     @"MVRadarTypeRadarStaticAverageSpeed",
                                     @"MVRadarTypeRadarStaticAverageSpeedMiddle",
                                     @"MVRadarTypeRadarStaticAverageSpeedEnd",
                                     @"MVRadarTypeRadarMobileSpeed",
                                     @"MVRadarTypeRadarStaticRedLightSpeed",
                                     @"MVRadarTypeRadarMobileRedLight",
                                     @"MVRadarTypeRadarMobileAverageSpeed",
                                     @"MVRadarTypeRadarFake",
                                     @"MVRadarTypeInfoCamera",
                                     @"MVRadarTypeDangerousPlace",
                                     @"MVRadarTypeDangerousPlaceObjectOnRoad",
                                     @"MVRadarTypeDangerousPlaceRoadConstruction",
                                     @"MVRadarTypeDangerousPlaceBrokenTrafficLight",
                                     @"MVRadarTypeDangerousPlacePothole",
                                     @"MVRadarTypeDangerousPlaceVehicleStopped",
                                     @"MVRadarTypeDangerousPlaceAnimalAccident",
                                     @"MVRadarTypeTraffic",
                                     @"MVRadarTypeTrafficModerate",
                                     @"MVRadarTypeTrafficHeavy",
                                     @"MVRadarTypeTrafficStandstill",
                                     @"MVRadarTypeWeightCheck",
                                     @"MVRadarTypeDistanceCheck",
                                     @"MVRadarTypeClosure",
                                     @"MVRadarTypeSchoolzone",
                                     @"MVRadarTypePolice",
                                     @"MVRadarTypePolicePatrol",
                                     @"MVRadarTypePoliceTripod",
                                     @"MVRadarTypeCrash",
                                     @"MVRadarTypeCrashMinor",
                                     @"MVRadarTypeCrashMajor",
                                     @"MVRadarTypeWeather",
                                     @"MVRadarTypeWeatherHeavyFog",
                                     @"MVRadarTypeWeatherHail",
                                     @"MVRadarTypeWeatherFlood",
                                     @"MVRadarTypeWeatherIce",
                                     @"MVRadarTypeWeightCheckFixed",
                                     @"MVRadarTypeWeightCheckMobile",
                                     @"MVRadarTypeTheft",
                                     @"MVRadarTypeTheftGoods",
                                     @"MVRadarTypeTheftFuel",
                                     @"MVRadarTypeTheftOther",
                                     @"MVRadarTypeHelp",
                                     @"MVRadarTypeHelpPuncture",
                                     @"MVRadarTypeHelpPressure",
                                     @"MVRadarTypeHelpHealthIssue",
                                     @"MVRadarTypeHelpOther",
                                     @"MVRadarTypeUnspecified"};

bool IsKnown(std::int32_t type)
{
    return type >= 1 && type <= static_cast<std::int32_t>(Morva::Navigation::ERadarType::Unspecified);
}
}  // namespace

@implementation MVRadar

- (instancetype)initWithRadar:(const Morva::Navigation::RadarInfo&)radar
{
    const auto type = static_cast<std::int32_t>(radar.type);
    if (!IsKnown(type))
    {
        // Released, as an init that fails is, before it raises.
        [self release];
        [MVRadar radarTypeFromSdkType:type];
        return nil;
    }
    if (!(self = [super initWithPosition:radar.position distance:radar.distance]))
        return nil;
    _radarType = [MVRadar radarTypeFromSdkType:type];
    _radarId = radar.id;
    return self;
}

+ (MVRadarType)radarTypeFromSdkType:(std::int32_t)type
{
    if (type == static_cast<std::int32_t>(Morva::Navigation::ERadarType::None))
        [NSException raise:NSInternalInconsistencyException
                    format:@"Unsupported value to convert - Morva::Navigation::ERadarType::None"];
    if (!IsKnown(type))
        [NSException raise:NSInternalInconsistencyException
                    format:@"Unsupported value to convert - Morva::Navigation::ERadarType::%d", type];
    return static_cast<MVRadarType>(type - 1);
}

+ (NSString*)radarTypeToString:(NSInteger)radarType
{
    return ObjCPrivate::ValueName(kRadarTypeNames, radarType, "MVRadarType");
}

- (MVRadarType)radarType
{
    return _radarType;
}

- (NSInteger)radarId
{
    return _radarId;
}

- (BOOL)isEqual:(id)other
{
    MVRadar* const radar = [MVRadar cast:other];
    return [super isEqual:other] && _radarType == [radar radarType] && _radarId == [radar radarId];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@RadarType: %@\n, RadarId: %ld\n", [super debugDescription],
                                      [MVRadar radarTypeToString:_radarType], static_cast<long>(_radarId)];
}

@end
