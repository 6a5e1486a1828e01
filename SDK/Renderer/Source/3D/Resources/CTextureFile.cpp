/*
 * Recognises texture file headers, reads their pixel format, sides and level count, computes the
 * byte size of each mip level, and writes DDS, BMP and raw-pixel headers. Nothing is kept between
 * calls: fields are read and written at fixed byte offsets, and the format tables serve several of
 * the lookups. A reader starts with GetFileFormat, checks the length against GetFileHeaderSize,
 * and only then reads fields, because GetDimensions and the per-format readers take no length.
 */
#include "Renderer/Source/3D/Resources/CTextureFile.h"

#include <algorithm>
#include <cstring>

namespace Library
{
namespace
{
constexpr uint32_t kDDS = CTextureFile::FourCC('D', 'D', 'S', ' ');
constexpr uint32_t kPVR = CTextureFile::FourCC('P', 'V', 'R', '!');
constexpr uint32_t kA8 = CTextureFile::FourCC('A', '8', ' ', ' ');
constexpr uint32_t kRGBA = CTextureFile::FourCC('8', '8', '8', '8');
// In file order these bytes are 'P', 'V', 'R' and 3, so version 3 is known from its first four
// bytes, unlike version 2.
constexpr uint32_t kPVR3 = 0x03525650;
constexpr uint32_t kDDSFlagMipCount = 0x20000;
constexpr uint32_t kDDSRgb = 0x40;
constexpr uint32_t kDDSFourCC = 0x4;

// Copies the bytes because a field may be unaligned, such as the BMP width at offset 18. The value
// is in host byte order, and the caller must ensure that four bytes exist at the offset.
uint32_t U32(const void* data, size_t offset)
{
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, 4);
    return value;
}

uint16_t U16(const void* data, size_t offset)
{
    uint16_t value = 0;
    std::memcpy(&value, static_cast<const uint8_t*>(data) + offset, 2);
    return value;
}

// a x b, or the largest size where that does not fit: a header's sides near 2^32 must not wrap to a size that a
// short file holds.
uint64_t Times(uint64_t a, uint64_t b)
{
    // The zero test guards the division. For 2^40 x 2^32 the limit is 2^32 - 1, so the result is
    // UINT64_MAX instead of a wrapped 0.
    return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

void Put32(void* data, size_t offset, uint32_t value)
{
    std::memcpy(static_cast<uint8_t*>(data) + offset, &value, 4);
}

void Put16(void* data, size_t offset, uint16_t value)
{
    std::memcpy(static_cast<uint8_t*>(data) + offset, &value, 2);
}

// Ties a bit count and channel masks to a pixel format, for reading a DDS header and for writing
// one.
struct TMaskFormat
{
    uint32_t bits;
    // In the order red, green, blue, alpha; 0 means the channel is absent.
    uint32_t masks[4];
    C3DTypes::EPixelFormat format;
};

// clang-format off
constexpr TMaskFormat kMaskFormats[] = {
    {32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}, C3DTypes::PfRGBA8888},
    {32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, C3DTypes::PfBGRA8888},
    {24, {0xFF, 0xFF00, 0xFF0000, 0}, C3DTypes::PfRGB888},
    {16, {0xF800, 0x07E0, 0x001F, 0}, C3DTypes::PfRGB565},
    {16, {0xF800, 0x07C0, 0x003E, 0x0001}, C3DTypes::PfRGBA5551},
    {16, {0xF000, 0x0F00, 0x00F0, 0x000F}, C3DTypes::PfRGBA4444},
};
struct TCodeFormat
{
    uint32_t code;
    C3DTypes::EPixelFormat format;
};
// Searched both ways: from code to format when a DDS header is read, from format to code when one
// is written.
constexpr TCodeFormat kDDSCodes[] = {
    {CTextureFile::FourCC('D', 'X', 'T', '1'), C3DTypes::PfDXT1}, {CTextureFile::FourCC('D', 'X', 'T', '3'), C3DTypes::PfDXT3},
    {CTextureFile::FourCC('D', 'X', 'T', '5'), C3DTypes::PfDXT5}, {CTextureFile::FourCC('A', 'T', 'C', ' '), C3DTypes::PfATC_RGB},
    {CTextureFile::FourCC('A', 'T', 'C', 'A'), C3DTypes::PfATC_RGBEA}, {CTextureFile::FourCC('A', 'T', 'C', 'I'), C3DTypes::PfATC_RGBIA},
    {CTextureFile::FourCC('E', 'T', 'C', ' '), C3DTypes::PfETC_RGB},
};
constexpr TCodeFormat kFileCodes[] = {
    {CTextureFile::FourCC('8', '8', '8', ' '), C3DTypes::PfRGB888}, {CTextureFile::FourCC('8', '8', '8', '8'), C3DTypes::PfRGBA8888},
    {CTextureFile::FourCC('5', '6', '5', ' '), C3DTypes::PfRGB565}, {CTextureFile::FourCC('5', '5', '5', '1'), C3DTypes::PfRGBA5551},
    {CTextureFile::FourCC('4', '4', '4', '4'), C3DTypes::PfRGBA4444}, {CTextureFile::FourCC('8', '8', '8', 'b'), C3DTypes::PfBGR888},
    {CTextureFile::FourCC('8', '8', '8', 'b'), C3DTypes::PfBGRA8888},
};
// PVR headers hold format numbers, not these codes; the codes appear only as results of
// GetFilePixelFormat.
constexpr TCodeFormat kPVRCodes[] = {
    {CTextureFile::FourCC('P', 'V', '4', ' '), C3DTypes::PfPVRTC4_RGB}, {CTextureFile::FourCC('P', 'V', '2', ' '), C3DTypes::PfPVRTC2_RGB},
    {CTextureFile::FourCC('P', 'V', 'A', '4'), C3DTypes::PfPVRTC4_RGBA}, {CTextureFile::FourCC('P', 'V', 'A', '2'), C3DTypes::PfPVRTC2_RGBA},
};
// clang-format on

const uint32_t* MasksOf(C3DTypes::EPixelFormat format)
{
    // Compressed formats, and uncompressed ones without a row such as PfA8, give null.
    for (const TMaskFormat& entry : kMaskFormats)
        if (entry.format == format)
            return entry.masks;
    return nullptr;
}
}  // namespace

