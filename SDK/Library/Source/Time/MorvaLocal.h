#pragma once

#include "Library/Source/Time/Datetime.h"
#include "Library/Source/Time/NumericValue.h"
#include "Library/Source/Time/TimestampTypeSerializer.h"

namespace Library::Timestamp
{
class MorvaUtc_t;

// Seconds since 2001-01-01 00:00:00 counted in local wall-clock time: the UTC count plus the zone offset,
// so that its calendar breakdown reads the local date and time.
class MorvaLocal_t : public Numeric_value_t<int, units_seconds, MorvaLocal_t>
{
public:
    constexpr MorvaLocal_t() = default;
    constexpr MorvaLocal_t(const Numeric_value_t& value) : Numeric_value_t(value) {}
    // Adds the zone offset in force now (not the one at the stamp's instant).
    explicit MorvaLocal_t(const MorvaUtc_t& utc);

    static MorvaLocal_t Now();

    explicit operator Datetime_t() const;
};
}  // namespace Library::Timestamp

DECLARE_TIMESTAMP_TYPE(Library::Timestamp::MorvaLocal_t)
