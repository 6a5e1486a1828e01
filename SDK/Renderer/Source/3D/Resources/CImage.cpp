/*
 * Holds texture pixels together with a table of their mip levels, and fills both from raw pixels,
 * a texture file or one variant of an MFTC container. Loading picks the variant, checks the header
 * and the levels against the available bytes, copies the kept levels, and then puts rows and
 * channels in order. Decompress and Convert change pixels, format and level table together. Images
 * can share one pixel buffer, so an edit in place shows in all of them unless Copy was called
 * first.
 */
#include "Renderer/Source/3D/Resources/CImage.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Renderer/Source/3D/Resources/dds/DXTDecompress.h"

#include "Library/Source/File/CFile.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>

namespace Library
{
namespace
{
// Counts from 1, so 0 is never handed out for a buffer; the atomic lets several threads create
// images. A new id goes with a new buffer, while edits in place keep the old one.
uint64_t NewPixelsId()
{
    static std::atomic<uint64_t> s_last{0};
    return ++s_last;
}

using Renderer::CRenderer;

// A file names at most 32 levels: its sides are 32-bit.
constexpr uint32_t kMaxLevels = 32;

// Creates the renderer on first need. If there is still none, default capabilities are returned,
// so callers need no null test.
const CRenderer::TCaps& Caps()
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    static const CRenderer::TCaps s_none;
    return CRenderer::ms_pRenderer != nullptr ? CRenderer::ms_pRenderer->m_Caps : s_none;
}

// The device's largest texture side; 0 while no context told it (then no level is left out for its size).
uint32_t MaxTextureSide()
{
    return static_cast<uint32_t>(std::max(Caps().m_nMaxTextureSize, 0));
}

// Bits are rounded up to whole bytes, then to a multiple of four: 5 pixels of 24 bits are 120
// bits, 15 bytes, pitch 16. The product is formed in 64 bits, as bits times width can exceed 32.
uint32_t PaddedPitch(uint32_t bits, uint32_t width)
{
    return static_cast<uint32_t>(((uint64_t{bits} * width + 7) / 8 + 3) / 4 * 4);
}

// Reads up to byte 53, so the header must hold at least 54 bytes. The fields are copied out
// because the header need not be aligned. Only 16-bit images look at the marker, which separates
// 5-5-5-1 from 5-6-5.
C3DTypes::EPixelFormat BmpFormat(const uint8_t* header)
{
    uint16_t bits = 0;
    uint32_t marker = 0;
    std::memcpy(&bits, header + 28, 2);
    std::memcpy(&marker, header + 50, 4);
    switch (bits)
    {
    case 24:
        return C3DTypes::PfRGB888;
    case 32:
        return C3DTypes::PfRGBA8888;
    case 16:
        return marker == 0x5551 ? C3DTypes::PfRGBA5551 : C3DTypes::PfRGB565;
    default:
        return C3DTypes::PfUnknown;
    }
}
}  // namespace

CImage::CImage(C3DTypes::EPixelFormat format, int width, int height, const unsigned char* data, int levelCount)
{
    // The result is not passed on: after refused arguments the info stays as Reset left it.
    Create(format, width, height, data, levelCount, true);
}

