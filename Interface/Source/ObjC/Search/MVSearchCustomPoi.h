#pragma once

// A POI of the application's own, found by its title and subtitle and answered as an MVCustomPoiSearchResult. Added
// through -[MVSearchCustomDataSource addCustomPois:].
//
//   MVSearchCustomPoi* kiosk = [[[MVSearchCustomPoi alloc] initWithPosition:position title:@"Kiosk"
//                                                                  subTitle:@"Quai Antoine 1er"] autorelease];

#import "ObjC/Search/MVSearchPositionedRecord.h"

#include "Core/Search/SearchData.h"

@interface MVSearchCustomPoi : MVSearchPositionedRecord
// A snapshot: a nil text is an empty one, a nil position latitude 0, longitude 0; the payload carried along.
- (Morva::Search::CustomPoiData)sdkData;
@end
