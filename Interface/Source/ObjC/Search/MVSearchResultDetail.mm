#import "ObjC/Search/MVSearchResultDetail.h"

#import "ObjC/Search/Internal/SearchValues.h"

namespace
{
using namespace Morva::Search;

// The Morva:: detail as the kind a wrapper stands for; null for another kind.
template <class Kind> const Kind* As(const MVSdkSearchResultDetail& detail)
{
    return dynamic_cast<const Kind*>(detail.get());
}

NSArray* Pois(const DetailPois& pois)
{
    NSMutableArray* const wrapped = [NSMutableArray arrayWithCapacity:pois.size()];
    for (const std::shared_ptr<DetailPoi>& poi : pois)
        if (poi)
            [wrapped addObject:[[[MVSearchResultDetailPoi alloc] initWithSdkDetail:poi] autorelease]];
    return [[wrapped copy] autorelease];
}
}  // namespace

@implementation MVSearchResultDetail

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super init]))
        return nil;
    if (!detail)
        return self;
    _coordinate = [MorvaObjC::CoordinateOrNil(detail->coordinate) retain];
    _boundingBox = [MorvaObjC::BoxOrNil(detail->boundingBox) retain];
    return self;
}

- (void)dealloc
{
    [_coordinate release];
    [_boundingBox release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinate
{
    return _coordinate;
}

- (MVGeoBoundingBox*)boundingBox
{
    return _boundingBox;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"\nCoordinate: {%@}\nBoundingBox: {%@}", [_coordinate debugDescription],
                                      [_boundingBox debugDescription]];
}

@end

@implementation MVSearchResultDetailCountry
@end

@implementation MVSearchResultDetailPostal
@end

@implementation MVSearchResultDetailStreet
@end

@implementation MVSearchResultDetailPostalAddress
@end

@implementation MVSearchResultDetailCity

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super initWithSdkDetail:detail]))
        return nil;
    if (const DetailCity* const city = As<DetailCity>(detail))
    {
        _isCapitalCity = city->isCapital;
        _population = city->population;
    }
    return self;
}

- (BOOL)isCapitalCity
{
    return _isCapitalCity;
}

- (NSUInteger)population
{
    return _population;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@} \nIsCapital: %d\nPopulation %lu\n", [self class], self,
                                      [super debugDescription], static_cast<int>(_isCapitalCity),
                                      static_cast<unsigned long>(_population)];
}

@end

@implementation MVSearchResultDetailAddressPoint

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super initWithSdkDetail:detail]))
        return nil;
    const DetailAddressPoint* const address = As<DetailAddressPoint>(detail);
    _entryCoordinate = [[MVGeoCoordinate alloc]
        initWithSdkCoordinate:address != nullptr ? address->entryCoordinate : Morva::Position::GeoCoordinates()];
    return self;
}

- (void)dealloc
{
    [_entryCoordinate release];
    [super dealloc];
}

- (MVGeoCoordinate*)entryCoordinate
{
    return _entryCoordinate;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@} \nEntryCoordinate: %@\n", [self class], self,
                                      [super debugDescription], [_entryCoordinate debugDescription]];
}

@end

@implementation MVSearchResultDetailPoi

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super initWithSdkDetail:detail]))
        return nil;
    if (const DetailPoi* const poi = As<DetailPoi>(detail))
    {
        _entryCoordinate = [MorvaObjC::CoordinateOrNil(poi->entryCoordinate) retain];
        _name = [MorvaObjC::StringOf(poi->name) retain];
        _group = [MVPoiObject poiGroupFromSdkGroup:poi->group];
        _category = [MVPoiObject poiCategoryFromSdkCategory:poi->category];
        _locationInfo = [[MVLocationInfo alloc] initWithLocationInfo:poi->locationInfo];
    }
    return self;
}

- (void)dealloc
{
    [_entryCoordinate release];
    [_name release];
    [_locationInfo release];
    [super dealloc];
}

- (MVGeoCoordinate*)entryCoordinate
{
    return _entryCoordinate;
}

- (NSString*)name
{
    return _name;
}

- (MVPoiGroup)group
{
    return _group;
}

- (MVPoiCategory)category
{
    return _category;
}

- (MVLocationInfo*)locationInfo
{
    return _locationInfo;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"<%@: %p> {%@} \nName: %@\nEntryCoordinate: %@\nGroup: %@\nCategory: "
                                      @"%@\nLocationInfo: %@\n",
                                      [self class], self, [super debugDescription], _name,
                                      [_entryCoordinate debugDescription], [MVPoiObject poiGroupToString:_group],
                                      [MVPoiObject poiCategoryToString:_category], [_locationInfo debugDescription]];
}

@end

@implementation MVSearchResultDetailPoiList

- (void)dealloc
{
    [_pois release];
    [super dealloc];
}

- (NSArray*)pois
{
    return _pois;
}

- (NSString*)debugDescription
{
    return
        [NSString stringWithFormat:@"<%@: %p> {%@} \nPois: %@\n", [self class], self, [super debugDescription], _pois];
}

@end

@implementation MVSearchResultDetailPoiCategory

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super initWithSdkDetail:detail]))
        return nil;
    const DetailPoiCategory* const category = As<DetailPoiCategory>(detail);
    _pois = [Pois(category != nullptr ? category->pois : DetailPois()) retain];
    return self;
}

@end

@implementation MVSearchResultDetailPoiCategoryGroup

- (instancetype)initWithSdkDetail:(const MVSdkSearchResultDetail&)detail
{
    if (!(self = [super initWithSdkDetail:detail]))
        return nil;
    const DetailPoiCategoryGroup* const group = As<DetailPoiCategoryGroup>(detail);
    _pois = [Pois(group != nullptr ? group->pois : DetailPois()) retain];
    return self;
}

@end
