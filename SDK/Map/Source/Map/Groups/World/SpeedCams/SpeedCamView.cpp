/*
 * Places one camera's label on the screen and draws it with the opacity of its fade. UpdateAndDraw
 * projects the surface point, has CoverAt compute the rectangle, asks the region for that room and
 * lets the answer steer the fade; only a nonzero opacity leads to Draw and to a screen label. Each
 * path asks m_Alpha for its value exactly once, so the fade is kept up to date even when nothing
 * is drawn.
 */
#include "Map/Source/Map/Groups/World/SpeedCams/SpeedCamView.h"

#include "Map/Source/Map/Objects/Icons/CIconDrawer.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Library/Source/Math/Point3.h"
#include "Library/Source/Screen/CRect.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"
#include "Renderer/Source/3D/Resources/CImage.h"

namespace Map
{
namespace
{
// Image labels carry the fade's opacity in their top byte.
constexpr uint32_t FadedWhite(uint8_t opacity)
{
    // Opacity 128 gives 0x80FFFFFF.
    return (uint32_t{opacity} << 24) | 0xFFFFFFu;
}

Library::Point2 SizeOf(const Library::CImage& image)
{
    // The first mip level supplies the size; an image without levels counts as 0 by 0, and its
    // rectangle shrinks to a point.
    const auto& levels = image.GetInfo().m_vecMipMaps;
    if (levels.empty())
        return Library::Point2(0.0f, 0.0f);
    return Library::Point2(static_cast<float>(levels.front().m_nWidth), static_cast<float>(levels.front().m_nHeight));
}
}  // namespace

void SpeedCamView::UpdateAndDraw(C3DMapView& view, CCollectionRegion& region, bool bDraw)
{
    Library::Point2 point;
    // A label that is not to be drawn shares the invalid point with missing terrain, so both take
    // the fade-out path below, and its surface point is not looked up.
    const Library::Point3 surface =
        bDraw && IsDrawable() ? m_Data->m_SurfacePosition.GetSurfacePoint(view) : Library::Point3::Invalid;
    // While the terrain under the camera is on its way there is no point to place it at.
    if (surface == Library::Point3::Invalid)
    {
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }
    // Off the screen (or behind the camera) it claims no room of the labels and has no point to fade out at.
    if (!view.GeoToScreen(point, surface))
    {
        m_Alpha.GetCurrentAlpha(view, false);
        return;
    }
    Library::Point2 corner;
    const Library::TRect<float> cover = CoverAt(point, corner);
    const bool placed = region.TryPlace(cover);
    // A label refused its place can still have opacity left; it is then drawn and added as a
    // screen label while it fades, without holding room.
    const uint8_t opacity = m_Alpha.GetCurrentAlpha(view, placed);
    if (opacity == 0)
        return;
    Draw(view, point, corner, opacity);
    const Library::CRect whole(static_cast<int32_t>(cover.left), static_cast<int32_t>(cover.top),
                               static_cast<int32_t>(cover.right), static_cast<int32_t>(cover.bottom));
    view.GetScreenLabels().AddLabel(CScreenLabel(ELabelType::LtSpeedCam, whole, GetPosition(), m_Data->m_ObjectId));
}

Library::TRect<float> SpeedCamView::CoverAt(const Library::Point2& point, Library::Point2& corner) const
{
    const SpeedCamSettings& settings = *m_pSettings;
    if (settings.mSource == SpeedCamSettings::SourceImage)
    {
        const Library::Point2 size = settings.mImage ? SizeOf(*settings.mImage) : Library::Point2(0.0f, 0.0f);
        // A 40 by 60 image with anchor (0.5, 1) on the point (100, 200) gets its corner at (80,
        // 140) and covers the area down to (120, 200).
        corner = Library::Point2(point.x - settings.mAnchor.x * size.x, point.y - settings.mAnchor.y * size.y);
        return Library::TRect<float>{corner.x, corner.y, corner.x + size.x, corner.y + size.y};
    }
    corner = point;
    // The padding widens the claimed room on both sides, so a glyph 20 wide with a horizontal
    // padding of 4 takes 28.
    const Library::TRect<float> glyph = settings.mIconDrawer->GetCoverRect(point);
    const Library::Point2i& padding = settings.mIconDrawer->GetPadding();
    return Library::TRect<float>{glyph.left - static_cast<float>(padding.x), glyph.top - static_cast<float>(padding.y),
                                 glyph.right + static_cast<float>(padding.x),
                                 glyph.bottom + static_cast<float>(padding.y)};
}

void SpeedCamView::Draw(C3DMapView& view, const Library::Point2& point, const Library::Point2& corner,
                        uint8_t opacity) const
{
    const SpeedCamSettings& settings = *m_pSettings;
    if (settings.mSource == SpeedCamSettings::SourceImage)
    {
        const Library::Point3 at(corner.x, corner.y, -1.0f);
        Renderer::CImageDrawParams draw;
        draw.m_pImage = &settings.mImage;
        draw.m_pPosition = &at;
        draw.m_dwColor = FadedWhite(opacity);
        view.GetDrawer().RenderImage(draw);
        return;
    }
    // The glyph is positioned by the point itself; the corner matters to images alone.
    settings.mIconDrawer->DrawIcon(settings.mIcon, point, settings.mColor, opacity);
}
}  // namespace Map
