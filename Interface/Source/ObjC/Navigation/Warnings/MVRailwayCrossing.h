#pragma once

// The next level crossing ahead. Immutable; any thread.

#import "ObjC/Navigation/Warnings/MVWarning.h"

#include "Core/Navigation/WarningResults.h"

@interface MVRailwayCrossing : MVWarning
- (instancetype)initWithRailway:(const Morva::Navigation::RailwayInfo&)railway;
@end