bool CImage::Create(C3DTypes::EPixelFormat format, int width, int height, const unsigned char* data, int levelCount,
                    bool allocate)
{
    m_Info.Reset();
    // Compressed formats are refused because the sizes below are computed per pixel row, not per
    // block. A side of 0 is accepted and becomes 1.
    if (C3DTypes::IsCompressed(format) || levelCount < 1 || width < 0 || height < 0)
        return false;
    const uint32_t bits = C3DTypes::GetPixelSize(format);
    uint64_t total = 0;
    uint32_t w = static_cast<uint32_t>(width);
    uint32_t h = static_cast<uint32_t>(height);
    std::vector<CMipMapInfo> levels;
    // Each level halves the sides down to 1. An 8x2 image of 32-bit pixels with three levels gets
    // 8x2, 4x1 and 2x1, with sizes 64, 16 and 8 at offsets 0, 64 and 80. Levels beyond 32 are
    // dropped without an error.
    for (int i = 0; i < levelCount && i < static_cast<int>(kMaxLevels); ++i)
    {
        CMipMapInfo level;
        level.m_nWidth = std::max<uint32_t>(w, 1);
        level.m_nHeight = std::max<uint32_t>(h, 1);
        level.m_nPitch = PaddedPitch(bits, level.m_nWidth);
        const uint64_t size = uint64_t{level.m_nPitch} * level.m_nHeight;
        // Sizes and offsets are kept in 32 bits, with a margin for spare bytes behind the pixels.
        // The levels are still in a local list here, so a refusal leaves no half-filled table.
        if (total + size > std::numeric_limits<uint32_t>::max() - 16)
            return false;
        level.m_nSize = static_cast<uint32_t>(size);
        level.m_nOffset = static_cast<uint32_t>(total);
        total += size;
        levels.push_back(level);
        w = level.m_nWidth / 2;
        h = level.m_nHeight / 2;
    }
    m_Info.m_bInfoValid = true;
    m_Info.m_ePixelFormat = format;
    m_Info.m_vecMipMaps = std::move(levels);
    m_Info.m_nDataSize = static_cast<uint32_t>(total);
    // With neither pixels nor allocation asked for, the image is only a layout: valid info, but no
    // buffer and no new id.
    if (data == nullptr && !allocate)
        return true;
    // The four zero bytes behind the pixels are not counted in m_nDataSize.
    m_Info.m_pData = std::make_shared<CByteBuffer>(total + 4, 0);
    m_Info.m_nPixelsId = NewPixelsId();
    // The source must hold all levels one after the other, with rows padded to four bytes as laid
    // out above.
    if (data != nullptr)
        std::memcpy(m_Info.m_pData->data(), data, total);
    return true;
}

// Assigning the info alone would share the pixel buffer; the copy gets a buffer and an id of its
// own, so either image can be edited without the other.
CImage CImage::Copy() const
{
    CImage copy;
    copy.m_Info = m_Info;
    if (m_Info.m_pData)
    {
        copy.m_Info.m_pData = std::make_shared<CByteBuffer>(*m_Info.m_pData);
        copy.m_Info.m_nPixelsId = NewPixelsId();
    }
    return copy;
}

