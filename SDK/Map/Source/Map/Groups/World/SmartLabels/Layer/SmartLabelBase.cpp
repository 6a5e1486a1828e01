/*
 * Provides what smart labels share: the bubble from a nine-patch background, its placement on the
 * screen, and the drawing of icon and text inside it. BuildBubble must run before Place and Draw,
 * which use m_bubble, and it also stores the content offset that ContentPoint reads later. Place
 * hands m_state to the placement, and Draw and ContentPoint then read its placed flag and current
 * mirroring.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelBase.h"

#include "Map/Source/Map/Groups/World/MapObjects/CMarkerObject.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchImage.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchTextureManager.h"
#include "Map/Source/Map/Objects/ScreenLabels/CScreenLabel.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Resources/CImage.h"

#include <utility>

namespace Map
{
namespace
{
// Icons and texts of smart labels are queued at this draw order.
constexpr int32_t kLabelLayer = 10;

// The alpha fills the top byte, so 128 gives 0x80FFFFFF; it must stay within 0 to 255, as higher
// bits are shifted out.
uint32_t White(uint32_t alpha)
{
    return alpha << 24 | 0xFFFFFFu;
}
}  // namespace

// The record must not be null, as the initialisers already read it. The anchor starts fixed at the
// record's position; a derived class may replace it.
SmartLabelBase::SmartLabelBase(ESmartLabelType type, SmartLabelGroup& layer, const CVehicleGroup& vehicle,
                               const std::shared_ptr<const MapSmartLabel>& record)
    : CMapObjectBase(CMapObjectConstructorArgs<MapSmartLabel>{record, MapReader::Lod(0), nullptr}), m_type(type),
      m_anchor(std::make_unique<FixedPosition>(record->m_position.l())), m_layer(layer), m_vehicle(vehicle)
{
    m_state.flips = SmartLabelFlips(record->m_horizontalMirroring, record->m_verticalMirroring);
    m_dirty = false;
}

const std::shared_ptr<NinePatchImage>& SmartLabelBase::Background() const
{
    const std::shared_ptr<NinePatchImage>& own = GetRecord().m_background;
    // A background that has no image also falls back to the layer's default.
    return own != nullptr && own->GetImage() != nullptr ? own : m_layer.GetDefaultImage();
}

const NinePatchConfig& SmartLabelBase::GetConfig() const
{
    return Background()->GetConfig();
}

Library::ResPtr<Library::CTexture> SmartLabelBase::GetTexture() const
{
    // Loaded synchronously because BuildBubble reads the texture's width and height right after.
    return Root::CDeletableBaseObjectSingleton<NinePatchTextureManager>::ref().Add(
        new NinePatchTextureLoader(Background(), /*upsideDown=*/true), /*bLoad=*/true, /*bSync=*/true);
}

Library::CSize SmartLabelBase::ComputeNotificationSize(const NinePatchConfig& config, const Library::CSize& texture,
                                                       const Library::CSize& content, const Library::CSize& requested,
                                                       const Library::CSize& maximum)
{
    const SmartLabelBubbleSize bubble = SmartLabelBubble(config, texture, content, requested, maximum, m_contentOffset);
    // The previous offset goes into the calculation and the new one is kept for ContentPoint.
    m_contentOffset = bubble.contentOffset;
    return bubble.size;
}

void SmartLabelBase::BuildBubble(const Library::CSize& content)
{
    Library::ResPtr<Library::CTexture> texture = GetTexture();
    const NinePatchConfig config = GetConfig();
    const Library::CTexture* loaded = texture.Get();
    // A texture that is not available counts as 0 x 0. The size is read before the texture is
    // moved into the bubble below.
    const Library::CSize textureSize =
        loaded != nullptr ? Library::CSize{loaded->GetWidth(), loaded->GetHeight()} : Library::CSize{0, 0};
    const MapSmartLabel& record = GetRecord();
    const Library::CSize size =
        ComputeNotificationSize(config, textureSize, content, record.m_forcedSize, record.m_maxImageSize);
    m_bubble = std::make_unique<NinePatchObject>(std::move(texture), size);
    m_bubble->Build(config);
}

SmartLabelPlacementRules SmartLabelBase::Rules(C3DMapView& view,
                                               std::function<bool(const Library::TRect<float>&)> accepts)
{
    // The projection gives no point for an invalid position or one the view cannot project. It
    // holds the view by reference, so the rules must not outlive it.
    return {[&view](const Library::LONGPOSITION& at) -> std::optional<Library::Point2>
            {
                Library::Point2 screen;
                if (!at.IsValid() || !view.GeoToScreen(screen, at))
                    return std::nullopt;
                return screen;
            },
            std::move(accepts)};
}

