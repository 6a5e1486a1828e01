#pragma once

// The places of an application: the place of a POI picked on a map view or reported by navigation, the name of a
// picked city, and the places of a POI group or category around a position, each answered once through its
// completion on the main thread, after the call returned. Every call is made on the main thread; each returns a
// task (MVBlockTask), not completed until the answer comes, then Success, or Error for a request refused or a search
// that failed; cancelled before, it keeps the completion from being called.
//
//   MVPlaces* places = [MVPlaces sharedPlaces];
//   [places loadPoiObjectPlace:picked withCompletion:[](MVPlace* place) { ... }];
//   [places startRequest:request withCompletion:[](NSArray* found, MVSearchResultState state) { ... }];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Places/MVPlaceRequest.h"
#import "ObjC/Places/Values/MVCityObject.h"
#import "ObjC/Places/Values/MVPlace.h"
#import "ObjC/Places/Values/MVPoiInfo.h"
#import "ObjC/Task/MVTask.h"

#include <functional>

// Always an MVPlace, for a petrol station's POI too.
using MVPlaceCompletion = std::function<void(MVPlace* place)>;
using MVCityNameCompletion = std::function<void(NSString* name)>;
// MVPlace objects, and MVPetrolStation and MVParking for the online services' places, in their source's order.
using MVPlacesCompletion = std::function<void(NSArray* places, MVSearchResultState state)>;

@interface MVPlaces : NSObject

// Nil while the framework is not initialised (MVContext); the same object until destroySharedInstance.
+ (MVPlaces*)sharedPlaces;
+ (void)destroySharedInstance;
- (instancetype)initSingleton;

// The POI's place. An object without a POI id, one whose id holds no engine id (stored by another version, damaged), a
// POI that the maps no longer hold, or no running engine: nil, Error.
- (MVTask*)loadPoiObjectPlace:(MVPoiObject*)poi withCompletion:(const MVPlaceCompletion&)completion;
// The same for a POI navigation reported.
- (MVTask*)loadPoiInfoPlace:(MVPoiInfo*)poi withCompletion:(const MVPlaceCompletion&)completion;
// The city's name; nil, Error, as for a POI.
- (MVTask*)loadCityObjectName:(MVCityObject*)city withCompletion:(const MVCityNameCompletion&)completion;
// Answered once: with the places, or Cancelled without places when another search started before this one was
// answered. A request the places refuse (nil, a group or category outside the enumerations, no running engine) is
// answered with no places and MVSearchResultStateError on a later turn of the main queue.
- (MVTask*)startRequest:(MVPlaceRequest*)request withCompletion:(const MVPlacesCompletion&)completion;
@end