// Works in two ways: without a header, data starts with the file's header and the levels follow;
// with a separate header, data holds level bytes only. Returns the detected format, or TffNone
// when the header, the sizes or the level choice do not work out.
CTextureFile::ETextureFileFormat CImage::BuildInfo(const uint8_t* data, size_t length, const uint8_t* header,
                                                   size_t headerLength, int firstMipMap, int decompressedMipMapOffset,
                                                   bool singleMipMap, bool copyData)
{
    m_Info.Reset();
    if (header == nullptr)
    {
        header = data;
        headerLength = length;
    }
    const CTextureFile::ETextureFileFormat format = CTextureFile::GetFileFormat(header, headerLength);
    const uint32_t headerSize = CTextureFile::GetFileHeaderSize(format);
    // Only the detected format's own header is required.
    if (format == CTextureFile::TffNone || headerLength < headerSize)
        return CTextureFile::TffNone;
    const uint8_t* levelData = header == data ? data + headerSize : data;
    const size_t levelBytes = header == data ? length - headerSize : length;

    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t levelCount = 1;
    CTextureFile::GetDimensions(header, format, width, height, levelCount);
    C3DTypes::EPixelFormat pixelFormat = format == CTextureFile::TffBMP ? BmpFormat(header)
                                         : format == CTextureFile::TffA8 ? C3DTypes::PfA8
                                         : format == CTextureFile::TffRGBA8888
                                             ? C3DTypes::PfRGBA8888
                                             : CTextureFile::GetPixelFormat(header, headerLength);
    if (pixelFormat == C3DTypes::PfUnknown || width == 0 || height == 0)
        return CTextureFile::TffNone;
    levelCount = std::min(levelCount, kMaxLevels);
    const bool oneLevelFormat = format == CTextureFile::TffBMP || format == CTextureFile::TffA8 ||
                                format == CTextureFile::TffRGBA8888;
    uint32_t first = static_cast<uint32_t>(std::max(firstMipMap, 0));
    if (format == CTextureFile::TffDDS && C3DTypes::IsCompressed(pixelFormat))
    {
        // IsSupportedCompressedFormat reads the format from m_Info, so it must be stored before
        // the call. A compressed DDS that the device cannot take leaves out further top levels.
        m_Info.m_ePixelFormat = pixelFormat;
        if (!IsSupportedCompressedFormat())
            first += static_cast<uint32_t>(std::max(decompressedMipMapOffset, 0));
    }
    // Clamped so that a request past the end still keeps the smallest level: with 4 levels, 6
    // becomes 3.
    first = oneLevelFormat ? 0 : std::min(first, levelCount - 1);
    const uint32_t wanted = singleMipMap || oneLevelFormat ? 1 : levelCount - first;
    const uint32_t maxSide = MaxTextureSide();
    const uint32_t bits = format == CTextureFile::TffBMP   ? C3DTypes::GetPixelSize(pixelFormat)
                          : format == CTextureFile::TffA8 ? 8
                                                          : C3DTypes::GetPixelSize(pixelFormat);

    std::vector<CMipMapInfo> kept;
    // offset runs over skipped levels too, while keptSize counts only kept ones. As each level is
    // checked before it is added, offset never passes levelBytes and the subtraction in the loop
    // cannot wrap.
    uint64_t offset = 0;
    uint64_t keptSize = 0;
    uint64_t firstOffset = 0;
    for (uint32_t i = 0; i < levelCount && kept.size() < wanted; ++i)
    {
        const CTextureFile::TLevel level = CTextureFile::GetLevel(format, pixelFormat, bits, width, height);
        // Each level up to the last one kept must lie inside the file before anything is sized from it; compared
        // without a sum, as a size may be near 2^64.
        if (level.nSize > levelBytes - offset)
            return CTextureFile::TffNone;
        // Sides only shrink, so once a level fits, all later ones do and the kept levels are
        // contiguous. With a limit of 2048, a 4096x4096 texture starts at its 2048 level, even
        // when a single level is wanted.
        const bool fits = oneLevelFormat || maxSide == 0 || (width <= maxSide && height <= maxSide);
        if (i >= first && fits)
        {
            // Keeps the 32-bit total in range with 16 bytes to spare; written as a subtraction so
            // that the test itself cannot overflow.
            if (level.nSize > std::numeric_limits<uint32_t>::max() - 16 - keptSize)
                return CTextureFile::TffNone;
            if (kept.empty())
                firstOffset = offset;
            CMipMapInfo info;
            info.m_nWidth = width;
            info.m_nHeight = height;
            info.m_nSize = static_cast<uint32_t>(level.nSize);
            info.m_nOffset = static_cast<uint32_t>(offset);
            info.m_nPitch = level.nPitch;
            kept.push_back(info);
            keptSize += level.nSize;
        }
        offset += level.nSize;
        width = std::max<uint32_t>(width / 2, 1);
        height = std::max<uint32_t>(height / 2, 1);
    }
    // Happens when no level from the first wanted one on fits the device.
    if (kept.empty())
        return CTextureFile::TffNone;
    m_Info.m_ePixelFormat = pixelFormat;
    m_Info.m_vecMipMaps = std::move(kept);
    m_Info.m_nDataSize = static_cast<uint32_t>(keptSize);
    m_Info.m_bInfoValid = true;
    // Without copying, the offsets stay relative to the first level byte of the source, with the
    // header not counted. With copying they are moved so that the first kept level starts at 0.
    if (copyData)
    {
        m_Info.m_pData = std::make_shared<CByteBuffer>(levelData + firstOffset, levelData + firstOffset + keptSize);
        m_Info.m_nPixelsId = NewPixelsId();
        for (CMipMapInfo& level : m_Info.m_vecMipMaps)
            level.m_nOffset -= static_cast<uint32_t>(firstOffset);
    }
    return format;
}

