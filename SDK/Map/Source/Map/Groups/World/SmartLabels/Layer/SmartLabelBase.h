#pragma once

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectBase.h"
#include "Map/Source/Map/Groups/World/SmartLabels/IRoutePosition.h"
#include "Map/Source/Map/Groups/World/SmartLabels/SmartLabelPlacement.h"
#include "Map/Source/Map/MapModel/MapSmartLabel.h"
#include "Map/Source/Map/Objects/NinePatch/NinePatchObject.h"
#include "Map/Source/Map/Views/Canvas/TCollectionRegion.h"

#include "Renderer/Source/3D/Resources/CTexture.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/TRect.h"

#include <cstdint>
#include <memory>

class C3DMapView;

namespace Renderer
{
struct CTextStyleParams;
}  // namespace Renderer

namespace Map
{
class CVehicleGroup;
class NinePatchImage;
class SmartLabelGroup;

enum class ESmartLabelType : int32_t
{
    Street = 1,
    Custom = 2,
};

// What a label's Draw hands to the drawing of its icon and text: the bubble's size, where its content starts, the
// alpha, the text style (null: no text) and whether the label has no icon.
struct DrawParams
{
    Library::CSize size;
    Library::Point2 position;
    uint32_t alpha = 255;
    const Renderer::CTextStyleParams* style = nullptr;
    bool noIcon = true;
    C3DMapView* view = nullptr;
};

// A speech bubble on the map: a nine-patch background sized to its text and icon, hanging on an anchor and placed
// where it covers neither the vehicle nor the other labels, mirrored when its first placement collides. Its record is
// the smart label layer's immutable copy. Made and driven by the smart label layer on the engine thread.
class SmartLabelBase : public CMapObjectBase<MapSmartLabel>
{
public:
    // A fixed anchor at the record's position, and the record's mirrorings.
    SmartLabelBase(ESmartLabelType type, SmartLabelGroup& layer, const CVehicleGroup& vehicle,
                   const std::shared_ptr<const MapSmartLabel>& record);

    // Whether the label is worth placing in this frame (the camera position and the squared distance in 1e-5
    // degrees).
    virtual bool ShouldUpdate(float maxSquaredDistance, const Library::LONGPOSITION& cameraPosition,
                              const Library::LONGRECT& visibleArea) const = 0;
    // Places and draws the label; whether it was drawn.
    virtual bool UpdateAndDraw(C3DMapView& view, const Library::LONGRECT& visibleArea,
                               Renderer::TCollectionRegion<Library::TRect<float>>& region) = 0;

    Library::LONGPOSITION GetPosition() const { return m_anchor->GetPosition(); }
    NinePatchObject* GetGeometryObject() const { return m_bubble.get(); }
    ESmartLabelType GetType() const { return m_type; }
    bool IsPlaced() const { return m_state.placed; }
    uint32_t GetCurrentFlip() const { return m_state.current; }
    const std::vector<Library::Point2>& GetFlips() const { return m_state.flips; }
    const Library::CSize& GetContentOffset() const { return m_contentOffset; }
    // The rectangle of the last placement, (0, 0, 0, 0) before any.
    const Library::TRect<float>& GetCoverRect() const { return m_coverRect; }

    // The ranges of the record's background, else of the layer's default bubble.
    const NinePatchConfig& GetConfig() const;
    // The shared texture of that image.
    Library::ResPtr<Library::CTexture> GetTexture() const;
    // The bubble's size around content of that size (see SmartLabelBubble); keeps the room added to reach the
    // smallest bubble.
    Library::CSize ComputeNotificationSize(const NinePatchConfig& config, const Library::CSize& texture,
                                           const Library::CSize& content, const Library::CSize& requested,
                                           const Library::CSize& maximum);

protected:
    // A new bubble around content of that size, from the label's background.
    void BuildBubble(const Library::CSize& content);
    // Up to `attempts` placements through the rules; the last rectangle computed.
    Library::TRect<float> Place(uint32_t attempts, const Library::LONGRECT& visibleArea,
                                const SmartLabelPlacementRules& rules,
                                Renderer::TCollectionRegion<Library::TRect<float>>& region);
    // The rules with the view's projection and a test of the rectangle.
    static SmartLabelPlacementRules Rules(C3DMapView& view, std::function<bool(const Library::TRect<float>&)> accepts);
    // The placed label's icon and text queued with the view's drawer and its picking rectangle registered; the
    // bubble hidden when unplaced. Whether it was drawn.
    bool Draw(C3DMapView& view, const Library::TRect<float>& rect, const Renderer::CTextStyleParams& style);
    void DrawImage(const DrawParams& params) const;
    void DrawText(const DrawParams& params) const;

    const std::shared_ptr<NinePatchImage>& Background() const;

    ESmartLabelType m_type;
    std::unique_ptr<NinePatchObject> m_bubble;
    std::unique_ptr<IRoutePosition> m_anchor;
    Library::CSize m_contentOffset{0, 0};
    SmartLabelGroup& m_layer;
    const CVehicleGroup& m_vehicle;
    SmartLabelFlipState m_state;
    Library::TRect<float> m_coverRect{0.0f, 0.0f, 0.0f, 0.0f};

private:
    // Where the content starts inside the bubble, mirrored like it.
    Library::Point2 ContentPoint(const DrawParams& params) const;
};
}  // namespace Map
