#pragma once

// The position information of navigation's current street. On the main thread, where the framework makes it.

#import "ObjC/Position/MVPositionInfo.h"

#include "Core/Navigation/WarningResults.h"

@interface MVPositionInfo (Street)
// The texts as given (nil for one that is not UTF-8), the engine's road class as roadTypeFromSdkRoadClass: names it.
- (instancetype)initWithStreetInfo:(const Morva::Navigation::StreetInfo&)street;
@end
