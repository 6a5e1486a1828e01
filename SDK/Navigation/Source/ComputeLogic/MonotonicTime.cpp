#include "Navigation/Source/ComputeLogic/MonotonicTime.h"

#include "PAL/System/CLowTime.h"

namespace Navigation
{
int64_t MonotonicNow()
{
    return CLowTime::TimeGetTickAppPrecise() / 1000000;
}

int64_t MonotonicOf(Library::Timestamp::Runtime_t stamp)
{
    const int64_t now = MonotonicNow();
    // The stamp's age in the 32-bit tick's own wrapping arithmetic; a stamp ahead of now counts as now.
    const auto age = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(stamp.Get()));
    return age > 0 ? now - age : now;
}
}  // namespace Navigation
