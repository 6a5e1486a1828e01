#include "PAL/Device/NmeaParser.h"

#include "PAL/Device/CGpsDataEntry.h"
#include "PAL/Device/Internal/FixTime.h"
#include "PAL/System/CLowString.h"
#include "PAL/System/CLowTime.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace
{
using Fields = std::vector<std::string_view>;

constexpr double kPositionScale = 100000.0;
constexpr double kKnotsToKmh = 1.852;  // the international knot
// Metres per unit of horizontal dilution of precision, a single-precision constant.
constexpr double kDilutionToMetres = double(52.8f);

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsTalkerLetter(char c)
{
    return c >= 'A' && c <= 'Z';
}

// Start of the first sentence of the type ("RMC", "GGA") from any talker: GP for GPS alone, GN for several
// systems, GL, GA, GB and others for one other system.
size_t FindSentenceStart(std::string_view text, std::string_view type)
{
    for (size_t start = text.find('$'); start != std::string_view::npos; start = text.find('$', start + 1))
    {
        // "$", two talker letters, the type and a comma.
        const std::string_view address = text.substr(start + 1, 2 + type.size() + 1);
        if (address.size() == 2 + type.size() + 1 && IsTalkerLetter(address[0]) && IsTalkerLetter(address[1]) &&
            address.substr(2, type.size()) == type && address.back() == ',')
            return start;
    }
    return std::string_view::npos;
}

// The body up to '*', split at commas; field 0 is the tag.
Fields Split(std::string_view body)
{
    Fields fields;
    for (size_t start = 0;;)
    {
        const size_t comma = body.find(',', start);
        fields.push_back(body.substr(start, comma - start));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// The first sentence of the type in the text, when its checksum holds.
std::optional<Fields> FindSentence(std::string_view text, std::string_view type)
{
    const size_t start = FindSentenceStart(text, type);
    if (start == std::string_view::npos)
        return std::nullopt;
    const size_t star = text.find('*', start);
    if (star == std::string_view::npos || text.size() - star - 1 < 2)
        return std::nullopt;
    const std::string_view checksum = text.substr(star + 1, 2);
    // Both digits must be there: a damaged one would otherwise read as a shorter number.
    for (const char c : checksum)
    {
        if (!CLowString::StrIsXDigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    }
    const std::string_view body = text.substr(start, star - start);
    if (!NmeaParser::_CheckCheckSum(std::string(body), std::string(checksum)))
        return std::nullopt;
    return Split(body);
}

std::string_view Field(const Fields& fields, size_t index)
{
    return index < fields.size() ? fields[index] : std::string_view{};
}

// An optional minus, then a digit (or a point, for decimals); reading stops at the first character that is
// not part of the number. Empty when the text holds no number, or one out of the range of T.
template <typename T> std::optional<T> ReadNumber(std::string_view text)
{
    const size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
    const bool startsNumber =
        first < text.size() && (IsAsciiDigit(text[first]) || (std::is_floating_point_v<T> && text[first] == '.'));
    T value{};
    if (!startsNumber || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
        return std::nullopt;
    return value;
}

// An empty field (or a missing one) leaves value unset; false when the field holds something else than a number.
template <typename T> bool ReadField(std::string_view text, std::optional<T>& value)
{
    if (text.empty())
        return true;
    value = ReadNumber<T>(text);
    return value.has_value();
}

// A coordinate in degrees from ddmm.mmmm; a minus sign may stand anywhere in front of the number.
bool ReadCoordinate(std::string_view text, std::optional<double>& degrees)
{
    if (const size_t minus = text.find('-'); minus != std::string_view::npos)
        text.remove_prefix(minus);
    std::optional<double> value;
    if (!ReadField(text, value))
        return false;
    if (value)
        degrees = NmeaParser::_ConvertPosition(*value);
    return true;
}

// Any hemisphere letter but the positive one turns the sign; an empty field leaves it.
double HemisphereSign(const Fields& fields, size_t index, std::string_view positive)
{
    const std::string_view hemisphere = Field(fields, index);
    return hemisphere.empty() || hemisphere == positive ? 1.0 : -1.0;
}

// Writes the coordinates a sentence carries from latitudeField on (latitude, N/S, longitude, E/W); true when it
// carries both and they lie on the earth.
bool PlaceOnEarth(const Fields& fields, size_t latitudeField, const std::optional<double>& latitude,
                  const std::optional<double>& longitude, CGpsDataEntry& entry)
{
    // The hemisphere applies to a coordinate of this sentence only, never to one kept from an earlier fix.
    if (latitude)
        entry.m_dLatitude = *latitude * kPositionScale * HemisphereSign(fields, latitudeField + 1, "N");
    if (longitude)
        entry.m_dLongitude = *longitude * kPositionScale * HemisphereSign(fields, latitudeField + 3, "E");
    return latitude && longitude && std::abs(entry.m_dLatitude) <= 90.0 * kPositionScale &&
           std::abs(entry.m_dLongitude) <= 180.0 * kPositionScale;
}

// Fields: 1 time hhmmss.sss (UTC), 2 status, 3 latitude, 4 N/S, 5 longitude, 6 E/W, 7 speed in knots,
// 8 course in degrees, 9 date ddmmyy. A sentence cut short before the date is refused whole.
bool ReadRmc(const Fields& fields, CGpsDataEntry& entry)
{
    constexpr size_t kDateField = 9;
    if (fields.size() <= kDateField)
        return false;
    std::optional<int> timeOfDay, date;
    std::optional<double> latitude, longitude, speed, course;
    if (!ReadField(Field(fields, 1), timeOfDay) || !ReadCoordinate(Field(fields, 3), latitude) ||
        !ReadCoordinate(Field(fields, 5), longitude) || !ReadField(Field(fields, 7), speed) ||
        !ReadField(Field(fields, 8), course) || !ReadField(Field(fields, 9), date))
        return false;

    entry.m_dwTick = CLowTime::TimeGetTickApp();
    const bool placed = PlaceOnEarth(fields, 3, latitude, longitude, entry);
    entry.m_bPositionValid = Field(fields, 2) == "A" && placed;
    if (speed)
        entry.m_dSpeed = *speed * kKnotsToKmh;
    if (course)
    {
        entry.m_dCourse = *course;
        entry.m_bCourseValid = *course >= 0.0 && *course <= 360.0;
    }
    // A time stamp needs both the time of day and the date.
    if (timeOfDay && date)
    {
        entry.m_dwTime = FixTime::FromUtc(*date % 100 + 2000, *date / 100 % 100, *date / 10000, *timeOfDay / 10000,
                                          *timeOfDay / 100 % 100, *timeOfDay % 100);
    }
    return true;
}

// Fields: 2 latitude, 3 N/S, 4 longitude, 5 E/W, 6 fix quality (0 for none), 8 horizontal dilution of precision,
// 9 altitude in metres. A sentence cut short before the altitude is refused whole.
bool ReadGga(const Fields& fields, CGpsDataEntry& entry)
{
    constexpr size_t kAltitudeField = 9;
    if (fields.size() <= kAltitudeField)
        return false;
    std::optional<double> latitude, longitude;
    std::optional<int> quality;
    std::optional<double> dilution;
    std::optional<float> altitude;
    if (!ReadCoordinate(Field(fields, 2), latitude) || !ReadCoordinate(Field(fields, 4), longitude) ||
        !ReadField(Field(fields, 6), quality) || !ReadField(Field(fields, 8), dilution) ||
        !ReadField(Field(fields, 9), altitude))
        return false;

    // A receiver that logs fix data alone still tells where it is.
    const bool placed = PlaceOnEarth(fields, 2, latitude, longitude, entry);
    entry.m_bPositionValid = quality.value_or(0) > 0 && placed;
    if (dilution)
        entry.m_dAccuracy = *dilution * kDilutionToMetres;
    if (altitude)
    {
        entry.m_fAltitude = *altitude;
        entry.m_bAltitudeValid = true;
    }
    return true;
}

// The entry changes only when the whole sentence was read.
template <typename Reader>
bool ReadSentence(const std::string& text, std::string_view type, CGpsDataEntry& entry, Reader read)
{
    const std::optional<Fields> fields = FindSentence(text, type);
    CGpsDataEntry result = entry;
    if (!fields || !read(*fields, result))
        return false;
    entry = result;
    return true;
}
}  // namespace

NmeaParser::EFixSentence NmeaParser::FixSentenceAt(std::string_view text)
{
    const std::string_view address = text.substr(0, 7);
    if (FindSentenceStart(address, "RMC") == 0)
        return EFixSentence::RecommendedMinimum;
    return FindSentenceStart(address, "GGA") == 0 ? EFixSentence::FixData : EFixSentence::None;
}

bool NmeaParser::ParseData(const std::string& text, CGpsDataEntry& entry)
{
    const bool recommendedMinimum = _GetRMCData(text, entry);
    const bool fixData = _GetGGAData(text, entry);
    return recommendedMinimum || fixData;
}

bool NmeaParser::_GetRMCData(const std::string& text, CGpsDataEntry& entry)
{
    return ReadSentence(text, "RMC", entry, ReadRmc);
}

bool NmeaParser::_GetGGAData(const std::string& text, CGpsDataEntry& entry)
{
    return ReadSentence(text, "GGA", entry, ReadGga);
}

int NmeaParser::_GetNmeaCheckSum(const std::string& sentence)
{
    int checksum = 0;
    for (size_t i = 1; i < sentence.size() && sentence[i] != '*'; ++i)
        checksum ^= static_cast<signed char>(sentence[i]);
    return checksum;
}

bool NmeaParser::_CheckCheckSum(const std::string& sentence, const std::string& checksum)
{
    return _GetNmeaCheckSum(sentence) == CLowString::HexToInt<int>(checksum.c_str());
}

double NmeaParser::_ConvertPosition(double value)
{
    const double degrees = std::trunc(value / 100.0);
    return degrees + (value / 100.0 - degrees) / 0.6;
}
