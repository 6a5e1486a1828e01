#pragma once

#include "Support/Environment/ScopedTimeZone.h"

#import <Foundation/NSTimeZone.h>

namespace MorvaTest
{
// Switches the local time zone of the C library (TZ) and of Foundation (its default zone, which GNUstep takes from
// the system's settings, never from TZ) for the lifetime of the object, as a device's zone setting switches both.
class ScopedPlatformTimeZone
{
public:
    explicit ScopedPlatformTimeZone(const char* zone);
    ~ScopedPlatformTimeZone();
    ScopedPlatformTimeZone(const ScopedPlatformTimeZone&) = delete;
    ScopedPlatformTimeZone& operator=(const ScopedPlatformTimeZone&) = delete;

private:
    ScopedTimeZone m_library;
    NSTimeZone* m_previous;
};
}  // namespace MorvaTest
