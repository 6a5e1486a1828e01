#pragma once

#include "Library/Source/Time/Datetime.h"
#include "Library/Source/Time/NumericValue.h"
#include "Library/Source/Time/TimestampTypeSerializer.h"

namespace Library::Timestamp
{
class MorvaLocal_t;

// Seconds since 2001-01-01 00:00:00 UTC, the engine's calendar time.
class MorvaUtc_t : public Numeric_value_t<int, units_seconds, MorvaUtc_t>
{
public:
    constexpr MorvaUtc_t() = default;
    constexpr MorvaUtc_t(const Numeric_value_t& value) : Numeric_value_t(value) {}
    // Subtracts the zone offset in force now (not the one at the stamp's instant).
    explicit MorvaUtc_t(const MorvaLocal_t& local);

    static MorvaUtc_t Now();

    explicit operator Datetime_t() const;
};
}  // namespace Library::Timestamp

DECLARE_TIMESTAMP_TYPE(Library::Timestamp::MorvaUtc_t)
