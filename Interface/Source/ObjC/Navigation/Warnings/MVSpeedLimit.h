#pragma once

// The speed limit in force: the limit, whether it holds in a municipality, how the country signs its limits and in
// which unit. Immutable; made by the framework from the Morva:: record. Any thread. Equal when every value is.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Navigation/WarningResults.h"

typedef NS_ENUM(NSInteger, MVSpeedLimitCountry) {
    MVSpeedLimitCountryAmerica = 0,
    MVSpeedLimitCountryRestOfWorld = 1,
};

typedef NS_ENUM(NSInteger, MVNativeSpeedLimitUnits) {
    MVNativeSpeedLimitUnitsMph = 0,
    MVNativeSpeedLimitUnitsKmh = 1,
};

@interface MVSpeedLimit : NSObject
{
    double _speedLimit;
    BOOL _isInMunicipality;
    MVSpeedLimitCountry _country;
    MVNativeSpeedLimitUnits _nativeUnits;
}

// The Morva:: signage and units are numbered the other way round; a value beyond them is America and mph (0).
- (instancetype)initWithSpeedLimit:(const Morva::Navigation::SpeedLimitInfo&)limit;
// The constants' names; "Unknown <enumeration> <value>" beyond them.
+ (NSString*)speedLimitCountryToString:(NSInteger)country;
+ (NSString*)speedLimitUnitsToString:(NSInteger)units;
// km/h; 0 where the road has none.
- (double)speedLimit;
- (BOOL)isInMunicipality;
- (MVSpeedLimitCountry)country;
- (MVNativeSpeedLimitUnits)nativeUnits;
- (NSString*)debugDescription;
@end
