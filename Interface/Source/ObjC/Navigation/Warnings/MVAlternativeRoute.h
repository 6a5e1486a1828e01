#pragma once

// A faster route than the one followed, found while navigating: a route of its own (MVRoute), with the seconds it
// saves, how much longer it is than what is left of the route, and where it leaves the route. Immutable; made by the
// framework from the Morva:: record. Main thread, as every route.
//
//   - (void)navigation:(MVNavigation*)navigation didFindBetterRoute:(MVAlternativeRoute*)route
//   {
//       if (route != nil && [route timeDiff] > 120) [navigation startNavigationWithRoute:route];
//   }

#import "ObjC/Position/MVGeoBoundingBox.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Routing/MVRoute.h"

#include "Core/Navigation/WarningResults.h"

@interface MVAlternativeRoute : MVRoute
{
    double _timeDiff;
    NSUInteger _lengthDiff;
    NSUInteger _splitDistance;
    MVGeoBoundingBox* _detourAreaboundary;
    MVGeoCoordinate* _splitPoint;
}

// A record without a route raises NSInvalidArgumentException, as -[MVRoute initWithSdkRoute:] does. Negative
// distances are widened with their sign (very large ones).
- (instancetype)initWithRouteInfo:(const Morva::Navigation::AlternativeRouteInfo&)info;

// Whole seconds saved.
- (double)timeDiff;
// Metres longer than what is left of the route followed.
- (NSUInteger)lengthDiff;
// Metres from the route's start to where this one leaves it.
- (NSUInteger)splitDistance;
// Where the two differ; nil when the engine gave no valid box.
- (MVGeoBoundingBox*)detourAreaboundary;
- (MVGeoCoordinate*)splitPoint;
// The route's description, then "TimeDiff: ...s\nLengthDiff: ...m\nSplitDistance: ...m\nDetourAreaboundary: {...}\n
// SplitPoint: {...}\n".
- (NSString*)debugDescription;
@end
