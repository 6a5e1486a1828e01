#import "ObjC/Search/MVMapSearchResult.h"

#import "ObjC/Search/Internal/SearchValues.h"

using Morva::Search::MapSearchResultType;

namespace
{
// A region's map code carries a number after the country's three letters ("uca01").
constexpr size_t kShortestRegionCode = 4;
}  // namespace

@implementation MVMapSearchResult

- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result
{
    if (!(self = [super initWithSdkResult:result]))
        return nil;
    _searchReferencedPosition = [[self coordinate] retain];
    _resultLabels = [[MVMapSearchResultLabels alloc] initWithMapSearchResultNames:result->names
                                                                       highlights:result->highlights];
    const Morva::Search::SearchResultId* const resultId = result->resultId.get();
    _mapResultType =
        [MVMapSearchResult sdkMapResultTypeToMapResultType:resultId ? resultId->type : MapSearchResultType::Country];
    _country = [MorvaObjC::StringOf(resultId ? resultId->countryIso : std::string()) retain];
    const auto* const offline = dynamic_cast<const Morva::Search::OfflineSearchResultId*>(resultId);
    if (offline != nullptr && offline->mapIso.size() >= kShortestRegionCode)
        _subregionId = [MorvaObjC::StringOf(offline->mapIso) retain];
    return self;
}

+ (MVMapSearchResult*)mapSearchResultWithSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result
{
    if (!result)
        return nil;
    Class kind = [MVMapSearchResult class];
    switch (result->resultId ? result->resultId->type : MapSearchResultType::Country)
    {
    case MapSearchResultType::Poi:
        kind = [MVMapSearchResultPoi class];
        break;
    case MapSearchResultType::PoiCategory:
        kind = [MVMapSearchResultPoiCategory class];
        break;
    case MapSearchResultType::PoiCategoryGroup:
        kind = [MVMapSearchResultPoiGroup class];
        break;
    default:
        break;
    }
    return [[[kind alloc] initWithMapSdkResult:result] autorelease];
}

- (void)dealloc
{
    [_resultLabels release];
    [_country release];
    [_subregionId release];
    [_searchReferencedPosition release];
    [super dealloc];
}

- (MVMapSearchResultType)mapResultType
{
    return _mapResultType;
}

- (MVMapSearchResultLabels*)resultLabels
{
    return _resultLabels;
}

- (NSString*)country
{
    return _country;
}

- (NSString*)subregionId
{
    return _subregionId;
}

- (MVGeoCoordinate*)searchReferencedPosition
{
    return _searchReferencedPosition;
}

- (void)setSearchReferencedPosition:(MVGeoCoordinate*)position
{
    [position retain];
    [_searchReferencedPosition release];
    _searchReferencedPosition = position;
}

- (NSString*)debugDescription
{
    return [NSString
        stringWithFormat:@"<%@: %p> {%@}ResultDescription: {%@}\nMapResultType: %@\nCountry: %@\nSubregion: %@\n",
                         [self class], self, [super debugDescription], [_resultLabels debugDescription],
                         [MVMapSearchResult mapResultTypeToString:_mapResultType], _country, _subregionId];
}

+ (MVMapSearchResultType)sdkMapResultTypeToMapResultType:(MapSearchResultType)type
{
    const auto number = static_cast<NSUInteger>(type);
    return number >= MVMapSearchResultTypePostal && number <= MVMapSearchResultTypePoi
               ? static_cast<MVMapSearchResultType>(number)
               : MVMapSearchResultType{MVMapSearchResultTypeCountry};
}

+ (NSString*)mapResultTypeToString:(MVMapSearchResultType)type
{
    switch (type)
    {
    case MVMapSearchResultTypeCountry:
        return @"MVMapSearchResultTypeCountry";
    case MVMapSearchResultTypePostal:
        return @"MVMapSearchResultTypePostal";
    case MVMapSearchResultTypeCity:
        return @"MVMapSearchResultTypeCity";
    case MVMapSearchResultTypeStreet:
        return @"MVMapSearchResultTypeStreet";
    case MVMapSearchResultTypeAddressPoint:
        return @"MVMapSearchResultTypeAddressPoint";
    case MVMapSearchResultTypePostalAddress:
        return @"MVMapSearchResultTypePostalAddress";
    case MVMapSearchResultTypePoiCategoryGroup:
        return @"MVMapSearchResultTypePoiCategoryGroup";
    case MVMapSearchResultTypePoiCategory:
        return @"MVMapSearchResultTypePoiCategory";
    case MVMapSearchResultTypePoi:
        return @"MVMapSearchResultTypePoi";
    }
    return nil;
}

@end

@implementation MVMapSearchResultPoiGroup

- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result
{
    if (!(self = [super initWithMapSdkResult:result]))
        return nil;
    _group = [MVPoiObject poiGroupFromSdkGroup:result->poiGroup];
    return self;
}

- (MVPoiGroup)group
{
    return _group;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> %@Group: %@\n", [self class], self, [super debugDescription],
                                      [MVPoiObject poiGroupToString:_group]];
}

@end

@implementation MVMapSearchResultPoiCategory

- (instancetype)initWithMapSdkResult:(const std::shared_ptr<Morva::Search::MapSearchResult>&)result
{
    if (!(self = [super initWithMapSdkResult:result]))
        return nil;
    _category = [MVPoiObject poiCategoryFromSdkCategory:result->poiCategory];
    return self;
}

- (MVPoiCategory)category
{
    return _category;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> %@Category: %@\n", [self class], self, [super debugDescription],
                                      [MVPoiObject poiCategoryToString:_category]];
}

@end

@implementation MVMapSearchResultPoi
@end
