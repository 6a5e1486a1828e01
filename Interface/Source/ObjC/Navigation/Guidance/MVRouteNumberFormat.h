#pragma once

// The shield of a route number on a signpost: its shape, the number printed in it and the number's colour, in the
// numbers of the Morva:: enumerations (Morva::Navigation::ENumberShape, ESignColor). Immutable; any thread.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include "Core/Navigation/GuidanceInfo.h"

@interface MVRouteNumberFormat : NSObject
{
    NSInteger _shape;
    NSString* _insideNumber;
    NSInteger _numberColor;
}

// A shape or colour beyond its enumeration is 0 (none).
- (instancetype)initWithRouteNumberFormat:(const Morva::Navigation::NaviSignInfo::RouteNumberFormat&)format;
// 0 to 63.
- (NSInteger)shape;
// Nil for a text that is not UTF-8.
- (NSString*)insideNumber;
// 0 to 11.
- (NSInteger)numberColor;
@end
