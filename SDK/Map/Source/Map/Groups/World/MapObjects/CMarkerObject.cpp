/*
 * Rebuilds a marker's label whenever its record changes: OnChange copies the text, then has
 * LabelTextStyle turn the record's style into a font and colours, with the font picked through
 * MarkerFontName. IconSize stands apart and reads only the image passed to it.
 */
#include "Map/Source/Map/Groups/World/MapObjects/CMarkerObject.h"

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Resources/Fonts/CFontManager.h"

namespace Map
{
namespace
{
// Labels are laid out within this area.
constexpr Library::CSize kMaxLabelSize{300, 200};
}  // namespace

const char* MarkerFontName(int32_t fontStyle)
{
    switch (fontStyle)
    {
    case CMapTextStyle::Bold:
        return "bold";
    case CMapTextStyle::Italic:
        return "italic";
    default:
        return "regular";
    }
}

Library::Point2 IconSize(const Library::CImage& image)
{
    const auto& levels = image.GetInfo().m_vecMipMaps;
    // Calling front() on an empty list is undefined behaviour, so an image without levels is
    // answered first.
    if (levels.empty())
        return {0.0f, 0.0f};
    return {static_cast<float>(levels.front().m_nWidth), static_cast<float>(levels.front().m_nHeight)};
}

std::unique_ptr<Renderer::CTextStyleParams> LabelTextStyle(const CMapTextStyle& style)
{
    const Library::CFontKey key(Root::CStringHashKey(MarkerFontName(style.m_fontStyle)),
                                static_cast<int>(style.m_fontSize), true);
    CLowFont::CStyle low;
    low.m_ColorText = style.m_textColor;
    low.m_ColorBorder = style.m_borderColor;
    low.m_eTextWrap = 0;
    low.m_eTextAlign = CLowFont::AlignCenter;
    low.m_fBorder = style.m_borderSize;
    low.m_nScale = 1;
    return std::make_unique<Renderer::CTextStyleParams>(Library::CFontManager::ref().FindOrCreate(key), low);
}

void CMarkerObject::OnChange(const std::shared_ptr<const CMapMarker>& /*previous*/)
{
    const StyledText& text = m_current->m_styledText;
    m_labelText = text.m_text;
    // A size measured for the old text must not outlive it; zero is also the state a new marker
    // starts in.
    m_labelSize[0] = m_labelSize[1] = 0;
    if (m_labelText.GetText().IsEmpty())
    {
        // An emptied label drops its old style, so a null m_labelStyle goes with an empty text.
        m_labelStyle.reset();
        return;
    }
    auto params = LabelTextStyle(text.m_style);
    params->m_MaxSize = kMaxLabelSize;
    m_labelStyle = std::move(params);
}
}  // namespace Map
