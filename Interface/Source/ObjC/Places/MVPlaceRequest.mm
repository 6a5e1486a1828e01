#import "ObjC/Places/MVPlaceRequest.h"

#import <Foundation/NSString.h>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
// Beyond 32 bits, as many as the engine counts.
std::uint32_t Count32(NSUInteger count)
{
    return static_cast<std::uint32_t>(std::min<NSUInteger>(count, std::numeric_limits<std::uint32_t>::max()));
}
}  // namespace

@implementation MVPlaceRequest

- (instancetype)initWithLocation:(MVGeoCoordinate*)location
                    searchRadius:(NSUInteger)radius
                  poiGroupfilter:(MVPoiGroup)group
{
    if (!(self = [super init]))
        return nil;
    _coordinates = [location retain];
    _radius = radius;
    _groupFilter = group;
    _categoryFilter = MVPoiCategoryUnknown;
    _enableThirdPartySource = YES;
    return self;
}

- (instancetype)initWithLocation:(MVGeoCoordinate*)location
                    searchRadius:(NSUInteger)radius
               poiCategoryfilter:(MVPoiCategory)category
{
    if (!(self = [self initWithLocation:location searchRadius:radius poiGroupfilter:MVPoiGroupUnknown]))
        return nil;
    _categoryFilter = category;
    return self;
}

- (void)dealloc
{
    [_coordinates release];
    [super dealloc];
}

- (MVGeoCoordinate*)coordinates
{
    return _coordinates;
}

- (void)setCoordinates:(MVGeoCoordinate*)coordinates
{
    [coordinates retain];
    [_coordinates release];
    _coordinates = coordinates;
}

- (NSUInteger)radius
{
    return _radius;
}

- (void)setRadius:(NSUInteger)radius
{
    _radius = radius;
}

- (MVPoiGroup)groupFilter
{
    return _groupFilter;
}

- (void)setGroupFilter:(MVPoiGroup)group
{
    _groupFilter = group;
}

- (MVPoiCategory)categoryFilter
{
    return _categoryFilter;
}

- (void)setCategoryFilter:(MVPoiCategory)category
{
    _categoryFilter = category;
}

- (BOOL)enableThirdPartySource
{
    return _enableThirdPartySource;
}

- (void)setEnableThirdPartySource:(BOOL)enable
{
    _enableThirdPartySource = enable;
}

- (std::shared_ptr<const Morva::Places::PlaceRequest>)sdkRequest
{
    auto request = std::make_shared<Morva::Places::PlaceRequest>();
    // No location is none, which the places refuse.
    request->coordinates = MorvaObjC::SdkCoordinateOf(_coordinates);
    request->radius = Count32(_radius);
    // A filter outside its enumeration goes as one the places refuse (the search answers Error), not as none, which
    // would search every category.
    constexpr int32_t kNoFilter = -1;
    if (_groupFilter != MVPoiGroupUnknown)
        request->groupFilter = _groupFilter > 0 && _groupFilter <= MVPoiGroupBankATM
                                   ? [MVPoiObject sdkGroupFromMVPoiGroup:_groupFilter]
                                   : static_cast<Morva::Places::EPoiGroup>(kNoFilter);
    else
        request->categoryFilter = _categoryFilter >= 0 && _categoryFilter <= MVPoiCategoryChevrolet_Car_Repair
                                      ? [MVPoiObject sdkPoiCategoryFromMVPoiCategory:_categoryFilter]
                                      : static_cast<Morva::Places::EPoiCategory>(kNoFilter);
    request->maxResultsCount = Count32([self maxResultsCount]);
    request->preferredLanguage = [self preferredLanguage] ? [[self preferredLanguage] UTF8String] : "";
    request->enableThirdPartySource = _enableThirdPartySource;
    return request;
}

- (NSString*)debugDescription
{
    return [NSString stringWithFormat:@"%@Coordinates: %@\nRadius: %0.3lu\nCategoryFilter: %@\nGroupFilter: "
                                      @"%@\nEnableThirdPartySource: %d\n",
                                      [super debugDescription], [_coordinates debugDescription],
                                      static_cast<unsigned long>(_radius),
                                      [MVPoiObject poiCategoryToString:_categoryFilter],
                                      [MVPoiObject poiGroupToString:_groupFilter], _enableThirdPartySource ? 1 : 0];
}

@end
