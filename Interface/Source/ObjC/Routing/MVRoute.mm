#import "ObjC/Routing/MVRoute.h"

#import "ObjC/Private/NSObject+SDK.h"

#import <Foundation/NSException.h>
#import <Foundation/NSValue.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

@implementation MVRoute

- (instancetype)initWithSdkRoute:(const std::shared_ptr<Morva::Router::Route>&)route
{
    if (!route)
    {
        [self release];
        [NSException raise:NSInvalidArgumentException format:@"Passing nullptr to [MVRoute initWithSdkRoute:]!"];
    }
    return [super initWithSdkRouteInfo:route];
}

- (void)dealloc
{
    [_maneuvers release];
    [_roadElements release];
    [_transitCountries release];
    [super dealloc];
}

- (std::shared_ptr<Morva::Router::Route>)sdkRoutePtr
{
    return std::dynamic_pointer_cast<Morva::Router::Route>([self sdkRouteInfoPtr]);
}

- (NSArray*)maneuvers
{
    if (_maneuvers != nil)
        return _maneuvers;
    const std::shared_ptr<Morva::Router::Route> route = [self sdkRoutePtr];
    if (!route)
        return [NSArray array];
    NSMutableArray* const maneuvers = [NSMutableArray arrayWithCapacity:route->maneuvers.size()];
    for (const Morva::Router::Maneuver& maneuver : route->maneuvers)
        if (MVManeuver* const made = [MVManeuver maneuverWithSDKManeuver:&maneuver distance:0])
            [maneuvers addObject:made];
    _maneuvers = [maneuvers copy];
    return _maneuvers;
}

- (NSArray*)roadElements
{
    if (_roadElements != nil)
        return _roadElements;
    const std::shared_ptr<Morva::Router::Route> route = [self sdkRoutePtr];
    if (!route)
        return [NSArray array];
    const std::vector<std::shared_ptr<Morva::Router::RoadElement>> elements = route->GetRoadElements();
    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:elements.size()];
    for (const std::shared_ptr<Morva::Router::RoadElement>& element : elements)
        if (MVRoadElement* const made = [[[MVRoadElement alloc] initWithSdkElement:element] autorelease])
            [converted addObject:made];
    _roadElements = [converted copy];
    return _roadElements;
}

- (NSArray*)transitCountries
{
    if (_transitCountries != nil)
        return _transitCountries;
    const std::shared_ptr<Morva::Router::Route> route = [self sdkRoutePtr];
    if (!route)
        return [NSArray array];
    const std::vector<std::string> codes = route->GetTransitCountriesIsoCodes();
    NSMutableArray* const countries = [NSMutableArray arrayWithCapacity:codes.size()];
    for (const std::string& code : codes)
        [countries addObject:[NSString stringWithUTF8String:code.c_str()]];
    _transitCountries = [countries copy];
    return _transitCountries;
}

- (NSSet*)availableAvoidsInCountry:(NSString*)country
{
    const std::shared_ptr<Morva::Router::Route> route = [self sdkRoutePtr];
    if (!route)
        return [NSSet set];
    const char* const code = [country UTF8String];
    std::set<Morva::Router::ERoutingOption> options;
    bool known = true;
    try
    {
        options = route->GetAvailableCountryRoutingOptions(code ? code : "");
    }
    catch (const std::invalid_argument&)
    {
        known = false;
    }
    if (!known)
        [NSException raise:NSInvalidArgumentException format:@"Unknown ISO 3166 code: %@", country];
    NSMutableSet* const avoids = [NSMutableSet setWithCapacity:options.size()];
    for (const Morva::Router::ERoutingOption option : options)
        [avoids addObject:[NSNumber numberWithInteger:[MVRoutingOptions sdkOptionToAvoid:option]]];
    return avoids;
}

- (BOOL)isEqual:(id)other
{
    if (other == self)
        return YES;
    MVRoute* const route = [MVRoute cast:other];
    if (route == nil)
        return NO;
    const std::shared_ptr<Morva::Router::RouteInfo> mine = [self sdkRouteInfoPtr];
    const std::shared_ptr<Morva::Router::RouteInfo> theirs = [route sdkRouteInfoPtr];
    return mine && theirs && mine->routeId == theirs->routeId;
}

// Equal routes are the same engine route; a route without one is equal to itself alone.
- (NSUInteger)hash
{
    const std::shared_ptr<Morva::Router::RouteInfo> info = [self sdkRouteInfoPtr];
    return info ? info->routeId : [super hash];
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@\nTransitISO: {%@}\n", [super debugDescription],
                                      [[self transitCountries] description]];
}

@end
