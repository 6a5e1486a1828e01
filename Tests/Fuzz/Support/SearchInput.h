#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace MorvaFuzz
{
// The input of the search pack target: one to four request words, then the pack's bytes.
//
//   byte 0         the number of words - 1 (low two bits) and whether the last one ends the request (bit 2)
//   byte 1         L, the length of the words' text
//   bytes 2..2+L   the words, separated by spaces
//   the rest       the search pack
struct SearchInput
{
    std::vector<std::string> words;
    bool inputEnds = false;
    const uint8_t* pack = nullptr;
    size_t packSize = 0;

    static SearchInput Parse(const uint8_t* data, size_t size);
    // The bytes of an input, for the seeds.
    static std::vector<uint8_t> Compose(const std::vector<std::string>& words, bool inputEnds,
                                        const std::vector<uint8_t>& pack);
};
}  // namespace MorvaFuzz
