#pragma once

// A search for the places of one POI group or category around a position (MVPlaces): the maps' POIs, or for parking
// places and petrol stations the online services when the request allows them. Main thread.
//
//   MVPlaceRequest* request = [[[MVPlaceRequest alloc] initWithLocation:casino
//                                                          searchRadius:800
//                                                     poiCategoryfilter:MVPoiCategoryRestaurant] autorelease];

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Position/MVGeoCoordinate.h"
#import "ObjC/Search/MVRequest.h"

#include "Core/Places/Place.h"

#include <memory>

@interface MVPlaceRequest : MVRequest
{
    MVGeoCoordinate* _coordinates;
    NSUInteger _radius;
    MVPoiGroup _groupFilter;
    MVPoiCategory _categoryFilter;
    BOOL _enableThirdPartySource;
}

// The group's places, the online services allowed.
- (instancetype)initWithLocation:(MVGeoCoordinate*)location
                    searchRadius:(NSUInteger)radius
                  poiGroupfilter:(MVPoiGroup)group;
// The category's places, the online services allowed.
- (instancetype)initWithLocation:(MVGeoCoordinate*)location
                    searchRadius:(NSUInteger)radius
               poiCategoryfilter:(MVPoiCategory)category;

// The centre.
- (MVGeoCoordinate*)coordinates;
- (void)setCoordinates:(MVGeoCoordinate*)coordinates;
// Metres, for the online services (beyond 32 bits, the most they count); the maps' search does not use it.
- (NSUInteger)radius;
- (void)setRadius:(NSUInteger)radius;
// Not MVPoiGroupUnknown: it decides the search, and the category filter is not looked at.
- (MVPoiGroup)groupFilter;
- (void)setGroupFilter:(MVPoiGroup)group;
- (MVPoiCategory)categoryFilter;
- (void)setCategoryFilter:(MVPoiCategory)category;
- (BOOL)enableThirdPartySource;
- (void)setEnableThirdPartySource:(BOOL)enable;

// The Morva:: request: a nil centre is latitude, longitude and altitude 0, a nil language an empty one; a group
// outside the enumeration is Unknown, and so is the category then.
- (std::shared_ptr<const Morva::Places::PlaceRequest>)sdkRequest;
// The request's count and language, then "Coordinates: ...\nRadius: 005\nCategoryFilter: ...\nGroupFilter: ...\n..."
- (NSString*)debugDescription;
@end
