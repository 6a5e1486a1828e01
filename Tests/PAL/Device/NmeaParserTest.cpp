#include "PAL/Device/NmeaParser.h"

#include "PAL/Device/CGpsDataEntry.h"

#include "Support/Environment/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>

namespace
{
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230318,003.1,W*6E";
const std::string kRmcInactive = "$GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230318,003.1,W*79";
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

// 2018-03-23 12:35:19 UTC and 2094-03-23 12:35:19 UTC in engine time.
constexpr uint32_t kFixTime2018 = 543501319u;
constexpr uint32_t kFixTime2094 = 2941878919u;

constexpr double kLatitude = 4811730.0;     // 48.1173 degrees
constexpr double kLongitude = 1151666.667;  // 11.516667 degrees

// Values no sentence below produces, to see what a reading left alone.
constexpr double kOldLatitude = 111.0;
constexpr double kOldLongitude = 222.0;
constexpr uint32_t kOldTime = 777u;

CGpsDataEntry Earlier()
{
    CGpsDataEntry entry;
    entry.m_dCourse = 33.0;
    entry.m_bCourseValid = true;
    entry.m_dSpeed = 44.0;
    entry.m_dLongitude = kOldLongitude;
    entry.m_dLatitude = kOldLatitude;
    entry.m_bPositionValid = true;
    entry.m_fAltitude = 55.0f;
    entry.m_bAltitudeValid = false;
    entry.m_dAccuracy = 66.0;
    entry.m_dwTime = kOldTime;
    entry.m_dwTick = 888u;
    return entry;
}

auto AllFields(const CGpsDataEntry& e)
{
    return std::tie(e.m_dCourse, e.m_bCourseValid, e.m_dSpeed, e.m_dLongitude, e.m_dLatitude, e.m_bPositionValid,
                    e.m_fAltitude, e.m_bAltitudeValid, e.m_dAccuracy, e.m_dwTime, e.m_dwTick);
}

// "$", the body, "*" and the checksum of the body in two hexadecimal digits.
std::string Sentence(const std::string& body)
{
    int checksum = 0;
    for (const char c : body)
    {
        checksum ^= static_cast<unsigned char>(c);
    }
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", checksum);
    return "$" + body + "*" + digits;
}
}  // namespace

TEST(NmeaParser, ReadsTheRecommendedMinimumSentence)
{
    MorvaTest::ScopedTimeZone zone("UTC0");
    CGpsDataEntry fix;
    ASSERT_TRUE(NmeaParser::ParseData(kRmc, fix));
    EXPECT_NEAR(fix.m_dLatitude, kLatitude, 1e-3);
    EXPECT_NEAR(fix.m_dLongitude, kLongitude, 1e-3);
    EXPECT_TRUE(fix.m_bPositionValid);
    EXPECT_DOUBLE_EQ(fix.m_dSpeed, 41.4848);  // 22.4 international knots of 1.852 km/h
    EXPECT_DOUBLE_EQ(fix.m_dCourse, 84.4);
    EXPECT_TRUE(fix.m_bCourseValid);
    EXPECT_EQ(fix.m_dwTime, kFixTime2018);
    EXPECT_FALSE(fix.m_bAltitudeValid);
    EXPECT_EQ(fix.m_dAccuracy, 10000.0);

    CGpsDataEntry inactive;
    ASSERT_TRUE(NmeaParser::ParseData(kRmcInactive, inactive));
    EXPECT_FALSE(inactive.m_bPositionValid);
    EXPECT_EQ(inactive.m_dLatitude, fix.m_dLatitude);
    EXPECT_EQ(inactive.m_dwTime, fix.m_dwTime);
}

TEST(NmeaParser, FixTimeIsUtcInEveryTimeZone)
{
    for (const char* zoneName : {"UTC0", "CET-1", "EST5EDT", "NZST-12NZDT"})
    {
        SCOPED_TRACE(zoneName);
        MorvaTest::ScopedTimeZone zone(zoneName);
        CGpsDataEntry fix;
        ASSERT_TRUE(NmeaParser::ParseData(kRmc, fix));
        EXPECT_EQ(fix.m_dwTime, kFixTime2018);
    }
}

