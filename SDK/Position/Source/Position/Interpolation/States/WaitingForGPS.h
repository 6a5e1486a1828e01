#pragma once

#include "Position/Source/Position/Interpolation/States/PositionState.h"

namespace Position::InterpolationState
{
// Holds the last accepted fix and answers every query with it, until a newer moving fix comes with a path to
// follow.
class WaitingForGPS final : public BasePositionState
{
public:
    WaitingForGPS(Machine* machine, const CLocation& location) : BasePositionState(machine), m_location(location) {}

    Root::CString GetName() const override { return Root::CString("waiting for GPS"); }
    Root::CString GetDiagnosticsInfo() const override { return Root::CString("no info"); }
    // Refuses invalid fixes and fixes not newer than the held one (both logged).
    std::unique_ptr<PositionState> AddLocation(const CLocation& fix, TrajectoryPath path, Runtime_t now) override;
    std::unique_ptr<PositionState> GetPosition(Runtime_t t, CLocation& out) override;
    bool IsInTunnel(Runtime_t /*t*/) const override { return false; }
    Library::SpeedT<double> GetInstantSpeed(Runtime_t /*t*/) const override { return m_location.m_speed; }

private:
    CLocation m_location;
};
}  // namespace Position::InterpolationState
