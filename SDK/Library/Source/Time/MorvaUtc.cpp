/*
 * Reads the engine clock as a UTC stamp and takes the zone offset off local stamps to get back to
 * UTC.
 */
#include "Library/Source/Time/MorvaUtc.h"

#include "Library/Source/Time/MorvaLocal.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include "PAL/System/CLowTime.h"

namespace Library::Timestamp
{
// Undoes the MorvaLocal_t conversion only while the zone offset is the same at both calls: with
// 120, local 10000 becomes 2800.
MorvaUtc_t::MorvaUtc_t(const MorvaLocal_t& local)
    : Numeric_value_t(Detail::WrappingSum(local.Get(), -int64_t{CLowTime::TimeGetTimeZone()} * 60))
{
}

MorvaUtc_t MorvaUtc_t::Now()
{
    return FromNumber(static_cast<int>(CLowTime::TimeGetCurrentTime()));
}

MorvaUtc_t::operator Datetime_t() const
{
    return Datetime_t::FromEngineTime(Get(), /*utc=*/true);
}
}  // namespace Library::Timestamp

IMPLEMENT_CUSTOM_TYPE(Library::Timestamp::MorvaUtc_t)
