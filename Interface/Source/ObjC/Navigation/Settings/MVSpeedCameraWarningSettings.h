#pragma once

// Speed cameras: how far ahead they are reported, in municipalities and elsewhere. Holds no values: each accessor reads
// or changes navigation's settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVSpeedCameraWarningSettings : NSObject
// Metres ahead in a municipality; 300 by default.
- (NSUInteger)searchDistanceInCity;
- (void)setSearchDistanceInCity:(NSUInteger)searchDistanceInCity;
// Metres ahead elsewhere; 1000 by default.
- (NSUInteger)searchDistance;
- (void)setSearchDistance:(NSUInteger)searchDistance;
@end
