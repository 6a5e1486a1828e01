#import "ObjC/Search/MVSearch.h"

#import "Dispatch/Dispatch.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/SignalToLambda.h"
#include "Core/Search/Geocoder.h"

#include <cstdint>
#include <string>
#include <utility>

using namespace Morva::Search;

struct MVSearchWaiting
{
    MVSearchCompletion search;
    MVSearchDetailCompletion detail;
    // Count the requests of each kind, so that a delivery queued for one knows whether a newer one replaced it.
    std::uint64_t searches = 0;
    std::uint64_t details = 0;
};

namespace
{
template <class Kind> std::shared_ptr<Kind> As(const std::shared_ptr<SearchResult>& result)
{
    return std::dynamic_pointer_cast<Kind>(result);
}

// Autoreleased; nil for a result of no known kind.
MVSearchResult* Wrapped(const std::shared_ptr<SearchResult>& result)
{
    if (!result)
        return nil;
    switch (result->GetType())
    {
    case SearchResultType::Map:
        return [MVMapSearchResult mapSearchResultWithSdkResult:As<MapSearchResult>(result)];
    case SearchResultType::Coordinate:
        return [[[MVCoordinateSearchResult alloc] initWithSdkResult:result] autorelease];
    case SearchResultType::History:
        if (const auto history = As<HistorySearchResult>(result))
            return [[[MVHistorySearchResult alloc] initWithSdkHistoryResult:history] autorelease];
        return nil;
    case SearchResultType::Favorite:
        if (const auto favorite = As<FavoriteSearchResult>(result))
            return [[[MVFavoriteSearchResult alloc] initWithSdkFavoriteResult:favorite] autorelease];
        return nil;
    case SearchResultType::CustomPoi:
        if (const auto poi = As<CustomPoiSearchResult>(result))
            return [[[MVCustomPoiSearchResult alloc] initWithSdkCustomPoiResult:poi] autorelease];
        return nil;
    case SearchResultType::Contact:
        if (const auto contact = As<ContactSearchResult>(result))
            return [[[MVContactSearchResult alloc] initWithSdkContactResult:contact] autorelease];
        return nil;
    }
    return nil;
}

Class DetailClass(MapSearchResultType type)
{
    switch (type)
    {
    case MapSearchResultType::Country:
        return [MVSearchResultDetailCountry class];
    case MapSearchResultType::Postal:
        return [MVSearchResultDetailPostal class];
    case MapSearchResultType::City:
        return [MVSearchResultDetailCity class];
    case MapSearchResultType::Street:
        return [MVSearchResultDetailStreet class];
    case MapSearchResultType::AddressPoint:
        return [MVSearchResultDetailAddressPoint class];
    case MapSearchResultType::PostalAddress:
        return [MVSearchResultDetailPostalAddress class];
    case MapSearchResultType::PoiCategoryGroup:
        return [MVSearchResultDetailPoiCategoryGroup class];
    case MapSearchResultType::PoiCategory:
        return [MVSearchResultDetailPoiCategory class];
    case MapSearchResultType::Poi:
        return [MVSearchResultDetailPoi class];
    }
    return nil;
}

// Autoreleased; nil for no detail or a map detail of no known kind.
MVSearchResultDetail* Wrapped(const std::shared_ptr<SearchResultDetail>& detail)
{
    if (!detail)
        return nil;
    Class kind = [MVSearchResultDetail class];
    if (detail->GetResultType() == SearchResultType::Map)
    {
        const auto* const map = dynamic_cast<const MapSearchResultDetail*>(detail.get());
        kind = map != nullptr ? DetailClass(map->GetDataType()) : nil;
    }
    return kind != nil ? [[[kind alloc] initWithSdkDetail:detail] autorelease] : nil;
}
}  // namespace

@interface MVSearch ()
- (void)connectSignals;
- (void)answerSearch:(const std::shared_ptr<const SearchRequest>&)request
               state:(SearchResultState)state
             results:(const SearchResults&)results;
- (void)answerDetail:(const std::shared_ptr<const DetailRequest>&)request
               state:(SearchResultState)state
              detail:(const std::shared_ptr<SearchResultDetail>&)detail;
- (void)completeSearch:(std::uint64_t)number withResults:(NSArray*)results state:(MVSearchResultState)state;
- (void)completeDetail:(std::uint64_t)number with:(MVSearchResultDetail*)detail state:(MVSearchResultState)state;
@end

