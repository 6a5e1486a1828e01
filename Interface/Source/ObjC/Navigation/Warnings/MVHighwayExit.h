#pragma once

// A motorway exit ahead: its name and number. Immutable; any thread.

#import "ObjC/Navigation/Warnings/MVWarning.h"

#include "Core/Navigation/GuidanceInfo.h"

@interface MVHighwayExit : MVWarning
{
    NSString* _exitName;
    NSString* _exitNumber;
}

- (instancetype)initWithHighwayInfo:(const Morva::Navigation::HighwayExitInfo&)exit;
// Nil for a text that is not UTF-8.
- (NSString*)exitName;
- (NSString*)exitNumber;
@end
