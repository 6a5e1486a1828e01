#include "Position/Source/PositionDataSource/Log/NmeaLogReader.h"

#include "NmeaLogText.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MorvaTest::DriveFix;
using MorvaTest::DriveLog;
using Position::NmeaEpoch;
using Position::NmeaLogReader;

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

TEST(NmeaLogReader, EpochsOneSecondApartWaitASecondDividedByTheMultiplier)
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
            EXPECT_EQ(i < 2 ? static_cast<int>(1000 / multiplier) : 0, epoch.m_nWaitMs) << i;
        }
        EXPECT_TRUE(log.AtEnd());
        EXPECT_FLOAT_EQ(1.0f, log.Progress());
        EXPECT_EQ(0u, log.DroppedLines());
    }
}

TEST(NmeaLogReader, AMidnightEpochDropsTheNextEpochsFirstLineAndDoesNotWait)
{
    NmeaLogReader log(DriveLog(2, 0));
    const NmeaEpoch midnight = log.ReadEpoch(1.0f);
    ExpectLogged(DriveFix(0, 0), midnight.m_location);
    EXPECT_EQ(0, midnight.m_nWaitMs);
    // Only the RMC line is left of the second epoch: no accuracy, no altitude.
    const NmeaEpoch next = log.ReadEpoch(1.0f);
    EXPECT_NEAR(DriveFix(1, 0).m_position.lY, next.m_location.m_position.lY, 0.02);
    EXPECT_DOUBLE_EQ(10000.0, next.m_location.m_accuracy.value());
    EXPECT_DOUBLE_EQ(0.0, next.m_location.m_altitude.value());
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
    text += "$GPRMC,093002.00,A,not a number,N,725.27000,E,24.3,35.0,070319,0,W*00\r\n";
    NmeaLogReader log(text);

    ExpectLogged(DriveFix(0), log.ReadEpoch(1.0f).m_location);
    const NmeaEpoch second = log.ReadEpoch(1.0f);  // its RMC line still holds
    EXPECT_NEAR(DriveFix(1).m_position.lY, second.m_location.m_position.lY, 0.02);
    EXPECT_DOUBLE_EQ(10000.0, second.m_location.m_accuracy.value());
    EXPECT_FALSE(log.ReadEpoch(1.0f).m_location.IsValid());  // nothing of the last epoch could be read
    EXPECT_TRUE(log.AtEnd());
    EXPECT_EQ(3u, log.DroppedLines());
}

TEST(NmeaLogReader, ATimeFieldThatIsNoTimeOfDayWaitsADayAtMost)
{
    struct Case
    {
        const char* next;
        int waitMs;
    };
    for (const Case& c : {Case{"2147483647.00", 24 * 3600 * 1000}, Case{"000000.00", 0}, Case{"-99999999", 0}})
    {
        NmeaLogReader log("$GPGGA,000001.00,,,,,0,0,,,M,,,*00\n$GPGGA," + std::string(c.next) + ",,,,,0,0,,,M,,,*00\n");
        EXPECT_EQ(c.waitMs, log.ReadEpoch(0.5f).m_nWaitMs) << c.next;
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
