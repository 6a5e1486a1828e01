#pragma once

#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Math/Speed.h"

namespace DriversBehavior
{
// The events of the way the vehicle is driven, each with the raw fix it was raised at. Speeds in m/s.
struct BehaviorEventSpeeding
{
    Position::CLocation m_location;
    Library::SpeedT<double> m_speedRestriction{0.0};  // the road's limit
    Library::SpeedT<double> m_currentSpeed{0.0};
};

// Into a bend the vehicle took too fast.
struct BehaviorEventCurving
{
    Position::CLocation m_location;
    Library::SpeedT<double> m_turnSpeed{0.0};  // the speed the bend allows
    float m_radius = 0.0f;
};

struct BehaviorEventAcceleration
{
    Position::CLocation m_location;
    Library::SpeedT<double> m_speedChange{0.0};  // gained since the previous fix
};

struct BehaviorEventDeceleration
{
    Position::CLocation m_location;
    Library::SpeedT<double> m_speedChange{0.0};  // negative
};

struct BehaviorEventDistraction
{
    Position::CLocation m_location;
};
}  // namespace DriversBehavior
