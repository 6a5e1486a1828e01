/*
 * Converts between engine UTC and Unix stamps through CLowTime; the calendar breakdown goes by way
 * of MorvaUtc_t.
 */
#include "Library/Source/Time/Unix.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
Unix_t::Unix_t(const MorvaUtc_t& utc)
    : Numeric_value_t(static_cast<int>(CLowTime::TimeToUnixTime(static_cast<uint32_t>(utc.Get()))))
{
}

Unix_t Unix_t::Now()
{
    return Unix_t(MorvaUtc_t::Now());
}

Unix_t::operator MorvaUtc_t() const
{
    // The Unix time of engine second 0 is the gap between the epochs, so Unix 978307260 gives 60.
    return MorvaUtc_t::FromNumber(Detail::WrappingSum(Get(), -int64_t{CLowTime::TimeToUnixTime(0)}));
}

Unix_t::operator Datetime_t() const
{
    return static_cast<Datetime_t>(static_cast<MorvaUtc_t>(*this));
}
}  // namespace Library::Timestamp
