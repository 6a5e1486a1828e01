#pragma once

// The nearest speed camera or reported hazard ahead: its kind and its id in the camera data. Immutable; any thread.
// Equal at equal positions with equal kind and id.

#import "ObjC/Navigation/Warnings/MVWarning.h"

#include "Core/Navigation/WarningResults.h"

// The kinds of Morva::Navigation::ERadarType less one: the public None has no value here.
typedef NS_ENUM(NSInteger, MVRadarType) {
    MVRadarTypeRadarStaticSpeed = 0,
    MVRadarTypeRadarStaticRedLight = 1,
    MVRadarTypeRadarSemiMobileSpeed = 2,
    MVRadarTypeRadarStaticAverageSpeed = 3,
    MVRadarTypeRadarStaticAverageSpeedMiddle = 4,
    MVRadarTypeRadarStaticAverageSpeedEnd = 5,
    MVRadarTypeRadarMobileSpeed = 6,
    MVRadarTypeRadarStaticRedLightSpeed = 7,
    MVRadarTypeRadarMobileRedLight = 8,
    MVRadarTypeRadarMobileAverageSpeed = 9,
    MVRadarTypeRadarFake = 10,
    MVRadarTypeInfoCamera = 11,
    MVRadarTypeDangerousPlace = 12,
    MVRadarTypeDangerousPlaceObjectOnRoad = 13,
    MVRadarTypeDangerousPlaceRoadConstruction = 14,
    MVRadarTypeDangerousPlaceBrokenTrafficLight = 15,
    MVRadarTypeDangerousPlacePothole = 16,
    MVRadarTypeDangerousPlaceVehicleStopped = 17,
    MVRadarTypeDangerousPlaceAnimalAccident = 18,
    MVRadarTypeTraffic = 19,
    MVRadarTypeTrafficModerate = 20,
    MVRadarTypeTrafficHeavy = 21,
    MVRadarTypeTrafficStandstill = 22,
    MVRadarTypeWeightCheck = 23,
    MVRadarTypeDistanceCheck = 24,
    MVRadarTypeClosure = 25,
    MVRadarTypeSchoolzone = 26,
    MVRadarTypePolice = 27,
    MVRadarTypePolicePatrol = 28,
    MVRadarTypePoliceTripod = 29,
    MVRadarTypeCrash = 30,
    MVRadarTypeCrashMinor = 31,
    MVRadarTypeCrashMajor = 32,
    MVRadarTypeWeather = 33,
    MVRadarTypeWeatherHeavyFog = 34,
    MVRadarTypeWeatherHail = 35,
    MVRadarTypeWeatherFlood = 36,
    MVRadarTypeWeatherIce = 37,
    MVRadarTypeWeightCheckFixed = 38,
    MVRadarTypeWeightCheckMobile = 39,
    MVRadarTypeTheft = 40,
    MVRadarTypeTheftGoods = 41,
    MVRadarTypeTheftFuel = 42,
    MVRadarTypeTheftOther = 43,
    MVRadarTypeHelp = 44,
    MVRadarTypeHelpPuncture = 45,
    MVRadarTypeHelpPressure = 46,
    MVRadarTypeHelpHealthIssue = 47,
    MVRadarTypeHelpOther = 48,
    MVRadarTypeUnspecified = 49,
};

@interface MVRadar : MVWarning
{
    MVRadarType _radarType;
    NSInteger _radarId;
}

// A camera of the kind None (or of no kind) raises NSInternalInconsistencyException, as radarTypeFromSdkType: does.
- (instancetype)initWithRadar:(const Morva::Navigation::RadarInfo&)radar;
// The public kind 1 to 50 less one; 0 and any other raise NSInternalInconsistencyException ("Unsupported value to
// convert - Morva::Navigation::ERadarType::None", or the number in place of None).
+ (MVRadarType)radarTypeFromSdkType:(std::int32_t)type;
// The constant's name, "MVRadarTypeRadarStaticSpeed" for 0; "Unknown MVRadarType <value>" beyond them.
+ (NSString*)radarTypeToString:(NSInteger)radarType;
- (MVRadarType)radarType;
- (NSInteger)radarId;
@end
