#pragma once

#include <cstdint>

namespace Library
{
// Codec of every block of a block-compressed map file, named by the file's tag.
class TFileMapCompression
{
public:
    enum EMode : uint32_t
    {
        ModeNone = 0,      // no valid container
        ModeZlib = 1,      // "MAP1"
        ModeLzma = 2,      // "MAP2": raw LZMA, lc 0, lp 2, pb 0, 128 KiB dictionary
        ModeBrotli = 3,    // "MAP3"
        ModeJpeg2000 = 4,  // "MAP4": the image's pixel data
        ModeZstd = 5,      // "MAP5": with the file's dictionary when it has one
        ModeCustom = 6,    // "MAPC": per block the owner's decoder or raw LZMA
    };
};
}  // namespace Library
