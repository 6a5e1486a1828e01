#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "Root/Source/String/CString.h"

#include <optional>

// The grid and code notations of typed coordinates (CCoordinate.h). Each gives the invalid position (or nothing)
// for a text of another notation. Degrees become 1e-5 degree units truncated toward zero.
//
//   GEOREF            MKQG52723865: 15° squares and degrees by letters (A-Z without I and O), then minutes of
//                     longitude and of latitude, 2 to 5 digits each (the digits past the second are decimals)
//   Maidenhead        JN88NC41, JN88NC41AB, JN88NC41AB12 (upper case): the centre of the smallest square
//   MGRS / USNG       33UXP0500, 33U XP 05000 00000: a two-digit zone 1 to 60, the latitude band, the 100 km
//                     column (of the zone's set) and row (one that reaches into the band) letters, never I or O,
//                     then 1 to 5 digits each of easting and northing
//   position code     "@" and at least three characters of the 32-letter code alphabet, five bits each
namespace Search::GridNotations
{
Library::LONGPOSITION FormatGeoref(const Root::CString& text);
Library::LONGPOSITION FormatMaidenhead(const Root::CString& text);
Library::LONGPOSITION FormatMgrs(const Root::CString& text);
// The rectangle a position code narrows to.
std::optional<Library::LONGRECT> FormatPositionCode(const Root::CString& text);

// UTM easting and northing (metres, the southern false northing already taken off) of a zone to latitude and
// longitude, by the inverse transverse Mercator series on the WGS 84 ellipsoid.
Library::LONGPOSITION UtmToLatLon(double northing, double easting, int zone);
}  // namespace Search::GridNotations
