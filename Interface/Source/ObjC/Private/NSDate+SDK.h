#pragma once

#import <Foundation/NSDate.h>

#include "Core/Values/TimePoint.h"

// Dates to and from the time points of the Morva:: interface, whole seconds: the same instant whatever the time
// zone, daylight-saving time included. Any thread.
@interface NSDate (SDK)
// The date of the time point's whole second, its fraction dropped toward zero.
+ (NSDate*)dateWithTimepoint:(Morva::TimePoint)timepoint;
// The time point of the date's whole second, its fraction dropped toward the past (the second the date lies in); a
// date beyond the time point's range gives the nearest end of it.
- (Morva::TimePoint)chronoTimepoint;
@end
