/*
 * Reads the one-pixel border of a picture's level 0 into a NinePatchConfig when a NinePatchImage
 * is constructed. ExtractConfig first checks format, size and buffer, since BorderReader has no
 * bounds checks of its own. Runs then turns each of the four border lines into index ranges, and
 * RefusalOf rejects a result that no mesh could stretch.
 */
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include "Root/Source/Log/Log.h"

#include <cstddef>

namespace Map
{
namespace
{
using Library::C3DTypes;
using Library::CImage;
using Library::CSize;

// The alpha of pixel (x, y) of level 0; the caller has checked the level against its buffer.
struct BorderReader
{
    const uint8_t* m_pPixels;
    uint32_t m_nPitch;

    // Alpha is the last of a pixel's four bytes, and rows are a pitch apart, which may exceed
    // width * 4. With a pitch of 16, pixel (2, 1) is read at 16 + 8 + 3 = 27.
    uint8_t Alpha(uint32_t x, uint32_t y) const { return m_pPixels[size_t{y} * m_nPitch + size_t{x} * 4 + 3]; }
};

// The runs of marker pixels along one border line of count pixels; alphaAt(i) reads pixel i of the line.
template <class ALPHA> std::vector<CSize> Runs(uint32_t count, uint8_t marker, const ALPHA& alphaAt)
{
    std::vector<CSize> runs;
    bool open = false;
    for (uint32_t i = 0; i < count; ++i)
    {
        // Alphas 0, 0, 255, 0 with marker 0 give (0, 1) and (3, 3). A run that reaches the line's
        // end needs no closing, since cy moves with every marked pixel.
        const bool marked = alphaAt(i) == marker;
        if (marked && !open)
            runs.push_back({static_cast<int32_t>(i), static_cast<int32_t>(i)});
        if (marked)
            runs.back().cy = static_cast<int32_t>(i);
        open = marked;
    }
    return runs;
}

// Whether the level's pixels lie inside the image's buffer.
bool HoldsLevel(const CImage& image, const CImage::CMipMapInfo& level)
{
    const CImage::CImageInfo& info = image.GetInfo();
    if (!info.m_pData || level.m_nPitch < uint64_t{level.m_nWidth} * 4)
        return false;
    // The last row counts only its pixels, not its padding: 3 x 3 pixels at a pitch of 16 need 2 *
    // 16 + 12 = 44 bytes. The height must not be 0 here, which the caller rules out first.
    const uint64_t end =
        uint64_t{level.m_nOffset} + uint64_t{level.m_nPitch} * (level.m_nHeight - 1) + uint64_t{level.m_nWidth} * 4;
    return end <= info.m_pData->size();
}

const char* RefusalOf(const NinePatchConfig& config, uint32_t width, uint32_t height)
{
    if (config.m_vecFixedColumns.empty() || config.m_vecFixedRows.empty())
        return "no fixed columns or no fixed rows in its border";
    // AxisStops divides by the number of stretching pixels, which would be 0 here.
    if (config.GetFixedWidth() == width || config.GetFixedHeight() == height)
        return "no stretching columns or no stretching rows in its border";
    return nullptr;
}
}  // namespace

NinePatchImage::NinePatchImage(const std::shared_ptr<Library::CImage>& image) : m_ptrImage(image)
{
    if (m_ptrImage)
        m_Config = ExtractConfig(*m_ptrImage);
}

NinePatchConfig NinePatchImage::ExtractConfig(const Library::CImage& image)
{
    const C3DTypes::EPixelFormat format = image.GetPixelFormat();
    if (!C3DTypes::HasAlpha(format))
    {
        MORVA_LOG(Error) << "Unsupported image format for ninepatch image";
        return {};
    }
    const std::vector<CImage::CMipMapInfo>& levels = image.GetInfo().m_vecMipMaps;
    if (levels.empty() || levels.front().m_nWidth == 0 || levels.front().m_nHeight == 0 ||
        format != C3DTypes::PfRGBA8888)
    {
        MORVA_LOG(Error) << "Failed to create NinePatchImage, invalid image size or format";
        return {};
    }
    const CImage::CMipMapInfo& level = levels.front();
    const uint32_t w = level.m_nWidth;
    const uint32_t h = level.m_nHeight;
    if (w < 3 || h < 3 || !HoldsLevel(image, level))
    {
        MORVA_LOG(Error) << "Failed to create NinePatchImage, an image of " << w << " x " << h
                         << " pixels needs at least 3 x 3 pixels held by its buffer";
        return {};
    }

    const BorderReader border{image.GetData() + level.m_nOffset, level.m_nPitch};
    NinePatchConfig config;
    const std::vector<CSize> contentColumns = Runs(w, 255, [&](uint32_t x) { return border.Alpha(x, h - 1); });
    const std::vector<CSize> contentRows = Runs(h, 255, [&](uint32_t y) { return border.Alpha(w - 1, y); });
    // Neighbouring lines share a corner pixel: alpha 0 at (0, 0) fixes both column 0 and row 0.
    config.m_vecFixedColumns = Runs(w, 0, [&](uint32_t x) { return border.Alpha(x, 0); });
    config.m_vecFixedRows = Runs(h, 0, [&](uint32_t y) { return border.Alpha(0, y); });
    // Content marked on one axis alone counts as no content, but does not refuse the image.
    if (!contentColumns.empty() && !contentRows.empty())
    {
        config.m_ContentColumns = contentColumns.front();
        config.m_ContentRows = contentRows.front();
        config.m_bHasContent = true;
    }
    if (const char* refusal = RefusalOf(config, w, h))
    {
        MORVA_LOG(Error) << "Failed to create NinePatchImage, " << refusal;
        return {};
    }
    return config;
}
}  // namespace Map
