#pragma once

#include "MapBuilder/Network/RoadNetwork.h"
#include "MapWriter/Traffic/TrafficFile.h"

#include <cstdint>
#include <vector>

// OpenStreetMap extracts rarely carry TMC location tables (Monaco's holds none), so the builder writes a synthetic
// one, that TMC messages can be placed on the built map end to end. It uses a location table number no provider
// issues, so that no real message ever lands on these roads: a message must name this table to reach them.
//
// Every named way of classes 0 to 3 is a chain: one location per road of the way, its code counting up along the
// way. The positive direction covers the road along its points and links to the next road of the way, the
// negative direction covers it against its points and links to the road before; a direction the road cannot be
// driven in has no location.
namespace MapBuilder
{
inline constexpr uint8_t kSyntheticTmcCountry = 15;
inline constexpr uint8_t kSyntheticTmcTable = 255;

// roadOffsets: the level-0 record offset of every road of the network.
MapWriter::TrafficFile SyntheticTmcLocations(const RoadNetwork& network, const std::vector<uint32_t>& roadOffsets);

// The packed id of a synthetic location, as the traffic file and TMC messages carry it.
uint32_t SyntheticTmcLocationId(uint16_t code, bool positive);
}  // namespace MapBuilder
