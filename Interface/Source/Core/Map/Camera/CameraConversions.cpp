/*
 * Translates camera values between the public interface and the engine in both directions: tilt,
 * positions, animations, screen centres and modes. Curves and modes cross by number through one
 * shared range check, while the kinds of animated values are matched name by name, so their
 * numbers need not agree. Batches join these pieces: each public batch becomes an engine batch,
 * whose values are converted according to their kind. The functions here keep no state between
 * calls.
 */
#include "Core/Map/Camera/CameraConversions.h"

#include "Core/Position/GeoCoordinatesFactory.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace Morva::Map
{
namespace
{
// The number kept when it lies within 0 ... last, else 0.
template <class To, class From> To WithinTable(From value, To last)
{
    const auto number = static_cast<std::int32_t>(value);
    // The number carries over unchanged, so both enumerations must give an entry the same number,
    // and last must be the highest one. With last at 4, 4 stays 4, while 5 and -1 become 0.
    return number >= 0 && number <= static_cast<std::int32_t>(last) ? static_cast<To>(number) : To{};
}

// None for a number outside the table.
std::optional<::Map::AnimationValueType> EngineKind(AnimationValueType kind)
{
    switch (kind)
    {
    case AnimationValueType::Position: return ::Map::AnimationValueType::Position;
    case AnimationValueType::Rotation: return ::Map::AnimationValueType::Rotation;
    case AnimationValueType::ZoomLevel: return ::Map::AnimationValueType::Zoom;
    case AnimationValueType::Tilt: return ::Map::AnimationValueType::Tilt;
    case AnimationValueType::ScreenCenter: return ::Map::AnimationValueType::ScreenCenter;
    }
    return std::nullopt;
}

::Map::AnimationValue EngineValue(AnimationValueType kind, const AnimationValue& value)
{
    // The kind decides which member is read: position, point or the plain number. EngineBatches
    // asks EngineKind first, so only listed kinds arrive here.
    switch (kind)
    {
    case AnimationValueType::Position: return ::Map::AnimationValue(EnginePosition(value.position));
    case AnimationValueType::Rotation: return ::Map::AnimationValue(Radians(value.value));
    case AnimationValueType::Tilt: return ::Map::AnimationValue(EngineTilt(value.value));
    case AnimationValueType::ScreenCenter: return ::Map::AnimationValue(value.point.x, value.point.y);
    // Zoom needs no change of unit and takes the plain return below the switch.
    case AnimationValueType::ZoomLevel: break;
    }
    return ::Map::AnimationValue(value.value);
}
}  // namespace

float EngineTilt(float degrees)
{
    if (degrees - 90.0f < -90.0f)
        return Radians(-90.0f);
    // The shift comes before the limit: 45 becomes -45, and 120 becomes 30, cut to 0. A NaN fails
    // both comparisons, and std::min then returns its first argument, so it ends at 0 as well.
    return Radians(std::min(0.0f, degrees - 90.0f));
}

Library::DOUBLEPOSITION EnginePosition(const Position::GeoCoordinates& coordinates)
{
    return TypeLinkerTempl<Position::GeoCoordinates, Library::DOUBLEPOSITION>()(coordinates);
}

Position::GeoCoordinates PublicPosition(const Library::DOUBLEPOSITION& position)
{
    return TypeLinkerTempl<Library::DOUBLEPOSITION, Position::GeoCoordinates>()(position);
}

::Map::AnimationProperties EngineAnimation(const AnimationProperties& properties)
{
    return {WithinTable(properties.curve, ::Map::AnimationProperties::Curve::Bounce), properties.duration, false};
}

AnimationProperties PublicAnimation(const ::Map::AnimationProperties& properties)
{
    return {WithinTable(properties.m_eCurve, AnimationProperties::AnimationCurve::Bounce), properties.m_dwDuration};
}

::Map::ScreenCenterSettings EngineScreenCenter(const ScreenCenterSettings& settings)
{
    // The order is follow before free, centres before animations; as both members of a pair have
    // the same type, a swap would still compile.
    return {{settings.followCenter.x, settings.followCenter.y},
            {settings.freeCenter.x, settings.freeCenter.y},
            EngineAnimation(settings.followAnimation),
            EngineAnimation(settings.freeAnimation)};
}

ScreenCenterSettings PublicScreenCenter(const ::Map::ScreenCenterSettings& settings)
{
    return {{settings.m_followCenter.x, settings.m_followCenter.y},
            {settings.m_freeCenter.x, settings.m_freeCenter.y},
            PublicAnimation(settings.m_followAnimation),
            PublicAnimation(settings.m_freeAnimation)};
}

::Map::CameraMovementMode EngineMovementMode(Camera::MovementMode mode)
{
    return WithinTable(mode, ::Map::CameraMovementMode::FollowPositionWithAutozoom);
}

Camera::MovementMode PublicMovementMode(::Map::CameraMovementMode mode)
{
    return WithinTable(mode, Camera::MovementMode::FollowPositionWithAutozoom);
}

::Map::CameraRotationMode EngineRotationMode(Camera::RotationMode mode)
{
    return WithinTable(mode, ::Map::CameraRotationMode::Vehicle);
}

Camera::RotationMode PublicRotationMode(::Map::CameraRotationMode mode)
{
    return WithinTable(mode, Camera::RotationMode::Vehicle);
}

std::vector<::Map::BatchAnimation> EngineBatches(const std::vector<BatchAnimation>& batches)
{
    std::vector<::Map::BatchAnimation> engine;
    engine.reserve(batches.size());
    for (const BatchAnimation& batch : batches)
    {
        ::Map::BatchAnimation& step = engine.emplace_back(
            WithinTable(batch.curve, ::Map::AnimationProperties::Curve::Bounce), batch.duration);
        // A batch with no known kind still leaves its curve and duration behind, so the positions
        // in both lists keep matching.
        for (const auto& [kind, value] : batch.values)
            if (const std::optional<::Map::AnimationValueType> engineKind = EngineKind(kind))
                step.m_Values.emplace(*engineKind, EngineValue(kind, value));
    }
    return engine;
}
}  // namespace Morva::Map
