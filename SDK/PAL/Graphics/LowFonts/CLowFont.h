#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace PAL::Graphics
{
// A 32-bit colour: red in bits 0 to 7, green 8 to 15, blue 16 to 23, alpha 24 to 31.
using COLORREF = uint32_t;

struct _tagPOINT
{
    int32_t x = 0;
    int32_t y = 0;
};

// The platform font behind a handle: opaque outside the font layer.
struct HFONT__;
}  // namespace PAL::Graphics

// The platform text engine: whole texts laid out and rasterised as one, through fontconfig, FreeType, HarfBuzz,
// FriBidi and a UAX #14 line breaker. The logical fonts "regular", "bold" and "italic" are DejaVu Sans Book, Bold and
// Oblique; "roadsigns" and "MorvaIcons" are the fonts of that name in the fonts folder; any other name gets
// "regular". A character the font lacks is drawn in the font fontconfig finds for it. Hinting is ignored.
//
//   CLowFont::FontInitialize("res/fonts");
//   PAL::Graphics::HFONT__* font = CLowFont::FontCreate("bold", 16, /*hinting=*/true);
//   CLowFont::CFontTextureInfo info;
//   CLowFont::FontGetTextArea(font, "Boulevard Albert 1er", style, info.m_Size, 0, 0);
//   ... size the buffer (CLowFont::SizeBuffer), then CLowFont::Font3DPrepareTextForTexture(font, text, style, info);
//   CLowFont::FontDelete(font);
//
// A text is laid out once: drawing reuses the lines its measuring found. Texts longer than kMaxTextBytes and areas
// larger than kMaxAreaSide or kMaxAreaPixels are refused (false). Any thread; calls are serialised inside.
class CLowFont
{
public:
    CLowFont() = delete;

    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr int32_t kMaxAreaSide = 4096;
    static constexpr int64_t kMaxAreaPixels = 4 * 1024 * 1024;

    enum ETextAlign : int32_t
    {
        AlignCenter = 0,
        AlignLeft = 1,
        AlignRight = 2,
    };

    // The low-level style of a text.
    struct CStyle
    {
        PAL::Graphics::COLORREF m_ColorText = 0xFF000000u;
        PAL::Graphics::COLORREF m_ColorBorder = 0xFFFFFFFFu;
        int32_t m_eTextWrap = 0;  // carried for the callers' keys; not read here
        int32_t m_eTextAlign = AlignCenter;
        float m_fBorder = 0.0f;  // outline width; 0 or less: none
        int32_t m_nScale = 1;    // by which the buffer's size is multiplied
    };

    // One rasterised text: the caller sizes the buffer from the measured area and owns it.
    struct CFontTextureInfo
    {
        PAL::Graphics::_tagPOINT m_Size;  // the text area in pixels
        int32_t m_rcText[4] = {0, 0, 0, 0};  // left, top, right, bottom (inclusive) of the drawn area
        int32_t m_nDataSize = 0;
        int32_t m_nPitch = 0;  // pixels per row
        int32_t m_nRows = 0;
        int32_t m_nPitchBytes = 0;
        int32_t m_nScale = 1;
        int32_t m_nFormat = 0;
        unsigned char* m_pData = nullptr;
    };

    // Registers the fonts of the folder; true.
    static bool FontInitialize(const char* fontsFolder);
    static void FontDeinitialize();
    // Never null; size in points, drawn at the screen's scale.
    static PAL::Graphics::HFONT__* FontCreate(const char* name, int size, bool hinting);
    // A null handle is ignored.
    static void FontDelete(PAL::Graphics::HFONT__* font);
    // The logical name (valid while the font lives) and the size given to FontCreate; size may be null.
    static bool FontGetInfo(PAL::Graphics::HFONT__* font, const char** name, int* size);
    // Why the font is not the one named and the regular font stands in (or, without any font, nothing draws): an
    // unknown name, a font file of the fonts folder missing or unreadable ("the font file res/fonts/roadsigns.ttf is
    // no font FreeType reads"); empty for a font that is its own.
    static std::string FontGetRefusal(PAL::Graphics::HFONT__* font);
    // The refusals of every font created since FontInitialize, one for each logical name refused, and of each font
    // file of the fonts folder that cannot be read: what a drawing shows in a stand-in font.
    static std::vector<std::string> FontGetRefusals();
    // h = 5381, h = (h * 33) ^ byte over the name's signed bytes, plus the size.
    static uint32_t FontGetHash(PAL::Graphics::HFONT__* font);
    // The pixel area of the UTF-8 text wrapped within the maximum width (0 or less: no limit), with a margin of
    // four outline widths; (0, 0) for an empty text. False for a text too long to lay out.
    static bool FontGetTextArea(PAL::Graphics::HFONT__* font, const std::string& text, const CStyle& style,
                                PAL::Graphics::_tagPOINT& area, int maxWidth, int maxHeight);
    // 0: RGBA, 8 bits a channel in this byte order, alpha premultiplied.
    static int FontGetTextureFormat() { return 0; }
    // Draws the text into info.m_pData over the area info.m_Size and sets m_rcText; nothing for an empty text.
    // False, drawing nothing, for an area beyond the limits.
    static bool Font3DPrepareTextForTexture(PAL::Graphics::HFONT__* font, const std::string& text,
                                            const CStyle& style, CFontTextureInfo& info);
    // The buffer geometry of a measured area times the style's scale: one spare column and row, rows of whole
    // 32-bit words; false for a negative area or one beyond the limits.
    static bool SizeBuffer(CFontTextureInfo& info, const CStyle& style);
};
