/*
 * Converts the application tick from nanoseconds to milliseconds, dropping the remainder.
 */
#include "PAL/Sound/SoundClock.h"

#include "PAL/System/CLowTime.h"

namespace PAL::Sound
{
uint64_t SoundClock::NowMs()
{
    return uint64_t(CLowTime::TimeGetTickAppPrecise() / 1000000);
}
}  // namespace PAL::Sound
