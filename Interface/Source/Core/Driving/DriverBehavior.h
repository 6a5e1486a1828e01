#pragma once

// How the vehicle is driven: speeding, bends taken too fast, hard acceleration and hard braking, found by the engine
// in the positions of the current source. Each object has analyzers of its own, working from its creation to its
// destruction; its events arrive on the main thread, and none once it is destroyed. Speeds in km/h, positions as the
// engine's fixes were (course 0 when a fix had none).
//
//   std::shared_ptr<Morva::Driving::DriverBehavior> driving = Morva::Driving::DriverBehavior::CreateDriverBehavior();
//   driving->OnSpeedingDetected.connect(&listener, &CListener::OnSpeeding);
//
// Making and destroying one wait for the engine's dispatcher.

#include "Core/Position/GeoPosition.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>

namespace Morva::Driving
{
struct BehaviorEvent
{
    Position::GeoPosition position{{}, 0.0, 0.0};  // where the event was found
};

struct BehaviorEventSpeeding : BehaviorEvent
{
    double speedRestriction = 0.0;  // the road's limit
    double currentSpeed = 0.0;
};

// Into a bend faster than it allows.
struct BehaviorEventCurving : BehaviorEvent
{
    double speedOverSafeLimit = 0.0;  // the speed the bend allows
    double corneringRadius = 0.0;     // the engine's measure of the bend, as it gives it
};

// By 13 km/h a second or more since the fix before.
struct BehaviorEventAcceleration : BehaviorEvent
{
    double speedChange = 0.0;  // gained
};

struct BehaviorEventDeceleration : BehaviorEvent
{
    double speedChange = 0.0;  // lost: negative
};

// The engine finds none; the kind is there for the interface's sake.
struct BehaviorEventDistraction : BehaviorEvent
{
};

class DriverBehavior
{
public:
    // An object with analyzers of its own. Throws std::logic_error while no engine with positioning runs or no
    // UI-thread dispatcher is provided.
    static std::shared_ptr<DriverBehavior> CreateDriverBehavior();

    virtual ~DriverBehavior() = default;

    Sigslot::signal<const BehaviorEventSpeeding&> OnSpeedingDetected;
    Sigslot::signal<const BehaviorEventCurving&> OnCurvingDetected;
    Sigslot::signal<const BehaviorEventAcceleration&> OnAccelerationDetected;
    Sigslot::signal<const BehaviorEventDeceleration&> OnDecelerationDetected;
    Sigslot::signal<const BehaviorEventDistraction&> OnDistractionDetected;
};
}  // namespace Morva::Driving
