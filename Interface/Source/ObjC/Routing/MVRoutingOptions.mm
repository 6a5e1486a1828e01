#import "ObjC/Routing/MVRoutingOptions.h"

#import "ObjC/Private/NSDate+SDK.h"
#import "ObjC/Routing/Internal/RoutingOptionsTables.h"

#import <Foundation/NSArray.h>
#import <Foundation/NSException.h>
#import <Foundation/NSValue.h>

#include <chrono>
#include <optional>

namespace
{
using Morva::Router::ERoutingOption;
using Morva::Router::ERoutingType;
using Morva::Router::ETransportMode;
using Morva::Router::RouteComputeMode;
using Morva::Router::RouteComputeModeFactory;

std::optional<ERoutingType> EngineRoutingType(MVRoutingType type)
{
    switch (type)
    {
    case MVRoutingTypeFastest:
        return ERoutingType::Fastest;
    case MVRoutingTypeShortest:
        return ERoutingType::Shortest;
    case MVRoutingTypeEconomic:
        return ERoutingType::Economic;
    }
    return std::nullopt;
}

MVRoutingType PublicRoutingType(ERoutingType type)
{
    switch (type)
    {
    case ERoutingType::Shortest:
        return MVRoutingTypeShortest;
    case ERoutingType::Economic:
        return MVRoutingTypeEconomic;
    default:
        return MVRoutingTypeFastest;
    }
}

std::optional<ETransportMode> EngineTransportMode(MVTransportMode mode)
{
    switch (mode)
    {
    case MVTransportModeUnknown:
        return ETransportMode::Unknown;
    case MVTransportModeCar:
        return ETransportMode::Car;
    case MVTransportModePedestrian:
        return ETransportMode::Pedestrian;
    case MVTransportModeTruck:
        return ETransportMode::TransportTruck;
    }
    return std::nullopt;
}

std::optional<ERoutingOption> EngineOption(NSNumber* avoid)
{
    switch ([avoid integerValue])
    {
    case MVRoutingAvoidTollRoads:
        return ERoutingOption::TollRoads;
    case MVRoutingAvoidFerries:
        return ERoutingOption::Ferries;
    case MVRoutingAvoidMotorways:
        return ERoutingOption::Motorways;
    case MVRoutingAvoidSpecialAreas:
        return ERoutingOption::SpecialAreas;
    case MVRoutingAvoidUnpavedRoads:
        return ERoutingOption::UnpavedRoads;
    default:
        return std::nullopt;
    }
}

NSSet* Avoids(const RouteComputeMode::Options& options)
{
    NSMutableSet* const avoids = [NSMutableSet setWithCapacity:options.size()];
    for (const ERoutingOption option : options)
        [avoids addObject:[NSNumber numberWithInteger:[MVRoutingOptions sdkOptionToAvoid:option]]];
    return avoids;
}

NSDate* DateOf(std::chrono::system_clock::time_point time)
{
    return [NSDate dateWithTimepoint:std::chrono::time_point_cast<Morva::TimePoint::duration>(time)];
}
}  // namespace

@interface MVRoutingOptions ()
+ (void)fillGlobalSdkAvoids:(NSSet*)avoids toMode:(const RouteComputeMode::Ptr&)mode;
+ (void)fillCountrySdkAvoids:(NSSet*)avoids toCountry:(NSString*)country toMode:(const RouteComputeMode::Ptr&)mode;
@end

@implementation MVRoutingOptions

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _routingType = MVRoutingTypeFastest;
    _transportMode = MVTransportModeCar;
    _computeAlternativeRoutes = YES;
    return self;
}

- (instancetype)initWithSdkRoutingMode:(const RouteComputeMode::Ptr&)mode
{
    if (!(self = [super init]))
        return nil;
    const ETransportMode transport = mode->GetRouteComputeMode();
    const std::optional<MVTransportMode> known = MorvaObjC::PublicTransportMode(transport);
    if (!known)
    {
        [self release];
        [NSException raise:NSInvalidArgumentException
                    format:@"Unsupported Morva::Router::ETransportMode value - %d", static_cast<int>(transport)];
    }
    _routingType = PublicRoutingType(mode->GetRouteComputeType());
    _transportMode = *known;
    NSMutableDictionary* const countries = [NSMutableDictionary dictionary];
    for (const auto& [code, options] : mode->GetCountryRouteComputeOptionsRaw())
        [countries setObject:Avoids(options) forKey:[NSString stringWithUTF8String:code.c_str()]];
    _countryAvoids = [countries copy];
    _globalAvoids = [Avoids(mode->GetGlobalAvoidsRaw()) copy];
    _generateExtendedInfo = mode->GetShouldGenerateExtendedInfo();
    _departureTime = mode->HasStartTime() ? [DateOf(mode->GetStartTime()) retain] : nil;
    _computeAlternativeRoutes = mode->AreAlternativesEnabled();
    return self;
}

- (void)dealloc
{
    [_globalAvoids release];
    [_countryAvoids release];
    [_departureTime release];
    [super dealloc];
}

- (id)copyWithZone:(NSZone*)zone
{
    MVRoutingOptions* const copy = [[[self class] allocWithZone:zone] init];
    copy->_routingType = _routingType;
    copy->_transportMode = _transportMode;
    copy->_globalAvoids = [_globalAvoids copy];
    copy->_countryAvoids = [_countryAvoids copy];
    copy->_departureTime = [_departureTime retain];
    copy->_computeAlternativeRoutes = _computeAlternativeRoutes;
    copy->_generateExtendedInfo = _generateExtendedInfo;
    return copy;
}

