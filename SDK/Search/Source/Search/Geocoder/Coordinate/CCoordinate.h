#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

// Coordinates typed as search text, and a position as a degrees-minutes-seconds title. The notations, tried in
// this order: a latitude and longitude pair (decimal degrees, degrees and decimal minutes, or degrees, minutes
// and seconds, with signs or hemisphere letters, or two whole numbers in 1e-5 degree, longitude first), a GEOREF
// reference, a Maidenhead locator of 8, 10 or 12 characters, an MGRS / USNG reference and the short position code
// that starts with "@" (GridNotations.h). A whole number is in 1e-5 degree only beside another one: beside degrees
// it is degrees too ("43.7, 181" is no coordinate, not 0.00181 degree). A pair off the earth (a latitude beyond
// ±90 degrees, a longitude beyond ±180) is no coordinate. Numbers are read as in the "C" locale whatever the user's
// locale.
//
//   Search::CCoordinate::Convert("48.14, 17.10");                   // (1710000, 4814000)
//   Search::CCoordinate::Convert(Library::LONGPOSITION(1710000, 4814000));  // N 48°08'24" E 17°06'00"
namespace Search
{
class CCoordinate
{
public:
    // Texts longer than this (in code points) are no coordinate: none of the notations needs more, and the
    // patterns are never run over unbounded text.
    static constexpr uint32_t kMaxTextLength = 96;

    // The position the text names; the invalid position when it is no coordinate, or names one whose units do
    // not fit 32 bits.
    static Library::LONGPOSITION Convert(const Root::CString& text);
    // "N 48°08'24\" E 17°06'00\"": the hemisphere, whole degrees, minutes and seconds of latitude, then longitude.
    static Root::CString Convert(const Library::LONGPOSITION& position);
};
}  // namespace Search