CTextureFile::ETextureFileFormat CTextureFile::GetFileFormat(const void* file, size_t length)
{
    if (length >= 2 && U16(file, 0) == 0x4D42)
        return TffBMP;
    if (length >= 4)
    {
        const uint32_t tag = U32(file, 0);
        if (tag == kPVR3)
            return TffPVR3;
        if (tag == kA8)
            return TffA8;
        if (tag == kDDS)
            return TffDDS;
        if (tag == kRGBA)
            return TffRGBA8888;
    }
    // The version 2 tag sits at offset 44, so the tags at the start of the file are tried first.
    // 48 bytes are enough to recognise it but not to hold its 52-byte header, so callers still
    // check the length.
    if (length >= 48 && U32(file, 44) == kPVR)
        return TffPVR;
    return TffNone;
}

uint32_t CTextureFile::GetFileHeaderSize(ETextureFileFormat format)
{
    // Indexed by ETextureFileFormat, so the entries must follow the order of the enumerators; a
    // value outside the enum gives 0.
    static constexpr uint32_t kSizes[] = {0, 128, 52, 54, 12, 12, 52};
    return format >= TffNone && format <= TffPVR3 ? kSizes[format] : 0;
}

C3DTypes::EPixelFormat CTextureFile::GetPixelFormatDDS(const void* header)
{
    const uint32_t flags = U32(header, 80);
    // The RGB flag decides first: if no table row matches, the answer is PfUnknown and the
    // four-character code is not tried. The bit count and all four masks must agree, so 16 bits
    // with F800, 07E0, 001F and 0 gives PfRGB565.
    if ((flags & kDDSRgb) != 0)
    {
        const uint32_t bits = U32(header, 88);
        const uint32_t masks[4] = {U32(header, 92), U32(header, 96), U32(header, 100), U32(header, 104)};
        for (const TMaskFormat& entry : kMaskFormats)
            if (entry.bits == bits && std::equal(masks, masks + 4, entry.masks))
                return entry.format;
        return C3DTypes::PfUnknown;
    }
    if ((flags & kDDSFourCC) != 0)
    {
        const uint32_t code = U32(header, 84);
        for (const TCodeFormat& entry : kDDSCodes)
            if (entry.code == code)
                return entry.format;
    }
    return C3DTypes::PfUnknown;
}

