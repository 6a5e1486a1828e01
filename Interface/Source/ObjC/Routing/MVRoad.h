#pragma once

// A road as a maneuver names it: its name and its number (a reference such as "D 6007"), each empty when the road has
// none. Immutable; any thread.

#import <Foundation/NSObject.h>
#import <Foundation/NSString.h>

#include <string>

@interface MVRoad : NSObject
{
    NSString* _roadName;
    NSString* _roadNumber;
}

// Both UTF-8.
- (instancetype)initWithRoadName:(const std::string&)roadName roadNumber:(const std::string&)roadNumber;
- (NSString*)roadName;
- (NSString*)roadNumber;
- (NSString*)debugDescription;
@end
