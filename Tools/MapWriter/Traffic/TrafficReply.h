#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>

// The online traffic server's traffic data reply: the traffic data (TrafficData.h) packed as a raw LZMA stream
// behind its envelope, little-endian:
//
//   0 u8 format (1)   1 u8 property length (5)   2 the five LZMA properties (12 00 00 02 00)
//   7 u32 unpacked size   11 u32 packed size P   15 P bytes of stream
//
//   MapWriter::Bytes reply = MapWriter::EncodeTrafficReply(data);
namespace MapWriter
{
struct TrafficReply
{
    Bytes data;  // unpacked
    uint8_t format = 1;
    Bytes properties = {0x12, 0x00, 0x00, 0x02, 0x00};
    // Written instead of the property count, the sizes, or the packed stream.
    std::optional<uint8_t> propertyLength;
    std::optional<uint32_t> unpackedSize;
    std::optional<uint32_t> packedSize;
    std::optional<Bytes> stream;
    Bytes trailer;  // after the stream
};

Bytes EncodeTrafficReply(const TrafficReply& reply);
// The data behind a well-formed envelope.
Bytes EncodeTrafficReply(const Bytes& data);
}  // namespace MapWriter
