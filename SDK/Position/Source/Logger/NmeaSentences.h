#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include <string>

namespace Position::NmeaSentences
{
// The two lines the position log holds for one fix: a $GPGGA line (time, position, fix quality, satellites,
// HDOP, altitude) and then a $GPRMC line (time, position, speed in knots, course, date), each ended by its
// checksum and CR LF. Latitudes are ddmm.mmmmm and longitudes dddmm.mmmmm (leading zeros written), the time
// hhmmss.00 and the date ddmmyy, all in UTC.
//
//   file.Write(NmeaSentences::FixLines(fix));
std::string FixLines(const CLocation& fix);

// Appends "*"-terminated text's checksum as two upper-case hexadecimal digits and CR LF: the exclusive-or of the
// characters after the first and before the last. An empty text stays empty.
void AddNmeaChecksum(std::string& sentence);

// A coordinate in 1/100000 degree as the NMEA ddmm.mmmmm value (its sign kept; the writer prints the magnitude).
double DegreesMinutes(double coordinate);
}  // namespace Position::NmeaSentences
