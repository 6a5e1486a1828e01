/*
 * Makes local stamps by shifting UTC ones by the zone offset, and breaks them down with no second
 * shift.
 */
#include "Library/Source/Time/MorvaLocal.h"

#include "Library/Source/Time/MorvaUtc.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
// The offset is widened to 64 bits before it is scaled to seconds, so the product cannot overflow;
// an offset of 120 adds 7200.
MorvaLocal_t::MorvaLocal_t(const MorvaUtc_t& utc)
    : Numeric_value_t(Detail::WrappingSum(utc.Get(), int64_t{CLowTime::TimeGetTimeZone()} * 60))
{
}

MorvaLocal_t MorvaLocal_t::Now()
{
    return MorvaLocal_t(MorvaUtc_t::Now());
}

MorvaLocal_t::operator Datetime_t() const
{
    // The count already holds local wall-clock time.
    return Datetime_t::FromEngineTime(Get(), /*utc=*/true);
}
}  // namespace Library::Timestamp

IMPLEMENT_CUSTOM_TYPE(Library::Timestamp::MorvaLocal_t)
