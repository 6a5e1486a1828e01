#pragma once

#include "Renderer/Source/Resources/CResource.h"

#include <vector>

// The camera and zoom model of a map view, the skin object "map/settings/view". Every key is required:
//
//   <object name="view" type="C3DMapViewSettings">
//     <camera_fovy_angle value="60"/>          vertical field of view, degrees
//     <min_camera_distance value="25"/>        nearest camera (its zoom level is the view's largest)
//     <max_camera_distance value="12000000"/>  farthest camera (its zoom level is the view's smallest)
//     <zoom_level20_side value="200"/>         ground diagonal shown at zoom level 20
//     <zoom_level_power_base value="2"/>       growth of that diagonal per zoom level less
//     <zoom_level_power_exp_multiplier value="1"/>
//     <lods size="4"><data value="10"/><data value="200"/><data value="1000"/><data value="99999"/></lods>
//   </object>
//
// Distances are scene units (1e-5 degree of latitude, about a metre); "lods" are the upper camera distances of the
// view's levels of detail, in thousands of them. The ground extent at zoom level z is zoom_level20_side ×
// zoom_level_power_base ^ ((20 − z) × zoom_level_power_exp_multiplier). An object whose zoom model cannot be computed
// (a field of view outside 0 to 180 degrees, a side, distance or power base that is not positive, a base of 1 or a
// multiplier of 0) fails to load, with an Error naming the value.
class C3DMapViewSettings : public Library::CResource
{
    DECLARE_CLASS(C3DMapViewSettings)

public:
    int32_t GetSize(EMemTarget target) const override;
    bool PostDeserialize() override;

    float GetCameraFovYAngle() const { return m_CameraFovYAngle; }
    float GetMinCameraDistance() const { return m_MinCameraDistance; }
    float GetMaxCameraDistance() const { return m_MaxCameraDistance; }
    float GetZoomLevel20Side() const { return m_ZoomLevel20Side; }
    float GetZoomLevelPowerBase() const { return m_ZoomLevelPowerBase; }
    float GetZoomLevelPowerExpMultiplier() const { return m_ZoomLevelPowerExpMultiplier; }
    const std::vector<float>& GetLods() const { return m_LodsMpps; }

    float m_CameraFovYAngle = 60.0f;
    float m_MinCameraDistance = 25.0f;
    float m_MaxCameraDistance = 100.0f;
    float m_ZoomLevel20Side = 200.0f;
    float m_ZoomLevelPowerBase = 2.0f;
    float m_ZoomLevelPowerExpMultiplier = 1.0f;
    std::vector<float> m_LodsMpps{10.0f, 200.0f, 1000.0f, 99999.0f};
};

// The zoom levels a map view may use, the skin object "map/settings/zoomLevelRange" ("min", "max", both required).
class CZoomLevelRange : public Library::CResource
{
    DECLARE_CLASS(CZoomLevelRange)

public:
    int32_t GetSize(EMemTarget target) const override;

    float GetMin() const { return mMin; }
    float GetMax() const { return mMax; }

    float mMin = -1.0f;
    float mMax = 21.0f;
};
