#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace MorvaTest::Audio
{
// RIFF WAVE files for the decoder's tests, with knobs for the layouts and lies it must handle:
//
//   "RIFF" size "WAVE" ["data" first] "fmt " (formatSize bytes, padded) [extra chunk] "data" size samples [tail]
struct WavBuilder
{
    uint16_t formatTag = 1;  // 1 linear PCM, 0xFFFE extensible
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    std::optional<uint16_t> blockAlign;  // else channels * bits / 8
    std::optional<uint32_t> byteRate;    // else rate * block align
    uint32_t formatSize = 16;            // 16, 17 (one pad byte follows), 18 ...
    std::string extraChunk;              // a chunk code such as "LIST" between "fmt " and "data"
    bool dataFirst = false;              // a "data" chunk before "fmt "
    std::string samples;                 // the sample bytes
    std::string tail;                    // bytes after the data chunk
    std::optional<size_t> truncateTo;

    std::string Build() const;
};

// n frames of 16-bit mono samples counting up from 0.
std::string CountingSamples(size_t n);
}  // namespace MorvaTest::Audio
