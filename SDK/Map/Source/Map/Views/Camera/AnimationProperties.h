#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Math/Point2.h"

#include <cstdint>
#include <map>

namespace Map
{
// The identifier of one animation of one camera value, or of one batch of them; 0 means none. Each camera position
// issues them from one counter, so batch and value identifiers never collide.
using AnimationId = uint32_t;

// How a camera value moves to its target: the easing curve, the duration in milliseconds (0: at once), and whether
// a value that is animating already keeps the end time of its running animation.
//
//   const Map::AnimationProperties slow(Map::AnimationProperties::Curve::AccelerateDecelerate, 500, false);
//   camera.SetDistance(2000.0f, slow);
//   camera.SetTilt(-1.2f, Map::AnimationProperties{});   // at once
struct AnimationProperties
{
    enum class Curve : int32_t
    {
        Linear = 0,
        Accelerate = 1,
        Decelerate = 2,
        AccelerateDecelerate = 3,
        Bounce = 4,
    };

    AnimationProperties() = default;
    AnimationProperties(Curve curve, uint32_t duration, bool keepEndTime = false)
        : m_eCurve(curve), m_dwDuration(duration), m_bKeepEndTime(keepEndTime)
    {
    }

    Curve m_eCurve = Curve::Linear;
    uint32_t m_dwDuration = 0;
    bool m_bKeepEndTime = false;
};

// The kinds of value a batch step animates.
enum class AnimationValueType : int32_t
{
    Position = 0,      // a Library::DOUBLEPOSITION
    Rotation = 1,      // radians
    Zoom = 2,          // a camera distance (the camera facade puts a zoom level here and converts it)
    ScreenCenter = 3,  // a Library::Point2 relative to the view
    Tilt = 4,          // radians
};

// The target of one batch value, in the form its kind names.
struct AnimationValue
{
    AnimationValue() = default;
    explicit AnimationValue(float value) : m_fValue(value) {}
    AnimationValue(float x, float y) : m_Point(x, y) {}
    explicit AnimationValue(const Library::DOUBLEPOSITION& position) : m_Position(position) {}

    float m_fValue = 0.0f;
    Library::Point2 m_Point;
    Library::DOUBLEPOSITION m_Position;
};

// One step of a batch: the values that start together with the step's curve and duration, at most one per kind,
// applied in the order of their kinds.
struct BatchAnimation : AnimationProperties
{
    BatchAnimation(Curve curve, uint32_t duration) : AnimationProperties(curve, duration, false) {}

    std::map<AnimationValueType, AnimationValue> m_Values;
};
}  // namespace Map
