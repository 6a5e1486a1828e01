#pragma once

// Directions: how close the manoeuvre after the next must be to be announced with it. Holds no values: each accessor
// reads or changes navigation's settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVDirectionSettings : NSObject
// Metres; 300 by default.
- (NSUInteger)nextDirectionDistance;
- (void)setNextDirectionDistance:(NSUInteger)nextDirectionDistance;
@end
