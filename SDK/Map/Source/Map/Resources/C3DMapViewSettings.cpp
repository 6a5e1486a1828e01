/*
 * Checks a view's camera and zoom values once they are read, and registers them and the zoom level
 * range under required skin keys. The check returns the first reason it finds, so one Error names
 * one value even when several are unusable.
 */
#include "Map/Source/Map/Resources/C3DMapViewSettings.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <cmath>

namespace
{
// Why the zoom model of the values cannot be computed; null when it can.
const char* Unusable(const C3DMapViewSettings& settings)
{
    const float fov = settings.GetCameraFovYAngle();
    // Written as a negated range so that NaN, which fails every comparison, is rejected too; the
    // checks of side, base and distances below do the same.
    if (!(fov > 0.0f && fov < 180.0f))
        return "camera_fovy_angle is not between 0 and 180 degrees";
    if (!(settings.GetZoomLevel20Side() > 0.0f) || !std::isfinite(settings.GetZoomLevel20Side()))
        return "zoom_level20_side is not a positive number";
    // A base of 1 gives the same ground extent at each level, so no level could be derived from a
    // distance. With side 200, base 2 and multiplier 1, level 18 shows 200 × 2^2 = 800.
    const float base = settings.GetZoomLevelPowerBase();
    if (!(base > 0.0f) || base == 1.0f || !std::isfinite(base))
        return "zoom_level_power_base is not a positive number other than 1";
    // A multiplier of 0 makes every exponent 0 and so has the same effect as a base of 1. A
    // negative one is accepted and reverses the direction of the zoom.
    const float multiplier = settings.GetZoomLevelPowerExpMultiplier();
    if (multiplier == 0.0f || !std::isfinite(multiplier))
        return "zoom_level_power_exp_multiplier is 0 or not a number";
    if (!(settings.GetMinCameraDistance() > 0.0f) || !(settings.GetMaxCameraDistance() > 0.0f) ||
        !std::isfinite(settings.GetMaxCameraDistance()))
        return "a camera distance is not a positive number";
    return nullptr;
}
}  // namespace

int32_t C3DMapViewSettings::GetSize(EMemTarget target) const
{
    if (target != MtMem)
        return 0;
    // Counts the capacity, not the size, because the vector's buffer occupies that much whether or
    // not it is filled.
    return static_cast<int32_t>(sizeof(*this) + m_LodsMpps.capacity() * sizeof(float));
}

bool C3DMapViewSettings::PostDeserialize()
{
    if (const char* why = Unusable(*this))
    {
        MORVA_LOG(Error) << "C3DMapViewSettings \"" << GetObjectName().GetBuffer() << "\": " << why;
        // False rejects the object, so code that uses a loaded one can rely on the checked values
        // without testing them again.
        return false;
    }
    return true;
}

int32_t CZoomLevelRange::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}

BEGIN_REGISTER_CLASS(C3DMapViewSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(m_CameraFovYAngle, "camera_fovy_angle", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_MinCameraDistance, "min_camera_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_MaxCameraDistance, "max_camera_distance", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ZoomLevel20Side, "zoom_level20_side", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ZoomLevelPowerBase, "zoom_level_power_base", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_ZoomLevelPowerExpMultiplier, "zoom_level_power_exp_multiplier", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_LodsMpps, "lods", Root::MfSer)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(CZoomLevelRange, Library::CResource)
REGISTER_MEMBER_ALIAS(mMin, "min", Root::MfSer)
REGISTER_MEMBER_ALIAS(mMax, "max", Root::MfSer)
END_REGISTER_CLASS()
