#pragma once

#include "Position/Source/Position/Interpolation/CourseAnimator.h"
#include "Position/Source/Position/Interpolation/Kinematics.h"
#include "Position/Source/Position/Interpolation/States/PositionState.h"

namespace Position::InterpolationState
{
// Follows the path ahead: each fix sets up a motion segment toward where the vehicle will be at the end of the
// motion span, and a query answers with the point of the path reached at that time, its course eased toward
// each segment's heading. Through a tunnel (where fixes are ignored) the vehicle is carried on to the computed
// exit; without fixes it gives up after the prediction time and the interpolator waits again.
class InterpolateTrajectory final : public BasePositionState
{
public:
    InterpolateTrajectory(Machine* machine, const CLocation& fix, TrajectoryPath path, Runtime_t now);

    Root::CString GetName() const override { return Root::CString("trajectory interpolation"); }
    // Path, speeds, acceleration and tunnel times as of now.
    Root::CString GetDiagnosticsInfo() const override;
    // Ignores invalid, inaccurate and (in a tunnel) tunnel fixes; waits on a standing or unplaceable fix.
    std::unique_ptr<PositionState> AddLocation(const CLocation& fix, TrajectoryPath path, Runtime_t now) override;
    std::unique_ptr<PositionState> GetPosition(Runtime_t t, CLocation& out) override;
    bool IsInTunnel(Runtime_t t) const override;
    Library::SpeedT<double> GetInstantSpeed(Runtime_t t) const override { return m_kinematics.CalcCurrentSpeed(t); }
    std::vector<Library::DOUBLEPOSITION> GetInterpolatedDebugPoints() const override;

    // Joins a newer path onto the one followed and cuts it at the shown distance, so that the shown position
    // becomes distance 0; a newer path with no common vertex replaces it uncut. The time is not used.
    void MergePath(double distance, TrajectoryPath path, Runtime_t t);

private:
    // A new path whose point for the present lies on the followed one is merged into it; any other replaces it.
    std::unique_ptr<PositionState> FollowNewPath(const CLocation& fix, TrajectoryPath path, Runtime_t now,
                                                 double shown);
    // Without a new path the fix is placed on the followed one.
    std::unique_ptr<PositionState> FollowHeldPath(const CLocation& fix, Runtime_t now, double shown);
    void TrackTunnel(Runtime_t t, const TrajectoryPath::DistanceProjection& shown);
    void TurnTowardSegment(Runtime_t t, int32_t index);

    CLocation m_lastLocation;
    TrajectoryPath m_path;
    // The speed the current motion segment aims at: the fix's, along the path's direction.
    Library::SpeedT<double> m_dSpeed;
    Kinematics m_kinematics;
    // 0: none. Run-time ticks wrap into negative values, so only 0 means unset.
    Runtime_t m_tunnelEnterTime;
    Runtime_t m_tunnelExitTime;
    CourseAnimator m_courseAnimator;
};
}  // namespace Position::InterpolationState
