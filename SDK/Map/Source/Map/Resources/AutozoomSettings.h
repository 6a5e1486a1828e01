#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include "Root/Source/Base/RTTIDeclareValue.h"

#include <cstdint>

namespace Map
{
// The camera distances of the three situations of the autozoom.
struct AutozoomLevels
{
    float panorama = 0.0f;  // fast on open road
    float junction = 0.0f;  // less than 300 m before a junction of the route
    float standard = 0.0f;  // in town or slow
};

// One timed step of the autozoom: when it starts after the start of its sequence and how long its animation lasts,
// both scaled by a distance factor (1 unless set).
struct CameraActionProperties
{
    uint32_t startDeltaTime = 0;  // milliseconds
    uint32_t minDuration = 0;     // milliseconds
    uint32_t maxDuration = 0;     // milliseconds
    float distanceFactor = 1.0f;

    void SetDistanceFactor(float factor) { distanceFactor = factor; }
    // startDeltaTime × the factor, truncated.
    int32_t GetStartDeltaTime() const;
    // maxDuration × the factor, truncated, within [minDuration, maxDuration].
    uint32_t GetDuration() const;
};

// The autozoom of a map view, the skin object "map/settings/autozoom". A key the object leaves out keeps its value
// of 0 (levels, delays, durations):
//
//   <object name="autozoom" type="Map::AutozoomSettings">
//     <autozoom_2D><panorama value="4000"/><near_junction value="600"/><standard value="1200"/></autozoom_2D>
//     <autozoom_3D><panorama value="2500"/><near_junction value="400"/><standard value="800"/></autozoom_3D>
//     <zoom_out><start_delta_time value="0"/><min_duration value="300"/><max_duration value="1000"/></zoom_out>
//     <translate>...</translate><zoom_in>...</zoom_in><auto_zoom_in>...</auto_zoom_in>
//     <vehicle_lock_animation_max_dist value="5000"/>
//   </object>
//
// The 2D levels serve a camera tilted below -80 degrees, the 3D ones any other; distances in scene units.
class AutozoomSettings : public Library::CResource
{
    DECLARE_CLASS(Map::AutozoomSettings)

public:
    int32_t GetSize(EMemTarget target) const override;

    AutozoomLevels zoomLevels2D;
    AutozoomLevels zoomLevels3D;
    CameraActionProperties zoomOut;
    CameraActionProperties translate;
    CameraActionProperties zoomIn;
    CameraActionProperties autoZoomIn;
    double vehicleLockAnimationMaxDist = 0.0;  // metres
};
}  // namespace Map

DECLARE_POD(Map::AutozoomLevels)
DECLARE_POD(Map::CameraActionProperties)
