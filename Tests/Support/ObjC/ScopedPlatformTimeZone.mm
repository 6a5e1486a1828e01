#import "Support/ObjC/ScopedPlatformTimeZone.h"

#import <Foundation/NSString.h>

namespace MorvaTest
{
ScopedPlatformTimeZone::ScopedPlatformTimeZone(const char* zone)
    : m_library(zone), m_previous([[NSTimeZone defaultTimeZone] retain])
{
    [NSTimeZone setDefaultTimeZone:[NSTimeZone timeZoneWithName:[NSString stringWithUTF8String:zone]]];
}

ScopedPlatformTimeZone::~ScopedPlatformTimeZone()
{
    [NSTimeZone setDefaultTimeZone:m_previous];
    [m_previous release];
}
}  // namespace MorvaTest