// Takes the first compressed record the device supports, then the first uncompressed one, then a
// DXT record even without device support, since Decompress can decode that. Asking for
// uncompressed skips the first step. Null means that no record qualified. The result points into
// the container's records, so it must not outlive them.
const MFTC::Record* CImage::GetBestMFTCRecord(const MFTC& container, bool uncompressed)
{
    const CRenderer::TCaps& caps = Caps();
    const auto has = [&caps](uint32_t cap) { return (caps.m_dwCaps & cap) != 0; };
    const std::vector<MFTC::Record>& records = container.GetRecords();
    if (!uncompressed)
        for (const MFTC::Record& record : records)
            if ((MFTC::IsATCFormat(record) && has(CRenderer::RcATC)) ||
                (MFTC::IsPVRFormat(record) && has(CRenderer::RcPVRTC)) ||
                (MFTC::IsDXTFormat(record) && (has(CRenderer::RcS3TC) || has(CRenderer::RcDXT_3DLabs))) ||
                (MFTC::IsETCFormat(record) && has(CRenderer::RcETC)))
                return &record;
    for (const MFTC::Record& record : records)
        if (!MFTC::IsATCFormat(record) && !MFTC::IsPVRFormat(record) && !MFTC::IsDXTFormat(record) &&
            !MFTC::IsETCFormat(record))
            return &record;
    for (const MFTC::Record& record : records)
        if (MFTC::IsDXTFormat(record))
            return &record;
    return nullptr;
}

bool CImage::Load(const std::vector<uint8_t>& bytes, int firstMipMap, int decompressedMipMapOffset,
                  bool singleMipMap, bool uncompressed, bool extraSpace)
{
    m_Info.Reset();
    const uint8_t* file = bytes.data();
    size_t length = bytes.size();
    // The length is tested first so that the comparison does not read past a shorter input.
    if (length >= 4 && std::memcmp(file, "MFTC", 4) == 0)
    {
        MFTC container;
        const MFTC::Record* record = container.Set(file, length) ? GetBestMFTCRecord(container, uncompressed) : nullptr;
        // The record's offset and size come from the file, so they are checked before the pointer
        // is moved by them.
        if (record == nullptr || !container.IsInside(*record))
            return false;
        // Moving file away from the start of bytes is also what tells the flip test below that the
        // pixels come from a container.
        file += record->m_dwDataOffset;
        length = record->m_dwDataSize;
    }
    const CTextureFile::ETextureFileFormat format = BuildInfo(file, length, nullptr, 0, firstMipMap,
                                                              decompressedMipMapOffset, singleMipMap, true);
    if (format == CTextureFile::TffNone)
        return false;
    // A DDS file has its top row first, GL its bottom row; the variants of an MFTC container are the map data's,
    // made for GL bottom row first.
    if (format == CTextureFile::TffDDS && file == bytes.data() && !FlipLevelsVertically())
        return false;
    // The 16 zero bytes are not counted in m_nDataSize. Resizing can move the buffer, so pointers
    // into it must not be kept across this step.
    if (extraSpace)
        m_Info.m_pData->resize(m_Info.m_pData->size() + 16, 0);
    // The mask selects bytes 0 and 2, so red comes first afterwards. The format keeps its BGR
    // name.
    if (m_Info.m_ePixelFormat == C3DTypes::PfBGR888 || m_Info.m_ePixelFormat == C3DTypes::PfBGRA8888)
        SwapChannels(0xFFFF00FFu);
    return true;
}

// Reads from the current position to the end of the file, so a texture may start in the middle;
// with nothing left to read it fails.
CReadState CImage::Load(CFile& file, int firstMipMap, int decompressedMipMapOffset, bool singleMipMap,
                        bool uncompressed, bool extraSpace)
{
    m_Info.Reset();
    const uint32_t start = file.GetPosition();
    const uint32_t length = file.GetLength();
    if (start >= length)
        return CReadState(false);
    std::vector<uint8_t> bytes(length - start);
    unsigned int read = 0;
    CReadState state = file.Read(bytes.data(), static_cast<unsigned int>(bytes.size()), &read);
    if (!state.IsSuccess())
        return state;
    // After a short read only the bytes received are kept; the level check in BuildInfo then
    // refuses the image if a needed level is cut off.
    bytes.resize(read);
    return CReadState(Load(bytes, firstMipMap, decompressedMipMapOffset, singleMipMap, uncompressed, extraSpace));
}

