#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"
#include "MapWriter/Roads/AddressRecords.h"

#include <cstdint>
#include <optional>
#include <vector>

// The address ranges of the roads (".adr", the map's address file): per road with house numbers one record with a
// range for each side that has numbers, from the number nearest the road's start to the one nearest its end.
namespace MapBuilder
{
inline constexpr uint32_t kNoAddressRecord = 0xFFFFFFFF;

struct AddressFile
{
    MapWriter::Bytes content;
    std::vector<uint32_t> recordOffsets;  // by road; kNoAddressRecord for a road without house numbers
};

// The range of the houses of one side of a road, in their order along it; none without a plain number (digits
// alone, 1 to 65534). Numbers that rise or fall along the road are one parity (scheme 0) or consecutive (1);
// others are irregular (2), of which only the bounds are found.
std::optional<MapWriter::AddressRange> RangeOf(const std::vector<const House*>& side, bool left);

AddressFile EncodeAddressFile(const RoadNetwork& network);
}  // namespace MapBuilder
