#pragma once

#include <string>

namespace MapReader
{
class CRoadFerryAttribute;
}  // namespace MapReader

namespace MorvaHost
{
// What a road without a name or a number is, from its attributes: "an unnamed footway", "an unnamed ferry",
// "an unnamed ramp", else "an unnamed road of class 3" (0 the most important).
std::string UnnamedRoad(const MapReader::CRoadFerryAttribute& attributes);
}  // namespace MorvaHost
