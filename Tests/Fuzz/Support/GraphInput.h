#pragma once

#include "Support/Samples/CompressedFixtures.h"

#include <cstddef>
#include <cstdint>

// The input of the graph fuzz target: where to look in a level-0 graph file, then the file.
//
//   0  level            u8   graph level of the junction; its graph file holds the same bytes
//   1  junction offset  i32
//   5  block offset     i32  of a prohibited-manoeuvre block
//   9  the graph file
namespace MorvaFuzz::GraphInput
{
constexpr size_t kFileAt = 9;

struct TInput
{
    uint8_t level = 0;
    int32_t junctionOffset = 0;
    int32_t blockOffset = 0;
    const uint8_t* file = nullptr;
    size_t fileSize = 0;
};

// False for an input shorter than its fixed part.
bool Decode(const uint8_t* data, size_t size, TInput& input);
MorvaTest::Bytes Encode(uint8_t level, int32_t junctionOffset, int32_t blockOffset, const MorvaTest::Bytes& file);
}  // namespace MorvaFuzz::GraphInput
