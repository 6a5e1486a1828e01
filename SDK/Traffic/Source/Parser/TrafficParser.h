#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficTypes.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Traffic
{
class CByteCursor;

// The body of an online traffic reply (decompressed) as traffic records: a run of chunks, each a little-endian u32
// (type in bits 24-31, payload length below) and its payload. A header chunk names the provider, the country and the
// tile that the records of the following chunks are tagged with; TMC chunks give TMC messages, OpenLR chunks OpenLR
// records, geo chunks records located by positions. Bad input never throws and is never read past: a bad record or
// chunk is dropped and counted, the records before it stay.
//
//   Traffic::CTrafficParser parser;
//   Traffic::CTrafficParser::Counts counts;
//   auto records = parser.ParseTraffic(body.data(), int(body.size()), counts);
class CTrafficParser
{
public:
    enum EChunkType : uint8_t
    {
        ChunkHeader = 1,
        ChunkTmcEvent = 2,
        ChunkTmcEventDelay = 3,
        ChunkTmcEventDelayJam = 4,
        ChunkTmcSpeed = 5,
        ChunkOpenLREvent = 6,
        ChunkOpenLREventDelay = 7,
        ChunkOpenLRSpeed = 8,
        ChunkGeoEvent = 9,
        ChunkGeoEventDelay = 10,
        ChunkGeoSpeedDelayJam = 11,
        ChunkTmcEventOffsets = 12,
        ChunkTmcSpeedOffsets = 13,
        ChunkOpenLREventDelayExpiration = 14,
        ChunkTmcEventDelayJamReserved = 15,
        ChunkTmcEventReserved = 16,
        ChunkOpenLREventSpeed = 17,
        ChunkOpenLREventSpeedExpiration = 18,
        ChunkOpenLREventDelayExpirationPolyline = 19,
    };

    // What a parse dropped: records and chunks that were cut off, malformed or came before a country.
    struct Counts
    {
        size_t dropped = 0;
    };

    CTrafficParser();

    std::vector<std::shared_ptr<CTrafficData>> ParseTraffic(const char* data, int size) const;
    std::vector<std::shared_ptr<CTrafficData>> ParseTraffic(const char* data, int size, Counts& counts) const;

    // A polyline in 1e-5 degree, latitude first: in byte mode an encoding byte (0 to 3) and a point count, in varint
    // mode a LEB128 count and LEB128 coordinates. False for a bad encoding, a cut-off count or first point, or
    // coordinates beyond 32 bits.
    static bool ParsePolyline(CByteCursor& cursor, std::vector<Library::LONGPOSITION>& points, bool varint);
    // -1 to 3 as they are; anything else unknown.
    static EJamFactor GetJamFactor(signed char value);
    // The TMC speed event of a speed in km/h: 70 up to 14, one more for every 10 km/h, 124 from 75.
    static uint16_t GetTMCEventCode(int speed);

private:
    struct ParseState;
    struct TmcLayout;
    struct OpenLRLayout;

    static bool GetTmcLayout(EChunkType type, TmcLayout& layout);
    static bool GetOpenLRLayout(EChunkType type, OpenLRLayout& layout);
    void ParseHeader(CByteCursor& chunk, ParseState& state) const;
    static void ParseTmc(EChunkType type, const TmcLayout& layout, CByteCursor& chunk, ParseState& state);
    static void ParseOpenLR(EChunkType type, const OpenLRLayout& layout, CByteCursor& chunk, ParseState& state);
    static void ParseGeoCoordinates(EChunkType type, CByteCursor& chunk, ParseState& state);

    std::unordered_map<Root::CString, ETrafficProvider> m_mapProviders;
};
}  // namespace Traffic
