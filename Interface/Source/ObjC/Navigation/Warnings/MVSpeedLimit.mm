#import "ObjC/Navigation/Warnings/MVSpeedLimit.h"

#import "ObjC/Private/ValueClasses.h"

namespace
{
using Morva::Navigation::SpeedLimitInfo;

NSString* const kCountryNames[] = {@"MVSpeedLimitCountryAmerica", @"MVSpeedLimitCountryRestOfWorld"};
NSString* const kUnitsNames[] = {@"MVNativeSpeedLimitUnitsMph", @"MVNativeSpeedLimitUnitsKmh"};
}  // namespace

@implementation MVSpeedLimit

- (instancetype)initWithSpeedLimit:(const SpeedLimitInfo&)limit
{
    if (!(self = [super init]))
        return nil;
    _speedLimit = limit.speedLimit;
    _isInMunicipality = limit.isInMunicipality;
    _country = limit.country == SpeedLimitInfo::ECountrySignage::RestOfWorld ? MVSpeedLimitCountryRestOfWorld
                                                                             : MVSpeedLimitCountryAmerica;
    _nativeUnits =
        limit.nativeUnits == SpeedLimitInfo::ESpeedUnits::Kmh ? MVNativeSpeedLimitUnitsKmh : MVNativeSpeedLimitUnitsMph;
    return self;
}

+ (NSString*)speedLimitCountryToString:(NSInteger)country
{
    return ObjCPrivate::ValueName(kCountryNames, country, "MVSpeedLimitCountry");
}

+ (NSString*)speedLimitUnitsToString:(NSInteger)units
{
    return ObjCPrivate::ValueName(kUnitsNames, units, "MVNativeSpeedLimitUnits");
}

- (double)speedLimit
{
    return _speedLimit;
}

- (BOOL)isInMunicipality
{
    return _isInMunicipality;
}

- (MVSpeedLimitCountry)country
{
    return _country;
}

- (MVNativeSpeedLimitUnits)nativeUnits
{
    return _nativeUnits;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    if (other == nil || ![other isKindOfClass:[self class]])
        return NO;
    MVSpeedLimit* const limit = other;
    return _speedLimit == [limit speedLimit] && _country == [limit country] && _nativeUnits == [limit nativeUnits] &&
           _isInMunicipality == [limit isInMunicipality];
}

- (NSUInteger)hash
{
    return static_cast<NSUInteger>(_isInMunicipality) ^ static_cast<NSUInteger>(_country) ^
           static_cast<NSUInteger>(_nativeUnits) ^ static_cast<NSUInteger>(ObjCPrivate::HashPart(_speedLimit));
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nSpeedLimit: %0.3fkm/h\nIsInMunicipality: %d\nCountry: %@\nNativeUnits: %@\n",
                                      _speedLimit, _isInMunicipality, [MVSpeedLimit speedLimitCountryToString:_country],
                                      [MVSpeedLimit speedLimitUnitsToString:_nativeUnits]];
}

@end
