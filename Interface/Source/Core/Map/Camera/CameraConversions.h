#pragma once

// The public camera's values in the engine camera's units and back: degrees and radians (with pi the
// single-precision 3.141592 the public interface has always used), public tilt (degrees from straight down) and
// engine tilt (-pi/2 straight down, 0 at the horizon), degrees and engine positions, and the enumerations, whose
// numbers outside a table become 0.
//
//   const float engineTilt = Morva::Map::EngineTilt(45.0f);   // -pi/4
//   const auto batches = Morva::Map::EngineBatches(publicBatches);

#include "Core/Map/Camera/AnimationProperties.h"
#include "Core/Map/Camera/Camera.h"
#include "Core/Position/GeoCoordinates.h"

#include "Map/Source/Map/Views/Camera/AnimationProperties.h"
#include "Map/Source/Map/Views/Camera/CameraModes.h"

#include "Library/Source/Geo/DoublePosition.h"

#include <vector>

namespace Morva::Map
{
inline constexpr float kPi = 3.141592f;

constexpr float Radians(float degrees)
{
    return degrees * kPi / 180.0f;
}

constexpr float Degrees(float radians)
{
    return radians * 180.0f / kPi;
}

// Limited to the engine's range, by the single setter and in batches alike: above 90 is the horizon, below 0
// straight down (the engine camera takes any angle, the sky too).
float EngineTilt(float degrees);
constexpr float PublicTilt(float radians)
{
    return Degrees(radians) + 90.0f;
}

Library::DOUBLEPOSITION EnginePosition(const Position::GeoCoordinates& coordinates);
Position::GeoCoordinates PublicPosition(const Library::DOUBLEPOSITION& position);

::Map::AnimationProperties EngineAnimation(const AnimationProperties& properties);
AnimationProperties PublicAnimation(const ::Map::AnimationProperties& properties);
::Map::ScreenCenterSettings EngineScreenCenter(const ScreenCenterSettings& settings);
ScreenCenterSettings PublicScreenCenter(const ::Map::ScreenCenterSettings& settings);

::Map::CameraMovementMode EngineMovementMode(Camera::MovementMode mode);
Camera::MovementMode PublicMovementMode(::Map::CameraMovementMode mode);
::Map::CameraRotationMode EngineRotationMode(Camera::RotationMode mode);
Camera::RotationMode PublicRotationMode(::Map::CameraRotationMode mode);

// One engine batch per public batch, in order; values of kinds outside the table are skipped.
std::vector<::Map::BatchAnimation> EngineBatches(const std::vector<BatchAnimation>& batches);
}  // namespace Morva::Map