C3DTypes::EPixelFormat CTextureFile::GetPixelFormatPVR(const void* header)
{
    // The low byte is the format number and bit 0x8000 marks alpha. Flags of 0x8019 have the low
    // byte 25 and the alpha bit, which gives PfPVRTC4_RGBA.
    const uint32_t flags = U32(header, 16);
    const bool alpha = (flags & 0x8000) != 0;
    switch (flags & 0xFF)
    {
    case 12:
    case 24:
        return alpha ? C3DTypes::PfPVRTC2_RGBA : C3DTypes::PfPVRTC2_RGB;
    case 13:
    case 25:
        return alpha ? C3DTypes::PfPVRTC4_RGBA : C3DTypes::PfPVRTC4_RGB;
    default:
        return C3DTypes::PfUnknown;
    }
}

C3DTypes::EPixelFormat CTextureFile::GetPixelFormatPVR3(const void* header)
{
    // Here alpha is part of the format number, so no separate flag is read.
    switch (static_cast<int32_t>(U32(header, 8)))
    {
    case 0:
        return C3DTypes::PfPVRTC2_RGB;
    case 1:
        return C3DTypes::PfPVRTC2_RGBA;
    case 2:
        return C3DTypes::PfPVRTC4_RGB;
    case 3:
        return C3DTypes::PfPVRTC4_RGBA;
    default:
        return C3DTypes::PfUnknown;
    }
}

C3DTypes::EPixelFormat CTextureFile::GetPixelFormat(const void* file, size_t length)
{
    const ETextureFileFormat format = GetFileFormat(file, length);
    // A tag can be recognised in a file cut off inside its header; this keeps the readers below
    // from running past the end.
    if (length < GetFileHeaderSize(format))
        return C3DTypes::PfUnknown;
    switch (format)
    {
    case TffDDS:
        return GetPixelFormatDDS(file);
    case TffPVR:
        return GetPixelFormatPVR(file);
    case TffPVR3:
        return GetPixelFormatPVR3(file);
    default:
        return C3DTypes::PfUnknown;
    }
}

uint32_t CTextureFile::GetFilePixelFormat(ETextureFileFormat format, C3DTypes::EPixelFormat pixelFormat)
{
    if (format == TffDDS || format == TffBMP)
    {
        for (const TCodeFormat& entry : kFileCodes)
            if (entry.format == pixelFormat && (format == TffDDS || pixelFormat <= C3DTypes::PfRGBA5551) &&
                !(format == TffBMP && pixelFormat == C3DTypes::PfRGBA4444))
                return entry.code;
        // Compressed formats are looked up for DDS only: PfDXT1 gives the code "DXT1" for TffDDS
        // and 0 for TffBMP.
        if (format == TffDDS)
            for (const TCodeFormat& entry : kDDSCodes)
                if (entry.format == pixelFormat)
                    return entry.code;
        return 0;
    }
    if (format == TffPVR || format == TffPVR3)
        for (const TCodeFormat& entry : kPVRCodes)
            if (entry.format == pixelFormat)
                return entry.code;
    return 0;
}

uint32_t CTextureFile::GetFilePixelFormat(const void* file, size_t length)
{
    const ETextureFileFormat format = GetFileFormat(file, length);
    // The A8 tag is itself the code, so it is answered without looking at the rest of the header.
    if (format == TffA8)
        return kA8;
    if (format == TffBMP || format == TffRGBA8888 || length < GetFileHeaderSize(format))
        return 0;
    return GetFilePixelFormat(format, GetPixelFormat(file, length));
}

