#pragma once

// The envelope of a traffic data reply, little-endian:
//
//   0  u8 format (1)   1  u8 length of the LZMA properties (5)   2  the properties 12 00 00 02 00
//   7  u32 unpacked size   11  u32 packed size P   15  P bytes of raw LZMA stream; what follows is ignored
//
// The sizes come from the server: the unpacked size is believed only up to kMaxUnpackedTrafficBytes and up to
// kMaxTrafficPackingRatio times the packed size, so a reply cannot make the engine allocate gigabytes.
//
//   Traffic::TileTrafficData tile = Online::ReadTrafficTile(reply, parser, dropped);

#include "OnlineServices/OnlineTraffic/Source/TrafficDropCounts.h"
#include "Traffic/Source/Struct/TrafficData.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Traffic
{
class CTrafficParser;
}  // namespace Traffic

namespace Online
{
constexpr uint32_t kMaxUnpackedTrafficBytes = 16u << 20;
constexpr uint32_t kMaxTrafficPackingRatio = 50;

// The unpacked bytes, as many as the stream produced; none for a reply whose envelope is wrong, whose sizes pass
// the limits or whose stream does not decode.
std::optional<std::vector<char>> UnpackTrafficData(const std::vector<unsigned char>& reply);

// Every record of the reply in one tile, under the first record's tile id; the empty tile (tile 0, no country, no
// records) for a reply that cannot be unpacked (counted as unreadable) or holds no records.
Traffic::TileTrafficData ReadTrafficTile(const std::vector<unsigned char>& reply, const Traffic::CTrafficParser& parser,
                                         TrafficDropCounts& dropped);
}  // namespace Online
