#pragma once

#include "MapWriter/Header/ChunkHeader.h"
#include "MapWriter/Header/MapHeaderText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The map header record MAPHEADER and what follows it, as the ".header" file or the start of the ".l2g" file
// holds them (all numbers little-endian):
//
//     0  magic         4 bytes  "0MVM" (the constant MVM0) when stored plain
//     4  mapVersion    u32
//     8  text          84 bytes NUL-terminated tokens (MapHeaderText)
//    92  daylight      256 bytes NUL-terminated; its first ";"-token is the daylight-saving time domain
//   348  x, y, w, h    i32 × 4  the map's bounding box (1e-5 degree): west, south, width, height
//   364  levelHeaderOffset  u32  where every road-level file of the map holds its level header
//   368  position      i32 × 2  not read
//   376  level chunk   8 bytes  CHUNK_HEADER "2VEL"; bit 0: new mask format, bit 4: united rectangles
//   384                4 bytes  not read
//   388                4 bytes  only with feature bit 4; not read
//   388 or 392  road attribute mask: 64 bytes (new format) or 32 bytes (old format)
//
// In the online form (the header bytes an online map list carries) the mask always starts at 392. In the
// scrambled form every byte of the record is XORed with one step and the 16 bytes at 376 with a table of
// 16 steps: the magic no longer reads "0MVM".
namespace MapWriter
{
struct MapHeaderLayout
{
    static constexpr size_t kRecordSize = 376;
    static constexpr size_t kMapVersionAt = 4;
    static constexpr size_t kTextAt = 8;
    static constexpr size_t kTextRoom = 84;
    static constexpr size_t kDaylightAt = 92;
    static constexpr size_t kDaylightRoom = 256;
    static constexpr size_t kBoxAt = 348;
    static constexpr size_t kLevelHeaderOffsetAt = 364;
    static constexpr size_t kPositionAt = 368;
    static constexpr size_t kLevelChunkAt = 376;
    static constexpr size_t kScrambledTailSize = 16;  // the bytes at 376 that the chunk steps change
    static constexpr size_t kMaskAt = 388;
    static constexpr size_t kUnitedMaskAt = 392;  // also the online form's
    static constexpr size_t kOldMaskSize = 32;
    static constexpr size_t kNewMaskSize = 64;
    static constexpr uint8_t kNewMaskBit = 0x01;
    static constexpr uint8_t kUnitedRectanglesBit = 0x10;
    static constexpr char kMagic[] = "0MVM";
};

enum class EMapHeaderForm
{
    Plain,
    Scrambled,
    Online,
};

enum class EAttributeMaskFormat
{
    Old,  // 32 bytes
    New,  // 64 bytes
};

struct MapHeaderScrambling
{
    uint8_t recordStep = 0xA5;
    std::array<uint8_t, MapHeaderLayout::kScrambledTailSize> chunkSteps = {
        0x13, 0x37, 0x5A, 0x7E, 0x21, 0x42, 0x63, 0x84, 0x95, 0xA6, 0xB7, 0xC8, 0xD9, 0xEA, 0xFB, 0x0C};
};

struct MapHeader
{
    uint32_t mapVersion = 1;
    MapHeaderText text;
    // Written instead of the joined tokens: texts with fewer tokens, or none.
    std::optional<std::string> rawText;
    std::string daylightText;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t levelHeaderOffset = 0;
    int32_t positionX = 0;
    int32_t positionY = 0;

    bool unitedRectangles = false;
    EAttributeMaskFormat maskFormat = EAttributeMaskFormat::New;
    // Zeros of the format's size unless given; a mask of another size is written as given (a lie).
    std::optional<Bytes> roadAttributeMask;
    // Bits 0 and 4 of its features are set from maskFormat and unitedRectangles. Its versions are 0: a reader
    // takes the bytes at 376 as they stand only when they read "2VEL" with both version bytes 0.
    ChunkHeader levelChunk = {kLevelChunkTag, 0, 0, 0, {}};

    EMapHeaderForm form = EMapHeaderForm::Plain;
    MapHeaderScrambling scrambling;
    // Only the first bytes are kept (a short header).
    std::optional<size_t> truncateTo;
};

// Throws std::length_error when a text does not fit its room with its NUL.
Bytes EncodeMapHeader(const MapHeader& header);
}  // namespace MapWriter