@implementation MVSearch

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _waiting = std::make_unique<MVSearchWaiting>();
    _customDataSources = [[MVSearchCustomDataSource alloc] init];
    [self connectSignals];
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [_customDataSources release];
    [super dealloc];
}

- (void)connectSignals
{
    _slots.max_load_factor(1.0f);
    Geocoder& geocoder = *Geocoder::SharedGeocoder();
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(
        Morva::SignalToLambda<const std::shared_ptr<const SearchRequest>&, SearchResultState, const SearchResults&>::
            Create(
                [weakSelf](const std::shared_ptr<const SearchRequest>& request, SearchResultState state,
                           const SearchResults& results)
                {
                    MVSearch* const search = weakSelf.Get();
                    if (search != nil)
                        [search answerSearch:request state:state results:results];
                },
                geocoder.SearchCompleted));
    _slots.insert(Morva::SignalToLambda<const std::shared_ptr<const DetailRequest>&, SearchResultState,
                                        const std::shared_ptr<SearchResultDetail>&>::
                      Create(
                          [weakSelf](const std::shared_ptr<const DetailRequest>& request, SearchResultState state,
                                     const std::shared_ptr<SearchResultDetail>& detail)
                          {
                              MVSearch* const search = weakSelf.Get();
                              if (search != nil)
                                  [search answerDetail:request state:state detail:detail];
                          },
                          geocoder.DetailCompleted));
}

- (MVSearchCustomDataSource*)customDataSources
{
    return _customDataSources;
}

- (void)startSearchRequest:(MVSearchRequest*)request withCompletion:(const MVSearchCompletion&)completion
{
    _waiting->search = completion;
    const std::uint64_t number = ++_waiting->searches;
    _sentSearch = request != nil ? std::make_shared<const SearchRequest>([request sdkRequest]) : nullptr;
    if (_sentSearch && Geocoder::SharedGeocoder()->Search(_sentSearch))
        return;
    const ObjCRuntime::WeakReference weakSelf(self);
    dispatch_async(
        dispatch_get_main_queue(),
        [=] { [weakSelf.Get() completeSearch:number withResults:[NSArray array] state:MVSearchResultStateError]; });
}

- (void)startSearchDetailRequest:(MVSearchResultDetailRequest*)request
                  withCompletion:(const MVSearchDetailCompletion&)completion
{
    _waiting->detail = completion;
    const std::uint64_t number = ++_waiting->details;
    _sentDetail = request != nil ? [request sdkRequest] : nullptr;
    if (_sentDetail && Geocoder::SharedGeocoder()->GetDetail(_sentDetail))
        return;
    const ObjCRuntime::WeakReference weakSelf(self);
    dispatch_async(dispatch_get_main_queue(),
                   [=] { [weakSelf.Get() completeDetail:number with:nil state:MVSearchResultStateError]; });
}

- (void)answerSearch:(const std::shared_ptr<const SearchRequest>&)request
               state:(SearchResultState)state
             results:(const SearchResults&)results
{
    if (!_sentSearch || request != _sentSearch)
        return;
    NSMutableArray* const wrapped = [NSMutableArray arrayWithCapacity:results.size()];
    for (const std::shared_ptr<SearchResult>& result : results)
        if (MVSearchResult* const object = Wrapped(result))
            [wrapped addObject:object];
    [self completeSearch:_waiting->searches withResults:wrapped state:[MVRequest resultStateFromSdkState:state]];
}

- (void)answerDetail:(const std::shared_ptr<const DetailRequest>&)request
               state:(SearchResultState)state
              detail:(const std::shared_ptr<SearchResultDetail>&)detail
{
    if (!_sentDetail || request != _sentDetail)
        return;
    [self completeDetail:_waiting->details with:Wrapped(detail) state:[MVRequest resultStateFromSdkState:state]];
}

// The completion is taken out before it runs: a request made from inside it waits with its own.
- (void)completeSearch:(std::uint64_t)number withResults:(NSArray*)results state:(MVSearchResultState)state
{
    if (number != _waiting->searches)
        return;
    _sentSearch.reset();
    if (const MVSearchCompletion completion = std::exchange(_waiting->search, {}))
        completion(results, state);
}

- (void)completeDetail:(std::uint64_t)number with:(MVSearchResultDetail*)detail state:(MVSearchResultState)state
{
    if (number != _waiting->details)
        return;
    _sentDetail.reset();
    if (const MVSearchDetailCompletion completion = std::exchange(_waiting->detail, {}))
        completion(detail, state);
}

@end
