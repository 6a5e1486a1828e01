#pragma once

// Why a route computation failed, as -[MVRoutingDelegate routing:computingFailedWithError:] reports it. The numbers
// are fixed; where the engine has no name of its own for a failure, the name says where this interface gives it.

#import <Foundation/NSObject.h>

typedef NS_ENUM(NSInteger, MVRoutingError) {
    // Also an online service's answer without a usable route, and a failure the engine does not name.
    MVRoutingErrorFailure = 0,
    MVRoutingErrorDiscontinuousNetwork = 1,
    // The computation was cancelled.
    MVRoutingErrorUserCanceled = 2,
    MVRoutingErrorLowMemory = 3,
    MVRoutingErrorRoadsLimitReached = 4,
    MVRoutingErrorFrontEmpty = 5,
    MVRoutingErrorOptLogicInitFailed = 6,
    MVRoutingErrorReconstructRouteFailed = 7,
    // Also: offline, the start lies on no road.
    MVRoutingErrorWrongFromPoint = 8,
    // The search ran out of roads: the start's are cut off from the others.
    MVRoutingErrorStartCutOff = 9,
    MVRoutingErrorReserved10 = 10,
    MVRoutingErrorReserved11 = 11,
    // Offline, a later waypoint lies on no road.
    MVRoutingErrorWaypointWithoutRoad = 12,
    // The search ran out of roads: the destination's are cut off from the others.
    MVRoutingErrorTargetCutOff = 13,
    // Also: a waypoint missing or outside the world, no options, an avoid in a country of no ISO 3166 code.
    MVRoutingErrorOutOfMap = 14,
    MVRoutingErrorAlternativeFailed = 15,
    MVRoutingErrorOnlineRequestFailed = 16,
    MVRoutingErrorOnlineNotPossible = 17,
    // Also: a JSON text that holds no route of two waypoints.
    MVRoutingErrorOnlineParseFailed = 18,
    MVRoutingErrorOnlineTimeout = 19,
    MVRoutingErrorFromAndToPointsTooClose = 20,
    MVRoutingErrorMapNotLoaded = 21,
    MVRoutingErrorOfflineNotPossible = 22,
    // A text that is no JSON.
    MVRoutingErrorInvalidJson = 23,
    MVRoutingErrorWaypointOnOnlineMap = 24,
};
