/*
 * Checks the arithmetic and conversions of four clock types: a millisecond counter, and second
 * counts based on 1970, on 2001 in UTC and on 2001 in local time. FromNumber gives the tests fixed
 * values, Get reads the raw count back, and calendar fields come out through Datetime_t. Tests
 * that read the real clock allow for time passing between two reads. Two pieces of process-wide
 * state are involved: the counter's start, set through CLowTime, and the time zone, set through
 * ScopedTimeZone.
 */
#include "Library/Source/Time/MorvaLocal.h"
#include "Library/Source/Time/MorvaUtc.h"
#include "Library/Source/Time/Runtime.h"
#include "Library/Source/Time/Unix.h"

#include "PAL/System/CLowTime.h"
#include "Support/Environment/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>

using Library::Timestamp::Datetime_t;
using Library::Timestamp::MorvaLocal_t;
using Library::Timestamp::MorvaUtc_t;
using Library::Timestamp::Runtime_t;
using Library::Timestamp::Unix_t;

namespace
{
using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;
}  // namespace

TEST(Runtime_t, DurationsTruncateTowardZero)
{
    const Runtime_t start = Runtime_t::FromNumber(1000);
    struct Case
    {
        const char* name;
        Runtime_t result;
        int expected;
    };
    // A fraction of a millisecond is dropped whichever sign it has: 1000 - 2.7 gives 998, where
    // flooring would give 997. NaN needs a rule of its own, since converting it to an integer is
    // undefined in C++.
    const Case cases[] = {
        {"plus 1.5 s", start + Seconds(1.5), 2500},
        {"minus 0.9 ms in seconds", start - Seconds(0.0009), 1000},
        {"plus 2.7 ms", start + Milliseconds(2.7), 1002},
        {"minus 2.7 ms", start - Milliseconds(2.7), 998},
        {"plus -2.7 ms", start + Milliseconds(-2.7), 998},
        {"integer milliseconds", start + std::chrono::milliseconds(5), 1005},
        {"plain int is milliseconds", start - 250, 750},
        {"NaN is no time", start + Seconds(std::nan("")), 1000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result.Get(), c.expected);
    }
    Runtime_t t = start;
    t += Seconds(0.25);
    EXPECT_EQ(t, Runtime_t::FromNumber(1250));
}

TEST(Runtime_t, DifferenceSurvivesTheCounterWrap)
{
    const Runtime_t before = Runtime_t::FromNumber(INT_MAX - 5);
    // Six steps lead from INT_MAX - 5 to INT_MIN, the other four to INT_MIN + 4.
    const Runtime_t after = before + 10;
    EXPECT_EQ(after.Get(), INT_MIN + 4);
    EXPECT_EQ(after - before, 10);
    EXPECT_EQ(before - after, -10);
}

TEST(Runtime_t, NowCountsFromTimeInitialisation)
{
    CLowTime::TimeInitialize();
    const Runtime_t now = Runtime_t::Now();
    EXPECT_GE(now.Get(), 0);
    EXPECT_LT(now.Get(), 1000);
    CLowTime::TimeDeinitialize();
}

TEST(Timestamps, ConversionsBetweenEpochs)
{
    const MorvaUtc_t epoch = MorvaUtc_t::FromNumber(0);
    const Unix_t unix(epoch);
    // 31 years with 8 leap days are 11323 days of 86400 seconds.
    EXPECT_EQ(unix.Get(), 978307200);
    EXPECT_EQ(static_cast<MorvaUtc_t>(unix), epoch);
    EXPECT_EQ(static_cast<Datetime_t>(unix), (Datetime_t{2001, 1, 1, 0, 0, 0}));
    EXPECT_EQ(static_cast<Datetime_t>(epoch), (Datetime_t{2001, 1, 1, 0, 0, 0}));
    EXPECT_EQ(static_cast<Datetime_t>(MorvaUtc_t::FromNumber(86400)), (Datetime_t{2001, 1, 2, 0, 0, 0}));
    // 2024-02-29 12:34:56 UTC, a leap day.
    EXPECT_EQ(static_cast<Datetime_t>(Unix_t::FromNumber(1709210096)), (Datetime_t{2024, 2, 29, 12, 34, 56}));

    MorvaUtc_t t = epoch;
    t += Seconds(59.9);
    EXPECT_EQ(t - epoch, 59);
}

TEST(Timestamps, NowAgreesAcrossBases)
{
    const MorvaUtc_t utc = MorvaUtc_t::Now();
    const Unix_t unix = Unix_t::Now();
    // Unix is read second, so it may be a second ahead but not behind.
    EXPECT_LE(static_cast<MorvaUtc_t>(unix) - utc, 1);
    EXPECT_GE(static_cast<MorvaUtc_t>(unix) - utc, 0);
    EXPECT_GT(unix.Get(), 1700000000);  // after November 2023
}

TEST(Timestamps, LocalTimeAddsTheZoneOffset)
{
    // POSIX zone strings count westward: -5:30 is east of Greenwich, 19800 seconds ahead.
    MorvaTest::ScopedTimeZone zone("<+0530>-5:30");
    const MorvaUtc_t utc = MorvaUtc_t::FromNumber(0);
    const MorvaLocal_t local(utc);
    EXPECT_EQ(local.Get(), 19800);
    EXPECT_EQ(static_cast<Datetime_t>(local), (Datetime_t{2001, 1, 1, 5, 30, 0}));
    EXPECT_EQ(MorvaUtc_t(local), utc);

    const MorvaUtc_t nowUtc = MorvaUtc_t::Now();
    const MorvaLocal_t nowLocal = MorvaLocal_t::Now();
    EXPECT_NEAR(nowLocal - MorvaLocal_t(nowUtc), 0, 1);
}

TEST(Timestamps, WestOfGreenwichSubtracts)
{
    MorvaTest::ScopedTimeZone zone("<-0330>3:30");
    const MorvaLocal_t local(MorvaUtc_t::FromNumber(86400));
    // 3:30 west is 12600 seconds, which moves midnight back to 20:30 the day before.
    EXPECT_EQ(local.Get(), 86400 - 12600);
    EXPECT_EQ(static_cast<Datetime_t>(local), (Datetime_t{2001, 1, 1, 20, 30, 0}));
}
