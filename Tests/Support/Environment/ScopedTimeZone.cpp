/*
 * Swaps TZ and puts it back, calling tzset after each change so that the C library takes it up; an
 * unset TZ ends unset.
 */
#include "Support/Environment/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace MorvaTest
{
ScopedTimeZone::ScopedTimeZone(const char* zone)
{
    if (const char* previous = std::getenv("TZ"))
        m_previous = previous;
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (m_previous)
        setenv("TZ", m_previous->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
}  // namespace MorvaTest
