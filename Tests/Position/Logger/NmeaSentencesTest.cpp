/*
 * Turns locations into the two text lines of FixLines and compares single fields of them with
 * expected text. LocationAt builds the location from degrees and otherwise fixed values, and
 * Fields cuts one line at its commas, so the tests address a value by its NMEA field number, with
 * the sentence name as field 0. The checksum is left out by Fields and has a test of its own on
 * AddNmeaChecksum. The last test closes the circle by giving the lines to NmeaParser and comparing
 * what it reads with what went in.
 */
#include "Position/Source/Logger/NmeaSentences.h"

#include "Support/Environment/EngineTime.h"
#include "Support/Environment/ScopedTimeZone.h"

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/NmeaParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Position::CLocation;
using Position::NmeaSentences::FixLines;

// The comma-separated fields of line n (0 the GGA line, 1 the RMC line), without the checksum.
std::vector<std::string> Fields(const std::string& lines, size_t n)
{
    // Steps over n line ends, two characters long, to the start of the wanted line; the text must
    // hold at least n of them.
    size_t start = 0;
    for (size_t i = 0; i < n; ++i)
        start = lines.find("\r\n", start) + 2;
    const std::string line = lines.substr(start, lines.find('*', start) - start);
    std::vector<std::string> fields;
    for (size_t from = 0;;)
    {
        // An empty field between two commas is kept as an empty string, so the field numbers hold.
        // For the last field comma is npos, and substr clips the huge count at the end of the
        // line; the field is therefore stored before the return.
        const size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma - from));
        if (comma == std::string::npos)
            return fields;
        from = comma + 1;
    }
}

// Longitude comes first, as in DOUBLEPOSITION, and degrees become position units by the factor
// 100000: 7.42 gives 742000. The altitude, course, speed and time set here are what the tests
// below expect as text, so changing one means changing those too.
CLocation LocationAt(double longitudeDegrees, double latitudeDegrees, double accuracy = 5.0)
{
    return CLocation(Library::DOUBLEPOSITION(longitudeDegrees * 100000.0, latitudeDegrees * 100000.0),
                     units::length::meter_t(12.5), units::length::meter_t(accuracy), Library::Heading(90.0f),
                     Library::SpeedT<double>(10.0), Library::Timestamp::Runtime_t::FromNumber(1000),
                     Library::Timestamp::MorvaUtc_t::FromNumber(MorvaTest::UtcEngineTime(2019, 3, 7, 9, 30, 15)));
}

// Latitudes as ddmm.mmmmm and longitudes as dddmm.mmmmm, their leading zeros written, as other NMEA readers need.
TEST(NmeaSentences, CoordinatesAreDegreesAndMinutesWithTheirHemisphere)
{
    struct Case
    {
        double longitude, latitude;
        const char *lat, *ns, *lon, *ew;
    };
    // The minutes are the fraction of a degree times 60: 7.42 gives 0.42 * 60 = 25.2, written
    // 00725.20000. Zero is expected as S and W, so N and E stand for values above zero.
    const Case cases[] = {
        {7.42, 48.1234567, "4807.40767", "N", "00725.20000", "E"},
        {-7.42, -0.5, "0030.00000", "S", "00725.20000", "W"},
        {0.0, 0.0, "0000.00000", "S", "00000.00000", "W"},
        {-179.5, 89.99, "8959.40000", "N", "17930.00000", "W"},
    };
    for (const Case& c : cases)
    {
        const std::string lines = FixLines(LocationAt(c.longitude, c.latitude));
        for (size_t line : {0u, 1u})
        {
            const std::vector<std::string> fields = Fields(lines, line);
            // RMC has a status field between the time and the latitude, which moves the four
            // coordinate fields from 2 to 3.
            const size_t at = line == 0 ? 2 : 3;
            EXPECT_EQ(c.lat, fields[at]) << lines;
            EXPECT_EQ(c.ns, fields[at + 1]) << lines;
            EXPECT_EQ(c.lon, fields[at + 2]) << lines;
            EXPECT_EQ(c.ew, fields[at + 3]) << lines;
        }
    }
}