// Decodes all levels in software to three or four bytes per pixel. Returns false for anything but
// the three DXT formats with pixels present.
bool CImage::Decompress()
{
    const C3DTypes::EPixelFormat format = m_Info.m_ePixelFormat;
    if ((format != C3DTypes::PfDXT1 && format != C3DTypes::PfDXT3 && format != C3DTypes::PfDXT5) ||
        !m_Info.m_pData || m_Info.m_vecMipMaps.empty())
        return false;
    // The decoder's type is derived from the enumerator's number, so the DXT formats cannot be
    // renumbered without adapting this line.
    const int type = format - 13;
    const CMipMapInfo& top = m_Info.m_vecMipMaps.front();
    const uint32_t levels = static_cast<uint32_t>(m_Info.m_vecMipMaps.size());
    auto decoded = std::make_shared<CByteBuffer>(
        DXTGetDecompressedSize(type, top.m_nWidth, top.m_nHeight, levels) + 16, 0);
    // Bytes from the first level to the end of the buffer, given to the decoder as the size of its
    // source.
    const size_t sourceSize = m_Info.m_pData->size() - top.m_nOffset;
    uint64_t total = 0;
    // The callback rewrites each level's size, pitch and offset to fit the decoded buffer. The
    // decoder reads the old buffer throughout, so it may be replaced only after this call.
    const bool complete = DXTDecompress(
        type, m_Info.m_pData->data() + top.m_nOffset, sourceSize, top.m_nWidth, top.m_nHeight, levels,
        decoded->data(), [this, &total](int level, uint32_t size, uint32_t pitch, uint32_t offset) {
            CMipMapInfo& info = m_Info.m_vecMipMaps[static_cast<size_t>(level)];
            info.m_nSize = size;
            info.m_nPitch = pitch;
            info.m_nOffset = offset;
            total += size;
        });
    if (!complete)
        return false;
    m_Info.m_nDataSize = static_cast<uint32_t>(total);
    m_Info.m_ePixelFormat = C3DTypes::HasAlpha(format) ? C3DTypes::PfRGBA8888 : C3DTypes::PfRGB888;
    // Only this image switches to the decoded pixels; another one that shares the old buffer keeps
    // it.
    m_Info.m_pData = std::move(decoded);
    m_Info.m_nPixelsId = NewPixelsId();
    m_Info.m_bDecompressed = true;
    return true;
}

bool CImage::Convert(C3DTypes::EPixelFormat target)
{
    const C3DTypes::EPixelFormat source = m_Info.m_ePixelFormat;
    // Both channel orders are read red first: Load has already swapped BGR pixels without renaming
    // their format.
    const bool rgb = (source == C3DTypes::PfRGB888 || source == C3DTypes::PfBGR888) && target == C3DTypes::PfRGB565;
    const bool rgba = (source == C3DTypes::PfRGBA8888 || source == C3DTypes::PfBGRA8888) &&
                      (target == C3DTypes::PfRGBA5551 || target == C3DTypes::PfRGBA4444);
    if ((!rgb && !rgba) || !m_Info.m_pData)
        return false;
    const uint32_t sourceBytes = rgb ? 3 : 4;
    uint8_t* data = m_Info.m_pData->data();
    uint64_t total = 0;
    for (CMipMapInfo& level : m_Info.m_vecMipMaps)
    {
        // The packed row is never longer than the source row: 5 pixels of 24 bits take 16 bytes,
        // packed 12. Writing therefore stays at or behind reading, and the conversion can run
        // forward in the same buffer. Levels keep their offsets, so gaps remain between them and
        // the buffer does not shrink.
        const uint32_t pitch = (level.m_nWidth * 2 + 3) / 4 * 4;
        for (uint32_t y = 0; y < level.m_nHeight; ++y)
        {
            const uint8_t* in = data + level.m_nOffset + uint64_t{y} * level.m_nPitch;
            uint8_t* out = data + level.m_nOffset + uint64_t{y} * pitch;
            for (uint32_t x = 0; x < level.m_nWidth; ++x, in += sourceBytes)
            {
                // The low bits are cut off, not rounded: red 255, green 128, blue 0 give 0xFC00 in
                // 5-6-5. In 5-5-5-1 any alpha other than 0 sets the single bit; in 4-4-4-4 each
                // channel keeps its upper four bits.
                uint16_t packed = 0;
                if (target == C3DTypes::PfRGB565)
                    packed = static_cast<uint16_t>((in[0] & 0xF8) << 8 | (in[1] & 0xFC) << 3 | in[2] >> 3);
                else if (target == C3DTypes::PfRGBA5551)
                    packed = static_cast<uint16_t>((in[0] & 0xF8) << 8 | (in[1] & 0xF8) << 3 | (in[2] & 0xF8) >> 2 |
                                                   (in[3] != 0 ? 1 : 0));
                else
                    packed = static_cast<uint16_t>((in[0] & 0xF0) << 8 | (in[1] & 0xF0) << 4 | (in[2] & 0xF0) |
                                                   in[3] >> 4);
                std::memcpy(out + 2 * x, &packed, 2);
            }
        }
        // Set only after the last row, because the loop still needs the old pitch to find its
        // source rows.
        level.m_nPitch = pitch;
        level.m_nSize = pitch * level.m_nHeight;
        total += level.m_nSize;
    }
    m_Info.m_ePixelFormat = target;
    m_Info.m_nDataSize = static_cast<uint32_t>(total);
    return true;
}

