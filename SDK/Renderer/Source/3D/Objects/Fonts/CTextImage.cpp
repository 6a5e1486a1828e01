/*
 * Works out the screen box of a label and whether it needs drawing, and maps the platform's font
 * texture format to the renderer's. IntersectsScreen takes the unscaled size from GetPixelSize,
 * turns and scales the four corners with RotateRect, and compares their bounding box with the
 * viewport.
 */
#include "Renderer/Source/3D/Objects/Fonts/CTextImage.h"

#include "Renderer/Source/3D/Rendering/CRenderer.h"

#include <algorithm>
#include <cmath>

namespace Renderer
{
namespace
{
constexpr float kPi = 3.141592f;
}  // namespace

Library::CSize CTextImage::GetPixelSize() const
{
    const int32_t* text = m_TextureInfo.m_rcText;
    const int32_t scale = m_TextureInfo.m_nScale;
    // Whole-number division drops the remainder: a span of 101 at scale 2 gives 50. The scale must
    // not be zero.
    return {(text[2] - text[0]) / scale, (text[3] - text[1]) / scale};
}

void CTextImage::RotateRect(Library::Point2 corners[4], Library::AngleDegrees angle, Library::Point2 scale) const
{
    // Taken before the loop, which overwrites the corners it depends on.
    const Library::Point2 centre((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
    const float a = angle.Get() * kPi / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    for (int i = 0; i < 4; ++i)
    {
        const float dx = corners[i].x - centre.x;
        const float dy = corners[i].y - centre.y;
        // With y downward a positive angle turns counter-clockwise on the screen: at 90 degrees
        // the offset (10, 0) becomes (0, -10). The scale acts after the turn, along the screen's
        // axes.
        corners[i] = {centre.x + (dx * c + dy * s) * scale.x, centre.y + (dy * c - dx * s) * scale.y};
    }
}

bool CTextImage::IntersectsScreen() const
{
    if (CRenderer::ms_pRenderer == nullptr)
        CRenderer::Instantiate();
    const Library::CRect& viewport = CRenderer::ms_pRenderer->GetViewport();
    const Library::CSize size = GetPixelSize();
    const float x = m_Position.x;
    const float y = m_Position.y;
    Library::Point2 corners[4] = {{x, y}, {x + size.cx, y}, {x + size.cx, y + size.cy}, {x, y + size.cy}};
    // As the label is drawn: turned and scaled about its centre (an invalid angle draws unturned).
    RotateRect(corners, m_Angle.IsValid() ? m_Angle : Library::AngleDegrees(0.0f), m_Scale);
    int32_t left = INT32_MAX;
    int32_t right = INT32_MIN;
    int32_t top = INT32_MAX;
    int32_t bottom = INT32_MIN;
    for (const Library::Point2& corner : corners)
    {
        left = std::min(left, static_cast<int32_t>(corner.x));
        right = std::max(right, static_cast<int32_t>(corner.x));
        top = std::min(top, static_cast<int32_t>(corner.y));
        bottom = std::max(bottom, static_cast<int32_t>(corner.y));
    }
    // The box encloses the turned corners, so a slanted label can pass when only an empty part of
    // its box meets the viewport.
    return !(left > viewport.right || right < viewport.left || top > viewport.bottom || bottom < viewport.top);
}

Library::C3DTypes::EPixelFormat CTextImage::GetPixelFormat()
{
    switch (CLowFont::FontGetTextureFormat())
    {
    case 0:
        return Library::C3DTypes::PfRGBA8888;
    case 1:
        return Library::C3DTypes::PfRGBA5551;
    case 2:
        return Library::C3DTypes::PfA8;
    default:
        return Library::C3DTypes::PfRGB888;
    }
}
}  // namespace Renderer
