#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include "NmeaLogText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

namespace
{
using MorvaTest::DriveFix;
using MorvaTest::DriveLog;
using MorvaTest::NmeaLine;
using Position::NmeaEpoch;
using Position::NmeaLogReader;

std::chrono::milliseconds At(int hours, int minutes, int seconds)
{
    return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

// The fix as the log keeps it: minutes to five decimals, HDOP to three, speed to a tenth of a knot.
void ExpectLogged(const Position::CLocation& expected, const Position::CLocation& actual, double speedFactor = 1.0)
{
    ASSERT_TRUE(actual.IsValid());
    EXPECT_NEAR(expected.m_position.lX, actual.m_position.lX, 0.02);
    EXPECT_NEAR(expected.m_position.lY, actual.m_position.lY, 0.02);
    EXPECT_NEAR(expected.m_altitude.value(), actual.m_altitude.value(), 1e-3);
    EXPECT_NEAR(expected.m_accuracy.value(), actual.m_accuracy.value(), 0.03);
    EXPECT_NEAR(expected.m_course.Get(), actual.m_course.Get(), 0.05);
    EXPECT_NEAR(expected.m_speed.value() * speedFactor, actual.m_speed.value(), 0.03 * speedFactor);
    EXPECT_EQ(expected.m_utc, actual.m_utc);
}

TEST(NmeaLogReader, EpochsCarryTheirTimeOfDayAndTheirSpeedScaledByTheMultiplier)
{
    for (const float multiplier : {1.0f, 2.0f})
    {
        NmeaLogReader log(DriveLog(3));
        EXPECT_EQ(6, log.LineCount());  // CR LF leaves no empty lines
        for (int i = 0; i < 3; ++i)
        {
            ASSERT_FALSE(log.AtEnd());
            const NmeaEpoch epoch = log.ReadEpoch(multiplier);
            ExpectLogged(DriveFix(i), epoch.m_location, multiplier);
            EXPECT_EQ(At(9, 30, i), epoch.m_timeOfDay) << i;
        }
        EXPECT_TRUE(log.AtEnd());
        EXPECT_FLOAT_EQ(1.0f, log.Progress());
        EXPECT_EQ(0u, log.DroppedLines());
    }
}

// Midnight is a time like any other: the next epoch keeps its first line.
TEST(NmeaLogReader, AMidnightEpochIsTimedAndKeepsTheNextEpochWhole)
{
    NmeaLogReader log(DriveLog(2, 0));
    const NmeaEpoch midnight = log.ReadEpoch(1.0f);
    ExpectLogged(DriveFix(0, 0), midnight.m_location);
    EXPECT_EQ(At(0, 0, 0), midnight.m_timeOfDay);
    const NmeaEpoch next = log.ReadEpoch(1.0f);
    ExpectLogged(DriveFix(1, 0), next.m_location);
    EXPECT_EQ(At(0, 0, 1), next.m_timeOfDay);
}

TEST(NmeaLogReader, SeekGoesToAShareOfTheLinesClamped)
{
    NmeaLogReader log(DriveLog(500));
    ASSERT_EQ(1000, log.LineCount());
    log.ReadEpoch(1.0f);  // reads ahead into the next epoch
    struct Case
    {
        int percent, line;
    };
    for (const Case& c : {Case{50, 500}, Case{-5, 0}, Case{150, 1000}, Case{100, 1000}, Case{33, 330}})
    {
        log.SeekTo(c.percent);
        EXPECT_EQ(c.line, log.NextLine()) << c.percent;
        EXPECT_EQ(c.line == 1000, log.AtEnd()) << c.percent;
    }
    log.SeekTo(50);
    ExpectLogged(DriveFix(250), log.ReadEpoch(1.0f).m_location);
}

TEST(NmeaLogReader, BadLinesAreDroppedAndCountedOtherSentencesPassedOver)
{
    std::string text = DriveLog(1);
    std::string damaged = DriveLog(2).substr(text.size());
    damaged[20] = damaged[20] == '1' ? '2' : '1';  // the GGA line of the second fix fails its checksum
    text += damaged;
    text += "$GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74\r\n";
    text += "garbage\n\f\t";
    text += NmeaLine("$GPRMC,093002.00,A,not a number,N,00725.27000,E,24.3,35.0,070319,0,W*");
    NmeaLogReader log(text);

    ExpectLogged(DriveFix(0), log.ReadEpoch(1.0f).m_location);
    const NmeaEpoch second = log.ReadEpoch(1.0f);  // its RMC line still holds
    EXPECT_NEAR(DriveFix(1).m_position.lY, second.m_location.m_position.lY, 0.02);
    EXPECT_DOUBLE_EQ(10000.0, second.m_location.m_accuracy.value());
    // A refused line begins no epoch of its own.
    EXPECT_TRUE(log.AtEnd());
    EXPECT_EQ(3u, log.DroppedLines());
}

// What multi-constellation receivers write: GN and GL talkers, no-fix sentences without a time before the first
// fix, a line cut off by a power loss, fixes twice a second with their time fields written to different decimals.
TEST(NmeaLogReader, AReceiversLogReplaysEveryFixItHolds)
{
    const std::string text = NmeaLine("$GNRMC,,V,,,,,,,,,,N*") + NmeaLine("$GNGGA,,,,,,0,00,99.99,,,,,,*") +
                             NmeaLine("$GNGGA,120000.00,4344.01550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*") +
                             NmeaLine("$GNRMC,120000.00,A,4344.01550,N,00725.30325,E,10.0,90.0,070319,,,A*") +
                             "$GNRMC,120000.50,A,4344.01600,N,00725.3\r\n" +  // cut: no checksum
                             NmeaLine("$GLGGA,120000.5,4344.01650,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*") +
                             NmeaLine("$GNRMC,120000.50,A,4344.01650,N,00725.30325,E,10.0,90.0,070319,,,A*") +
                             NmeaLine("$GNGGA,120001.0,4344.01750,N,00725.30325,E,1,08,1.0,11.0,M,46.9,M,,*") +
                             NmeaLine("$GNRMC,120001.00,A,4344.01750,N,00725.30325,E,10.0,90.0,070319,,,A*");
    NmeaLogReader log(text);
    struct Expected
    {
        std::chrono::milliseconds time;
        double latitude;  // 1/100000 degree
        double accuracy;
    };
    const Expected expected[] = {{At(12, 0, 0), 4373359.17, 0.9 * 52.8},
                                 {At(12, 0, 0) + std::chrono::milliseconds(500), 4373360.83, 0.9 * 52.8},
                                 {At(12, 0, 1), 4373362.5, 1.0 * 52.8}};
    for (const Expected& e : expected)
    {
        SCOPED_TRACE(e.time.count());
        const NmeaEpoch epoch = log.ReadEpoch(1.0f);
        ASSERT_TRUE(epoch.m_location.IsValid());
        EXPECT_EQ(e.time, epoch.m_timeOfDay);
        EXPECT_NEAR(e.latitude, epoch.m_location.m_position.lY, 0.01);
        EXPECT_NEAR(e.accuracy, epoch.m_location.m_accuracy.value(), 1e-4);  // the epoch's GGA line was read
        EXPECT_NEAR(10.0 * 1.852 / 3.6, epoch.m_location.m_speed.value(), 1e-9);
    }
    EXPECT_TRUE(log.AtEnd());
    EXPECT_EQ(1u, log.DroppedLines());
}

TEST(NmeaLogReader, ALogOfFixDataAloneHasItsPositions)
{
    NmeaLogReader log(NmeaLine("$GPGGA,093000.00,4344.01550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*") +
                      NmeaLine("$GPGGA,093001.00,4344.02550,N,00725.31325,E,1,08,0.9,10.0,M,46.9,M,,*"));
    const NmeaEpoch first = log.ReadEpoch(1.0f);
    const NmeaEpoch second = log.ReadEpoch(1.0f);
    ASSERT_TRUE(first.m_location.IsValid());
    ASSERT_TRUE(second.m_location.IsValid());
    EXPECT_NEAR(4373359.17, first.m_location.m_position.lY, 0.01);
    EXPECT_NEAR(742172.08, first.m_location.m_position.lX, 0.01);
    EXPECT_NE(first.m_location.m_position, second.m_location.m_position);
    EXPECT_EQ(At(9, 30, 1), second.m_timeOfDay);
}

// Without RMC the speed is that of the line from the fix before; a jump of 1 km in 1 s (multipath) tells none, as no
// road vehicle drives 3600 km/h, while 1 km in 10 s is a fast drive.
TEST(NmeaLogReader, AFixDataStepFasterThanAnyRoadVehicleTellsNoSpeed)
{
    struct Case
    {
        const char* nextTime;
        double speed;  // m/s
    };
    const Case cases[] = {{"093001.00", 0.0}, {"093010.00", 100.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nextTime);
        NmeaLogReader log(NmeaLine("$GPGGA,093000.00,4344.01550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*") +
                          NmeaLine("$GPGGA," + std::string(c.nextTime) +
                                   ",4344.55550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*"));  // 0.54' north, 1 km
        log.ReadEpoch(1.0f);
        const NmeaEpoch second = log.ReadEpoch(1.0f);
        ASSERT_TRUE(second.m_location.IsValid());
        EXPECT_NEAR(c.speed, second.m_location.m_speed.value(), 0.2);
    }
}

// A line without a time begins the next epoch, which the next time field keys; such lines never make the epoch
// that follows them lose a line.
TEST(NmeaLogReader, LinesWithoutATimeJoinTheEpochThatTheNextTimeKeys)
{
    NmeaLogReader log(DriveLog(1) + NmeaLine("$GPRMC,,V,,,,,,,,,,N*") + NmeaLine("$GPGGA,,,,,,0,00,99.99,,,,,,*") +
                      DriveLog(4).substr(DriveLog(3).size()));
    ExpectLogged(DriveFix(0), log.ReadEpoch(1.0f).m_location);
    const NmeaEpoch rekeyed = log.ReadEpoch(1.0f);
    ExpectLogged(DriveFix(3), rekeyed.m_location);
    EXPECT_EQ(At(9, 30, 3), rekeyed.m_timeOfDay);
    EXPECT_TRUE(log.AtEnd());
    EXPECT_EQ(0u, log.DroppedLines());

    // Without any time field the whole log is one epoch without a time.
    NmeaLogReader untimed(NmeaLine("$GPGGA,,4344.01550,N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*"));
    const NmeaEpoch epoch = untimed.ReadEpoch(1.0f);
    EXPECT_TRUE(epoch.m_location.IsValid());
    EXPECT_FALSE(epoch.m_timeOfDay.has_value());
}

TEST(NmeaLogReader, TimeFieldsAreReadToTheMillisecondOrNotAtAll)
{
    struct Case
    {
        const char* field;
        std::optional<std::chrono::milliseconds> time;
    };
    const Case cases[] = {
        {"093015", At(9, 30, 15)},
        {"093015.5", At(9, 30, 15) + std::chrono::milliseconds(500)},
        {"093015.250", At(9, 30, 15) + std::chrono::milliseconds(250)},
        {"093015.2509", At(9, 30, 15) + std::chrono::milliseconds(250)},
        {"235960.00", At(23, 59, 60)},  // a leap second
        {"000000.00", At(0, 0, 0)},
        {"", std::nullopt},
        {"2147483647.00", std::nullopt},
        {"240000.00", std::nullopt},
        {"096000", std::nullopt},
        {"09301", std::nullopt},
        {"093015.x", std::nullopt},
        {"-93015", std::nullopt},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.field);
        NmeaLogReader log(NmeaLine("$GPGGA," + std::string(c.field) + ",,,,,0,0,,,M,,,*"));
        EXPECT_EQ(c.time, log.ReadEpoch(1.0f).m_timeOfDay);
    }
}

TEST(NmeaLogReader, NoTextNoEpochs)
{
    for (const char* text : {"", "\r\n\r\n", "\t\f"})
    {
        NmeaLogReader log(text);
        EXPECT_EQ(0, log.LineCount());
        EXPECT_TRUE(log.AtEnd());
        EXPECT_FALSE(log.ReadEpoch(1.0f).m_location.IsValid());
        EXPECT_FLOAT_EQ(0.0f, log.Progress());
    }
}
}  // namespace
