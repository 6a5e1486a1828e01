/*
 * Places and draws one name between the two ends of its label line. UpdateAndDraw projects both
 * ends, measures the wrapped name, compares its width with the distance of the ends, and then asks
 * the region for the rectangle. The wrap size is kept between frames and tied to the font size.
 * The fade is told in each frame whether the name was placed, except where no font or no usable
 * measurement is at hand.
 */
#include "Map/Source/Map/Groups/World/Country/CountryCollection.h"

#include "Map/Source/Map/Groups/World/Country/CCountryGroup.h"
#include "Map/Source/Map/Groups/World/Country/CountryList.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/Resources/Fonts/CFont.h"

#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/TRect.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace Map
{
namespace
{
constexpr int32_t kSingleline = 0;
constexpr int32_t kMultiline = 1;

// The widest word plus one and the sum of the words' heights plus one, each word measured on one line.
Library::CSize WrapSize(Renderer::CFontDrawer& drawer, Renderer::CTextStyleParams style, const Root::CString& text)
{
    // The style is a by-value copy, so switching off the wrap affects only this measurement.
    style.m_Style.m_eTextWrap = kSingleline;
    Library::CSize size;
    std::istringstream words{std::string(text.GetBuffer())};
    std::string word;
    // Splits at whitespace. Two words of 40 x 12 and 70 x 12 give 71 x 25; a name without words
    // gives 1 x 1.
    while (words >> word)
    {
        const Library::CSize extent = drawer.GetTextExtent(style, Root::CStringHashKey(word.c_str()));
        size.cx = std::max(size.cx, extent.cx);
        size.cy += extent.cy;
    }
    return Library::CSize{size.cx + 1, size.cy + 1};
}
}  // namespace

// Keeps pointers to the group and the record, so both must outlive the view.
CountryCollection::CountryCollection(const CCountryGroup& group, const CCountryIso& place)
    : m_pGroup(&group), m_pIso(&place), m_Name(gLangNamesEng.at(place.m_strIso))
{
}

Library::LONGPOSITION CountryCollection::GetPosition() const
{
    // Summed in 64 bits so that two large coordinates of the same sign cannot overflow before the
    // halving.
    return Library::LONGPOSITION(static_cast<int32_t>((int64_t{m_pIso->m_posLeft.lX} + m_pIso->m_posRight.lX) / 2),
                                 static_cast<int32_t>((int64_t{m_pIso->m_posLeft.lY} + m_pIso->m_posRight.lY) / 2));
}

void CountryCollection::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    const Library::Point3 eye = view.GetCamera().GetEyePoint();
    Library::Point3 first = Library::Point3::Invalid;
    Library::Point3 second = Library::Point3::Invalid;
    // The tests run from left to right, so an end is projected only after both have proved visible
    // on the globe. On failure there is no position to draw at: the name is gone at once and only
    // its fade is updated.
    if (!bDraw || !C3DMapView::IsPosVisibleOnGlobe(eye, m_pIso->m_posLeft) ||
        !C3DMapView::IsPosVisibleOnGlobe(eye, m_pIso->m_posRight) || !view.GeoToScreen(first, m_pIso->m_posLeft) ||
        !view.GeoToScreen(second, m_pIso->m_posRight) || second.x <= first.x)
    {
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }

    Renderer::CTextStyleParams style(m_pGroup->GetTextStyle(m_pIso->m_eType));
    const Library::CFont* font = style.m_ptrFont.Get();
    if (font == nullptr)
        return;
    Renderer::CFontDrawer& drawer = view.GetDrawer();
    const int fontSize = font->GetFontSize();
    // Measuring word by word is repeated only when the font size changes; m_nFontSize starts at 0,
    // so the first call with a wrapping style measures.
    if (style.m_Style.m_eTextWrap == kMultiline && fontSize != m_nFontSize)
    {
        m_WrapSize = WrapSize(drawer, style, m_Name.GetText());
        m_nFontSize = fontSize;
    }
    style.m_MaxSize = m_WrapSize;
    const Library::CSize extent = drawer.GetTextExtent(style, m_Name);
    // A style that does not wrap leaves m_nFontSize at 0 if nothing was measured before, and the
    // comparison then ends the call without drawing.
    if (extent.cx <= 0 || extent.cy <= 0 || fontSize != m_nFontSize)
        return;

    const float width = static_cast<float>(extent.cx);
    const float height = static_cast<float>(extent.cy);
    const float dx = first.x - second.x;
    const float dy = first.y - second.y;
    // The anchors no farther apart on screen than half the name's width: too far away to name the place.
    if (4.0f * (dx * dx + dy * dy) <= width * width)
    {
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }
    // Ends at (100, 50) and (300, 50) with a name of 120 x 30 give left = 140 and top = 35.
    const float left = (first.x + second.x) * 0.5f - width * 0.5f;
    const float top = (first.y + second.y) * 0.5f - height * 0.5f;
    const bool placed = region.TryPlace(Library::TRect<float>{left, top, left + width, top + height});
    // Drawn opaque: the fade only delays the name and keeps it a moment after it stops being placed.
    if (m_Alpha.GetCurrentAlpha(view, placed) > 0)
        drawer.RenderText(style, Renderer::CTextDrawParams{&m_Name, Library::Point2(left, top), -1.0f, 0xFFFFFFFFu});
}
}  // namespace Map
