#pragma once

// A place the application's user went to or looked for, found by its title and subtitle and answered as an
// MVHistorySearchResult. Added through -[MVSearchCustomDataSource addHistory:].
//
//   MVSearchHistory* visit = [[[MVSearchHistory alloc] initWithPosition:position
//                                                                  title:@"Café de Paris"
//                                                               subTitle:@"Place du Casino"
//                                                               category:MVPoiCategoryRestaurant
//                                                              timestamp:[NSDate date]] autorelease];

#import <Foundation/NSDate.h>

#import "ObjC/Places/Values/MVPoiObject.h"
#import "ObjC/Search/MVSearchPositionedRecord.h"

#include "Core/Search/SearchData.h"

@interface MVSearchHistory : MVSearchPositionedRecord
{
    MVPoiCategory _poiCategory;
    NSDate* _timestamp;
}

- (instancetype)initWithPosition:(MVGeoCoordinate*)position
                           title:(NSString*)title
                        subTitle:(NSString*)subTitle
                        category:(MVPoiCategory)category
                       timestamp:(NSDate*)timestamp;

- (MVPoiCategory)poiCategory;
- (void)setPoiCategory:(MVPoiCategory)category;
// When; nil for no time.
- (NSDate*)timestamp;
- (void)setTimestamp:(NSDate*)timestamp;

// A snapshot: a nil text is an empty one, a nil position latitude 0, longitude 0, the timestamp whole seconds since
// 1970 (0 for nil or a date before 1970); the payload carried along.
- (Morva::Search::HistoryData)sdkData;

// As a positioned record, then the same category and equal timestamps (a nil timestamp is equal to none).
- (BOOL)isEqual:(id)object;
- (NSUInteger)hash;
// "<MVSearchHistory: address> Title: ...\nSubtitle: ...\nPosition: {...}\nPoiCategory: ...\nPayload: {...}\n"
- (NSString*)debugDescription;
@end
