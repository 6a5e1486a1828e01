#pragma once

// A POI as navigation reports it, along the route (MVPoiOnRoute) or near the vehicle: where it is, its name and
// classification, and its id, by which the places load its place (-[MVPlaces loadPoiInfoPlace:withCompletion:]). Any
// thread.
//
//   - (void)navigation:(MVNavigation*)navigation didUpdatePois:(NSArray*)pois
//   {
//       MVPoiInfo* nearest = [pois firstObject];
//       [[MVPlaces sharedPlaces] loadPoiInfoPlace:nearest withCompletion:[](MVPlace* place) { ... }];
//   }

#import <Foundation/NSObject.h>

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Position/MVGeoCoordinate.h"

#include "Core/Places/PoiQuickInfo.h"
#include "Core/Values/ObjectId.h"

@class NSString;

@interface MVPoiInfo : NSObject
{
    MVGeoCoordinate* _coordinate;
    NSString* _name;
    MVPoiGroup _group;
    MVPoiCategory _category;
    NSString* _countryIso;
    Morva::ObjectId _poiId;
}

// Its coordinate whether valid or not; its name nil when it is not UTF-8; no country.
- (instancetype)initWithSdkPoiInfo:(const Morva::Places::PoiQuickInfo&)info;

- (MVGeoCoordinate*)coordinate;
- (void)setCoordinate:(MVGeoCoordinate*)coordinate;
- (NSString*)name;
- (MVPoiGroup)group;
- (MVPoiCategory)category;
// The application's own: nil until it sets one.
- (NSString*)countryIso;
- (void)setCountryIso:(NSString*)countryIso;
// Copies of the bytes, in and out.
- (Morva::ObjectId)poiId;
- (void)setPoiId:(const Morva::ObjectId&)poiId;
// "\nCoordinate: {...}\nName: ...\nCategory: ...\nGroup: ...\n".
- (NSString*)debugDescription;
@end