- (MVRoutingType)routingType
{
    return _routingType;
}

- (void)setRoutingType:(MVRoutingType)routingType
{
    _routingType = routingType;
}

- (MVTransportMode)transportMode
{
    return _transportMode;
}

- (void)setTransportMode:(MVTransportMode)transportMode
{
    _transportMode = transportMode;
}

- (NSSet*)globalAvoids
{
    return _globalAvoids;
}

- (void)setGlobalAvoids:(NSSet*)globalAvoids
{
    [globalAvoids retain];
    [_globalAvoids release];
    _globalAvoids = globalAvoids;
}

- (NSDictionary*)countryAvoids
{
    return _countryAvoids;
}

- (void)setCountryAvoids:(NSDictionary*)countryAvoids
{
    [countryAvoids retain];
    [_countryAvoids release];
    _countryAvoids = countryAvoids;
}

- (NSDate*)departureTime
{
    return _departureTime;
}

- (void)setDepartureTime:(NSDate*)departureTime
{
    [departureTime retain];
    [_departureTime release];
    _departureTime = departureTime;
}

- (BOOL)computeAlternativeRoutes
{
    return _computeAlternativeRoutes;
}

- (void)setComputeAlternativeRoutes:(BOOL)computeAlternativeRoutes
{
    _computeAlternativeRoutes = computeAlternativeRoutes;
}

- (void)generateExtendedInfo:(id)generate
{
    _generateExtendedInfo = [generate boolValue];
}

+ (void)fillGlobalSdkAvoids:(NSSet*)avoids toMode:(const RouteComputeMode::Ptr&)mode
{
    NSArray* const all = [avoids allObjects];
    for (NSUInteger i = 0; i < [all count]; ++i)
        if (const std::optional<ERoutingOption> option = EngineOption([all objectAtIndex:i]))
            mode->AddGlobalAvoidOption(*option);
}

+ (void)fillCountrySdkAvoids:(NSSet*)avoids toCountry:(NSString*)country toMode:(const RouteComputeMode::Ptr&)mode
{
    const char* const code = [country UTF8String];
    NSArray* const all = [avoids allObjects];
    for (NSUInteger i = 0; i < [all count]; ++i)
        if (const std::optional<ERoutingOption> option = EngineOption([all objectAtIndex:i]))
            mode->AddCountryRouteComputeOption(code ? code : "", *option);
}

- (RouteComputeMode::Ptr)generateSdkRoutingMode
{
    const RouteComputeMode::Ptr mode = RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    if (const std::optional<ERoutingType> type = EngineRoutingType(_routingType))
        mode->SetRouteComputeType(*type);
    if (const std::optional<ETransportMode> transport = EngineTransportMode(_transportMode))
        mode->SetRouteComputeMode(*transport);
    [MVRoutingOptions fillGlobalSdkAvoids:_globalAvoids toMode:mode];
    NSArray* const countries = [_countryAvoids allKeys];
    for (NSUInteger i = 0; i < [countries count]; ++i)
    {
        NSString* const country = [countries objectAtIndex:i];
        [MVRoutingOptions fillCountrySdkAvoids:[_countryAvoids objectForKey:country] toCountry:country toMode:mode];
    }
    mode->SetShouldGenerateExtendedInfo(_generateExtendedInfo);
    if (_departureTime != nil)
        mode->SetStartTime([_departureTime chronoTimepoint]);
    mode->EnableAlternatives(_computeAlternativeRoutes);
    return mode;
}

+ (MVRoutingAvoid)sdkOptionToAvoid:(ERoutingOption)option
{
    switch (option)
    {
    case ERoutingOption::Ferries:
        return MVRoutingAvoidFerries;
    case ERoutingOption::UnpavedRoads:
        return MVRoutingAvoidUnpavedRoads;
    case ERoutingOption::Motorways:
        return MVRoutingAvoidMotorways;
    case ERoutingOption::SpecialAreas:
        return MVRoutingAvoidSpecialAreas;
    default:
        return MVRoutingAvoidTollRoads;
    }
}

+ (NSString*)routingTypeToString:(MVRoutingType)routingType
{
    switch (routingType)
    {
    case MVRoutingTypeFastest:
        return @"MVRoutingTypeFastest";
    case MVRoutingTypeShortest:
        return @"MVRoutingTypeShortest";
    case MVRoutingTypeEconomic:
        return @"MVRoutingTypeEconomic";
    }
    return nil;
}

+ (NSString*)transportModeToString:(MVTransportMode)transportMode
{
    switch (transportMode)
    {
    case MVTransportModeUnknown:
        return @"MVTransportModeUnknown";
    case MVTransportModeCar:
        return @"MVTransportModeCar";
    case MVTransportModePedestrian:
        return @"MVTransportModePedestrian";
    case MVTransportModeTruck:
        return @"MVTransportModeTruck";
    }
    return nil;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nRoutingType: %@\nTransportMode: %@\nGlobalAvoids: %@\nCountryAvoids: {%@}\n",
                                      [MVRoutingOptions routingTypeToString:_routingType],
                                      [MVRoutingOptions transportModeToString:_transportMode],
                                      [_globalAvoids description], [_countryAvoids description]];
}

@end