// Exchanges two bytes of every pixel of one level. The mask has one byte per channel position, and
// the two lowest nonzero bytes choose the pair; further ones are ignored.
bool CImage::SwapChannels(int levelIndex, unsigned mask)
{
    const C3DTypes::EPixelFormat format = m_Info.m_ePixelFormat;
    if ((format != C3DTypes::PfRGB888 && format != C3DTypes::PfRGBA8888 && format != C3DTypes::PfBGR888 &&
         format != C3DTypes::PfBGRA8888) ||
        !m_Info.m_pData || levelIndex < 0 || static_cast<size_t>(levelIndex) >= m_Info.m_vecMipMaps.size())
        return false;
    int a = -1;
    int b = -1;
    // For 0xFFFF00FF, position 0 becomes a, position 1 is skipped because its byte is 0, position
    // 2 becomes b, and the loop ends before the top byte.
    for (int position = 0; position < 4 && b < 0; ++position)
    {
        if (((mask >> (8 * position)) & 0xFF) == 0)
            continue;
        if (a < 0 && position < 3)
            a = position;
        else if (a >= 0)
            b = position;
    }
    if (a < 0 || b < 0)
        return false;
    const uint32_t pixelBytes = C3DTypes::GetPixelSize(format) / 8;
    const CMipMapInfo& level = m_Info.m_vecMipMaps[static_cast<size_t>(levelIndex)];
    // Rows are found through the pitch, so the padding at their ends is left alone.
    for (uint32_t y = 0; y < level.m_nHeight; ++y)
    {
        uint8_t* row = m_Info.m_pData->data() + level.m_nOffset + uint64_t{y} * level.m_nPitch;
        for (uint32_t x = 0; x < level.m_nWidth; ++x)
            std::swap(row[x * pixelBytes + a], row[x * pixelBytes + b]);
    }
    return true;
}

bool CImage::SwapChannels(unsigned mask)
{
    // Format, buffer and mask are the same for every level, so a refusal comes at level 0, before
    // a pixel has changed. An image without levels gives true.
    for (size_t level = 0; level < m_Info.m_vecMipMaps.size(); ++level)
        if (!SwapChannels(static_cast<int>(level), mask))
            return false;
    return true;
}

