#pragma once

#include "MapReader/Source/PoiTypes.h"

#include <cstdint>

namespace MapReaderTest
{
// POI kinds as a map's records and the readers' filters hold them.
inline constexpr auto kMuseum = static_cast<uint16_t>(MapReader::EPoiType::Museum);
inline constexpr auto kBank = static_cast<uint16_t>(MapReader::EPoiType::Bank);
}  // namespace MapReaderTest
