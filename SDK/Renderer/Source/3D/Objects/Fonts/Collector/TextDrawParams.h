#pragma once

#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Math/AngleDegrees.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/CSize.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "Root/Source/String/CStringHashKey.h"

#include <cstdint>
#include <memory>

namespace Library
{
class CFont;
class CImage;
class CTextStyle;
}  // namespace Library

namespace Renderer
{
// The font and low-level style of a label's text, with the limits of its text area ((0, 0): none).
struct CTextStyleParams
{
    CTextStyleParams() = default;
    // From a text style of the skin, loaded at once when absent; the defaults when it yields none.
    explicit CTextStyleParams(Library::ResPtr<Library::CTextStyle> style);
    CTextStyleParams(Library::ResPtr<Library::CFont> font, const CLowFont::CStyle& style)
        : m_ptrFont(std::move(font)), m_Style(style)
    {
    }

    Library::ResPtr<Library::CFont> m_ptrFont;
    CLowFont::CStyle m_Style;
    Library::CSize m_MaxSize{0, 0};
};

// Where and how a text label is drawn: its top-left corner in viewport pixels (y downward), a sorting depth (-1 for
// none), its colour (alpha in the top byte), a rotation and a scale about its centre, and its layer.
struct CTextDrawParams
{
    const Root::CStringHashKey* m_pText = nullptr;  // not owned
    Library::Point2 m_Position;
    float m_fDepth = -1.0f;
    uint32_t m_dwColor = 0xFFFFFFFFu;
    Library::AngleDegrees m_Angle{0.0f};
    Library::Point2 m_Scale{1.0f, 1.0f};
    int32_t m_nLayer = 0;
};

// The same for an image label: its position's z is the sorting depth.
struct CImageDrawParams
{
    const std::shared_ptr<Library::CImage>* m_pImage = nullptr;  // not owned
    const Library::Point3* m_pPosition = nullptr;               // not owned
    uint32_t m_dwColor = 0xFFFFFFFFu;
    int32_t m_nLayer = 0;
    Library::AngleDegrees m_Angle{0.0f};
    Library::Point2 m_Scale{1.0f, 1.0f};
};
}  // namespace Renderer
