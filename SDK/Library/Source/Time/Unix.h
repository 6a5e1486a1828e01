/*
 * Declares the Unix stamp, whose conversions to and from engine UTC are explicit so that the two
 * epochs do not mix silently.
 */
#pragma once

#include "Library/Source/Time/Datetime.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/NumericValue.h"

namespace Library::Timestamp
{
// Seconds since 1970-01-01 00:00:00 UTC: MorvaUtc_t plus 978307200.
class Unix_t : public Numeric_value_t<int, units_seconds, Unix_t>
{
public:
    constexpr Unix_t() = default;
    // FromNumber in the base builds its result through this constructor.
    constexpr Unix_t(const Numeric_value_t& value) : Numeric_value_t(value) {}
    explicit Unix_t(const MorvaUtc_t& utc);

    static Unix_t Now();

    explicit operator MorvaUtc_t() const;
    explicit operator Datetime_t() const;
};
}  // namespace Library::Timestamp
