#pragma once

#include "Library/Source/Time/NumericValue.h"
#include "Library/Source/Time/TimestampTypeSerializer.h"

namespace Library::Timestamp
{
// Milliseconds of the application tick: monotonic, counted from the platform's time initialisation at
// start-up, wrapping after about 24.8 days into negative values (differences stay right).
class Runtime_t : public Numeric_value_t<int, units_milliseconds, Runtime_t>
{
public:
    using Numeric_value_t::operator+;
    using Numeric_value_t::operator-;

    constexpr Runtime_t() = default;
    constexpr Runtime_t(const Numeric_value_t& value) : Numeric_value_t(value) {}

    static Runtime_t Now();

    constexpr Runtime_t operator+(int milliseconds) const
    {
        return FromNumber(Detail::WrappingSum(Get(), milliseconds));
    }
    constexpr Runtime_t operator-(int milliseconds) const
    {
        return FromNumber(Detail::WrappingSum(Get(), -int64_t{milliseconds}));
    }
};
}  // namespace Library::Timestamp

DECLARE_TIMESTAMP_TYPE(Library::Timestamp::Runtime_t)
