#pragma once

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"

#include "Library/Source/Math/Point2.h"

#include <cstdint>

namespace Map
{
// What moves the camera's target.
enum class CameraMovementMode : int32_t
{
    Free = 0,                        // it stays where it is put
    FollowPosition = 1,              // every frame it follows the vehicle
    FollowPositionWithAutozoom = 2,  // and the autozoom chooses the distance and tilt
};

// What turns the camera every frame.
enum class CameraRotationMode : int32_t
{
    Free = 0,      // nothing; only this mode takes explicit rotations
    NorthUp = 1,   // rotation 0
    Attitude = 2,  // the device's heading
    Vehicle = 3,   // the vehicle's heading
};

// Where on screen (relative to the view) the target is shown while following and while free, and the animations of
// a switch to either.
struct ScreenCenterSettings
{
    Library::Point2 m_followCenter{0.5f, 0.5f};
    Library::Point2 m_freeCenter{0.5f, 0.3f};
    AnimationProperties m_followAnimation;
    AnimationProperties m_freeAnimation;
};
}  // namespace Map
