#pragma once

// Speed limits: the speeding tolerated over the limit, and how far ahead the next limit is reported, in municipalities
// and elsewhere. Holds no values: each accessor reads or changes navigation's settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVSpeedLimitWarningSettings : NSObject
// Whole km/h over the limit in a municipality (set: truncated toward zero); 10 by default.
- (double)speedLimitDiffInCity;
- (void)setSpeedLimitDiffInCity:(double)speedLimitDiffInCity;
// Whole km/h over the limit elsewhere; 10 by default.
- (double)speedLimitDiff;
- (void)setSpeedLimitDiff:(double)speedLimitDiff;
// Metres ahead; 1000 by default.
- (NSUInteger)nextSpeedLimitDistance;
- (void)setNextSpeedLimitDistance:(NSUInteger)nextSpeedLimitDistance;
// Metres ahead in a municipality; 200 by default.
- (NSUInteger)nextSpeedLimitDistanceInCity;
- (void)setNextSpeedLimitDistanceInCity:(NSUInteger)nextSpeedLimitDistanceInCity;
@end