TEST(NmeaParser, ReadsPositionAccuracyAndAltitudeFromFixData)
{
    CGpsDataEntry fix = Earlier();
    ASSERT_TRUE(NmeaParser::ParseData(kGga, fix));
    EXPECT_NEAR(fix.m_dLatitude, kLatitude, 1e-3);
    EXPECT_NEAR(fix.m_dLongitude, kLongitude, 1e-3);
    EXPECT_TRUE(fix.m_bPositionValid);
    EXPECT_DOUBLE_EQ(fix.m_dAccuracy, 0.9 * double(52.8f));
    EXPECT_NEAR(fix.m_dAccuracy, 47.52, 1e-5);
    EXPECT_EQ(fix.m_fAltitude, 545.4f);
    EXPECT_TRUE(fix.m_bAltitudeValid);

    // Nothing else of the entry belongs to this sentence, not even the tick.
    CGpsDataEntry expected = Earlier();
    expected.m_dLatitude = fix.m_dLatitude;
    expected.m_dLongitude = fix.m_dLongitude;
    expected.m_dAccuracy = fix.m_dAccuracy;
    expected.m_fAltitude = fix.m_fAltitude;
    expected.m_bAltitudeValid = true;
    EXPECT_EQ(AllFields(fix), AllFields(expected));
}

TEST(NmeaParser, FixDataHasAPositionOnlyWithAFix)
{
    struct Case
    {
        const char* name;
        std::string body;
        double latitude;
        double longitude;
        bool positionValid;
    };
    const Case cases[] = {
        {"quality 2 (differential)", "GNGGA,123519,4807.038,N,01131.000,E,2,08,0.9,545.4,M,46.9,M,,", kLatitude,
         kLongitude, true},
        {"south and west", "GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,", -kLatitude, -kLongitude,
         true},
        {"quality 0: no fix", "GPGGA,123519,4807.038,N,01131.000,E,0,00,0.9,545.4,M,46.9,M,,", kLatitude, kLongitude,
         false},
        {"no quality", "GPGGA,123519,4807.038,N,01131.000,E,,08,0.9,545.4,M,46.9,M,,", kLatitude, kLongitude, false},
        {"no fix, every field empty", "GNGGA,,,,,,0,00,99.99,,,,,,", kOldLatitude, kOldLongitude, false},
        {"a latitude without a longitude", "GPGGA,123519,4807.038,N,,,1,08,0.9,545.4,M,46.9,M,,", kLatitude,
         kOldLongitude, false},
        {"beyond 180 degrees", "GPGGA,123519,4807.038,N,18000.001,E,1,08,0.9,545.4,M,46.9,M,,", kLatitude, 18000001.667,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGpsDataEntry entry = Earlier();
        ASSERT_TRUE(NmeaParser::ParseData(Sentence(c.body), entry));
        EXPECT_NEAR(entry.m_dLatitude, c.latitude, 1e-3);
        EXPECT_NEAR(entry.m_dLongitude, c.longitude, 1e-3);
        EXPECT_EQ(entry.m_bPositionValid, c.positionValid);
    }
    // A coordinate that holds no number refuses the sentence.
    CGpsDataEntry entry = Earlier();
    EXPECT_FALSE(NmeaParser::ParseData(Sentence("GPGGA,123519,north,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"), entry));
    EXPECT_EQ(AllFields(entry), AllFields(Earlier()));
}

TEST(NmeaParser, KnowsTheFixSentencesOfEveryTalkerByTheirStart)
{
    using enum NmeaParser::EFixSentence;
    for (const char* line : {"$GPRMC,", "$GLRMC,123519,A"})
        EXPECT_EQ(NmeaParser::FixSentenceAt(line), RecommendedMinimum) << line;
    EXPECT_EQ(NmeaParser::FixSentenceAt("$GNGGA,1*00"), FixData);
    for (const char* line : {"", "$GPGSV,3,1", "$GPRMC", "GPRMC,", " $GPRMC,", "$G1RMC,", "$gprmc,", "$GPRMCX,"})
        EXPECT_EQ(NmeaParser::FixSentenceAt(line), None) << line;
}

TEST(NmeaParser, RejectedTextLeavesTheEntryUntouched)
{
    const std::string noStar = kRmc.substr(0, kRmc.find('*'));
    const std::string cases[] = {
        "",
        "$GPRMC",
        "$gprmc,123519,A,4807.038,N*57",
        noStar.substr(0, 25),                                                   // truncated line
        noStar,                                                                 // no checksum
        noStar + "*",                                                           // no checksum digits
        noStar + "*6",                                                          // one digit
        noStar + "*6F",                                                         // wrong checksum
        "$GPRMC,123519,A,4807.038,SX,01131.000,EW,,,*ZZ",                       // no digits (xor is 0)
        "$GPRMC,123519,A,4807.038,SX,01131.000,EW,,,*0Z",                       // half a checksum
        noStar + "\xB0*DE",                                                     // a byte above 0x7F
        "$GPRMC,x23519,A,4807.038,N,01131.000,E,022.4,084.4,230318*5C",         // time not a number
        "$GPRMC,123519,A,4807.038,N,01131.000,E,fast,084.4,230318*3F",          // speed not a number
        "$GPRMC,99999999999,A,4807.038,N,01131.000,E,022.4,084.4,230318*21",    // time out of range
        "$GPGGA,123519,4807.038,N,01131.000,E,one,08,0.9,545.4,M,46.9,M,,*12",  // fix quality not a number
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,nan,545.4,M,46.9,M,,*01",    // dilution not a number
        "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,1e39,M,46.9,M,,*37",     // altitude beyond a float
        std::string(1 << 20, '*') + "$GPGGA,$GPRMC,",                           // a megabyte of noise
        "$G1RMC,,A,,,,,,,230318*4C",                                            // a talker that is no two letters
    };
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(text.substr(0, 80));
        CGpsDataEntry entry = Earlier();
        EXPECT_FALSE(NmeaParser::ParseData(text, entry));
        EXPECT_EQ(AllFields(entry), AllFields(Earlier()));
    }
}

