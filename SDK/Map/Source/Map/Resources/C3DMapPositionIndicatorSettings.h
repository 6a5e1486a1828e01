#pragma once

#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>

namespace Map
{
// Which position the indicator shows.
enum class EIndicatorType : int32_t
{
    MapMatched = 0,  // the road-snapped position
    RawGPS = 1,      // the raw fix
};

// Which heading turns the indicator.
enum class EIndicatorRotation : int32_t
{
    MapMatched = 0,  // the heading of the road-snapped position
    Attitude = 1,    // the device's attitude
};
}  // namespace Map

// The position indicator of a map view, the skin object "map/settings/vehicleIndicator" (every key required):
//
//   <object name="vehicleIndicator" type="C3DMapPositionIndicatorSettings">
//     <accuracy_indicator_color value="map/colors/accuracy"/>   a colour of the skin
//     <accuracy_indicator_visible value="true"/>
//     <indicator_type value="Map::EIndicatorType::MapMatched"/>
//     <indicator_rotation value="Map::EIndicatorRotation::MapMatched"/>
//     <indicator_visible value="true"/>
//   </object>
//
// The setters change the loaded object only, as the map facade's position indicator does at run time; the map view
// reads the same object every frame. Engine thread only.
class C3DMapPositionIndicatorSettings : public Library::CResource
{
    DECLARE_CLASS(C3DMapPositionIndicatorSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    // The run-time colour when set (not 0), else the skin's colour, kept from then on; 0 while there is neither.
    uint32_t GetAccuracyIndicatorColor();
    void SetAccuracyIndicatorColor(uint32_t colour) { m_accuracyIndicatorColor = colour; }
    bool GetAccuracyIndicatorVisible() const { return m_accuracyIndicatorVisibile; }
    void SetAccuracyIndicatorVisible(bool visible) { m_accuracyIndicatorVisibile = visible; }
    bool GetVisible() const { return m_indicatorVisible; }
    void SetVisible(bool visible) { m_indicatorVisible = visible; }
    Map::EIndicatorType GetIndicatorType() const { return m_indicatorType; }
    void SetIndicatorType(Map::EIndicatorType type) { m_indicatorType = type; }
    Map::EIndicatorRotation GetIndicatorRotation() const { return m_indicatorRotation; }
    void SetIndicatorRotation(Map::EIndicatorRotation rotation) { m_indicatorRotation = rotation; }

    Library::ResPtr<Library::CColor> m_defaultAccuracyIndicatorColor;
    uint32_t m_accuracyIndicatorColor = 0;
    bool m_accuracyIndicatorVisibile = false;
    bool m_indicatorVisible = false;
    Map::EIndicatorType m_indicatorType = Map::EIndicatorType::MapMatched;
    Map::EIndicatorRotation m_indicatorRotation = Map::EIndicatorRotation::MapMatched;
};

DECLARE_ENUM(Map::EIndicatorType)
DECLARE_ENUM(Map::EIndicatorRotation)
