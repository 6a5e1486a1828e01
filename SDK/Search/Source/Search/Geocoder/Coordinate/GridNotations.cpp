#include "Search/Source/Search/Geocoder/Coordinate/GridNotations.h"

#include "Search/Source/Search/Geocoder/Coordinate/Internal/CoordinateText.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Root/Source/String/CStringConversion.h"

#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace Search::GridNotations
{
namespace
{
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr std::string_view kGridLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";  // A to Z without I and O
constexpr std::string_view kMgrsColumns = kGridLetters;
constexpr std::string_view kMgrsBands = "CDEFGHJKLMNPQRSTUVWX";
constexpr std::string_view kMgrsRowsOdd = "ABCDEFGHJKLMNPQRSTUV";
constexpr std::string_view kMgrsRowsEven = "FGHJKLMNPQRSTUVABCDE";
// By band, C to X: the base of its 2000 km segment, and the first and the last 100 km row that reach into it, in
// millions of metres of northing. A band's edge is a parallel, which lies further from the equator at the zone's
// edges than on its central meridian.
constexpr std::array<double, 20> kBandSegmentBase = {0, 2, 2, 2, 4, 4, 6, 6, 8, 8, 0, 0, 0, 2, 2, 4, 4, 6, 6, 6};
constexpr std::array<double, 20> kBandSouthernLimit = {1.1, 2.0, 2.8, 3.7, 4.6, 5.5, 6.4, 7.3, 8.2, 9.1,
                                                       0.0, 0.8, 1.7, 2.6, 3.5, 4.4, 5.3, 6.2, 7.0, 7.9};
constexpr std::array<double, 20> kBandNorthernLimit = {2.0, 2.9, 3.7, 4.6, 5.5, 6.4, 7.3, 8.2, 9.1, 9.9,
                                                       0.8, 1.7, 2.6, 3.5, 4.4, 5.3, 6.2, 7.1, 7.9, 9.3};
// Digits of easting and of northing: 5 is a metre.
constexpr size_t kMaxMgrsDigits = 5;
// The position code's alphabet: A to Z without G, then 2 to 9 without 6; each character five bits.
constexpr std::string_view kCodeAlphabet = "ABCDEFHIJKLMNOPQRSTUVWXYZ2345789";

int IndexIn(std::string_view alphabet, char32_t c)
{
    const size_t at = c < 0x80 ? alphabet.find(static_cast<char>(c)) : std::string_view::npos;
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

using StringUtils::IsAsciiDigit;
using StringUtils::UpperAscii;

// Minutes from count digits: a non-digit or more than 60 refuses them.
std::optional<double> GeorefMinutes(const std::u32string& text, size_t start, size_t count)
{
    double minutes = 0;
    for (size_t i = start; i < start + count; ++i)
    {
        if (!IsAsciiDigit(text[i]))
            return std::nullopt;
        minutes = minutes * 10 + (text[i] - '0');
    }
    for (size_t extra = 2; extra < count; ++extra)
        minutes /= 10;
    return minutes > 60 ? std::nullopt : std::optional<double>(minutes);
}

double Degrees(const std::u32string& text, size_t zone, size_t degree)
{
    return 15.0 * IndexIn(kGridLetters, UpperAscii(text[zone])) + IndexIn(kGridLetters, UpperAscii(text[degree]));
}
}  // namespace

Library::LONGPOSITION FormatGeoref(const Root::CString& text)
{
    const std::u32string chars = Root::CStringConversion::ToUtf32(text);
    if (chars.size() % 2 != 0 || chars.size() < 8 || chars.size() > 14)
        return Library::LONGPOSITION::Invalid;
    const auto letter = [&chars](size_t i, int below)
    {
        const int index = IndexIn(kGridLetters, UpperAscii(chars[i]));
        return index >= 0 && index < below;
    };
    if (!letter(0, 24) || !letter(2, 15) || !letter(1, 12) || !letter(3, 15))
        return Library::LONGPOSITION::Invalid;
    const size_t digits = (chars.size() - 4) / 2;
    const std::optional<double> longitudeMinutes = GeorefMinutes(chars, 4, digits);
    const std::optional<double> latitudeMinutes = GeorefMinutes(chars, 4 + digits, digits);
    if (!longitudeMinutes || !latitudeMinutes)
        return Library::LONGPOSITION::Invalid;
    // Through radians, as the reference conversion hands them back.
    const double longitude = (Degrees(chars, 0, 2) - 180 + *longitudeMinutes / 60) / kDegreesPerRadian;
    const double latitude = (Degrees(chars, 1, 3) - 90 + *latitudeMinutes / 60) / kDegreesPerRadian;
    return CoordinateText::ToPosition(longitude * kDegreesPerRadian, latitude * kDegreesPerRadian);
}

Library::LONGPOSITION FormatMaidenhead(const Root::CString& text)
{
    static const std::regex kLocator =
        CoordinateText::Pattern("^[A-R]{2}[0-9]{2}[A-X]{2}[0-9]{2}([A-X]{2}([0-9]{2})?)?$");
    std::vector<std::string> groups;
    if (!CoordinateText::MatchAll(text.GetBuffer(), kLocator, groups))
        return Library::LONGPOSITION::Invalid;
    const std::string& c = groups[0];
    const auto at = [&c](size_t i) { return double(c[i] >= 'A' ? c[i] - 'A' : c[i] - '0'); };
    double longitude = 20 * at(0) + 2 * at(2) + at(4) / 12 - 180;
    double latitude = 10 * at(1) + at(3) + at(5) / 24 - 90;
    // The last pair gives the square; the point is its centre.
    const std::array<double, 3> longitudeSteps = {120, 2880, 28800};
    const std::array<double, 3> latitudeSteps = {240, 5760, 57600};
    const size_t pairs = (c.size() - 6) / 2;
    for (size_t k = 0; k < pairs; ++k)
    {
        const double half = k + 1 == pairs ? 0.5 : 0.0;
        longitude += (at(6 + 2 * k) + half) / longitudeSteps[k];
        latitude += (at(7 + 2 * k) + half) / latitudeSteps[k];
    }
    return CoordinateText::ToPosition(longitude, latitude);
}

Library::LONGPOSITION FormatMgrs(const Root::CString& text)
{
    static const std::regex kReference = CoordinateText::Pattern("^([0-9]{2})([C-X])([A-Z])([A-V])((?:[0-9][0-9])+)$");
    Root::CString compact = StringUtils::removeAllDelimiters(text);
    compact.MakeUpper();
    std::vector<std::string> groups;
    if (compact.GetBufferSize() > 2 * kMaxMgrsDigits + 5 ||
        !CoordinateText::MatchAll(compact.GetBuffer(), kReference, groups))
        return Library::LONGPOSITION::Invalid;
    const int zone = std::stoi(groups[1]);
    const int band = IndexIn(kMgrsBands, static_cast<unsigned char>(groups[2][0]));
    const int column = IndexIn(kMgrsColumns, static_cast<unsigned char>(groups[3][0]));
    const std::string_view rows = zone % 2 == 1 ? kMgrsRowsOdd : kMgrsRowsEven;
    const int row = IndexIn(rows, static_cast<unsigned char>(groups[4][0]));
    const size_t precision = groups[5].size() / 2;
    // I and O are in no alphabet, and zones run from 1 to 60.
    if (zone < 1 || zone > 60 || band < 0 || column < 0 || row < 0 || precision > kMaxMgrsDigits)
        return Library::LONGPOSITION::Invalid;
    // Zones take their columns from three sets of eight letters in turn (A-H, J-R, S-Z): another set's letter
    // names no square of the zone.
    if (column / 8 != (zone - 1) % 3)
        return Library::LONGPOSITION::Invalid;
    const double scale = std::pow(10.0, double(5 - precision));
    const double easting = (column % 8 + 1) * 100000.0 + std::stoi(groups[5].substr(0, precision)) * scale;
    double segment = kBandSegmentBase[band] + row / 10.0;
    if (segment < kBandSouthernLimit[band])
        segment += 2;
    // A row north of the band is in no square of it: the series would take it past the band, even the pole.
    if (segment > kBandNorthernLimit[band])
        return Library::LONGPOSITION::Invalid;
    double northing = segment * 1000000 + std::stoi(groups[5].substr(precision)) * scale;
    if (groups[2][0] < 'N')
        northing -= 10000000;
    return UtmToLatLon(northing, easting, zone);
}

std::optional<Library::LONGRECT> FormatPositionCode(const Root::CString& text)
{
    const std::u32string chars = Root::CStringConversion::ToUtf32(text);
    if (chars.size() < 4 || chars.front() != U'@')
        return std::nullopt;
    int32_t low[2] = {-18000000, -9000000};  // longitude, latitude
    int32_t high[2] = {17999999, 8999999};
    size_t axis = 0;
    for (size_t i = 1; i < chars.size(); ++i)
    {
        const int value = IndexIn(kCodeAlphabet, chars[i]);
        if (value < 0)
            return std::nullopt;
        for (int bit = 0; bit < 5; ++bit, axis ^= 1)
        {
            // A range of one unit is as narrow as a position goes: halved further its bounds would cross and drift
            // off the earth, so a longer code names the same unit.
            const int64_t middle = (int64_t(low[axis]) + high[axis]) >> 1;
            if ((value >> bit) & 1)
                low[axis] = static_cast<int32_t>(middle);
            else if (middle - 1 >= low[axis])
                high[axis] = static_cast<int32_t>(middle - 1);
        }
    }
    return Library::LONGRECT(low[0], high[1], high[0], low[1]);
}

Library::LONGPOSITION UtmToLatLon(double northing, double easting, int zone)
{
    constexpr double a = 6378137.0;
    constexpr double e2 = 0.006694380023;
    constexpr double ep2 = 0.006739496775579513;
    constexpr double k0 = 0.9996;
    const double mu = northing / k0 / 6367449.14590829;
    const double phi1 = mu + 0.0025188265967957 * std::sin(2 * mu) + 3.7009490720742485e-6 * std::sin(4 * mu) +
                        7.447813877543892e-9 * std::sin(6 * mu);
    const double sinPhi = std::sin(phi1);
    const double cosPhi = std::cos(phi1);
    const double tanPhi = std::tan(phi1);
    const double w = 1 - e2 * sinPhi * sinPhi;
    const double n1 = a / std::sqrt(w);
    const double t1 = tanPhi * tanPhi;
    const double c1 = ep2 * cosPhi * cosPhi;
    const double r1 = 6335439.327083242 / std::pow(w, 1.5);
    const double d = (easting - 500000) / (k0 * n1);
    const double d2 = d * d;
    const double latitude =
        phi1 - (n1 * tanPhi / r1) * (d2 / 2 - (5 + 3 * t1 + 10 * c1 - 4 * c1 * c1 - 9 * ep2) * d2 * d2 / 24 +
                                     (61 + 90 * t1 + 298 * c1 + 45 * t1 * t1 - 252 * ep2 - 3 * c1 * c1) * d2 * d2 *
                                         d2 / 720);
    const double longitude =
        (d - (1 + 2 * t1 + c1) * d2 * d / 6 + (5 - 2 * c1 + 28 * t1 - 3 * c1 * c1 + 8 * ep2 + 24 * t1 * t1) * d2 *
                                                  d2 * d / 120) /
        cosPhi;
    // The squares of the zones beside the antimeridian reach across it.
    const double degreesEast = std::remainder(6.0 * zone - 183 + longitude * kDegreesPerRadian, 360.0);
    return CoordinateText::ToPosition(degreesEast == 180 ? -180 : degreesEast, latitude * kDegreesPerRadian);
}
}  // namespace Search::GridNotations
