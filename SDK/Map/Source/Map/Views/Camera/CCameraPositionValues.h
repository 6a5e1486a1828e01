#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/TMargin.h"

#include <cfloat>

namespace Map
{
// Every value of a camera at once: the geographic target (1e-5 degree; (-DBL_MAX, -DBL_MAX) while there is none),
// and rotation, tilt, distance and screen centre each as requested (animated, before its limit) and as limited, and
// the screen padding. Rotation and tilt in radians; the tilt -pi/2 looks straight down and 0 at the horizon; the
// screen centre relative to the view, (0.5, 0.5) its middle.
struct CCameraPositionValues
{
    CCameraPositionValues() = default;
    CCameraPositionValues(float rotation, float tilt, float distance, const Library::Point2& screenCenter)
        : m_fRequestedRotation(rotation), m_fRequestedTilt(tilt), m_fRequestedDistance(distance),
          m_RequestedScreenCenter(screenCenter)
    {
    }

    // Every field but the padding nearly equal (within the epsilon of its type, relative to the larger of 1 and
    // the two values).
    bool operator==(const CCameraPositionValues& other) const;
    bool operator!=(const CCameraPositionValues& other) const { return !(*this == other); }

    Library::DOUBLEPOSITION m_Position = Library::DOUBLEPOSITION::Invalid;
    float m_fRequestedRotation = 0.0f;
    float m_fRotation = 0.0f;
    float m_fRequestedTilt = 0.0f;
    float m_fTilt = 0.0f;
    float m_fRequestedDistance = 0.0f;
    float m_fDistance = 0.0f;
    Library::Point2 m_RequestedScreenCenter{0.5f, 0.5f};
    Library::Point2 m_ScreenCenter{0.5f, 0.5f};
    Library::TMargin<float> m_Padding;
};

// |a - b| <= epsilon × max(1, |a|, |b|).
bool NearlyEqual(double a, double b);
bool NearlyEqual(float a, float b);
// Both coordinates nearly equal to those of Library::DOUBLEPOSITION::Invalid.
bool IsNoPosition(const Library::DOUBLEPOSITION& position);
}  // namespace Map
