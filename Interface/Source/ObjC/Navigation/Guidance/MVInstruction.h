#pragma once

// The next manoeuvres of the route followed, as navigation's directions give them: the next one with the metres to
// it, the one after it with the metres from the next on, and whether the vehicle is in a tunnel. Immutable; made by
// the framework. Any thread.
//
//   - (void)navigation:(MVNavigation*)navigation didUpdateDirection:(MVInstruction*)instruction
//   {
//       MVManeuver* next = [instruction primaryManeuver];
//       ... [next type] ... [next distanceToManeuver] ...
//   }

#import <Foundation/NSObject.h>

#import "ObjC/Navigation/Guidance/MVTunnelData.h"
#import "ObjC/Routing/MVManeuver.h"

#include "Core/Navigation/GuidanceInfo.h"

@class NSString;

@interface MVInstruction : NSObject
{
    MVManeuver* _primaryManeuver;
    MVManeuver* _secondaryManeuver;
    MVTunnelData* _tunnelData;
}

// The maneuvers with their distances (a negative one widened with its sign, a very large one), and the tunnel.
- (instancetype)initWithDirectionInfo:(const Morva::Navigation::DirectionInfo&)direction;
// The maneuvers alone, without tunnel data (an announcement's).
- (instancetype)initWithManeuvers:(const Morva::Router::Maneuver&)primaryManeuver
                         distance:(NSUInteger)distance
                secondaryManeuver:(const Morva::Router::Maneuver&)secondaryManeuver
                secondaryDistance:(NSUInteger)secondaryDistance;

// Of the class its type asks for (MVManeuverRoundabout, MVManeuverExit); nil for a type the engine does not name.
- (MVManeuver*)primaryManeuver;
// The one after the next, the same way; of type MVManeuverTypeNone where there is none.
- (MVManeuver*)secondaryManeuver;
- (MVTunnelData*)tunnelData;
// "\nPrimaryManeuver: {...}\n\nSecondaryManeuver: {...}\n\nTunnelData: {...}".
- (NSString*)debugDescription;
@end
