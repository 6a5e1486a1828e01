/*
 * Measures texts and rasterises them into buffers the caller owns, using the faces CFontFaces
 * opens. FontGetTextArea lays a text out and keeps the layout on the font; SizeBuffer turns the
 * measured area into buffer geometry; once the caller has allocated the data,
 * Font3DPrepareTextForTexture finds the kept layout by its area and draws it. Work on faces and
 * kept layouts runs under the one mutex of CFontFaces.
 */
#include "PAL/Graphics/LowFonts/CLowFont.h"

#include "PAL/Device/CLowDevice.h"
#include "PAL/Graphics/LowFonts/Internal/FontFaces.h"
#include "PAL/Graphics/LowFonts/Internal/FontRecord.h"
#include "PAL/Graphics/LowFonts/Internal/TextRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

using PAL::Graphics::HFONT__;
using PAL::Graphics::Fonts::CFontFaces;
using PAL::Graphics::Fonts::CTextLayout;

namespace
{
// The returned guard holds the mutex until the caller's scope ends. The mutex is not recursive, so
// a method holding it must not call another that locks.
std::unique_lock<std::mutex> Lock()
{
    return std::unique_lock<std::mutex>(CFontFaces::Mutex());
}

// A maximum of 0 or less means no limit, but a margin that uses up the maximum gives a limit of 0:
// with a margin of 8, 100 becomes 92 and 5 becomes 0.
double Limit(int maximum, float margin)
{
    return maximum > 0 ? std::max(0.0, static_cast<double>(static_cast<float>(maximum) - margin))
                       : PAL::Graphics::Fonts::kNoLimit;
}

// 4096 by 1024 is exactly the pixel limit and passes, 4096 by 1025 does not. Negative sides pass
// too, so callers test for those themselves.
bool WithinLimits(int64_t width, int64_t height)
{
    return width <= CLowFont::kMaxAreaSide && height <= CLowFont::kMaxAreaSide &&
           width * height <= CLowFont::kMaxAreaPixels;
}

bool SameArea(const PAL::Graphics::_tagPOINT& first, const PAL::Graphics::_tagPOINT& second)
{
    return first.x == second.x && first.y == second.y;
}

// Colours are not compared, because the layout does not depend on them. The wrap limits are not
// compared either: of two measurements with the same area, the newer one, nearer the front, is
// used.
std::shared_ptr<const CTextLayout> FindMeasured(HFONT__& font, const std::string& text, const CLowFont::CStyle& style,
                                                const PAL::Graphics::_tagPOINT& area)
{
    for (const HFONT__::CMeasured& measured : font.m_listMeasured)
    {
        if (measured.m_strText == text && measured.m_fBorder == style.m_fBorder &&
            measured.m_eAlign == style.m_eTextAlign && SameArea(measured.m_Area, area))
        {
            return measured.m_pLayout;
        }
    }
    return nullptr;
}
}  // namespace

bool CLowFont::FontInitialize(const char* fontsFolder)
{
    const auto lock = Lock();
    CFontFaces::Instance().Initialize(fontsFolder != nullptr ? fontsFolder : "");
    return true;
}

void CLowFont::FontDeinitialize()
{
    // An empty folder drops the name lookups and refusals but leaves opened faces alone, so fonts
    // still held keep a valid m_pFace.
    const auto lock = Lock();
    CFontFaces::Instance().Initialize("");
}

HFONT__* CLowFont::FontCreate(const char* name, int size, bool /*hinting*/)
{
    const auto lock = Lock();
    auto* font = new HFONT__();
    font->m_strName = name != nullptr ? name : "";
    font->m_nSize = size;
    uint32_t hash = 5381;
    for (const char* byte = font->m_strName.c_str(); *byte != 0; ++byte)
    {
        // The cast through signed char gives the same hash whether or not the platform's char is
        // signed: byte 0xC3 enters as 0xFFFFFFC3. For "a" at size 16 the loop yields 177604 and
        // the result is 177620.
        hash = (hash * 33) ^ static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*byte)));
    }
    font->m_nHash = hash + static_cast<uint32_t>(size);
    // The screen's scale is read once, here; a font made before a change of scale keeps its old
    // pixel size.
    font->m_fPixelSize = static_cast<float>(size * static_cast<double>(CLowDevice::DeviceGetScaleFactor()));
    // Null when no font can be opened at all; the handle is still returned, and measuring or
    // drawing with it gives false.
    font->m_pFace = CFontFaces::Instance().Face(font->m_strName);
    return font;
}

std::string CLowFont::FontGetRefusal(HFONT__* font)
{
    const auto lock = Lock();
    if (font == nullptr)
        return "no font";
    const std::string refusal = CFontFaces::Instance().Refusal(font->m_strName);
    return font->m_pFace != nullptr || !refusal.empty() ? refusal : "no font is installed";
}

std::vector<std::string> CLowFont::FontGetRefusals()
{
    const auto lock = Lock();
    return CFontFaces::Instance().Refusals();
}

void CLowFont::FontDelete(HFONT__* font)
{
    const auto lock = Lock();
    delete font;
}

bool CLowFont::FontGetInfo(HFONT__* font, const char** name, int* size)
{
    if (font == nullptr)
    {
        return false;
    }
    if (name != nullptr)
    {
        *name = font->m_strName.c_str();
    }
    if (size != nullptr)
    {
        *size = font->m_nSize;
    }
    return true;
}

uint32_t CLowFont::FontGetHash(HFONT__* font)
{
    return font != nullptr ? font->m_nHash : 0;
}

