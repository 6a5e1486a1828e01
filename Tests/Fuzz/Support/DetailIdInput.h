#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MorvaFuzz
{
// The input of the detail-id target: a result id as an application may hand it back, and the request around it.
// Little-endian; missing bytes count as zero.
//
//   0   u32 type   4 u32 parent type   8 u32 entry index   12 u32 parent index
//   16  u8 map: 0 none, 1 the client index "mco", 2 the server index "srv", any other a map not loaded ("xyz")
//   17  i32 x, i32 y: the request's position   25  4 × i32: its boundary (left, top, right, bottom)
//   41  the matched words, separated by zero bytes
struct DetailIdInput
{
    uint32_t type = 0;
    uint32_t parentType = 0;
    uint32_t entryIndex = 0;
    uint32_t parentIndex = 0;
    uint8_t map = 0;
    int32_t position[2] = {0, 0};
    int32_t boundary[4] = {0, 0, 0, 0};
    std::vector<std::string> words;

    static DetailIdInput Parse(const uint8_t* data, size_t size);
    // The bytes of an input, for the seeds.
    std::vector<uint8_t> Compose() const;
};
}  // namespace MorvaFuzz
