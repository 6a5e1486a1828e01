#pragma once

// Text search and result details for an application: each answered once through its completion block on the main
// thread, where the calls are made too. An MVSearch waits for one text search and one detail request at a time: a new
// one of a kind replaces the one waiting, whose completion is then never called. Each takes the answer to the very
// request it sent: two searches of one text, or two MVSearch objects asking the same, each get their own.
//
//   MVSearch* search = [[MVSearch alloc] init];
//   [search startSearchRequest:request
//               withCompletion:[](NSArray* results, MVSearchResultState state) { ... }];
//   [search startSearchDetailRequest:[[[MVSearchResultDetailRequest alloc] initWithResult:result atLocation:centre]
//                                        autorelease]
//                     withCompletion:[](MVSearchResultDetail* detail, MVSearchResultState state) { ... }];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Search/MVCustomSearchResult.h"
#import "ObjC/Search/MVMapSearchResult.h"
#import "ObjC/Search/MVRequest.h"
#import "ObjC/Search/MVSearchCustomDataSource.h"
#import "ObjC/Search/MVSearchRequest.h"
#import "ObjC/Search/MVSearchResultDetail.h"
#import "ObjC/Search/MVSearchResultDetailRequest.h"

#include "Core/Private/PermanentSignals.h"
#include "Core/Search/SearchRequest.h"

#include <functional>
#include <memory>
#include <unordered_set>

// The array holds MVSearchResult objects in ranked order (none on failure).
using MVSearchCompletion = std::function<void(NSArray* results, MVSearchResultState state)>;
// Nil detail on failure.
using MVSearchDetailCompletion = std::function<void(MVSearchResultDetail* detail, MVSearchResultState state)>;

struct MVSearchWaiting;

@interface MVSearch : NSObject
{
    MVSearchCustomDataSource* _customDataSources;
    std::unique_ptr<MVSearchWaiting> _waiting;
    // The requests sent for the search and the detail waited for: their answers carry them.
    std::shared_ptr<const Morva::Search::SearchRequest> _sentSearch;
    std::shared_ptr<const Morva::Search::DetailRequest> _sentDetail;
    std::unordered_set<Morva::PermanentSignals::Slot*> _slots;
}

// Listens to the geocoder from now until it goes.
- (instancetype)init;

// The application's records, which every MVSearch finds.
- (MVSearchCustomDataSource*)customDataSources;
// Returns at once. A nil request asks the engine nothing: it completes with no results and Error on a later turn of
// the main queue (never inside this call), unless a newer search replaced it or this object has gone by then.
- (void)startSearchRequest:(MVSearchRequest*)request withCompletion:(const MVSearchCompletion&)completion;
// Returns at once. A request without a map result's id (of any other result, or nil) completes with nil and Error on a
// later turn of the main queue (never inside this call), unless a newer detail request replaced it or this object has
// gone by then.
- (void)startSearchDetailRequest:(MVSearchResultDetailRequest*)request
                  withCompletion:(const MVSearchDetailCompletion&)completion;
@end