TEST(NmeaParser, AcceptedSentencesChangeOnlyWhatTheyCarry)
{
    MorvaTest::ScopedTimeZone zone("UTC0");
    struct Case
    {
        const char* name;
        std::string text;
        double latitude;
        double longitude;
        bool positionValid;
        bool courseValid;
        uint32_t time;
    };
    const Case cases[] = {
        {"checksum in lower case", "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230318,003.1,W*6e", kLatitude,
         kLongitude, true, true, kFixTime2018},
        {"no fix, every field empty", "$GPRMC,,V,,,,,,,,,,N*53", kOldLatitude, kOldLongitude, false, true, kOldTime},
        {"minus and S both apply, course 360, year 2094",
         "$GPRMC,123519,A,-4807.038,S,01131.000,W,022.4,360,230394,003.1,W*5B", kLatitude, -kLongitude, true, true,
         kFixTime2094},
        {"90 N and 180 E are valid, course 360.1 is not", "$GPRMC,123519,A,9000.000,N,18000.000,E,0,360.1,230318*01",
         9000000.0, 18000000.0, true, false, kFixTime2018},
        {"beyond 90 degrees", "$GPRMC,123519,A,9000.001,N,01131.000,E,0,0,230318*11", 9000001.667, kLongitude, false,
         true, kFixTime2018},
        {"any other hemisphere text turns the sign", "$GPRMC,123519,A,4807.038,SX,01131.000,EW,,,*00", -kLatitude,
         -kLongitude, true, true, kOldTime},
        {"time without a date", "$GPRMC,123519.50,A,,,,,,,*00", kOldLatitude, kOldLongitude, false, true, kOldTime},
        {"date without a time", "$GPRMC,,A,,,,,,,230318*2D", kOldLatitude, kOldLongitude, false, true, kOldTime},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CGpsDataEntry entry = Earlier();
        ASSERT_TRUE(NmeaParser::ParseData(c.text, entry));
        EXPECT_NEAR(entry.m_dLatitude, c.latitude, 1e-3);
        EXPECT_NEAR(entry.m_dLongitude, c.longitude, 1e-3);
        EXPECT_EQ(entry.m_bPositionValid, c.positionValid);
        EXPECT_EQ(entry.m_bCourseValid, c.courseValid);
        EXPECT_EQ(entry.m_dwTime, c.time);
        EXPECT_NE(entry.m_dwTick, Earlier().m_dwTick);
    }
}