TEST(NmeaSentences, TimeAndDateAreUtcWhateverTheHostZone)
{
    for (const char* zone : {"UTC", "Pacific/Kiritimati", "America/Bogota"})
    {
        // The lines must be made while the zone is pinned. Local time would read 23:30:15 in
        // Kiritimati and 04:30:15 in Bogota instead of 09:30:15.
        const MorvaTest::ScopedTimeZone pinned(zone);
        const std::string lines = FixLines(LocationAt(7.42, 43.73));
        EXPECT_EQ("093015.00", Fields(lines, 0)[1]) << zone;
        EXPECT_EQ("093015.00", Fields(lines, 1)[1]) << zone;
        EXPECT_EQ("070319", Fields(lines, 1)[9]) << zone;
    }
}

TEST(NmeaSentences, AccuracyGivesQualitySatellitesAndDilution)
{
    struct Case
    {
        double accuracy;
        const char *quality, *satellites, *hdop;
    };
    // The dilution grows in proportion to the accuracy: 80 m gives 1.515, half of that 0.758 and
    // an eighth 0.189. The quality and the satellite count go in steps instead, better as the
    // accuracy radius shrinks.
    for (const Case& c : {Case{80.0, "1", "3", "1.515"}, Case{40.0, "2", "5", "0.758"}, Case{10.0, "2", "7", "0.189"}})
    {
        const std::vector<std::string> gga = Fields(FixLines(LocationAt(7.42, 43.73, c.accuracy)), 0);
        EXPECT_EQ(c.quality, gga[6]) << c.accuracy;
        EXPECT_EQ(c.satellites, gga[7]) << c.accuracy;
        EXPECT_EQ(c.hdop, gga[8]) << c.accuracy;
        EXPECT_EQ("12.500", gga[9]);
    }
}

TEST(NmeaSentences, SpeedInKnotsAndAnInvalidCourseAsZero)
{
    CLocation fix = LocationAt(7.42, 43.73);
    // 10 m/s are 19.438 knots, written with one decimal.
    EXPECT_EQ("19.4", Fields(FixLines(fix), 1)[7]);
    EXPECT_EQ("90.0", Fields(FixLines(fix), 1)[8]);
    // The course field stays a readable number when the heading is invalid, so neither the marker
    // value nor an empty field reaches a reader.
    fix.m_course = Library::Heading::Invalid;
    EXPECT_EQ("0.0", Fields(FixLines(fix), 1)[8]);
}

TEST(NmeaSentences, ChecksumIsTheOneReceiversCheck)
{
    // The sentence comes in with its closing asterisk. The call adds the two hex digits, an
    // exclusive or of the characters between the dollar sign and the asterisk, and the line end.
    std::string sentence = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*";
    Position::NmeaSentences::AddNmeaChecksum(sentence);
    EXPECT_EQ("$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n", sentence);

    // An empty sentence stays empty: it gets neither digits nor a line end.
    std::string empty;
    Position::NmeaSentences::AddNmeaChecksum(empty);
    EXPECT_EQ("", empty);
}

TEST(NmeaSentences, TheReaderTakesBothLinesBack)
{
    const std::string lines = FixLines(LocationAt(7.4246, -43.7384, 10.0));
    // Both readers fill the same entry, since the date is in the RMC line and the altitude in the
    // GGA line.
    CGpsDataEntry entry;
    ASSERT_TRUE(NmeaParser::_GetGGAData(lines, entry));
    ASSERT_TRUE(NmeaParser::_GetRMCData(lines, entry));
    ASSERT_TRUE(entry.m_bPositionValid);
    // Five decimals of a minute are steps of about 0.017 position units, so the tolerance of 0.02
    // covers what the text loses. The southern latitude must get its sign back from the letter S.
    EXPECT_NEAR(7.4246 * 100000.0, entry.m_dLongitude, 0.02);
    EXPECT_NEAR(-43.7384 * 100000.0, entry.m_dLatitude, 0.02);
    // The accuracy travels as a dilution with three decimals; half a step of it is about 0.026 m.
    EXPECT_NEAR(10.0, entry.m_dAccuracy, 0.03);
    EXPECT_FLOAT_EQ(12.5f, entry.m_fAltitude);
    EXPECT_EQ(static_cast<uint32_t>(MorvaTest::UtcEngineTime(2019, 3, 7, 9, 30, 15)), entry.m_dwTime);
}
}  // namespace
