/*
 * Measures a junction's street name once to size its bubble, then filters and places that bubble
 * frame by frame. The layer calls ShouldUpdate first and UpdateAndDraw only for labels that pass.
 * Placement and drawing run through the base class, and this class adds the test that keeps the
 * bubble off the arrow and the vehicle.
 */
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/StreetSmartLabel.h"

#include "Map/Source/Map/Groups/Vehicle/CVehicleGroup.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"

namespace Map
{
StreetSmartLabel::StreetSmartLabel(SmartLabelGroup& layer, const CJunctionsGroup& junctions,
                                   const CVehicleGroup& vehicle, double distance,
                                   const std::shared_ptr<const MapSmartLabel>& record)
    : SmartLabelBase(ESmartLabelType::Street, layer, vehicle, record), m_junctions(junctions), m_distance(distance),
      m_style(layer.GetDefaultTextStyle())
{
    // The text is measured in m_style, which the initialiser list has already set from the layer.
    BuildBubble(layer.GetView()->GetDrawer().GetTextExtent(m_style, record->m_styledText.m_text));
}

bool StreetSmartLabel::ShouldUpdate(float maxSquaredDistance, const Library::LONGPOSITION& cameraPosition,
                                    const Library::LONGRECT& /*visibleArea*/) const
{
    const MapSmartLabel& record = GetRecord();
    const float zoom = m_layer.GetView()->GetZoomLevel();
    // Both limits are exclusive: with a band of 10 to 15, zoom 10 and zoom 15 hide the label.
    if (!(record.m_minZoom < zoom && zoom < record.m_maxZoom) || !record.m_visible)
        return false;
    const Library::LONGPOSITION at = GetPosition();
    // Computed in double, so squaring large coordinate differences cannot overflow an integer.
    // With the layer's limit of 250000, offsets of 300 and 400 give exactly 250000 and are
    // rejected.
    const double dx = static_cast<double>(at.lX) - cameraPosition.lX;
    const double dy = static_cast<double>(at.lY) - cameraPosition.lY;
    return dx * dx + dy * dy < maxSquaredDistance;
}

bool StreetSmartLabel::UpdateAndDraw(C3DMapView& view, const Library::LONGRECT& visibleArea,
                                     Renderer::TCollectionRegion<Library::TRect<float>>& region)
{
    const Library::TRect<float> arrow = m_junctions.GetArrowCoverRect(GetPosition());
    const Library::TRect<float> vehicle = m_vehicle.GetScreenRect();
    const auto accepts = [&](const Library::TRect<float>& rect)
    { return !rect.Overlaps(arrow) && !rect.Overlaps(vehicle) && SmartLabelFits(region, rect); };
    // As many attempts as mirrorings, so each is tried at most once in a frame.
    const Library::TRect<float> rect =
        Place(static_cast<uint32_t>(m_state.flips.size()), visibleArea, Rules(view, accepts), region);
    return Draw(view, rect, m_style);
}
}  // namespace Map
