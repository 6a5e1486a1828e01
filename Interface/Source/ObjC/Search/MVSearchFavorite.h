#pragma once

// A favorite place of the application's user, found by its title and subtitle and answered as an
// MVFavoriteSearchResult. Added through -[MVSearchCustomDataSource addFavorites:].
//
//   MVSearchFavorite* home = [[[MVSearchFavorite alloc] initWithPosition:position title:@"Home"
//                                                                subTitle:@"Rue Grimaldi 12"] autorelease];
//   [home setPayload:myPlace];

#import "ObjC/Search/MVSearchPositionedRecord.h"

#include "Core/Search/SearchData.h"

@interface MVSearchFavorite : MVSearchPositionedRecord
// A snapshot: a nil text is an empty one, a nil position latitude 0, longitude 0; the payload carried along.
- (Morva::Search::FavoritesData)sdkData;
@end
