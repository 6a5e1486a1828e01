#pragma once

#include "Position/Source/Position/Interpolation/States/Machine.h"
#include "Position/Source/Position/Interpolation/TrajectoryPath.h"
#include "Position/Source/Position/Location/CLocation.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Math/Speed.h"
#include "Library/Source/Time/Runtime.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <vector>

namespace Position::InterpolationState
{
// One state of the vehicle interpolator: what it does with a fix and how it answers a position query. A call
// that returns a state asks the interpolator to switch to it; an empty result keeps the current one.
//
//   std::unique_ptr<PositionState> state = std::make_unique<WaitingForGPS>(&machine, CLocation());
//   if (auto next = state->AddLocation(fix, std::move(path), Runtime_t::Now()))
//       state = std::move(next);
//   CLocation shown;
//   if (auto next = state->GetPosition(Runtime_t::Now(), shown))
//       state = std::move(next);
//
// States are plain objects: the interpolator's mutex serialises every call.
class PositionState
{
public:
    using Runtime_t = Library::Timestamp::Runtime_t;

    virtual ~PositionState() = default;

    virtual Root::CString GetName() const = 0;
    virtual Root::CString GetDiagnosticsInfo() const = 0;
    virtual std::unique_ptr<PositionState> AddLocation(const CLocation& fix, TrajectoryPath path, Runtime_t now) = 0;
    virtual std::unique_ptr<PositionState> GetPosition(Runtime_t t, CLocation& out) = 0;
    virtual bool IsInTunnel(Runtime_t t) const = 0;
    virtual Library::SpeedT<double> GetInstantSpeed(Runtime_t t) const = 0;
    virtual const CVehicleInterpolationSettings& GetSettings() const = 0;
    virtual std::vector<Library::DOUBLEPOSITION> GetInterpolatedDebugPoints() const = 0;
};

// A state run by a machine, whose settings it reads; it shows no points unless it follows a path.
class BasePositionState : public PositionState
{
public:
    explicit BasePositionState(Machine* machine) : m_pMachine(machine) {}

    const CVehicleInterpolationSettings& GetSettings() const override { return m_pMachine->GetSettings(); }
    std::vector<Library::DOUBLEPOSITION> GetInterpolatedDebugPoints() const override { return {}; }

protected:
    Machine* Owner() const { return m_pMachine; }

private:
    Machine* m_pMachine;  // not owned; the interpolator outlives its states
};
}  // namespace Position::InterpolationState