bool CTextureFile::GetDimensions(const void* file, ETextureFileFormat format, uint32_t& width, uint32_t& height,
                                 uint32_t& levels)
{
    // Set before the switch, so formats without a level count report one level. On a false return
    // the width and height are left untouched.
    levels = 1;
    switch (format)
    {
    case TffDDS:
        height = U32(file, 12);
        width = U32(file, 16);
        // The count is read only when its flag is set, and a stored 0 still means one level.
        if ((U32(file, 8) & kDDSFlagMipCount) != 0)
            levels = std::max<uint32_t>(U32(file, 28), 1);
        return true;
    case TffPVR:
        height = U32(file, 4);
        width = U32(file, 8);
        // Version 2 stores the levels besides the base one, so 3 means 4 levels; version 3 below
        // stores the total.
        if ((U32(file, 16) & 0x100) != 0)
            levels = U32(file, 12) + 1;
        return true;
    case TffPVR3:
        height = U32(file, 24);
        width = U32(file, 28);
        levels = std::max<uint32_t>(U32(file, 44), 1);
        return true;
    case TffBMP:
    {
        // A negative height is a top-down file; its rows keep their order.
        const int32_t signedHeight = static_cast<int32_t>(U32(file, 22));
        width = U32(file, 18);
        // Negating as unsigned also works for the lowest value: -64 gives 64, and 0x80000000 gives
        // 2147483648, where a signed negation would overflow.
        height = signedHeight < 0 ? 0u - static_cast<uint32_t>(signedHeight) : static_cast<uint32_t>(signedHeight);
        return true;
    }
    case TffA8:
    case TffRGBA8888:
        width = U32(file, 4);
        height = U32(file, 8);
        return true;
    default:
        return false;
    }
}

CTextureFile::TLevel CTextureFile::GetLevel(ETextureFileFormat format, C3DTypes::EPixelFormat pixelFormat,
                                            uint32_t bitsPerPixel, uint32_t width, uint32_t height)
{
    TLevel level;
    level.nWidth = width;
    level.nHeight = height;
    const uint64_t w = width;
    const uint64_t h = height;
    // Partial blocks count as whole ones: 10 x 5 pixels take 3 x 2 = 6 blocks, which is 48 bytes
    // at 8 bytes a block, and a 1 x 1 level still takes one. The sides are widened to 64 bits
    // first, so adding 3 cannot wrap.
    const uint64_t blocks = ((w + 3) / 4) * ((h + 3) / 4);
    auto padded = [](uint64_t bytes) { return (bytes + 3) / 4 * 4; };
    switch (pixelFormat)
    {
    case C3DTypes::PfDXT1:
    case C3DTypes::PfATC_RGB:
    case C3DTypes::PfETC_RGB:
        level.nPitch = static_cast<uint32_t>((w + 3) / 4 * 8);
        level.nSize = Times(blocks, 8);
        return level;
    case C3DTypes::PfDXT3:
    case C3DTypes::PfDXT5:
    case C3DTypes::PfATC_RGBEA:
    case C3DTypes::PfATC_RGBIA:
        level.nPitch = static_cast<uint32_t>((w + 3) / 4 * 16);
        // With the largest sides there are 2^60 blocks, and 16 bytes each would no longer fit in
        // 64 bits, so Times saturates here.
        level.nSize = Times(blocks, 16);
        return level;
    case C3DTypes::PfPVRTC2_RGB:
    case C3DTypes::PfPVRTC2_RGBA:
        // PVRTC levels have a minimum size: 16 x 8 pixels at 2 bits, or 8 x 8 at 4 bits in the
        // case below, both 32 bytes. A 4 x 4 level therefore still takes 32.
        level.nSize = Times(std::max<uint64_t>(w, 16) * 2, std::max<uint64_t>(h, 8)) / 8;
        return level;
    case C3DTypes::PfPVRTC4_RGB:
    case C3DTypes::PfPVRTC4_RGBA:
        level.nSize = Times(std::max<uint64_t>(w, 8) * 4, std::max<uint64_t>(h, 8)) / 8;
        return level;
    default:
        break;
    }
    uint64_t pitch = 0;
    // A row of 5 pixels at 24 bits is 15 bytes; BMP pads it to 16, while DDS and PVR keep 15. A8
    // and RGBA8888 files fix their own pixel size, so bitsPerPixel is ignored for them.
    switch (format)
    {
    case TffBMP:
        pitch = padded(bitsPerPixel / 8 * w);
        break;
    case TffA8:
        pitch = padded(w);
        break;
    case TffRGBA8888:
        pitch = 4 * w;
        break;
    default:
        pitch = (bitsPerPixel * w + 7) / 8;
        break;
    }
    // The level is whole rows of its pitch, so an upload that follows the pitch stays inside it.
    level.nPitch = static_cast<uint32_t>(std::min<uint64_t>(pitch, UINT32_MAX));
    level.nSize = Times(pitch, h);
    return level;
}

