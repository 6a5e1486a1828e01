#pragma once

// Level crossings: how far ahead they are reported. Holds no values: each accessor reads or changes navigation's
// settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVRailwayCrossingWarningSettings : NSObject
// Metres ahead; 200 by default.
- (NSUInteger)searchDistance;
- (void)setSearchDistance:(NSUInteger)searchDistance;
@end
