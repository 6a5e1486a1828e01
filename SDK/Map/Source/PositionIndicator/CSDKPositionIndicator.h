#pragma once

#include "Map/Source/PositionIndicator/ISDKMapPositionIndicator.h"

#include <cstdint>

class C3DMapView;

// The position indicator of one map view: each operation reads or writes one run-time field of the view's
// position-indicator settings, which the view applies when it reports the vehicle's position and heading and when it
// draws the accuracy circle. Holds no state of its own; the view outlives every call.
//
//   CSDKPositionIndicator indicator(&view);
//   indicator.SetIndicatorType(Map::EIndicatorType::RawGPS);   // the vehicle follows the raw fix
class CSDKPositionIndicator : public Map::ISDKMapPositionIndicator
{
public:
    explicit CSDKPositionIndicator(C3DMapView* mapView) : m_pMapView(mapView) {}

    uint32_t GetAccuracyIndicatorColor() const override;
    void SetAccuracyIndicatorColor(uint32_t colour) override;
    bool GetAccuracyIndicatorVisible() const override;
    void SetAccuracyIndicatorVisible(bool visible) override;
    bool GetVisible() const override;
    void SetVisible(bool visible) override;
    Map::EIndicatorType GetIndicatorType() const override;
    void SetIndicatorType(Map::EIndicatorType type) override;
    Map::EIndicatorRotation GetIndicatorRotation() const override;
    void SetIndicatorRotation(Map::EIndicatorRotation rotation) override;

private:
    // The view's settings, stamped as used and loaded when they were not; null when the view holds none.
    C3DMapPositionIndicatorSettings* Settings() const;

    C3DMapView* m_pMapView;
};
