#pragma once

// How a public camera change moves: its curve and duration; the screen centres of the camera's two movement modes;
// and the values of a batch animation, several camera values moved together by one curve and duration.
//
//   Morva::Map::BatchAnimation batch(Morva::Map::AnimationProperties::AnimationCurve::Decelerate, 800);
//   batch.values.emplace(Morva::Map::AnimationValueType::ZoomLevel, Morva::Map::AnimationValue(16.0f));
//   batch.values.emplace(Morva::Map::AnimationValueType::Position, Morva::Map::AnimationValue(monaco));
//   const unsigned id = camera.Animate({batch});

#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/Point2.h"

#include <cstdint>
#include <unordered_map>

namespace Morva::Map
{
class AnimationProperties
{
public:
    // A number outside the table animates linearly.
    enum class AnimationCurve : std::int32_t
    {
        Linear = 0,
        Accelerate = 1,
        Decelerate = 2,
        AccelerateDecelerate = 3,
        Bounce = 4,
    };

    AnimationProperties() = default;
    // Duration in milliseconds; 0 changes the value at once.
    AnimationProperties(AnimationCurve animationCurve, unsigned int milliseconds)
        : curve(animationCurve), duration(milliseconds)
    {
    }
    virtual ~AnimationProperties() = default;
    AnimationProperties(const AnimationProperties&) = default;
    AnimationProperties& operator=(const AnimationProperties&) = default;

    AnimationCurve curve = AnimationCurve::Linear;
    unsigned int duration = 0;
};

// Relative positions in the view (0 to 1 on each axis) of the camera's target while it follows the vehicle and
// while it is free, and how a switch of movement mode moves to each.
struct ScreenCenterSettings
{
    Point2<float> followCenter{0.5f, 0.5f};
    Point2<float> freeCenter{0.5f, 0.5f};
    AnimationProperties followAnimation;
    AnimationProperties freeAnimation;
};

// What a batch value moves: a position, a rotation (degrees), a zoom level, a tilt (degrees from straight down) or
// the screen centre (relative x, y). A number outside the table is skipped.
enum class AnimationValueType : std::int32_t
{
    Position = 0,
    Rotation = 1,
    ZoomLevel = 2,
    Tilt = 3,
    ScreenCenter = 4,
};

// The target of one batch value, in the form its kind names.
struct AnimationValue
{
    explicit AnimationValue(float single) : value(single) {}
    AnimationValue(float x, float y) : point{x, y} {}
    explicit AnimationValue(const Position::GeoCoordinates& target) : position(target) {}

    float value = 0.0f;
    Point2<float> point;
    Position::GeoCoordinates position;
};

class BatchAnimation : public AnimationProperties
{
public:
    BatchAnimation(AnimationCurve animationCurve, unsigned int milliseconds)
        : AnimationProperties(animationCurve, milliseconds)
    {
    }

    std::unordered_map<AnimationValueType, AnimationValue> values;
};
}  // namespace Morva::Map