Library::TRect<float> SmartLabelBase::Place(uint32_t attempts, const Library::LONGRECT& visibleArea,
                                            const SmartLabelPlacementRules& rules,
                                            Renderer::TCollectionRegion<Library::TRect<float>>& region)
{
    // Overwritten by each attempt to place, successful or not, so Draw goes by m_state.placed and
    // not by the rectangle.
    m_coverRect =
        PlaceSmartLabel(*m_bubble, *m_anchor, GetRecord().m_imageAnchor, m_state, attempts, rules, visibleArea, region);
    return m_coverRect;
}

bool SmartLabelBase::Draw(C3DMapView& view, const Library::TRect<float>& rect, const Renderer::CTextStyleParams& style)
{
    // An unplaced label is made fully transparent and adds no picking rectangle; a later
    // successful draw sets the alpha back to 1.
    if (!m_state.placed)
    {
        m_bubble->SetAlpha(0.0f);
        return false;
    }
    const MapSmartLabel& record = GetRecord();
    const Library::CTexture* texture = m_bubble->GetTexture().Get();
    DrawParams params;
    params.size = texture != nullptr ? Library::CSize{texture->GetWidth(), texture->GetHeight()} : Library::CSize{0, 0};
    params.position = Library::Point2(rect.left, rect.top);
    params.view = &view;
    Library::Point2 textAt = params.position;
    if (record.m_image)
    {
        const Library::CSize extent = view.GetDrawer().GetTextExtent(style, record.m_styledText.m_text);
        DrawImage(params);
        const Library::Point2 icon = IconSize(*record.m_image);
        // The text starts one icon width to the right and is centred on the icon's height: at top
        // 100, an icon 40 high and a text 20 high give 100 + 20 - 10 = 110. ContentPoint adds the
        // content inset afterwards.
        textAt = Library::Point2(rect.left + icon.x, rect.top + icon.y * 0.5f - static_cast<float>(extent.cy) * 0.5f);
    }
    if (!record.m_styledText.m_text.GetText().IsEmpty())
    {
        params.position = textAt;
        params.style = &style;
        params.noIcon = !record.m_image;
        DrawText(params);
    }
    view.GetScreenLabels().AddLabel(CScreenLabel(ELabelType::LtSmartLabel, record.m_clickableInsets.PickingRect(rect),
                                                 GetPosition(), static_cast<uint64_t>(record.GetId())));
    m_bubble->SetAlpha(1.0f);
    return true;
}

Library::Point2 SmartLabelBase::ContentPoint(const DrawParams& params) const
{
    const NinePatchConfig& config = GetConfig();
    // The modulo keeps the index within the list, which must not be empty.
    const Library::Point2& flip = m_state.flips[m_state.current % m_state.flips.size()];
    // The content range is mirrored with the bubble: for a texture 100 wide with content columns
    // 10 to 70, the content starts at 10 unmirrored and at 100 - 70 = 30 mirrored.
    const int32_t x0 = flip.x < 0.0f ? params.size.cx - config.m_ContentColumns.cy : config.m_ContentColumns.cx;
    const int32_t y0 = flip.y < 0.0f ? params.size.cy - config.m_ContentRows.cy : config.m_ContentRows.cx;
    // Only half of the content offset is added, so an offset of 8 moves the content by 4.
    return {static_cast<float>(m_contentOffset.cx) * 0.5f + static_cast<float>(x0) + params.position.x,
            static_cast<float>(m_contentOffset.cy) * 0.5f + static_cast<float>(y0) + params.position.y};
}

void SmartLabelBase::DrawImage(const DrawParams& params) const
{
    const MapSmartLabel& record = GetRecord();
    if (!record.m_image || params.view == nullptr)
        return;
    const Library::Point2 at = ContentPoint(params);
    const Library::Point3 position(at.x, at.y, -1.0f);
    Renderer::CImageDrawParams draw;
    draw.m_pImage = &record.m_image;
    // The parameters point to this local position and to the record's image, so both must live
    // until RenderImage returns.
    draw.m_pPosition = &position;
    draw.m_dwColor = White(params.alpha);
    draw.m_nLayer = kLabelLayer;
    params.view->GetDrawer().RenderImage(draw);
}

void SmartLabelBase::DrawText(const DrawParams& params) const
{
    const MapSmartLabel& record = GetRecord();
    // The style and the view are dereferenced below; Draw fills in the style just before this
    // call.
    if (record.m_styledText.m_text.GetText().IsEmpty() || params.style == nullptr || params.view == nullptr)
        return;
    Renderer::CTextDrawParams draw;
    draw.m_pText = &record.m_styledText.m_text;
    draw.m_Position = ContentPoint(params);
    draw.m_fDepth = -1.0f;
    draw.m_dwColor = White(params.alpha);
    draw.m_nLayer = kLabelLayer;
    params.view->GetDrawer().RenderText(*params.style, draw);
}
}  // namespace Map
