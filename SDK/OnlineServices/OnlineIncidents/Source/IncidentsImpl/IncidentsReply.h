#pragma once

// The incidents service's area request body and its answer. Coordinates travel in degrees; the engine keeps them in
// 1e-5 degree units (Library::LONGRECT, Library::LONGPOSITION).
//
//   Root::CString body = Online::AreaBody({1620000, 4830000, 1650000, 4800000});
//   // {"latitudeFrom" : "48.000000","latitudeTo" : "48.300000","longitudeFrom" : "16.200000",...}
//   std::optional<std::vector<MapReader::CSpeedCamera>> cameras = Online::ParseIncidents(reply->GetContent());

#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamera.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Online
{
// Units to degrees (value / 100000).
double ConvertToDoublePos(int32_t units);
// Degrees to units, truncated toward zero; not a number, or outside the signed 32-bit range, gives the invalid
// coordinate (INT32_MIN).
int32_t ConvertFromPos(double degrees);

// The JSON object of the area's four edges in degrees, keys in ascending order, each value a string.
Root::CString AreaBody(const Library::LONGRECT& area);

// The cameras of the reply's "speedcams" array in reply order; none at all (no list, not an empty one) for text
// that is no JSON or has no such array, which is no answer of the service. An element without a position (a number
// of degrees in range for each of "longitude" and "latitude") is skipped; its other missing numbers read as 0.
std::optional<std::vector<MapReader::CSpeedCamera>> ParseIncidents(const Root::CString& text);
}  // namespace Online
