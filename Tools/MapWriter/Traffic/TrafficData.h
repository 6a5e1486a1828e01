#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstdint>
#include <string>
#include <vector>

// Online traffic data, the body of a traffic reply once unpacked: chunks of a little-endian u32 (type in bits 24-31,
// payload length in bits 0-23) and the payload. All fields little-endian.
//
//   header (1)     u8 N, N bytes provider name, 4 bytes country code ("deu" and a zero byte), i32 tile, 4 bytes
//   TMC (2-5, 12, 13, 15, 16)
//                  u8 TMC country code, u8 table, then records: u16 event or u8 speed (5, 13), u16 location,
//                  u8 direction, [u8 extent], [i32 delay], [i8 jam], [i32 start offset, i32 end offset], [4 bytes]
//   OpenLR (6-8, 14, 17-19)
//                  records: [u16 event], [u8 speed], [i32 delay], [u32 expiration], u8 K, K reference bytes;
//                  19 adds a varint polyline and i8 road class detail, i8 jam, u8 centre flag
//   geo (9-11)     records: u16 event [i32 delay] (9, 10) or u8 speed, i32 delay, i8 jam (11), then a byte polyline
//   polyline       byte mode: u8 encoding, u8 count, i32 latitude, i32 longitude, then per point i8 (0) or i16 (1)
//                  deltas, absolute i32 (2) or signed LEB128 deltas (3); varint mode: LEB128 count, signed LEB128
//                  first latitude and longitude, signed LEB128 deltas
//
//   MapWriter::Bytes data = MapWriter::TrafficChunk(1, MapWriter::TrafficHeader("HERE", "deu", 7));
//   MapWriter::AppendBytes(data, MapWriter::TrafficChunk(2, MapWriter::TmcChunkPayload(2, 13, 1, {record})));
namespace MapWriter
{
// One record of a TMC chunk; each chunk type writes the fields it has.
struct TrafficTmcRecord
{
    uint16_t event = 0;  // the speed in km/h for types 5 and 13
    uint16_t location = 0;
    uint8_t direction = 0;
    uint8_t extent = 0;
    int32_t delay = 0;
    int8_t jam = -1;
    int32_t startOffset = 0;
    int32_t endOffset = 0;
};

// One record of an OpenLR chunk.
struct TrafficOpenLRRecord
{
    uint16_t event = 0;
    uint8_t speed = 0;
    int32_t delay = 0;
    uint32_t expiration = 0;
    Bytes reference;
    // Type 19 only.
    std::vector<Point> polyline;
    int8_t roadClass = 9;
    int8_t jam = -1;
    uint8_t centre = 1;
};

// One record of a geo chunk.
struct TrafficGeoRecord
{
    uint16_t event = 0;
    uint8_t speed = 0;
    int32_t delay = 0;
    int8_t jam = -1;
    uint8_t encoding = 2;
    std::vector<Point> points;
};

Bytes TrafficChunk(uint8_t type, const Bytes& payload);
Bytes TrafficHeader(const std::string& provider, const std::string& iso, int32_t tile);
Bytes TmcChunkPayload(uint8_t type, uint8_t countryCode, uint8_t table, const std::vector<TrafficTmcRecord>& records);
Bytes OpenLRChunkPayload(uint8_t type, const std::vector<TrafficOpenLRRecord>& records);
Bytes GeoChunkPayload(uint8_t type, const std::vector<TrafficGeoRecord>& records);
// Byte mode; deltas that do not fit the encoding are written cut to it.
Bytes BytePolyline(uint8_t encoding, const std::vector<Point>& points);
Bytes VarintPolyline(const std::vector<Point>& points);
}  // namespace MapWriter
