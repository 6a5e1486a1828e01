#pragma once

#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"

#include <cstddef>
#include <cstdint>

namespace Library
{
// The headers of the texture files the renderer reads: DDS, PVR (versions 2 and 3), BMP and the 12-byte "A8  " and
// "8888" headers of raw pixel blocks, told apart by their first bytes; and the sizes of the mip levels behind them.
// All fields are little-endian; a four-character code is stored in reading order ("DXT1" is 0x31545844).
//
//   CTextureFile::ETextureFileFormat format = CTextureFile::GetFileFormat(bytes, length);
//   C3DTypes::EPixelFormat pixels = CTextureFile::GetPixelFormat(bytes, length);
class CTextureFile
{
public:
    CTextureFile() = delete;

    enum ETextureFileFormat : int32_t
    {
        TffNone,
        TffDDS,
        TffPVR,
        TffBMP,
        TffA8,
        TffRGBA8888,
        TffPVR3
    };

    // One level's place: its sides, bytes and row pitch (0 for PVRTC, which has no rows).
    struct TLevel
    {
        uint32_t nWidth = 0;
        uint32_t nHeight = 0;
        uint64_t nSize = 0;
        uint32_t nPitch = 0;
    };

    static constexpr uint32_t FourCC(char a, char b, char c, char d)
    {
        return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
               uint32_t(uint8_t(d)) << 24;
    }

    // The format of a header; a length below what a tag needs gives TffNone.
    static ETextureFileFormat GetFileFormat(const void* file, size_t length);
    static uint32_t GetFileHeaderSize(ETextureFileFormat format);
    // The pixel format of a DDS, PVR or PVR3 header (PfUnknown for the others, whose loaders set it).
    static C3DTypes::EPixelFormat GetPixelFormat(const void* file, size_t length);
    static C3DTypes::EPixelFormat GetPixelFormatDDS(const void* header);
    static C3DTypes::EPixelFormat GetPixelFormatPVR(const void* header);
    static C3DTypes::EPixelFormat GetPixelFormatPVR3(const void* header);
    // The file pixel-format code of a header (0 when it has none), as containers store it.
    static uint32_t GetFilePixelFormat(const void* file, size_t length);
    static uint32_t GetFilePixelFormat(ETextureFileFormat format, C3DTypes::EPixelFormat pixelFormat);

    // Sides and level count of a recognised header: DDS, PVR and PVR3 as they say, the others one level.
    static bool GetDimensions(const void* file, ETextureFileFormat format, uint32_t& width, uint32_t& height,
                              uint32_t& levels);
    // Size and pitch of a level of a file format; uncompressed rows are padded as the format stores them and the
    // level is pitch x height bytes.
    static TLevel GetLevel(ETextureFileFormat format, C3DTypes::EPixelFormat pixelFormat, uint32_t bitsPerPixel,
                           uint32_t width, uint32_t height);

    // 128 bytes of a DDS header for the formats with a DDS code or mask table; null for the others.
    static void* CreateHeaderDDS(void* out, C3DTypes::EPixelFormat format, uint32_t pitchOrLinearSize,
                                 uint32_t width, uint32_t height, uint32_t levelCount);
    // 54 bytes of a BMP header for PfRGB888, PfRGBA8888, PfRGB565 or PfRGBA5551; null for any other format.
    static void* CreateHeaderBMP(void* out, C3DTypes::EPixelFormat format, uint32_t width, uint32_t height);
    // 12 bytes: "A8  " for PfA8, "8888" for PfRGBA8888; null for any other format.
    static void* CreateHeaderA8(void* out, C3DTypes::EPixelFormat format, uint32_t width, uint32_t height);
    static uint32_t CalculatePitch(uint32_t width, uint32_t bitsPerPixel) { return (width * bitsPerPixel + 7) / 8; }
};
}  // namespace Library
