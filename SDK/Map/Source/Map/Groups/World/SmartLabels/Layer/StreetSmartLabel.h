#pragma once

#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelBase.h"

#include "Renderer/Source/3D/Objects/Fonts/Collector/TextDrawParams.h"

#include <memory>

namespace Map
{
class CJunctionsGroup;

// The label of a junction of the navigated route: the name of the street the route turns into, in the skin's street
// label style, on the layer's default bubble, kept clear of the vehicle, the junction's arrow and the other labels.
class StreetSmartLabel : public SmartLabelBase
{
public:
    // distance: metres from the route start to the junction's next element.
    StreetSmartLabel(SmartLabelGroup& layer, const CJunctionsGroup& junctions, const CVehicleGroup& vehicle,
                     double distance, const std::shared_ptr<const MapSmartLabel>& record);

    // Inside its zoom band, visible, and its anchor nearer the camera position than the distance.
    bool ShouldUpdate(float maxSquaredDistance, const Library::LONGPOSITION& cameraPosition,
                      const Library::LONGRECT& visibleArea) const override;
    // One attempt per mirroring in the given region, clear of the nearest arrow and the vehicle.
    bool UpdateAndDraw(C3DMapView& view, const Library::LONGRECT& visibleArea,
                       Renderer::TCollectionRegion<Library::TRect<float>>& region) override;

    double GetDistanceFromRouteStart() const { return m_distance; }

private:
    const CJunctionsGroup& m_junctions;
    double m_distance;
    Renderer::CTextStyleParams m_style;
};
}  // namespace Map
