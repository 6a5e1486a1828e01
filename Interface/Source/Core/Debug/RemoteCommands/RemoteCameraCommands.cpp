// The map view commands: the last valid position, and the camera of the registered view.
#include "Core/Debug/RemoteCommands/CommandAnswers.h"
#include "Core/Debug/RemoteCommands/RemoteCommandsHelperImp.h"
#include "Core/Map/View/MapView.h"
#include "Core/Position/Manager/PositioningManager.h"

#include <limits>
#include <optional>

namespace Morva::Debug
{
Morva::Map::Camera* RemoteCommandsHelperImp::Camera() const
{
    return m_mapView ? m_mapView->GetCamera() : nullptr;
}

bool RemoteCommandsHelperImp::GetPosition(const Arguments&)
{
    const Position::GeoPosition latest = Position::PositioningManager::SharedPositioningManager().LastValidLocation();
    // An invalid location still gets an answer, one without coordinates.
    SendAnswer(PositionAnswer(latest.IsValid() ? std::optional(latest.coordinates) : std::nullopt));
    return true;
}

bool RemoteCommandsHelperImp::SetAnimationDuration(const Arguments& arguments)
{
    const std::optional<float> seconds = SingleArgument(arguments[0]);
    if (!seconds)
        return false;
    // Whole milliseconds, truncated; a negative or endless duration is none.
    const float milliseconds = *seconds * 1000.0f;
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // upper limit is exclusive because the largest unsigned int rounds up to 2^32 as a float, a
    // value the cast below could not hold.
    if (!(milliseconds >= 0.0f && milliseconds < static_cast<float>(std::numeric_limits<unsigned int>::max())))
        return false;
    // Kept for the camera commands that follow: 0.25 seconds is stored as 250.
    m_animation.duration = static_cast<unsigned int>(milliseconds);
    return true;
}

// Shared by zoom, rotation and tilt, which differ in the setter alone. The number is parsed before
// the camera is looked up, so bad text is refused with or without a view; a good number without a
// camera returns true and moves nothing.
bool RemoteCommandsHelperImp::SetCameraValue(const Arguments& arguments, CameraSetter set)
{
    const std::optional<float> value = SingleArgument(arguments[0]);
    if (!value)
        return false;
    if (Morva::Map::Camera* const camera = Camera())
        (camera->*set)(*value, m_animation);
    return true;
}

bool RemoteCommandsHelperImp::SetZoom(const Arguments& arguments)
{
    return SetCameraValue(arguments, &Morva::Map::Camera::SetZoomLevel);
}

bool RemoteCommandsHelperImp::SetRotation(const Arguments& arguments)
{
    return SetCameraValue(arguments, &Morva::Map::Camera::SetRotation);
}

bool RemoteCommandsHelperImp::SetTilt(const Arguments& arguments)
{
    return SetCameraValue(arguments, &Morva::Map::Camera::SetTilt);
}

bool RemoteCommandsHelperImp::SetPosition(const Arguments& arguments)
{
    const std::optional<float> latitude = SingleArgument(arguments[0]);
    const std::optional<float> longitude = SingleArgument(arguments[1]);
    // Both numbers must parse before the camera is touched, so a bad longitude cannot leave a
    // half-applied move.
    if (!latitude || !longitude)
        return false;
    if (Morva::Map::Camera* const camera = Camera())
        camera->SetPosition(Position::GeoCoordinates(*latitude, *longitude), m_animation);
    return true;
}
}  // namespace Morva::Debug