bool CLowFont::FontGetTextArea(HFONT__* font, const std::string& text, const CStyle& style,
                               PAL::Graphics::_tagPOINT& area, int maxWidth, int maxHeight)
{
    area = {};
    // Tested before the handle, so an empty text succeeds with a zero area even for a null font.
    if (text.empty())
    {
        return true;
    }
    if (font == nullptr || text.size() > kMaxTextBytes)
    {
        return false;
    }
    const auto lock = Lock();
    if (font->m_pFace == nullptr)
    {
        return false;
    }
    const float margin = style.m_fBorder * 4.0f;
    auto layout = std::make_shared<const CTextLayout>(PAL::Graphics::Fonts::LayOutText(
        text, *font->m_pFace, font->m_fPixelSize, Limit(maxWidth, margin), Limit(maxHeight, margin)));
    area.x = static_cast<int32_t>(std::ceil(layout->m_fWidth + margin));
    area.y = static_cast<int32_t>(std::ceil(layout->m_fHeight + margin));
    if (!WithinLimits(area.x, area.y))
    {
        area = {};
        return false;
    }
    // Newest first, so the entry dropped below is the oldest. The layout is moved away here and
    // must not be read afterwards.
    font->m_listMeasured.push_front({text, style.m_fBorder, style.m_eTextAlign, area, std::move(layout)});
    if (font->m_listMeasured.size() > HFONT__::kMeasuredKept)
    {
        font->m_listMeasured.pop_back();
    }
    return true;
}

bool CLowFont::Font3DPrepareTextForTexture(HFONT__* font, const std::string& text, const CStyle& style,
                                           CFontTextureInfo& info)
{
    const int width = info.m_Size.x;
    const int height = info.m_Size.y;
    // Nothing to draw counts as success and leaves m_rcText as it was.
    if (text.empty() || width <= 0 || height <= 0)
    {
        return true;
    }
    if (font == nullptr || info.m_pData == nullptr || text.size() > kMaxTextBytes || !WithinLimits(width, height))
    {
        return false;
    }
    const auto lock = Lock();
    if (font->m_pFace == nullptr)
    {
        return false;
    }
    // Undoes SizeBuffer's multiplication to get the measured area back as the search key: 57 by 20
    // at scale 2 arrives as 114 by 40. At least 1, so a scale of 0 does not divide by zero.
    const int scale = std::max(1, info.m_nScale);
    std::shared_ptr<const CTextLayout> layout = FindMeasured(*font, text, style, {width / scale, height / scale});
    if (!layout)
    {
        layout = std::make_shared<const CTextLayout>(PAL::Graphics::Fonts::LayOutText(
            text, *font->m_pFace, font->m_fPixelSize, Limit(width / scale, style.m_fBorder * 4.0f),
            Limit(height / scale, style.m_fBorder * 4.0f)));
    }
    PAL::Graphics::Fonts::CRasterStyle raster;
    raster.m_nTextColour = style.m_ColorText;
    raster.m_nOutlineColour = style.m_ColorBorder;
    raster.m_fOutlineWidth =
        style.m_fBorder > 0 ? style.m_fBorder * CLowDevice::DeviceGetScaleFactor() : 0.0f;
    raster.m_fInset = std::max(0.0f, style.m_fBorder);
    raster.m_eAlign = style.m_eTextAlign;
    // Drawn in tight rows of width pixels first, then copied row by row, since the buffer's rows
    // are m_nPitchBytes apart.
    std::vector<uint32_t> scratch(static_cast<size_t>(width) * static_cast<size_t>(height));
    PAL::Graphics::Fonts::DrawLayout(*layout, raster, scratch.data(), width, height);

    // Bounded by the buffer's own geometry as well as the text area; the spare column and row are
    // not written.
    const int rows = std::min(height, info.m_nRows);
    const int columns = std::min(width, info.m_nPitch);
    for (int row = 0; row < rows; ++row)
    {
        std::memcpy(info.m_pData + static_cast<size_t>(row) * static_cast<size_t>(info.m_nPitchBytes),
                    scratch.data() + static_cast<size_t>(row) * static_cast<size_t>(width),
                    static_cast<size_t>(std::max(columns, 0)) * sizeof(uint32_t));
    }
    info.m_rcText[0] = 0;
    info.m_rcText[1] = 0;
    info.m_rcText[2] = width - 1;
    info.m_rcText[3] = height - 1;
    return true;
}

bool CLowFont::SizeBuffer(CFontTextureInfo& info, const CStyle& style)
{
    // Multiplied in 64 bits and checked before narrowing; on refusal info is unchanged. On success
    // m_Size is scaled in place, so a second call needs the measured area set again.
    const int64_t width = int64_t{info.m_Size.x} * style.m_nScale;
    const int64_t height = int64_t{info.m_Size.y} * style.m_nScale;
    if (width < 0 || height < 0 || !WithinLimits(width, height))
    {
        return false;
    }
    info.m_nScale = style.m_nScale;
    info.m_Size = {static_cast<int32_t>(width), static_cast<int32_t>(height)};
    constexpr int32_t bytesPerPixel = 4;
    // An area of 57 by 20 gives 58 * 4 = 232 bytes a row, a pitch of 58, 21 rows and 4872 bytes in
    // all.
    info.m_nPitchBytes = ((info.m_Size.x + 1) * bytesPerPixel + 3) / 4 * 4;
    info.m_nPitch = info.m_nPitchBytes / bytesPerPixel;
    info.m_nRows = info.m_Size.y + 1;
    info.m_nDataSize = info.m_nPitchBytes * info.m_nRows;
    info.m_nFormat = FontGetTextureFormat();
    return true;
}
