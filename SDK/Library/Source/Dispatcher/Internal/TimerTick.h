#pragma once

#include "PAL/System/CLowTime.h"

#include <cstdint>

namespace Library::Internal
{
constexpr int64_t kNanosecondsPerMillisecond = 1000000;

// The application tick in milliseconds, taken from the precise tick so that due times never wrap.
inline int64_t TimerNow()
{
    return CLowTime::TimeGetTickAppPrecise() / kNanosecondsPerMillisecond;
}
}  // namespace Library::Internal
