#pragma once

#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelBase.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include <memory>

namespace Map
{
// The label of an application's smart label record: its text in the record's font and colours, its icon and
// background, at its position or, without one, on the middle of the part of its route in view. Kept clear of the
// vehicle and of the labels of every region but the junction arrows' (region 1).
class CustomSmartLabel : public SmartLabelBase
{
public:
    CustomSmartLabel(SmartLabelGroup& layer, const CVehicleGroup& vehicle,
                     const std::shared_ptr<const MapSmartLabel>& record);

    // The record's text style, bubble, anchor and mirrorings rebuilt, and the anchor moved for the visible area.
    void OnChange(const std::shared_ptr<const MapSmartLabel>& previous) override;
    // Inside its zoom band by the camera's distance, visible, and its route's bounds reaching into the visible area
    // (without a route: its point in the visible area).
    bool ShouldUpdate(float maxSquaredDistance, const Library::LONGPOSITION& cameraPosition,
                      const Library::LONGRECT& visibleArea) const override;
    // Up to three attempts per mirroring against every region but 1; the rectangle goes into the given region.
    bool UpdateAndDraw(C3DMapView& view, const Library::LONGRECT& visibleArea,
                       Renderer::TCollectionRegion<Library::TRect<float>>& region) override;

    // The text style and the bubble from the current record.
    void RefreshObject();

    const Renderer::CTextStyleParams& GetTextStyle() const { return *m_style; }

private:
    // At the record's position, or without one on the middle of the visible part of its route.
    void FollowPosition();

    std::unique_ptr<Renderer::CTextStyleParams> m_style;
};

// Whether a record's position is the unset one (both coordinates the lowest double).
bool IsUnsetPosition(const Library::DOUBLEPOSITION& position);
}  // namespace Map
