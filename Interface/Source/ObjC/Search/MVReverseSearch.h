#pragma once

// The address of a coordinate for an application: one request at a time per object, answered once through its
// completion block on the main thread with MVReverseSearchResult objects (none when no road is near, or the search
// failed). Keep the object until the completion has run: a released one answers nobody.
//
//   MVReverseSearch* reverse = [[MVReverseSearch alloc] init];
//   [reverse reverseSearchWithCoordinate:[[[MVGeoCoordinate alloc] initWithLatitude:43.7384 longitude:7.4246]
//                                            autorelease]
//                         withCompletion:[](NSArray* results) { ... }];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVReverseSearchResult.h"

#include "Core/Private/PermanentSignals.h"

#include <functional>
#include <memory>
#include <unordered_set>

// The array holds MVReverseSearchResult objects.
using MVReverseSearchCompletion = std::function<void(NSArray* results)>;

struct MVReverseSearchWaiting;

@interface MVReverseSearch : NSObject
{
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
    MVGeoCoordinate* _coordinate;
    std::unique_ptr<MVReverseSearchWaiting> _waiting;
}

// Listens to the reverse geocoder from now until it goes.
- (instancetype)init;

// On the main thread; returns at once. Replaces a request still waiting, whose completion is then never called
// (unless both ask for the same coordinate: the first answer completes the newer one). A nil coordinate asks the
// engine nothing: it completes with no results on a later turn of the main queue (never inside this call), unless a
// newer request replaced it or this object has gone by then.
- (void)reverseSearchWithCoordinate:(MVGeoCoordinate*)coordinate
                     withCompletion:(const MVReverseSearchCompletion&)completion;
// The coordinate of the request that waits; nil when none does.
- (MVGeoCoordinate*)coordinate;
@end
