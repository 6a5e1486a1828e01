#pragma once

#include "MapBuilder/Extract/CityCentre.h"
#include "MapBuilder/Extract/Skipped.h"
#include "MapBuilder/Network/RoadNetwork.h"
#include "MapBuilder/Output/Logistics.h"
#include "MapWriter/Bytes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The names of the map: the name file (".nam") with one record per distinct name of the roads and city centres and
// house number, street of a house that stands alone and text of a sign, and a language table, and the side-data file
// (".cof") with one record per distinct list of a road's names, its road numbers and its lane, sign and logistics
// records. Roads with the same names and records share a side-data record.
namespace MapBuilder
{
// A road without a record in the sign file.
inline constexpr uint32_t kNoSideRecord = 0xFFFFFFFF;

struct RoadNames
{
    MapWriter::Bytes nameFile;
    MapWriter::Bytes sideData;
    std::vector<uint32_t> complexOffsets;            // by road; all ones for a road without names
    std::vector<std::vector<uint32_t>> nameOffsets;  // by road: its names' records in the name file
    std::vector<uint32_t> roadNumberOffsets;         // by road: its numbers' record, kNoSideRecord for none
    std::vector<uint32_t> centreNameOffsets;         // by city centre
    std::vector<uint32_t> houseNameOffsets;          // by house of the network
    // By house: its street's record as the house spells it when it stands alone, kNoSideRecord for the others and
    // for a street name a record cannot hold.
    std::vector<uint32_t> houseStreetOffsets;
    std::map<std::string, uint32_t> textOffsets;     // by text of a sign
};

// Whether a name record holds the name: valid UTF-8 within the record's length.
bool IsStorableName(const Name& name);

// Leaves out the names a name record or a road record cannot hold: past the sixth of a road, and those too long
// for a name record, whose city centres go with them, and road numbers too long for one. Counted as skipped tags
// ("name (no room)", "ref (no room)").
void KeepStorableNames(RoadNetwork& network, std::vector<CityCentre>& centres, Skipped& skipped);

// logisticOffsets by road: its record in the logistics file, kNoLogistics for none; empty when no road has one.
// texts: the plain texts of signs, each storable; signOffsets by road: its record in the sign file, kNoSideRecord for
// none; empty when no road has one. laneOffsets the same for lane records.
RoadNames EncodeRoadNames(const RoadNetwork& network, const std::vector<CityCentre>& centres,
                          const std::vector<uint32_t>& logisticOffsets = {}, const std::vector<std::string>& texts = {},
                          const std::vector<uint32_t>& signOffsets = {}, const std::vector<uint32_t>& laneOffsets = {});
}  // namespace MapBuilder
