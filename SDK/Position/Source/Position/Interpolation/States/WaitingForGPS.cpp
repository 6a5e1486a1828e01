/*
 * Keeps the newest accepted fix as the shown position and hands over to InterpolateTrajectory once
 * a moving fix brings a path with at least one segment.
 */
#include "Position/Source/Position/Interpolation/States/WaitingForGPS.h"

#include "Position/Source/Position/Interpolation/States/Internal/StateTexts.h"
#include "Position/Source/Position/Interpolation/States/InterpolateTrajectory.h"

#include "Root/Source/Log/Log.h"

namespace Position::InterpolationState
{
std::unique_ptr<PositionState> WaitingForGPS::AddLocation(const CLocation& fix, TrajectoryPath path, Runtime_t now)
{
    if (!fix.IsValid())
    {
        // An invalid fix has no other text for its position.
        MORVA_LOG(Warn) << "VehicleInterpolation: Interpolator received invalid location"
                        << "[invalid]";
        return nullptr;
    }
    // The tick difference decides: with 1000 held, another 1000 gives 0 and is refused, 1001 gives
    // -1 and passes. An invalid held fix sets no lower bound.
    if (m_location.IsValid() && m_location.m_runtime - fix.m_runtime >= 0)
    {
        MORVA_LOG(Warn) << "VehicleInterpolation: Interpolator received location with old timestamp "
                        << Details::TimeText(fix.m_runtime) << ". First valid is "
                        << Details::TimeText(m_location.m_runtime) << " + 1";
        return nullptr;
    }
    // Stored before the path is judged, so a standing fix, or one without a path, still updates
    // the shown position.
    m_location = fix;
    if (path.GetVertices().size() < 2 || !Details::IsMoving(fix.m_speed))
        return nullptr;
    return std::make_unique<InterpolateTrajectory>(Owner(), m_location, std::move(path), now);
}

std::unique_ptr<PositionState> WaitingForGPS::GetPosition(Runtime_t /*t*/, CLocation& out)
{
    out = m_location;
    return nullptr;
}
}  // namespace Position::InterpolationState
