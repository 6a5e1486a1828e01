#pragma once

#include "Renderer/Source/3D/Resources/CTextureFile.h"
#include "Renderer/Source/3D/Resources/MFTC.h"
#include "Renderer/Source/3D/Resources/Types/C3DTypes.h"
#include "Renderer/Source/Resources/CResource.h"

#include "Library/Source/File/CReadState.h"
#include "Library/Source/Math/Point2.h"
#include "Root/Source/String/CFilePath.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;

// The renderer's CPU-side picture: a pixel format, mip levels (largest first) and one byte buffer holding all
// levels, shared between copies. Textures keep one and upload it; screenshots write one as BMP.
//
//   Library::CImage image;
//   image.Create(Library::C3DTypes::PfRGBA8888, 64, 32, pixels, 1, true);
//   if (image.Load(fileBytes, 0, 1, false, false, false)) ...   // DDS, PVR, MFTC, BMP, A8, raw RGBA
class CImage : public CResource
{
    DECLARE_CLASS(Library::CImage)

public:
    struct CMipMapInfo
    {
        uint32_t m_nWidth = 0;
        uint32_t m_nHeight = 0;
        uint32_t m_nSize = 0;
        uint32_t m_nOffset = 0;
        uint32_t m_nPitch = 0;  // 0 for PVRTC levels, which have no rows
    };
    using CByteBuffer = std::vector<uint8_t>;
    struct CImageInfo
    {
        uint32_t m_nDataSize = 0;
        C3DTypes::EPixelFormat m_ePixelFormat = C3DTypes::PfUnknown;
        std::vector<CMipMapInfo> m_vecMipMaps;
        std::shared_ptr<CByteBuffer> m_pData;
        // The pixel buffer's serial: each new buffer gets the next, so that none is ever another's (an address may
        // be), and copies that share the buffer share it. 0 without pixels.
        uint64_t m_nPixelsId = 0;
        bool m_bDecompressed = false;
        bool m_bInfoValid = false;

        void Reset() { *this = CImageInfo(); }
    };

    CImage() = default;
    CImage(C3DTypes::EPixelFormat format, int width, int height, const unsigned char* data, int levelCount);

    // Levels at a pitch of (bits x width + 7) / 8 raised to a multiple of 4; false for a compressed format or no
    // level. With data (in that layout) or allocate, a buffer of the levels and 4 zero bytes.
    bool Create(C3DTypes::EPixelFormat format, int width, int height, const unsigned char* data, int levelCount,
                bool allocate);
    void Clear() { m_Info.Reset(); }
    CImage Copy() const;

    // The description from a texture file's header: header null means data holds the whole file (length bytes).
    // Levels above the device's largest texture side are left out; TffNone for a header that is not recognised,
    // whose levels do not fit the given bytes, or that names sides the device cannot have.
    CTextureFile::ETextureFileFormat BuildInfo(const uint8_t* data, size_t length, const uint8_t* header,
                                              size_t headerLength, int firstMipMap, int decompressedMipMapOffset,
                                              bool singleMipMap, bool copyData);
    // A texture file or a container of variants in memory; false when it is not one, or ends early.
    bool Load(const std::vector<uint8_t>& bytes, int firstMipMap, int decompressedMipMapOffset, bool singleMipMap,
              bool uncompressed, bool extraSpace);
    // The same from the file's position to its end.
    CReadState Load(CFile& file, int firstMipMap, int decompressedMipMapOffset, bool singleMipMap, bool uncompressed,
                    bool extraSpace);
    static const MFTC::Record* GetBestMFTCRecord(const MFTC& container, bool uncompressed);

    // DXT levels decoded in software: PfRGB888 from DXT1, PfRGBA8888 from DXT3 and DXT5.
    bool Decompress();
    // PfRGB888 or PfBGR888 to PfRGB565; PfRGBA8888 or PfBGRA8888 to PfRGBA5551 or PfRGBA4444.
    bool Convert(C3DTypes::EPixelFormat format);
    // Exchanges two byte positions (the first two marked bytes of mask) in every pixel of a level.
    bool SwapChannels(int level, unsigned mask);
    bool SwapChannels(unsigned mask);
    bool UpsideDown();
    // Every level upside down: the rows of uncompressed levels; for DXT1, DXT3 and DXT5 the rows of 4 × 4 blocks and
    // the rows inside each block. False, nothing changed, for another compressed format or a DXT level whose height
    // is neither below 4 nor a multiple of 4 (its rows cannot move as whole blocks).
    bool FlipLevelsVertically();
    bool FlipX();
    // Into an image created as PfRGBA8888 of the same levels and size: RGB888, RGB565 and RGBA5551 widened.
    bool ConvertFrom(const CImage& source);
    // A one-level PfInt16 image shrunk by averaging factor x factor blocks.
    bool Shrink(int factor);
    // Rows and columns of level 0 (columns of a level), for the 4-byte pixels of nine-patch images.
    bool CopyRow(int from, int to);
    bool CopyColumn(int from, int to, int level);
    bool SwapColumn(int a, int b, int level);
    void ClearRow(int row);
    void ClearColumn(int column);
    // The source's level 0 at (x, y) of level 0, clipped to both; false when nothing overlaps.
    bool UpdateByImage(const CImage& source, int x, int y);
    enum EChangeMode : int32_t
    {
        CmReplace,
        CmAdd,
        CmSubtract
    };
    bool ColorMipmap(int level, unsigned colour, unsigned mask, EChangeMode mode);
    // Levels 1 and up in red, green, blue, white in turn; the level count.
    int ColorMipmaps();
    // 24-bit: 0xFF000000 | b2 << 16 | b1 << 8 | b0; 32-bit: b3 << 24 | b0 << 16 | b1 << 8 | b2; else 0xFFFFFFFF.
    unsigned GetPixelColor(int x, int y, int level) const;
    // Bilinear sampling at uv in 0..1, in GetPixelColor's byte order.
    unsigned GetInterpolatedPixel(const Point2& uv, int level) const;
    // One uncompressed level as BMP.
    bool Save(const Root::CFilePath& path) const;

    int32_t GetSize(EMemTarget target) const override;
    bool IsSupportedCompressedFormat() const;
    const CImageInfo& GetInfo() const { return m_Info; }
    C3DTypes::EPixelFormat GetPixelFormat() const { return m_Info.m_ePixelFormat; }
    bool IsValid() const { return m_Info.m_bInfoValid; }
    const uint8_t* GetData() const { return m_Info.m_pData ? m_Info.m_pData->data() : nullptr; }
    uint8_t* GetData() { return m_Info.m_pData ? m_Info.m_pData->data() : nullptr; }

private:
    uint8_t* PixelAt(int x, int y, int level);
    const uint8_t* PixelAt(int x, int y, int level) const;
    bool IsOneUncompressedLevel() const;

    CImageInfo m_Info;
};
}  // namespace Library
