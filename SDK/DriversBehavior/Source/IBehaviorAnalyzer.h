#pragma once

#include "Library/Source/Math/Speed.h"

namespace Position
{
struct CLocationBundle;
}  // namespace Position

namespace DriversBehavior
{
// Where behaviour analyzers report. The speeding and cornering events come from worker threads.
class IBehaviorEventListener
{
public:
    virtual ~IBehaviorEventListener() = default;
    virtual void OnSpeedingEvent(const Position::CLocationBundle& location, Library::SpeedT<double> speedRestriction,
                                 Library::SpeedT<double> currentSpeed) = 0;
    virtual void OnCurvingEvent(const Position::CLocationBundle& location, Library::SpeedT<double> turnSpeed,
                                float radius) = 0;
    virtual void OnAccelerationEvent(const Position::CLocationBundle& location,
                                     Library::SpeedT<double> speedChange) = 0;
    virtual void OnDecelerationEvent(const Position::CLocationBundle& location,
                                     Library::SpeedT<double> speedChange) = 0;
    virtual void OnDistractionEvent(const Position::CLocationBundle& location) = 0;
};

// One analyzer of the fixes, fed on the dispatcher thread.
class IBehaviorAnalyzer
{
public:
    virtual ~IBehaviorAnalyzer() = default;
    virtual void Initialize(IBehaviorEventListener* listener) = 0;
    // Waits for the work in flight; no event follows.
    virtual void Deinitialize() = 0;
    virtual void AddLocation(const Position::CLocationBundle& location) = 0;
    // Returns once no work is in flight.
    virtual void Wait() = 0;
};

// The listener kept, nothing to wait for.
class BehaviorAnalyzerBase : public IBehaviorAnalyzer
{
public:
    void Initialize(IBehaviorEventListener* listener) override { m_pListener = listener; }
    void Deinitialize() override { Wait(); }
    void Wait() override {}

protected:
    IBehaviorEventListener* m_pListener = nullptr;  // not owned
};
}  // namespace DriversBehavior
