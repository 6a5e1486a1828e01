#pragma once

#include "Renderer/Source/Resources/CResource.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/ResPtr.h"

#include <cstdint>

// The frame-rate limits of a map view, the skin object "map/settings/fpscontrol" (every key required): the view draws
// at up to maximum_fps while its camera moves faster than the speed bound (a function of the camera's height above
// the terrain) or turns faster than the rotation bound, for unlimited_fps_time milliseconds after that, and lowers
// its rate towards minimum_fps while the camera rests.
//
//   <object name="fpscontrol" type="C3DMapViewFpsControl">
//     <min_camera_speed_for_unlimited_fps value="map/settings/function.fps_speed"/>
//     <min_camera_rotation_speed_for_unlimited_fps value="1"/>
//     <unlimited_fps_time value="2000"/><minimum_fps value="15"/><maximum_fps value="120"/>
//   </object>
class C3DMapViewFpsControl : public Library::CResource
{
    DECLARE_CLASS(C3DMapViewFpsControl)

public:
    int32_t GetSize(EMemTarget target) const override;

    // 0 while the skin's function cannot be had.
    float GetMinCameraSpeedForUnlimitedDynamicFps(float argument) const;
    float GetMinCameraRotationSpeedForUnlimitedDynamicFps() const { return m_fMinCameraRotationSpeedForUnlimitedFps; }
    int32_t GetUnlimitedDynamicFpsTime() const { return m_nUnlimitedFpsTime; }
    int32_t GetMinimumFps() const { return m_nMinimumFps; }
    int32_t GetMaximumFps() const { return m_nMaximumFps; }

    Library::ResPtr<Library::COneParameterFunctionObject> m_fxMinCameraSpeedForUnlimitedFps;
    float m_fMinCameraRotationSpeedForUnlimitedFps = 1.0f;
    int32_t m_nUnlimitedFpsTime = 2000;
    int32_t m_nMinimumFps = 15;
    int32_t m_nMaximumFps = 120;
};
