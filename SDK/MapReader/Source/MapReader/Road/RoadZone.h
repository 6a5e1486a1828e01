#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/IMapServices.h"

#include <cstdint>
#include <optional>

// The time-zone byte of a road (bits 0-6 quarter hours from UTC-12:00, bit 7 daylight saving; 0 for none), in
// which its timed rules hold whatever the host's zone.
namespace MapReader::RoadZone
{
// known when set; else, for a road read without it (by its id, or a graph element), that of the first level-0
// rectangle of its map at its first point (at) that stores one; 0 when none does or no point is given.
Library::CFuture<uint8_t> Of(IMapServices& services, const Library::CIso& iso, uint8_t known,
                             const std::optional<Library::LONGPOSITION>& at);
}  // namespace MapReader::RoadZone