TEST(NmeaParser, ReadsTheSentencesOfEveryTalker)
{
    MorvaTest::ScopedTimeZone zone("UTC0");
    // GPS alone, several systems combined, GLONASS, Galileo, BeiDou (both of its talkers) and QZSS.
    for (const char* talker : {"GP", "GN", "GL", "GA", "GB", "BD", "GQ"})
    {
        SCOPED_TRACE(talker);
        const std::string rmc =
            Sentence(std::string(talker) + "RMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230318,,");
        const std::string gga =
            Sentence(std::string(talker) + "GGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
        CGpsDataEntry fix;
        ASSERT_TRUE(NmeaParser::ParseData(rmc + "\r\n" + gga, fix));
        EXPECT_TRUE(fix.m_bPositionValid);
        EXPECT_NEAR(fix.m_dLatitude, kLatitude, 1e-3);
        EXPECT_EQ(fix.m_dwTime, kFixTime2018);
        EXPECT_TRUE(fix.m_bAltitudeValid);
        EXPECT_EQ(fix.m_fAltitude, 545.4f);
    }
}

TEST(NmeaParser, SpeedIsInInternationalKnots)
{
    const std::pair<const char*, double> cases[] = {{"1", 1.852}, {"10", 18.52}, {"0.5", 0.926}, {"022.4", 41.4848}};
    for (const auto& [knots, kmh] : cases)
    {
        SCOPED_TRACE(knots);
        CGpsDataEntry fix;
        ASSERT_TRUE(NmeaParser::ParseData(
            Sentence(std::string("GNRMC,123519,A,4807.038,N,01131.000,E,") + knots + ",084.4,230318,,"), fix));
        EXPECT_NEAR(fix.m_dSpeed, kmh, 1e-9);
    }
}

TEST(NmeaParser, SentenceCutShortIsRefusedWhole)
{
    // Each holds a checksum that fits what is left, and a coordinate no fix can have.
    const std::string cases[] = {
        Sentence("GPRMC,123519,A,9999.999,N"),
        Sentence("GPRMC,123519,A,4807.038,N,99999.999,E"),
        Sentence("GPRMC,123519,A,9999.999,N,01131.000,E,022.4"),
        Sentence("GPRMC,123519,A,9999.999,N,01131.000,E,022.4,084.4"),
        Sentence("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9"),
    };
    for (const std::string& text : cases)
    {
        SCOPED_TRACE(text);
        CGpsDataEntry entry = Earlier();
        EXPECT_FALSE(NmeaParser::ParseData(text, entry));
        EXPECT_EQ(AllFields(entry), AllFields(Earlier()));
    }
}

TEST(NmeaParser, TextWithSeveralSentences)
{
    MorvaTest::ScopedTimeZone zone("UTC0");
    CGpsDataEntry both;
    ASSERT_TRUE(NmeaParser::ParseData(kGga + "\r\n" + kRmc + "\r\n", both));
    EXPECT_TRUE(both.m_bPositionValid);
    EXPECT_TRUE(both.m_bAltitudeValid);
    EXPECT_EQ(both.m_dwTime, kFixTime2018);

    // Only the first sentence of a kind counts.
    CGpsDataEntry first;
    ASSERT_TRUE(NmeaParser::ParseData(kRmcInactive + "\n" + kRmc, first));
    EXPECT_FALSE(first.m_bPositionValid);

    // A rejected sentence does not keep the other one from being read.
    CGpsDataEntry mixed = Earlier();
    ASSERT_TRUE(NmeaParser::ParseData("$GPRMC,x23519,A,4807.038,N,01131.000,E,022.4,084.4,230318*5C\n" + kGga, mixed));
    EXPECT_EQ(mixed.m_dSpeed, Earlier().m_dSpeed);
    EXPECT_EQ(mixed.m_dwTick, Earlier().m_dwTick);
    EXPECT_TRUE(mixed.m_bAltitudeValid);
}

TEST(NmeaParser, ChecksumAndPositionHelpers)
{
    EXPECT_EQ(NmeaParser::_GetNmeaCheckSum(""), 0);
    EXPECT_EQ(NmeaParser::_GetNmeaCheckSum("$"), 0);
    EXPECT_EQ(NmeaParser::_GetNmeaCheckSum(kGga), 0x47);
    EXPECT_TRUE(NmeaParser::_CheckCheckSum(kGga.substr(0, kGga.find('*')), "47"));
    EXPECT_FALSE(NmeaParser::_CheckCheckSum(kGga, "74"));

    EXPECT_NEAR(NmeaParser::_ConvertPosition(4807.038), 48.1173, 1e-9);
    EXPECT_NEAR(NmeaParser::_ConvertPosition(-4807.038), -48.1173, 1e-9);
    EXPECT_NEAR(NmeaParser::_ConvertPosition(1131.0), 11.5166667, 1e-7);
}
