#pragma once

#include "Support/Samples/CompressedFixtures.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The input of the rectangle index target:
//
//   0   box    4 × i32 little-endian: left, top, right, bottom (1e-5 degree)
//   16  flags  bit 0: the map has united rectangles
//   17  bytes  the rectangle index of every road-level file of the map, which holds it at kIndexAt, and the
//              whole of its level-0 area file
//
// The map's box is x 0..1000000, y 4000000..5000000.
namespace MorvaFuzz::RectangleIndexInput
{
constexpr size_t kBoxSize = 16;
constexpr size_t kBytesAt = kBoxSize + 1;
constexpr uint32_t kLevelHeaderAt = 1024;
constexpr uint32_t kIndexAt = kLevelHeaderAt + 16;

struct Box
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

MorvaTest::Bytes Encode(const Box& box, bool united, const MorvaTest::Bytes& bytes);

// Writes the map "deu" below the folder (relative to the writable root): its ".l2g" file with the map header, its
// ".lv1", ".lv0" and ".lv9" files, each with the level header at kLevelHeaderAt and the bytes at kIndexAt, and its
// ".ar2" file made of the bytes.
void WriteMap(const std::string& folder, bool united, const uint8_t* bytes, size_t size);
}  // namespace MorvaFuzz::RectangleIndexInput
