#pragma once

// The application's own records that every text search finds beside the map data: history, favorites, contacts and
// custom POIs, with their payload objects. The records live in the process's one search, shared by every MVSearch,
// until clearAllData; releasing the MVSearch or this object removes none. The calls run on the caller's thread (the
// main one) and never wait for a running search, which reads the records as they were when it started.
//
//   [[search customDataSources] addFavorites:[NSArray arrayWithObject:home]];
//   [[search customDataSources] clearAllData];

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

#import "ObjC/Search/MVSearchContact.h"
#import "ObjC/Search/MVSearchCustomPoi.h"
#import "ObjC/Search/MVSearchFavorite.h"
#import "ObjC/Search/MVSearchHistory.h"

@interface MVSearchCustomDataSource : NSObject
// Snapshots of the records, in the array's order; an element of another class is left out, nil or an empty array
// adds nothing. The same object added twice is two records.
- (void)addHistory:(NSArray*)history;
- (void)addFavorites:(NSArray*)favorites;
- (void)addContacts:(NSArray*)contacts;
- (void)addCustomPois:(NSArray*)customPois;
// Every record of every kind the application added, for every MVSearch; the POIs of loaded custom content
// (MVCustomJsonPoiContent) stay in the search while they are on the map.
- (void)clearAllData;
// "<MVSearchCustomDataSource: address>\n"
- (NSString*)debugDescription;
@end
