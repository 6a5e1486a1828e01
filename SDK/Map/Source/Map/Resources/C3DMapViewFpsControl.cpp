/*
 * Evaluates the camera speed bound through a function resource of the skin and registers the
 * frame-rate limits, all under required keys.
 */
#include "Map/Source/Map/Resources/C3DMapViewFpsControl.h"

#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Root/Source/Base/RTTIRegistration.h"

int32_t C3DMapViewFpsControl::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

float C3DMapViewFpsControl::GetMinCameraSpeedForUnlimitedDynamicFps(float argument) const
{
    const Library::COneParameterFunctionObject* function = m_fxMinCameraSpeedForUnlimitedFps.Get();
    // The handle may be empty, so it is tested before the call. The fallback bound of 0 is one
    // that any moving camera exceeds, which leaves the frame rate unrestricted during movement.
    return function != nullptr ? function->GetValue(argument) : 0.0f;
}

BEGIN_REGISTER_CLASS(C3DMapViewFpsControl, Library::CResource)
REGISTER_MEMBER_ALIAS(m_fxMinCameraSpeedForUnlimitedFps, "min_camera_speed_for_unlimited_fps", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_fMinCameraRotationSpeedForUnlimitedFps, "min_camera_rotation_speed_for_unlimited_fps",
                      Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nUnlimitedFpsTime, "unlimited_fps_time", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nMinimumFps, "minimum_fps", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_nMaximumFps, "maximum_fps", Root::MfSer)
END_REGISTER_CLASS()
