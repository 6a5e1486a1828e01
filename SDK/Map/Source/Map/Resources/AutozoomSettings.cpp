/*
 * Computes the scaled timing of the autozoom's camera steps and registers the settings with their
 * nested levels and steps under skin keys, all of them optional. The distance factor has no key,
 * so it comes from the setter at run time and not from the skin.
 */
#include "Map/Source/Map/Resources/AutozoomSettings.h"

#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Map
{
int32_t CameraActionProperties::GetStartDeltaTime() const
{
    // The delay has no bounds: a factor of 2 doubles it, while the duration below stops at its
    // maximum.
    return static_cast<int32_t>(static_cast<float>(startDeltaTime) * distanceFactor);
}

uint32_t CameraActionProperties::GetDuration() const
{
    const auto scaled = static_cast<uint32_t>(static_cast<float>(maxDuration) * distanceFactor);
    // With 300 and 1000 ms, a factor of 0.5 gives 500, 0.1 gives 100 and is raised to 300, and 2
    // gives 2000 and is cut to 1000. std::clamp requires a lower bound no greater than the upper
    // one; the inner max ensures that when max_duration is left out, and the result is then
    // min_duration.
    return std::clamp(scaled, minDuration, std::max(minDuration, maxDuration));
}

int32_t AutozoomSettings::GetSize(EMemTarget target) const
{
    return target == MtMem ? static_cast<int32_t>(sizeof(*this)) : 0;
}
}  // namespace Map

BEGIN_REGISTER_POD(Map::AutozoomLevels)
REGISTER_MEMBER_ALIAS(panorama, "panorama", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(junction, "near_junction", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(standard, "standard", Root::MfSer | Root::MfOptional)
END_REGISTER_POD()

BEGIN_REGISTER_POD(Map::CameraActionProperties)
REGISTER_MEMBER_ALIAS(startDeltaTime, "start_delta_time", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(minDuration, "min_duration", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(maxDuration, "max_duration", Root::MfSer | Root::MfOptional)
END_REGISTER_POD()

BEGIN_REGISTER_CLASS(Map::AutozoomSettings, Library::CResource)
REGISTER_MEMBER_ALIAS(zoomLevels2D, "autozoom_2D", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(zoomLevels3D, "autozoom_3D", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(zoomOut, "zoom_out", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(translate, "translate", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(zoomIn, "zoom_in", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(autoZoomIn, "auto_zoom_in", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(vehicleLockAnimationMaxDist, "vehicle_lock_animation_max_dist", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
