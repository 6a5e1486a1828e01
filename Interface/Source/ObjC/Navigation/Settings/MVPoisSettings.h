#pragma once

// Places near the vehicle: how far around it they are reported. Holds no values: each accessor reads or changes
// navigation's settings at once. On the main thread.

#import <Foundation/NSObject.h>

@interface MVPoisSettings : NSObject
// Metres around the vehicle; 200 by default.
- (NSUInteger)maxDistance;
- (void)setMaxDistance:(NSUInteger)maxDistance;
@end
