#pragma once

// Places on the route: how many are reported at most, how far along the route, and of which categories. Holds no
// values: each accessor reads or changes navigation's settings at once. On the main thread.

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

@interface MVPoiOnRouteSettings : NSObject
// Places reported at most; 20 by default.
- (NSUInteger)maxCount;
- (void)setMaxCount:(NSUInteger)maxCount;
// Metres along the route; 200000 by default.
- (NSUInteger)maxDistance;
- (void)setMaxDistance:(NSUInteger)maxDistance;
// NSNumber of the MVPoiCategory reported: rest areas and petrol stations (143, 152) by default. Read back in the
// engine's order of its own POI types, each once; a number without a category reads back as 0.
- (NSArray*)categories;
- (void)setCategories:(NSArray*)categories;
@end
