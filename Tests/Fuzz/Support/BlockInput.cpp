/*
 * Turns a fuzz input into one compressed block and decodes it as if it lay in a map file, without
 * writing a file. The header is computed from the input's own lengths, so the layout always fits
 * and just the packed bytes are left for the decoder to judge.
 */
#include "Fuzz/Support/BlockInput.h"

#include "Library/Source/File/CMapFileLayout.h"
#include "Library/Source/File/MapBlockLoader.h"

#include <cstdlib>

namespace MorvaFuzz
{
namespace
{
// Indexed by the numeric value of the mode, so the order must follow the enum and a new mode needs
// an entry.
constexpr uint32_t kTagOfMode[] = {0, 0x4D415031, 0x4D415032, 0x4D415033, 0x4D415034, 0x4D415035, 0x4D415043};
}  // namespace

std::optional<TBlockInput> ReadBlockInput(const uint8_t* data, size_t size)
{
    if (size < 2 || size > kBlockInputMaxLength)
        return std::nullopt;
    // Adding one keeps the length from being zero: bytes 00 00 give 1, 34 12 give 4661, FF FF give
    // 65536.
    return TBlockInput{static_cast<uint32_t>(data[0] | data[1] << 8) + 1u, {data + 2, data + size}};
}

// The inverse of ReadBlockInput for capacities from 1 to 65536; a zero would wrap and read back as
// 65536.
std::vector<unsigned char> BlockInputBytes(uint32_t capacity, const std::vector<unsigned char>& packed)
{
    std::vector<unsigned char> bytes = {static_cast<unsigned char>((capacity - 1) & 0xFF),
                                        static_cast<unsigned char>((capacity - 1) >> 8)};
    bytes.insert(bytes.end(), packed.begin(), packed.end());
    return bytes;
}

void DecodeAsMapBlock(Library::TFileMapCompression::EMode mode, const uint8_t* data, size_t size,
                      const ZSTD_DDict* dictionary)
{
    std::optional<TBlockInput> input = ReadBlockInput(data, size);
    if (!input)
        return;
    // One block filling the whole stream; its record follows the header, the table follows the record.
    const uint32_t packedLength = static_cast<uint32_t>(input->packed.size());
    const uint32_t tableOffset =
        Library::CMapFileLayout::kHeaderSize + Library::CMapFileLayout::kRecordLengthSize + packedLength;
    const Library::CMapFileLayout::THeader header = {kTagOfMode[mode], tableOffset, input->capacity, input->capacity,
                                                     1};
    Library::CMapFileLayout layout;
    // A refusal here means that this header and the layout's rules disagree, whatever the input
    // holds, hence the abort.
    if (Library::CMapFileLayout::Make(header, tableOffset + Library::CMapFileLayout::kEntrySize, layout) !=
        Library::CMapFileLayout::EHeaderError::None)
        std::abort();
    std::vector<unsigned char> block;
    Library::DecodeMapBlock(layout, 0, {.dictionary = dictionary, .customDecoder = nullptr}, input->packed.data(),
                            packedLength, /*custom=*/false, block);
}
}  // namespace MorvaFuzz
