#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Traffic/TrafficData.h"

#include <cstdint>
#include <string>

namespace MorvaTest::TrafficReplySamples
{
// Traffic data of one tile: a header chunk ("HERE", the country, the tile) and a TMC chunk of count messages.
inline MapWriter::Bytes TmcTileData(int32_t tile, size_t count = 1, const std::string& iso = "deu")
{
    MapWriter::Bytes data = MapWriter::TrafficChunk(1, MapWriter::TrafficHeader("HERE", iso, tile));
    std::vector<MapWriter::TrafficTmcRecord> records;
    for (size_t i = 0; i < count; ++i)
        records.push_back({101, static_cast<uint16_t>(12345 + i), 1, 3, 240, 2, 0, 0});
    MapWriter::AppendBytes(data, MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, records)));
    return data;
}
}  // namespace MorvaTest::TrafficReplySamples
