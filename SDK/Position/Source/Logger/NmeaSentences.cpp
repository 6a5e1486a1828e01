/*
 * Formats one location fix as a pair of NMEA text lines for the position log. The fix is first
 * broken down into the values both lines share, so the two carry the same time and position. Each
 * line is then printed up to its "*" and closed by the checksum step, which relies on that "*"
 * being the last character.
 */
#include "Position/Source/Logger/NmeaSentences.h"

#include "Library/Source/Time/Datetime.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace Position::NmeaSentences
{
namespace
{
constexpr double kKnotsPerMetrePerSecond = 1.9438444924406;
constexpr double kMetresPerHdop = 52.8;

template <class... Args> std::string Printed(const char* format, Args... args)
{
    char buffer[160];
    const int length = std::snprintf(buffer, sizeof buffer, format, args...);
    // snprintf returns the length the whole text would have had, or a negative value on error, so
    // the clamp limits a cut text to 159 characters and turns an error into an empty string.
    return std::string(buffer, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof buffer) - 1)));
}

struct Fields
{
    float time = 0.0f;  // hhmmss
    Library::Timestamp::Datetime_t date;
    double latitude = 0.0;
    char latitudeHemisphere = 'S';
    double longitude = 0.0;
    char longitudeHemisphere = 'W';
};

Fields FieldsOf(const CLocation& fix)
{
    Fields fields;
    fields.date = Library::Timestamp::Datetime_t::FromEngineTime(fix.m_utc.Get(), true);
    // 09:05:07 becomes 90507, which the writers pad to 090507.00; whole numbers of this size are
    // exact in a float.
    fields.time = static_cast<float>(fields.date.hour * 10000 + fields.date.minute * 100 + fields.date.second);
    const double latitude = DegreesMinutes(fix.m_position.lY);
    const double longitude = DegreesMinutes(fix.m_position.lX);
    fields.latitude = std::fabs(latitude);
    // Only values above 0 count as north or east, so a coordinate of exactly 0 gets S here and W
    // below.
    fields.latitudeHemisphere = latitude > 0.0 ? 'N' : 'S';
    fields.longitude = std::fabs(longitude);
    fields.longitudeHemisphere = longitude > 0.0 ? 'E' : 'W';
    return fields;
}

std::string GgaLine(const CLocation& fix, const Fields& fields)
{
    const double accuracy = fix.m_accuracy.value();
    const int quality = accuracy > 70.0 ? 1 : 2;
    // An accuracy of 40 gives quality 2, 5 satellites and an HDOP of 40 / 52.8 = 0.758. The limits
    // themselves fall in the better class: 70 still gives quality 2, and 30 gives 7 satellites.
    const int satellites = accuracy > 70.0 ? 3 : (accuracy > 30.0 ? 5 : 7);
    std::string line = Printed(
        "$GPGGA,%09.02f,%010.5f,%c,%011.5f,%c,%d,%d,%0.3f,%0.3f,M,,,*", static_cast<double>(fields.time),
        fields.latitude, fields.latitudeHemisphere, fields.longitude, fields.longitudeHemisphere, quality, satellites,
        std::max(accuracy / kMetresPerHdop, 0.0), static_cast<double>(static_cast<float>(fix.m_altitude.value())));
    AddNmeaChecksum(line);
    return line;
}

std::string RmcLine(const CLocation& fix, const Fields& fields)
{
    const double course = fix.m_course.IsValid() ? static_cast<double>(fix.m_course.Get()) : 0.0;
    std::string line = Printed("$GPRMC,%09.02f,A,%010.5f,%c,%011.5f,%c,%0.1f,%0.1f,%02d%02d%02d,0,W*",
                               static_cast<double>(fields.time), fields.latitude, fields.latitudeHemisphere,
                               fields.longitude, fields.longitudeHemisphere,
                               fix.m_speed.value() * kKnotsPerMetrePerSecond, course, static_cast<int>(fields.date.day),
                               static_cast<int>(fields.date.month), static_cast<int>(fields.date.year % 100));
    AddNmeaChecksum(line);
    return line;
}
}  // namespace

std::string FixLines(const CLocation& fix)
{
    const Fields fields = FieldsOf(fix);
    return GgaLine(fix, fields) + RmcLine(fix, fields);
}

void AddNmeaChecksum(std::string& sentence)
{
    if (sentence.empty())
        return;
    uint8_t sum = 0;
    // Leaves out the leading "$" and the closing "*": "$A*" sums to 0x41 and becomes "$A*41"
    // before the line end.
    for (size_t i = 1; i + 1 < sentence.size(); ++i)
        sum ^= static_cast<uint8_t>(sentence[i]);
    sentence += Printed("%02X\r\n", static_cast<unsigned>(sum));
}

double DegreesMinutes(double coordinate)
{
    // The whole 1/100000 degrees below the degree become minutes; what lies below 1/100000 degree is carried
    // along unscaled, as the log has always been written.
    const auto whole = static_cast<int64_t>(coordinate);
    // 5212345 leaves 12345 here; below, 12345 * 0.6 = 7407 is added to 5200000, which gives
    // 5207.407, or 52 degrees 7.407 minutes. Integer division truncates toward zero, so -5212345
    // gives -5207.407.
    const int64_t belowDegree = whole - (whole / 100000) * 100000;
    const auto below = static_cast<double>(belowDegree);
    return (below * 0.6 + (coordinate - below)) / 1000.0;
}
}  // namespace Position::NmeaSentences
