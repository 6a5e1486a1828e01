#include "Library/Source/Time/Runtime.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
Runtime_t Runtime_t::Now()
{
    return FromNumber(static_cast<int>(CLowTime::TimeGetTickApp()));
}
}  // namespace Library::Timestamp
