#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Road/TrafficElement.h"

#include <cstdint>
#include <vector>

// The baseline of the TMC lookups: a location found in a traffic file's bytes held in memory, by the same halving
// search over the sorted index as the reader's, and read by the same record and detail parsers.
namespace TmcInMemory
{
uint32_t LocationCount(const std::vector<uint8_t>& bytes);
uint32_t LocationIdAt(const std::vector<uint8_t>& bytes, uint32_t index);

// The location, or null when the index has no such id or the record no detail.
MapReader::CTrafficElement::Ptr Location(const std::vector<uint8_t>& bytes, const Library::CIso& iso, uint32_t id);
}  // namespace TmcInMemory
