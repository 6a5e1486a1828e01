#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The logistics file (".lat"): a truck-restriction record per road with a weight or height limit, found through the
// road's side data. The limits bind trucks and campers in both directions: at all times, or a timed weight in its time
// domain, whose text the name file holds. Weights are in kilograms, heights in millimetres.
namespace MapBuilder
{
inline constexpr uint32_t kNoLogistics = 0xFFFFFFFF;

struct LogisticsFile
{
    MapWriter::Bytes content;              // empty when no road has a limit
    std::vector<uint32_t> recordOffsets;   // by road; kNoLogistics for a road without a limit
    std::vector<std::string> timeDomains;  // the texts the records use, for the name file
};

// textOffsets: the time domains' records in the name file; before they are known (empty), the records are laid out
// with offset 0, at the same places.
LogisticsFile EncodeLogistics(const RoadNetwork& network, const std::map<std::string, uint32_t>& textOffsets = {});
}  // namespace MapBuilder
