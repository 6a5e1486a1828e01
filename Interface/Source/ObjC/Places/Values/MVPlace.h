#pragma once

// A place as the places answer it: a POI of the maps, or a place of an online service (MVPetrolStation, MVParking),
// with its names, position, classification, country and detail texts. Made from the Morva:: place on the main
// thread; a text that is not UTF-8 is nil.

#import <Foundation/NSObject.h>

#import "ObjC/Places/Values/MVLocationInfo.h"
#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Places/Place.h"

@class NSString;

@interface MVPlace : NSObject
{
    NSString* _name;
    MVGeoCoordinate* _coordinate;
    MVLocationInfo* _locationInfo;
    MVPoiCategory _category;
    MVPoiGroup _group;
    NSString* _countryIso;
    NSString* _brandName;
}

// The coordinate made also of a position that is not set, which it then holds.
- (instancetype)initWithSdkPlace:(const Morva::Places::Place&)place;

- (NSString*)name;
- (void)setName:(NSString*)name;
- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (MVLocationInfo*)locationInfo;
- (void)setLocationInfo:(MVLocationInfo*)locationInfo;
- (MVPoiCategory)category;
- (void)setCategory:(MVPoiCategory)category;
- (MVPoiGroup)group;
- (void)setGroup:(MVPoiGroup)group;
// ISO 3166 ("mc").
- (NSString*)countryIso;
- (void)setCountryIso:(NSString*)countryIso;
- (NSString*)brandName;
- (void)setBrandName:(NSString*)brandName;
// "<MVPlace: 0x...> Name: ...\nPosition: ...\nGroup: ...\nCategory: ...\nBrandName: ...\nLocationInfo: {...}\n"
- (NSString*)debugDescription;
@end
