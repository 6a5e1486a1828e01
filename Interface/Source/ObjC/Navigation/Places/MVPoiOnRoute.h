#pragma once

// A place reachable from the route ahead: the POI and how far along the route, with an identifier that stays the
// same from one list to the next while only places before it were passed. Immutable; made by the framework from the
// Morva:: record. Any thread. Equal at equal positions, as every warning.
//
//   - (void)navigation:(MVNavigation*)navigation didUpdatePoisOnRoute:(NSArray*)pois
//   {
//       for (MVPoiOnRoute* poi in pois) ... [[poi poiInfo] name] ... [poi distance] ... [poi uuid] ...
//   }

#import "ObjC/Navigation/Warnings/MVWarning.h"
#import "ObjC/Places/Values/MVPoiInfo.h"

#include "Core/Navigation/PlaceResults.h"

@interface MVPoiOnRoute : MVWarning
{
    MVPoiInfo* _poiInfo;
    NSUInteger _uuid;
}

// At the POI's position; the distance along the route.
- (instancetype)initWithPoiOnRoute:(const Morva::Navigation::PoiOnRouteInfo&)poi;
- (MVPoiInfo*)poiInfo;
// 1 and up.
- (NSUInteger)uuid;
// The warning's description, then "\nPoiInfo {...}\n".
- (NSString*)debugDescription;
@end
