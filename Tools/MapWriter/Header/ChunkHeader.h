#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>

// CHUNK_HEADER, the 8 bytes that open POI files and level data:
//
//   0  tag       4 bytes  compared as they stand: "POIR" in reading order, "2VEL" for the level constant LEV2
//   4  features  u8       bit i announces optional feature i
//   5  major     u8       a version character, e.g. '1'
//   6  minor     u8       a version character, e.g. '0'
//   7  check     u8       (major + minor) mod 256
namespace MapWriter
{
struct ChunkHeaderLayout
{
    static constexpr size_t kSize = 8;
    static constexpr size_t kTagSize = 4;
};

inline const std::string kLevelChunkTag = "2VEL";
inline const std::string kPoiChunkTag = "POIR";

struct ChunkHeader
{
    std::string tag = kLevelChunkTag;  // exactly 4 bytes
    uint8_t features = 0;
    uint8_t major = '1';
    uint8_t minor = '0';
    std::optional<uint8_t> check;  // written instead of the true check byte
};

// Throws std::invalid_argument for a tag that is not 4 bytes long.
Bytes EncodeChunkHeader(const ChunkHeader& header);
}  // namespace MapWriter
