#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ratio>

// Typed 32-bit time stamps: a run-time tick, UTC and local engine time and Unix time cannot be mixed by
// accident. Arithmetic wraps modulo 2^32, so differences stay right across the wrap of a counter.
//
//   const Runtime_t start = Runtime_t::Now();
//   ...
//   if (Runtime_t::Now() - start > 500)   // milliseconds
//       Retry(start + std::chrono::duration<double>(1.5));
namespace Library::Timestamp
{
struct units_milliseconds
{
    using period = std::milli;
};

struct units_seconds
{
    using period = std::ratio<1>;
};

namespace Detail
{
// A duration as a count of the unit, truncated toward zero; NaN counts as no time and counts beyond int64
// are clamped rather than left undefined (they wrap into 32 bits anyway).
template <class TPeriod, class Rep, class Period> int64_t TruncatedCount(std::chrono::duration<Rep, Period> d)
{
    const double count = std::chrono::duration<double, TPeriod>(d).count();
    if (std::isnan(count))
        return 0;
    if (count >= 9.2e18)
        return INT64_MAX;
    if (count <= -9.2e18)
        return INT64_MIN;
    return static_cast<int64_t>(count);
}

constexpr int WrappingSum(int a, int64_t b)
{
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
}  // namespace Detail

// One value of T in the unit TUnit; TStamp, the concrete stamp type, keeps the stamp types apart.
template <typename T, class TUnit, class TStamp> class Numeric_value_t
{
public:
    constexpr Numeric_value_t() = default;
    constexpr explicit Numeric_value_t(T value) : m_value(value) {}

    static constexpr TStamp FromNumber(T value) { return TStamp(Numeric_value_t(value)); }
    constexpr T Get() const { return m_value; }
    constexpr bool operator==(const Numeric_value_t&) const = default;

    // Difference in the stamp's unit.
    constexpr T operator-(const TStamp& o) const { return Detail::WrappingSum(m_value, -int64_t{o.m_value}); }

    // Durations are converted to the stamp's unit and truncated toward zero.
    template <class Rep, class Period> TStamp operator+(std::chrono::duration<Rep, Period> d) const
    {
        return FromNumber(Detail::WrappingSum(m_value, Count(d)));
    }
    template <class Rep, class Period> TStamp operator-(std::chrono::duration<Rep, Period> d) const
    {
        return FromNumber(Detail::WrappingSum(m_value, -Count(d)));
    }
    template <class Rep, class Period> TStamp& operator+=(std::chrono::duration<Rep, Period> d)
    {
        m_value = Detail::WrappingSum(m_value, Count(d));
        return static_cast<TStamp&>(*this);
    }

private:
    template <class Rep, class Period> static int64_t Count(std::chrono::duration<Rep, Period> d)
    {
        // Negated afterwards for subtraction: keep INT64_MIN out.
        const int64_t count = Detail::TruncatedCount<typename TUnit::period>(d);
        return count == INT64_MIN ? INT64_MIN + 1 : count;
    }

    T m_value{};
};
}  // namespace Library::Timestamp