// Works in place on uncompressed images with exactly one level, exchanging whole rows with their
// padding. Of 5 rows, 0 and 4 change places, then 1 and 3; row 2 stays.
bool CImage::UpsideDown()
{
    if (!m_Info.m_bInfoValid || C3DTypes::IsCompressed(m_Info.m_ePixelFormat) || m_Info.m_vecMipMaps.size() != 1 ||
        !m_Info.m_pData)
        return false;
    const CMipMapInfo& level = m_Info.m_vecMipMaps.front();
    uint8_t* base = m_Info.m_pData->data() + level.m_nOffset;
    for (uint32_t row = 0; row < level.m_nHeight / 2; ++row)
        std::swap_ranges(base + uint64_t{row} * level.m_nPitch, base + uint64_t{row + 1} * level.m_nPitch,
                         base + uint64_t{level.m_nHeight - 1 - row} * level.m_nPitch);
    return true;
}

// Writes a single uncompressed level as a BMP: the 54-byte header, then the rows in stored order.
// The padded pitch matches BMP rows, which are multiples of four bytes too.
bool CImage::Save(const Root::CFilePath& path) const
{
    if (!m_Info.m_bInfoValid || C3DTypes::IsCompressed(m_Info.m_ePixelFormat) || m_Info.m_vecMipMaps.size() != 1 ||
        !m_Info.m_pData)
        return false;
    const CMipMapInfo& level = m_Info.m_vecMipMaps.front();
    uint8_t header[54];
    if (CTextureFile::CreateHeaderBMP(header, m_Info.m_ePixelFormat, level.m_nWidth, level.m_nHeight) == nullptr)
        return false;
    // A BMP's pixels are blue, green, red (and alpha): an image of red first is written with the two exchanged.
    CImage written = *this;
    if (m_Info.m_ePixelFormat == C3DTypes::PfRGB888 || m_Info.m_ePixelFormat == C3DTypes::PfRGBA8888)
    {
        // The assignment above shares the pixel buffer, so a real copy is needed here; swapping
        // without it would change this image's own pixels.
        written = Copy();
        written.SwapChannels(0xFFFF00FFu);
    }
    // Comes after the format checks and the header, so an image that cannot be written leaves an
    // existing file in place.
    CFile::Remove(path);
    CFile file;
    if (!file.Create(path, CFile::EAccessMode::Write))
        return false;
    file.Write(header, sizeof(header), nullptr);
    file.Write(written.m_Info.m_pData->data() + level.m_nOffset, level.m_nSize, nullptr);
    return true;
}

// Counts the buffer's capacity, the memory really held, capped at the largest 32-bit signed value.
// Images that share a buffer each report it in full.
int32_t CImage::GetSize(EMemTarget target) const
{
    if (target != MtMem || !m_Info.m_bInfoValid || !m_Info.m_pData)
        return 0;
    return static_cast<int32_t>(std::min<size_t>(m_Info.m_pData->capacity(), INT32_MAX));
}

// Tells whether the device can take the current format as it is. Uncompressed formats give false
// as well, so test IsCompressed first, as BuildInfo does.
bool CImage::IsSupportedCompressedFormat() const
{
    const uint32_t caps = Caps().m_dwCaps;
    switch (m_Info.m_ePixelFormat)
    {
    case C3DTypes::PfPVRTC4_RGB:
    case C3DTypes::PfPVRTC2_RGB:
    case C3DTypes::PfPVRTC4_RGBA:
    case C3DTypes::PfPVRTC2_RGBA:
        return (caps & CRenderer::RcPVRTC) != 0;
    case C3DTypes::PfATC_RGB:
    case C3DTypes::PfATC_RGBEA:
    case C3DTypes::PfATC_RGBIA:
        return (caps & CRenderer::RcATC) != 0;
    case C3DTypes::PfETC_RGB:
        return (caps & CRenderer::RcETC) != 0;
    case C3DTypes::PfDXT1:
    case C3DTypes::PfDXT3:
    case C3DTypes::PfDXT5:
        // Either of the two capabilities is enough, the same rule GetBestMFTCRecord applies to DXT
        // records.
        return (caps & (CRenderer::RcS3TC | CRenderer::RcDXT_3DLabs)) != 0;
    default:
        return false;
    }
}
}  // namespace Library

// No members are registered, so pixels and level table are not reachable through the class
// information.
BEGIN_REGISTER_CLASS(Library::CImage, Library::CResource)
END_REGISTER_CLASS()
