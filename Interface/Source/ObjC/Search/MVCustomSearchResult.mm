#import "ObjC/Search/MVCustomSearchResult.h"

#import "ObjC/Search/SearchPayload.h"

namespace
{
// The application's object of the result's payload, when the payload is one that carries one.
template <class Slots> id PayloadObject(const Morva::Search::CustomSearchResult<Slots>& result)
{
    const auto* const carried = dynamic_cast<const Morva::Search::SearchPayload*>(result.payload.get());
    return carried != nullptr ? carried->Object() : nil;
}

// Of a non-null result of the wrapper's kind; the payload handed over.
template <class Result> id Wrapped(MVCustomSearchResult* allocated, const std::shared_ptr<Result>& result)
{
    MVCustomSearchResult* const wrapper = [allocated initWithSdkResult:result
                                                                 names:result->names
                                                            highlights:result->highlights];
    [wrapper setPayload:PayloadObject(*result)];
    return wrapper;
}
}  // namespace

@implementation MVCustomSearchResult

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result
                            names:(const std::array<std::string, 2>&)names
                       highlights:(const std::array<Morva::Search::Highlights, 2>&)highlights
{
    if (!(self = [super initWithSdkResult:result]))
        return nil;
    _resultLabels = [[MVCustomSearchResultLabels alloc] initWithSearchResultNames:names highlights:highlights];
    return self;
}

- (void)dealloc
{
    [_resultLabels release];
    [_payload release];
    [super dealloc];
}

- (MVCustomSearchResultLabels*)resultLabels
{
    return _resultLabels;
}

- (id)payload
{
    return _payload;
}

- (void)setPayload:(id)payload
{
    [payload retain];
    [_payload release];
    _payload = payload;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@}ResultLabels: {%@}\n", [self class], self,
                                      [super debugDescription], _resultLabels];
}

@end

@implementation MVHistorySearchResult

- (instancetype)initWithSdkHistoryResult:(const std::shared_ptr<Morva::Search::HistorySearchResult>&)result
{
    if (!(self = Wrapped(self, result)))
        return nil;
    _timestamp = [[NSDate dateWithTimeIntervalSince1970:static_cast<double>(result->timestamp)] retain];
    _poiCategory = [MVPoiObject poiCategoryFromSdkCategory:result->poiCategory];
    return self;
}

- (void)dealloc
{
    [_timestamp release];
    [super dealloc];
}

- (NSDate*)timestamp
{
    return _timestamp;
}

- (MVPoiCategory)poiCategory
{
    return _poiCategory;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@}\nPoiCategory: %@\n", [self class], self, [super debugDescription],
                                      [MVPoiObject poiCategoryToString:_poiCategory]];
}

@end

@implementation MVFavoriteSearchResult

- (instancetype)initWithSdkFavoriteResult:(const std::shared_ptr<Morva::Search::FavoriteSearchResult>&)result
{
    return Wrapped(self, result);
}

@end

@implementation MVContactSearchResult

- (instancetype)initWithSdkContactResult:(const std::shared_ptr<Morva::Search::ContactSearchResult>&)result
{
    return Wrapped(self, result);
}

@end

@implementation MVCustomPoiSearchResult

- (instancetype)initWithSdkCustomPoiResult:(const std::shared_ptr<Morva::Search::CustomPoiSearchResult>&)result
{
    return Wrapped(self, result);
}

@end
