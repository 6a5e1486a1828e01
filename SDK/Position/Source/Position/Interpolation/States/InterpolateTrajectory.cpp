/*
 * Moves the shown vehicle along the path that came with the fixes. AddLocation turns a usable fix
 * into a new motion on the held, merged or replaced path; GetPosition asks that motion for a
 * distance, projects it onto the path and steers the course toward the segment reached. Both
 * return null to stay in this state, or a WaitingForGPS state to leave it. The two share the
 * tunnel times: GetPosition sets them, while AddLocation reads them to ignore fixes and clears
 * them once a fix is used.
 */
#include "Position/Source/Position/Interpolation/States/InterpolateTrajectory.h"

#include "Position/Source/Position/Interpolation/States/Internal/StateTexts.h"
#include "Position/Source/Position/Interpolation/States/WaitingForGPS.h"

#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Position::InterpolationState
{
namespace
{
// A new path whose present point lies closer than this to the followed one continues it.
constexpr double kMergeDistance = 3.0;  // position units
// Shorter segments give no heading worth turning to.
constexpr double kHeadingSegment = 4.0;  // metres
// Smaller course changes at a vertex are not animated.
constexpr double kCourseChange = 1.0;  // degrees

using Runtime_t = Library::Timestamp::Runtime_t;

// Run time 0 stands for "no time"; the tunnel times are cleared by assigning a default Runtime_t.
bool IsSet(Runtime_t t)
{
    return t.Get() != 0;
}

bool HasSegment(const TrajectoryPath& path)
{
    return path.GetVertices().size() >= 2;
}

// Needs a path with a segment, so HasSegment comes first. A vertex holds the length of the segment
// that ends at it, hence index 1 for the first one.
bool FirstSegmentIsLong(const TrajectoryPath& path)
{
    return path.GetVertices()[1].m_dLength > kHeadingSegment;
}

Library::Heading FirstSegmentHeading(const TrajectoryPath& path)
{
    return path.GetVertices()[0].m_pos.GetHeading(path.GetVertices()[1].m_pos);
}

// The fix's speed along the path's first segment: a vehicle heading across the path moves slower along it.
Library::SpeedT<double> SpeedAlong(const CLocation& fix, const TrajectoryPath& path)
{
    // Without a usable heading on either side there is no angle to correct by, and the full speed
    // counts.
    if (!FirstSegmentIsLong(path) || !fix.m_course.IsValid())
        return fix.m_speed;
    const float angle = FirstSegmentHeading(path) - fix.m_course;
    const float along = std::cos(angle * 3.141592f / 180.0f);
    // At 10 m/s and 60 degrees off the path this gives 5 m/s. At 120 degrees the product is -5 and
    // becomes 0, so a fix heading against the path does not drive the vehicle backwards.
    return Library::SpeedT<double>(std::max(0.0, fix.m_speed.value() * along));
}

// Metres from the path's start to where the tunnel of the segment ending at vertex index ends: at that vertex
// or the first one after it outside a tunnel (a segment is in a tunnel when its start vertex is), or at the end.
double TunnelEnd(const TrajectoryPath& path, int32_t index)
{
    const std::vector<TrajectoryVertex>& vertices = path.GetVertices();
    double length = path.CalcLength(index);
    // With vertices 1 and 2 in the tunnel and 3 outside, index 1 adds the segments ending at 2 and
    // 3 and stops there.
    for (size_t k = static_cast<size_t>(index); k + 1 < vertices.size() && vertices[k].m_bTunnel; ++k)
        length += vertices[k + 1].m_dLength;
    return length;
}

double Seconds(int32_t milliseconds)
{
    return milliseconds / 1000.0;
}
}  // namespace

InterpolateTrajectory::InterpolateTrajectory(Machine* machine, const CLocation& fix, TrajectoryPath path, Runtime_t now)
    : BasePositionState(machine), m_lastLocation(fix), m_path(std::move(path)), m_dSpeed(fix.m_speed),
      m_kinematics(now, fix.m_speed), m_courseAnimator(fix.m_course.Get(), GetSettings().m_nCourseAnimationTime,
                                                       GetSettings().m_pCourseInterpolator.get())
{
}

std::unique_ptr<PositionState> InterpolateTrajectory::AddLocation(const CLocation& fix, TrajectoryPath path,
                                                                  Runtime_t now)
{
    // The order of the tests matters. An inaccurate fix without speed must not reach the
    // standstill test and stop the vehicle, and in a tunnel a standing fix without a path is
    // dropped too, so the motion carries on through it.
    if (!fix.IsValid() || fix.m_accuracy.value() >= GetSettings().m_dMaxAccuracy)
        return nullptr;
    // Fixes taken in a tunnel are ignored.
    if (IsSet(m_tunnelEnterTime) && (!HasSegment(path) || path.GetVertices().front().m_bTunnel))
        return nullptr;
    if (!Details::IsMoving(fix.m_speed))
        return std::make_unique<WaitingForGPS>(Owner(), fix);
    // Tunnel times are found anew after a used fix: the next GetPosition that shows a point in a
    // tunnel sets them again. An exit time left from the old motion could put off the giving-up
    // test.
    m_tunnelEnterTime = Runtime_t();
    m_tunnelExitTime = Runtime_t();
    if (!HasSegment(m_path))
    {
        m_path = std::move(path);
        m_dSpeed = fix.m_speed;
        m_lastLocation = fix;
        return nullptr;
    }
    // Read from the motion still in force, before Setup replaces it: this is the point from which
    // the next motion has to go on.
    const double shown = m_kinematics.CalcDistance(now);
    return HasSegment(path) ? FollowNewPath(fix, std::move(path), now, shown) : FollowHeldPath(fix, now, shown);
}

std::unique_ptr<PositionState> InterpolateTrajectory::FollowHeldPath(const CLocation& fix, Runtime_t now, double shown)
{
    const TrajectoryPath::PositionProjection placed = m_path.CalcProjectionByPosition(fix.m_position);
    // The negated comparison also catches NaN. A fix placed at the very start of the held path
    // leaves the state as well.
    if (!(placed.m_dDistanceFromStart > 0.0))
        return std::make_unique<WaitingForGPS>(Owner(), fix);
    const int32_t span = GetSettings().m_nMotionSpanTime;
    // The gap between fix and shown point, plus what the vehicle drives from the fix until the
    // motion ends. With the fix at 120 m, the vehicle shown at 100 m, 10 m/s, a fix 200 ms old and
    // a span of 1500 ms, it is 20 + 1.7 * 10 = 37 m.
    const double distance =
        (placed.m_dDistanceFromStart - shown) + Seconds((now + span) - fix.m_runtime) * fix.m_speed.value();
    m_kinematics.Setup(now, now + span, m_dSpeed, fix.m_speed, distance, 0.0);
    // The running turn was timed by the old motion, so it is dropped at the course reached; a
    // later GetPosition plans the next one.
    m_courseAnimator.Reset(now);
    // The shown position becomes distance 0 of the new segment.
    m_path.TrimAtDistance(shown);
    m_dSpeed = fix.m_speed;
    m_lastLocation = fix;
    return nullptr;
}

std::unique_ptr<PositionState> InterpolateTrajectory::FollowNewPath(const CLocation& fix, TrajectoryPath path,
                                                                    Runtime_t now, double shown)
{
    // Where the vehicle is now on the new path, which starts at the fix.
    const TrajectoryPath::DistanceProjection present =
        path.CalcProjectionByDistance(Seconds(now - fix.m_runtime) * fix.m_speed.value());
    if (present.m_nIndex < 0)
        return std::make_unique<WaitingForGPS>(Owner(), fix);
    // Projected before MergePath changes the held path, because the shown distance is counted on
    // that path as it is now.
    const TrajectoryPath::PositionProjection onHeld = m_path.CalcProjectionByPosition(present.m_vertex.m_pos);
    if (onHeld.m_nIndex < 0)
        return std::make_unique<WaitingForGPS>(Owner(), fix);

    const Library::SpeedT<double> speed = SpeedAlong(fix, path);
    const int32_t span = GetSettings().m_nMotionSpanTime;
    if (onHeld.m_dDistanceToPath < kMergeDistance)
    {
        MergePath(shown, std::move(path), now);
        const double distance =
            (onHeld.m_dDistanceFromStart - shown) + Seconds((now - fix.m_runtime) + span) * speed.value();
        m_kinematics.Setup(now, now + span, m_dSpeed, speed, distance, 0.0);
        m_courseAnimator.Reset(now);
    }
    else
    {
        // Another road: the shown position restarts at the new path's start.
        const double course = FirstSegmentIsLong(path) ? FirstSegmentHeading(path).Get() : fix.m_course.Get();
        m_path = std::move(path);
        // Equal start and end times leave no catch-up phase: one second from now, at 10 m/s,
        // CalcDistance gives 10 m.
        m_kinematics.Setup(now, now, speed, speed, 0.0, 0.0);
        // The course jumps together with the position; a turn left over from the old road would go
        // on easing toward that road's heading.
        m_courseAnimator.ResetCourse(course);
    }
    m_dSpeed = speed;
    m_lastLocation = fix;
    return nullptr;
}

void InterpolateTrajectory::MergePath(double distance, TrajectoryPath path, Runtime_t /*t*/)
{
    if (!HasSegment(m_path))
    {
        m_path = std::move(path);
        return;
    }
    if (m_path.Merge(std::move(path)) >= 0)
        m_path.TrimAtDistance(distance);
}

std::unique_ptr<PositionState> InterpolateTrajectory::GetPosition(Runtime_t t, CLocation& out)
{
    // Whatever is not interpolated below, such as speed and accuracy, stays as the last fix had
    // it.
    out = m_lastLocation;
    const TrajectoryPath::DistanceProjection shown = m_path.CalcProjectionByDistance(m_kinematics.CalcDistance(t));
    // Has to run before the giving-up test, which reads the exit time that this call may set.
    TrackTunnel(t, shown);

    Library::DOUBLEPOSITION position = shown.m_vertex.m_pos;
    if (std::isnan(position.lX) || std::isnan(position.lY))
    {
        MORVA_LOG(Warn) << "InterpolateTrajectory::GetPosition - vertex position not a number!";
        position = Library::DOUBLEPOSITION::Invalid;
    }
    // Before the path, beyond its end or without a segment the fix's position stays.
    if (!(position == Library::DOUBLEPOSITION::Invalid))
        out.m_position = position;

    const int32_t prediction = GetSettings().m_nPredictionTime;
    // With a prediction time of 5000 ms, a last fix at 0 and a tunnel exit computed for 12000, the
    // state gives up at 17000 instead of 5000. The state that follows receives the position shown
    // here, not that of the fix.
    if (t - m_lastLocation.m_runtime >= prediction && !shown.m_vertex.m_bTunnel &&
        (!IsSet(m_tunnelExitTime) || (t - m_tunnelExitTime > 0 && t - m_tunnelExitTime >= prediction)))
        return std::make_unique<WaitingForGPS>(Owner(), out);

    // A turn that is pending or running is left to finish; replanning it at each call would
    // restart its easing every time.
    if (m_courseAnimator.IsDead(t) && shown.m_nIndex >= 0)
        TurnTowardSegment(t, shown.m_nIndex);
    out.m_course = Library::Heading(m_courseAnimator.GetCourse(t));
    return nullptr;
}

void InterpolateTrajectory::TrackTunnel(Runtime_t t, const TrajectoryPath::DistanceProjection& shown)
{
    if (!IsSet(m_tunnelEnterTime) && shown.m_vertex.m_bTunnel)
    {
        m_tunnelEnterTime = t;
        // Worked out once, on entry. It keeps matching the motion while the vehicle is inside,
        // because a fix that sets up another motion clears both times first.
        m_tunnelExitTime = m_kinematics.CalDuration(TunnelEnd(m_path, shown.m_nIndex));
    }
    else if (IsSet(m_tunnelEnterTime) && !shown.m_vertex.m_bTunnel)
    {
        // The exit time stays: the giving-up rule counts from it.
        m_tunnelEnterTime = Runtime_t();
    }
}

void InterpolateTrajectory::TurnTowardSegment(Runtime_t t, int32_t index)
{
    const double course = m_courseAnimator.GetCourse(t);
    const std::vector<TrajectoryVertex>& vertices = m_path.GetVertices();
    const TrajectoryVertex& end = vertices[static_cast<size_t>(index)];
    if (!(end.m_dLength > kHeadingSegment))
        return;
    const double heading = vertices[static_cast<size_t>(index) - 1].m_pos.GetHeading(end.m_pos).Get();
    if (std::fabs(heading - course) <= kCourseChange)
        return;
    const Runtime_t arrival = m_kinematics.CalDuration(m_path.CalcLength(index));
    // The turn is wanted right now, so its first half is empty and only the part after t remains.
    // With a span of 500 ms it takes 250 ms when the segment's end is 2 s away, and 100 ms when it
    // is 100 ms away.
    m_courseAnimator.SetupAnimation(t, course, arrival, heading, t);
}

bool InterpolateTrajectory::IsInTunnel(Runtime_t t) const
{
    // Past the computed exit the answer is false even if no GetPosition has cleared the entry time
    // yet.
    return IsSet(m_tunnelEnterTime) && t - m_tunnelEnterTime >= 0 && IsSet(m_tunnelExitTime) &&
           m_tunnelExitTime - t >= 0;
}

std::vector<Library::DOUBLEPOSITION> InterpolateTrajectory::GetInterpolatedDebugPoints() const
{
    std::vector<Library::DOUBLEPOSITION> points;
    points.reserve(m_path.GetVertices().size());
    for (const TrajectoryVertex& vertex : m_path.GetVertices())
        points.push_back(vertex.m_pos);
    return points;
}

Root::CString InterpolateTrajectory::GetDiagnosticsInfo() const
{
    // The values are taken at the moment of the call, not at the time last given to GetPosition.
    const Runtime_t now = Runtime_t::Now();
    Root::CString info("trajectory: length=");
    info << m_path.CalcLength() << " (" << m_path.GetVertices().size()
         << " points) , lifetime=" << Details::TimeText(Runtime_t::FromNumber(now - m_lastLocation.m_runtime))
         << " ms\n";
    info << "speed: " << Details::SpeedText(m_kinematics.CalcCurrentSpeed(now)) << "\n";
    // What SpeedAlong took off the fix's speed: 5 m/s along the path from a fix at 10 m/s shows as
    // -18 km/h. It is 0 after a fix that came without a path.
    info << "adjusted speed: " << Details::SpeedText(m_dSpeed - m_lastLocation.m_speed) << "\n";
    info << "acceleration: " << m_kinematics.CalcCurrentAcceleration(now) << " m/s2\n";
    if (IsSet(m_tunnelEnterTime))
    {
        info << "vehicle is in tunnel: " << Seconds(now - m_tunnelEnterTime) << " sec\n";
        info << "             exit in: " << Seconds(m_tunnelExitTime - now) << " sec\n";
    }
    return info;
}
}  // namespace Position::InterpolationState
