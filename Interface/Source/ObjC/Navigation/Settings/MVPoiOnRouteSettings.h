#pragma once

// Places on the route: how many are reported at most, and how far along the route. Holds no values: each accessor reads
// or changes navigation's settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVPoiOnRouteSettings : NSObject
// Places reported at most; 20 by default.
- (NSUInteger)maxCount;
- (void)setMaxCount:(NSUInteger)maxCount;
// Metres along the route; 200000 by default.
- (NSUInteger)maxDistance;
- (void)setMaxDistance:(NSUInteger)maxDistance;
@end
