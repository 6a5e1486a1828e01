#import "ObjC/Search/MVReverseSearch.h"

#import "Dispatch/Dispatch.h"
#import "ObjCRuntime/WeakReference.h"

#include "Core/Private/SignalToLambda.h"
#include "Core/Search/ReverseGeocoder.h"

#include <cstdint>
#include <utility>

using Morva::Position::GeoCoordinates;
using Morva::Search::ReverseSearchResults;

struct MVReverseSearchWaiting
{
    MVReverseSearchCompletion completion;
    // Counts the requests, so that a delivery queued for one knows whether a newer one replaced it.
    std::uint64_t request = 0;
};

@interface MVReverseSearch ()
- (void)answer:(const GeoCoordinates&)answered withResults:(const ReverseSearchResults&)results;
- (void)answerRequest:(std::uint64_t)request withResults:(NSArray*)results;
@end

@implementation MVReverseSearch

- (instancetype)init
{
    if (!(self = [super init]))
        return nil;
    _waiting = std::make_unique<MVReverseSearchWaiting>();
    const ObjCRuntime::WeakReference weakSelf(self);
    _slots.insert(Morva::SignalToLambda<const GeoCoordinates&, const ReverseSearchResults&>::Create(
        [weakSelf](const GeoCoordinates& answered, const ReverseSearchResults& results)
        {
            MVReverseSearch* const search = weakSelf.Get();
            if (search != nil)
                [search answer:answered withResults:results];
        },
        Morva::Search::ReverseGeocoder::SharedReverseGeocoder()->ReverseSearchCompleted));
    return self;
}

- (void)dealloc
{
    Morva::PermanentSignals::RemoveAndDestroySlots(_slots);
    [_coordinate release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (void)reverseSearchWithCoordinate:(MVGeoCoordinate*)coordinate
                     withCompletion:(const MVReverseSearchCompletion&)completion
{
    [coordinate retain];
    [_coordinate release];
    _coordinate = coordinate;
    _waiting->completion = completion;
    const std::uint64_t request = ++_waiting->request;
    if (coordinate != nil)
    {
        Morva::Search::ReverseGeocoder::SharedReverseGeocoder()->Search([coordinate sdkCoordinate]);
        return;
    }
    // Nothing to ask the engine: no results, from a later delivery as every answer comes.
    const ObjCRuntime::WeakReference weakSelf(self);
    dispatch_async(dispatch_get_main_queue(),
                   [=]
                   {
                       MVReverseSearch* const search = weakSelf.Get();
                       if (search != nil)
                           [search answerRequest:request withResults:[NSArray array]];
                   });
}

- (void)answer:(const GeoCoordinates&)answered withResults:(const ReverseSearchResults&)results
{
    if (_coordinate == nil || !_waiting->completion || !(answered == [_coordinate sdkCoordinate]))
        return;
    MVGeoCoordinate* const location = [[[MVGeoCoordinate alloc] initWithSdkCoordinate:answered] autorelease];
    NSMutableArray* const converted = [NSMutableArray arrayWithCapacity:results.size()];
    for (const std::shared_ptr<Morva::Search::ReverseSearchResult>& result : results)
        if (result)
            [converted addObject:[[[MVReverseSearchResult alloc] initWithSdkResult:result
                                                                        atLocation:location] autorelease]];
    [_coordinate release];
    _coordinate = nil;
    [self answerRequest:_waiting->request withResults:converted];
}

// The completion is taken out before it runs: a request made from inside it waits with its own.
- (void)answerRequest:(std::uint64_t)request withResults:(NSArray*)results
{
    if (request != _waiting->request || !_waiting->completion)
        return;
    const MVReverseSearchCompletion completion = std::exchange(_waiting->completion, {});
    completion(results);
}

@end