void* CTextureFile::CreateHeaderDDS(void* out, C3DTypes::EPixelFormat format, uint32_t pitchOrLinearSize,
                                    uint32_t width, uint32_t height, uint32_t levelCount)
{
    const bool compressed = C3DTypes::IsCompressed(format);
    const uint32_t* masks = MasksOf(format);
    // Refused before the buffer is touched, so a null return leaves it unchanged.
    if (!compressed && masks == nullptr)
        return nullptr;
    std::memset(out, 0, 128);
    Put32(out, 0, kDDS);
    Put32(out, 4, 124);
    // The last flag tells a reader how to take the field at offset 20: 0x80000 for a total size,
    // 0x8 for a row pitch. A compressed texture with several levels gets 0xA1007.
    Put32(out, 8, 0x1007 | (levelCount >= 2 ? kDDSFlagMipCount : 0) | (compressed ? 0x80000 : 0x8));
    Put32(out, 12, height);
    Put32(out, 16, width);
    Put32(out, 20, pitchOrLinearSize);
    // A single level writes neither count nor flag, which GetDimensions reads back as 1.
    if (levelCount >= 2)
        Put32(out, 28, levelCount);
    Put32(out, 76, 32);
    if (compressed)
    {
        Put32(out, 80, kDDSFourCC);
        Put32(out, 84, GetFilePixelFormat(TffDDS, format));
    }
    else
    {
        Put32(out, 80, kDDSRgb | (C3DTypes::HasAlpha(format) ? 0x1 : 0));
        Put32(out, 88, C3DTypes::GetPixelSize(format));
        // Offsets 92 to 104 are the ones GetPixelFormatDDS compares, so both must keep the same
        // channel order.
        for (int i = 0; i < 4; ++i)
            Put32(out, 92 + 4 * i, masks[i]);
    }
    // Must agree with the mip count flag above, as both announce the extra levels.
    Put32(out, 108, levelCount >= 2 ? 0x401008 : 0x1000);
    return out;
}

void* CTextureFile::CreateHeaderBMP(void* out, C3DTypes::EPixelFormat format, uint32_t width, uint32_t height)
{
    if (format != C3DTypes::PfRGB888 && format != C3DTypes::PfRGBA8888 && format != C3DTypes::PfRGB565 &&
        format != C3DTypes::PfRGBA5551)
        return nullptr;
    const uint32_t bits = C3DTypes::GetPixelSize(format);
    std::memset(out, 0, 54);
    Put16(out, 0, 0x4D42);
    Put32(out, 2, bits / 8 * width * height + 54);
    Put32(out, 10, 54);
    Put32(out, 14, 40);
    Put32(out, 18, width);
    Put32(out, 22, height);
    Put16(out, 26, 1);
    Put16(out, 28, static_cast<uint16_t>(bits));
    Put32(out, 38, 11811);
    Put32(out, 42, 11811);
    // RGB565 and RGBA5551 headers have the same bit count, so this marker is what tells them
    // apart.
    if (format == C3DTypes::PfRGBA5551)
        Put32(out, 50, 0x5551);
    return out;
}

void* CTextureFile::CreateHeaderA8(void* out, C3DTypes::EPixelFormat format, uint32_t width, uint32_t height)
{
    if (format != C3DTypes::PfA8 && format != C3DTypes::PfRGBA8888)
        return nullptr;
    // The three writes cover all 12 bytes, so the buffer needs no clearing.
    Put32(out, 0, format == C3DTypes::PfA8 ? kA8 : kRGBA);
    Put32(out, 4, width);
    Put32(out, 8, height);
    return out;
}
}  // namespace Library
