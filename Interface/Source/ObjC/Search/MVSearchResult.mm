#import "ObjC/Search/MVSearchResult.h"

#import "ObjC/Search/Internal/SearchValues.h"

using Morva::Search::SearchResultType;

@implementation MVSearchResult

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result
{
    if (!(self = [super init]))
        return nil;
    _sdkResult = result;
    if (!result)
        return self;
    _type = [MVSearchResult sdkSearchResultTypeToMVSearchResultType:result->GetType()];
    _coordinate = [MorvaObjC::CoordinateOrNil(result->coordinate) retain];
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [super dealloc];
}

- (std::shared_ptr<Morva::Search::SearchResult>)sdkResult
{
    return _sdkResult;
}

- (void)setSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result
{
    _sdkResult = result;
}

- (MVSearchResultType)type
{
    return _type;
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nType: %@\nCoordinate: {%@}\n",
                                      [MVSearchResult searchResultTypeToString:_type], [_coordinate debugDescription]];
}

+ (MVSearchResultType)sdkSearchResultTypeToMVSearchResultType:(SearchResultType)type
{
    switch (type)
    {
    case SearchResultType::Coordinate:
        return MVSearchResultTypeCoordinate;
    case SearchResultType::History:
        return MVSearchResultTypeHistory;
    case SearchResultType::Favorite:
        return MVSearchResultTypeFavorite;
    case SearchResultType::CustomPoi:
        return MVSearchResultTypeCustomPoi;
    case SearchResultType::Contact:
        return MVSearchResultTypeContact;
    case SearchResultType::Map:
        break;
    }
    return MVSearchResultTypeMap;
}

+ (NSString*)searchResultTypeToString:(MVSearchResultType)type
{
    switch (type)
    {
    case MVSearchResultTypeNone:
        return @"MVSearchResultTypeNone";
    case MVSearchResultTypeMap:
        return @"MVSearchResultTypeMap";
    case MVSearchResultTypeCoordinate:
        return @"MVSearchResultTypeCoordinate";
    case MVSearchResultTypeHistory:
        return @"MVSearchResultTypeHistory";
    case MVSearchResultTypeFavorite:
        return @"MVSearchResultTypeFavorite";
    case MVSearchResultTypeContact:
        return @"MVSearchResultTypeContact";
    case MVSearchResultTypeCustomPoi:
        return @"MVSearchResultTypeCustomPoi";
    }
    return nil;
}

@end

@implementation MVCoordinateSearchResult

- (instancetype)initWithSdkResult:(const std::shared_ptr<Morva::Search::SearchResult>&)result
{
    if (!(self = [super initWithSdkResult:result]))
        return nil;
    if (const auto* typed = dynamic_cast<const Morva::Search::CoordinateSearchResult*>(result.get()))
        _name = [MorvaObjC::StringOf(typed->name) retain];
    return self;
}

- (void)dealloc
{
    [_name release];
    [super dealloc];
}

- (NSString*)name
{
    return _name;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@}Name: %@\nCoordinate: {%@}", [self class], self,
                                      [super debugDescription], _name, [[self coordinate] debugDescription]];
}

@end
