#pragma once

// What the value classes share: a double as a part of a hash or as whole units, a signed count widened, an engine
// number known to a public enumeration, the name of an enumeration's value from the table of its names, and an array's debug description.
// Any thread.
//
//   return static_cast<NSUInteger>(ObjCPrivate::HashPart(_speed) ^ ObjCPrivate::HashPart(_course));
//   _turnType = static_cast<MVJunctionTurnType>(ObjCPrivate::KnownValue(junction.turnType,
//   MVJunctionTurnTypeRoadExit)); NSString* const name = ObjCPrivate::ValueName(kRoadTypeNames, type, "MVRoadType"); //
//   "MVRoadTypeFerries"

#import <Foundation/NSArray.h>
#import <Foundation/NSObjCRuntime.h>
#import <Foundation/NSString.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

// What the value classes' elements answer.
@protocol ObjCDebugDescribed
- (NSString*)debugDescription;
@end

namespace ObjCPrivate
{
// Truncated toward zero; beyond 64 bits (or NaN) it counts as 0, not as undefined behaviour.
inline std::int64_t HashPart(double value)
{
    const double truncated = std::trunc(value);
    return truncated > -9.2e18 && truncated < 9.2e18 ? static_cast<std::int64_t>(truncated) : 0;
}

// A signed 32-bit count of the Morva:: records as the interface's unsigned one, widened with its sign: a negative
// one becomes a very large one.
inline NSUInteger Widened(std::int32_t value)
{
    return static_cast<NSUInteger>(static_cast<NSInteger>(value));
}

// An unsigned count or distance of the interface as the engine's signed 32 bits: what lies beyond is the largest, not
// its low bits.
inline std::int32_t HeldToInt32(NSUInteger value)
{
    constexpr auto kLargest = static_cast<NSUInteger>(INT32_MAX);
    return static_cast<std::int32_t>(value < kLargest ? value : kLargest);
}

// Whole metres or seconds of a double, truncated toward zero: negative ones and NaN count as 0, those beyond 64 bits
// as the largest, not as undefined behaviour.
inline NSUInteger WholeUnsigned(double value)
{
    if (!(value > 0.0))
        return 0;
    return value < 1.8e19 ? static_cast<NSUInteger>(value) : NSUIntegerMax;
}

// An engine enumeration's number when the public one has it (0 to last), else 0.
template <class Engine> NSInteger KnownValue(Engine value, NSInteger last)
{
    const auto number = static_cast<NSInteger>(value);
    return number >= 0 && number <= last ? number : 0;
}

// The name of the value in the table of names from 0 on; "Unknown <enumeration> <value>" beyond it.
template <std::size_t Count>
NSString* ValueName(NSString* const (&names)[Count], NSInteger value, const char* enumeration)
{
    if (value >= 0 && static_cast<std::size_t>(value) < Count)
        return names[value];
    return [NSString stringWithFormat:@"Unknown %s %ld", enumeration, static_cast<long>(value)];
}
// The elements' own debug descriptions in the platform's form of an array, whose description gives theirs; nil for
// nil. Each element answers debugDescription.
inline NSString* ArrayDebugDescription(NSArray* elements)
{
    if (elements == nil)
        return nil;
    NSMutableArray* const parts = [NSMutableArray arrayWithCapacity:[elements count]];
    for (NSUInteger i = 0; i < [elements count]; ++i)
    {
        const id<ObjCDebugDescribed> element = [elements objectAtIndex:i];
        [parts addObject:[element debugDescription]];
    }
    return [NSString stringWithFormat:@"(\n%@\n)", [parts componentsJoinedByString:@",\n"]];
}
}  // namespace ObjCPrivate
