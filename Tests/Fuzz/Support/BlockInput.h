#pragma once

#include "Library/Source/File/TFileMapCompression.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

typedef struct ZSTD_DDict_s ZSTD_DDict;

namespace MorvaFuzz
{
// The input of a block decoder target: the block length less one as a little-endian u16, then the compressed
// block as a map file record holds it (at most 65535 bytes).
struct TBlockInput
{
    uint32_t capacity = 0;
    std::vector<unsigned char> packed;
};

constexpr size_t kBlockInputMaxLength = 2 + UINT16_MAX;

// Nothing for an input too short for the length or too long for a record.
std::optional<TBlockInput> ReadBlockInput(const uint8_t* data, size_t size);
std::vector<unsigned char> BlockInputBytes(uint32_t capacity, const std::vector<unsigned char>& packed);

// Decodes the input as the one block of a map file of the mode, through the map reader's block decoder. The block
// buffer holds exactly the block length, so a decoder writing past it shows.
void DecodeAsMapBlock(Library::TFileMapCompression::EMode mode, const uint8_t* data, size_t size,
                      const ZSTD_DDict* dictionary = nullptr);
}  // namespace MorvaFuzz
