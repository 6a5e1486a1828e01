#pragma once

// Places near the vehicle: how far around it they are reported, and of which categories. Holds no values: each
// accessor reads or changes navigation's settings at once. On the main thread.

#import <Foundation/NSArray.h>
#import <Foundation/NSObject.h>

@interface MVPoisSettings : NSObject
// Metres around the vehicle; 200 by default.
- (NSUInteger)maxDistance;
- (void)setMaxDistance:(NSUInteger)maxDistance;
// NSNumber of the MVPoiCategory reported: schools and kindergartens (37, 46) by default. Read back in the engine's
// order of its own POI types, each once; a number without a category reads back as 0.
- (NSArray*)categories;
- (void)setCategories:(NSArray*)categories;
@end
