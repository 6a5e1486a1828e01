/*
 * Looks along the road for a bend too sharp for the vehicle's speed, and learns a friction
 * coefficient on the way. CreateTask runs one search on a pool: the constructor reads the stored
 * friction, GetDangerTurnInAdvance places the two cursors and ComputeDangerTurn does the work.
 * GetNextTurn groups shape points into bends and moves the cursor along, and the attribute probes
 * then look around the place where it left the cursor, so their results depend on being called
 * after it. Probes that walk several points save the cursor with CheckPoint and put it back with
 * Reset. UpdateFriction may change the friction that the danger test uses later in the same
 * search.
 */
#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"

#include "MapReader/Source/MapReader/Map/RoadFerryAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/Async.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace Navigation
{
namespace
{
constexpr float kPi = 3.141592f;

Library::LONGPOSITION Here(const CDangerTurnTask::Trajectory& trajectory)
{
    return trajectory->CurrentPosition().l();
}

// A point without a position ends the geometry where it lies, as the trajectory's end does.
bool Step(const CDangerTurnTask::Trajectory& trajectory, bool forward)
{
    // When the new point has no valid position, the cursor goes back to the last valid one, so a
    // false result leaves the caller on a point it can still measure from.
    if (!(forward ? trajectory->NextPoint() : trajectory->PrevPoint()))
        return false;
    if (Here(trajectory).IsValid())
        return true;
    forward ? trajectory->PrevPoint() : trajectory->NextPoint();
    return false;
}

bool HighClass(uint32_t roadClass)
{
    return roadClass == 0 || roadClass == 1;
}

// Toward zero, held inside the integer's range (a NaN gives 0).
template <class Integer> Integer Truncated(double value)
{
    // NaN is the one value that differs from itself; it has to be caught here because std::clamp
    // would pass it on to the cast.
    if (!(value == value))
        return 0;
    // Converting a double outside the target's range is undefined in C++, hence the clamp before
    // the cast. As int, -3.7 gives -3 and 1e12 gives 2147483647; as unsigned, -3.7 gives 0.
    const double low = static_cast<double>(std::numeric_limits<Integer>::min());
    const double high = static_cast<double>(std::numeric_limits<Integer>::max());
    return static_cast<Integer>(std::clamp(std::trunc(value), low, high));
}

// Serves both directions: the constructor reads the setting through the returned value and
// UpdateFriction assigns to it.
Library::CSettings::CSettingValue StoredFriction()
{
    return Root::CSingleton<Library::CSettings>::ref()[Library::NavigationDangerTurnFriction];
}
}  // namespace

Library::CFuture<CTurnInfo> CDangerTurnTask::CreateTask(Library::IExecutor& pool, Trajectory trajectory,
                                                        Trajectory clone,
                                                        std::shared_ptr<Routing::CRouteTrace> routeTrace,
                                                        const Position::CLocationBundle& location)
{
    // The lambda owns its share of both trajectories and a copy of the location, so the caller may
    // drop its own while the search is queued. The task object is built inside the lambda, so the
    // friction setting is read when the search runs, not when it is requested.
    return Library::Async("DangerTurnSearch", pool,
                          [trajectory = std::move(trajectory), clone = std::move(clone),
                           routeTrace = std::move(routeTrace), location]
                          {
                              CTurnInfo turn;
                              CDangerTurnTask task(trajectory, clone, routeTrace, location);
                              // The recommended speed is worked out with the friction as it stands
                              // after the search, including anything learned during it.
                              if (task.GetDangerTurnInAdvance(turn))
                                  turn.m_speed = Library::SpeedT<double>(task.GetMaxSpeedForTurn(turn));
                              return turn;
                          });
}

CDangerTurnTask::CDangerTurnTask(Trajectory trajectory, Trajectory clone,
                                 std::shared_ptr<Routing::CRouteTrace> routeTrace,
                                 const Position::CLocationBundle& location)
    : m_dFriction(ReadFriction(StoredFriction())),
      m_location(location),
      m_trajectory(std::move(trajectory)),
      m_trajectoryClone(std::move(clone)),
      m_routeTrace(std::move(routeTrace))
{
}

double CDangerTurnTask::ReadFriction(const Root::CString& text)
{
    const std::string stored(text.GetBuffer());
    double value = 0.0;
    const char* end = stored.data() + stored.size();
    // The whole text must be consumed, so "0.3" is read as 0.3 while "0.3x" and " 0.3" give the
    // default. A readable number outside the range is clamped instead: "5" becomes 1.0. from_chars
    // ignores the locale, so a decimal point is expected everywhere.
    const std::from_chars_result read = std::from_chars(stored.data(), end, value);
    if (stored.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(value))
        return kDefaultFriction;
    return std::clamp(value, kLowestFriction, kHighestFriction);
}

bool CDangerTurnTask::GetDangerTurnInAdvance(CTurnInfo& turn)
{
    if (!m_location.m_raw.IsValid())
        return false;
    // Written as a negated comparison so that a NaN speed is turned away together with zero and
    // negative ones.
    if (!(m_location.m_raw.m_speed.value() > 0.0))
        return false;
    m_dSpeed = m_location.m_raw.m_speed.value();
    Library::DOUBLEPOSITION vehicle;
    if (m_routeTrace)
    {
        if (m_trajectoryClone->PrevPoint())
            m_trajectoryClone->NextPoint();
        // The backward search starts one point further on, so that its first segment is the one
        // the forward search also starts with. With A behind and B ahead, forward reads A, B, C
        // and finds the bend at B; backward reads B, A, Z and finds the one at A.
        m_trajectory->NextPoint();
        vehicle = m_location.m_snapped.m_position;
    }
    else
    {
        if (m_trajectory->CurrentPosition() == Library::DOUBLEPOSITION::Invalid ||
            m_trajectoryClone->CurrentPosition() == Library::DOUBLEPOSITION::Invalid)
            return false;
        // Without a route the same overlap comes from moving the forward cursor one point back,
        // and the raw position is used instead of the snapped one.
        m_trajectoryClone->PrevPoint();
        vehicle = m_location.m_raw.m_position;
    }
    const Library::LONGPOSITION vehiclePosition = vehicle.l();
    if (!vehiclePosition.IsValid())
        return false;
    return ComputeDangerTurn(m_trajectory, m_trajectoryClone, turn, vehiclePosition);
}

bool CDangerTurnTask::ComputeDangerTurn(const Trajectory& trajectory, const Trajectory& clone, CTurnInfo& turn,
                                        const Library::LONGPOSITION& vehiclePosition)
{
    CTurnInfo ahead;
    CTurnInfo behind;
    CTurnInfo merged;
    // Read before GetNextTurn moves the clone; the window and the reported distances are relative
    // to this point.
    const double startDistance = clone->DistanceFromStart().value();
    if (!GetNextTurn(clone, ahead, true))
        return false;
    // When the bends on both sides of the vehicle join into one, that bend alone decides the
    // result and nothing further ahead is searched.
    if (GetNextTurn(trajectory, behind, false) && MergeTurns(ahead, behind, merged))
    {
        const bool urban = IsUrban(clone);
        const bool roundabout = IsTurnOnRoundabout(clone);
        // The probes run before the friction is updated, and the danger test after it, so the
        // merged bend is judged by the newly learned value.
        const bool roadMerge = IsTurnOnRoadMerge(merged, clone);
        const bool rampMerge = IsTurnOnRampMerge(merged, clone);
        if (!urban && !roadMerge && !rampMerge)
            UpdateFriction(merged);
        if (IsTurnDangerous(merged) && !urban && !roundabout && !roadMerge && !rampMerge)
        {
            turn = merged;
            turn.m_distanceFromStart = startDistance;
            return true;
        }
        return false;
    }

    // IsInTurn comes last: the friction is learned from an unmerged bend when the vehicle is
    // already close to it, not from one that is merely in sight.
    if (!IsUrban(clone) && !IsTurnOnRamp(ahead, clone) && !IsTurnOnHighwayGeometryBug(ahead, clone) &&
        !IsUTurn(ahead, clone) && !IsTurnOnRoadMerge(ahead, clone) && !IsTurnOnRampMerge(ahead, clone) &&
        IsInTurn(ahead, vehiclePosition))
        UpdateFriction(ahead);

    // The warning window is measured from where the search started: the trajectory's start may lie far behind, at
    // the start of the route.
    double window = GetEarlyWarningTime() * m_dSpeed;
    while (ahead.m_distance - startDistance < window)
    {
        if (!IsUrban(clone) && IsTurnDangerous(ahead) && !IsTurnOnRamp(ahead, clone) &&
            !IsTurnOnRampMerge(ahead, clone) && !IsTurnOnHighwayGeometryBug(ahead, clone) && !IsUTurn(ahead, clone) &&
            !IsTurnOnRoundabout(clone) && !IsTurnOnRoadMerge(ahead, clone))
        {
            turn = ahead;
            // GetNextTurn measures from the trajectory's start, so the offset is taken off to give
            // the distance from the start of the search.
            turn.m_distance -= startDistance;
            turn.m_distanceFromStart = startDistance;
            return true;
        }
        // A bend above the minimum angle that was not reported ends the search, unless it lies at
        // the edge of a ramp. Gentler bends and ramp edges are passed over, and the loop goes on
        // to the next one.
        if (!IsTurnOnRamp(ahead, clone) && ahead.m_angle > static_cast<float>(m_dwMinTurnAngle))
            return false;
        // GetNextTurn adds to the parts and the length, so a reused record would carry over those
        // of the previous bend.
        ahead = CTurnInfo();
        if (!GetNextTurn(clone, ahead, true))
            return false;
        window = GetEarlyWarningTime() * m_dSpeed;
    }
    return false;
}

// The first three points fix the side and the first angle; each later point joins while the bend
// keeps its side, its segments stay short and its angle stays close to the mean so far. m_parts
// counts the segments between bend points, so a bend with n parts has n + 1 angles and a single
// corner has 0 parts.
bool CDangerTurnTask::GetNextTurn(const Trajectory& trajectory, CTurnInfo& turn, bool forward)
{
    Library::LONGPOSITION p0 = Here(trajectory);
    if (!Step(trajectory, forward))
        return false;
    Library::LONGPOSITION p1 = Here(trajectory);
    turn.m_distance = trajectory->DistanceFromStart().value();
    if (!Step(trajectory, forward))
        return false;
    Library::LONGPOSITION p2 = Here(trajectory);
    turn.m_position = p1;
    turn.m_angle = GetLinesAngle(p0, p1, p2, turn.m_eDirection);
    if (p0 == p1 || p1 == p2)
        return false;
    turn.m_geometry = {p0, p1, p2};
    bool stopped = false;
    while (!stopped && Step(trajectory, forward))
    {
        p0 = p1;
        p1 = p2;
        p2 = Here(trajectory);
        CTurnInfo::EDirection side = CTurnInfo::Left;
        const float angle = GetLinesAngle(p0, p1, p2, side);
        const float length = static_cast<float>(Library::Geometry::EuclideanDistance(p0, p1));
        // With 64 degrees over 1 part the mean is 32: a next angle of 20 joins, one of 75 deviates
        // by 43 and ends the bend. The part length is the distance between the last two bend
        // points.
        stopped = side != turn.m_eDirection || length > m_dMaxPartLength ||
                  std::fabs(turn.m_angle / static_cast<float>(turn.m_parts + 1) - angle) > m_dMaxAngleDeviation;
        if (stopped)
            break;
        turn.m_angle += angle;
        turn.m_length += length;
        turn.m_parts += 1;
        turn.m_geometry.push_back(p2);
    }
    if (stopped)
    {
        // The point just read does not belong to the bend. Two steps back put the cursor on the
        // last bend point, which is the corner itself when there are no parts; the ramp and U-turn
        // probes rely on that, and the next call starts its first segment there.
        Step(trajectory, !forward);
        Step(trajectory, !forward);
    }
    turn.m_radius = static_cast<float>(GetTurnRadius(turn));
    return true;
}

bool CDangerTurnTask::MergeTurns(const CTurnInfo& ahead, const CTurnInfo& behind, CTurnInfo& out) const
{
    // The bend behind was walked backwards, which swaps left and right. Equal sides therefore mean
    // an S-curve, and opposite sides one continuous bend.
    if (ahead.m_eDirection == behind.m_eDirection)
        return false;
    const double gap = Library::Geometry::EuclideanDistance(ahead.m_position, behind.m_position);
    if (gap > m_dMaxPartLength)
        return false;
    if (std::fabs(ahead.m_angle / static_cast<float>(ahead.m_parts + 1) -
                  behind.m_angle / static_cast<float>(behind.m_parts + 1)) > m_dMaxAngleDeviation)
        return false;
    // The segment under the vehicle joins the two halves and counts as one more part: 1 part ahead
    // and 0 behind give 2 parts, that is 3 angles.
    out.m_parts = ahead.m_parts + behind.m_parts + 1;
    out.m_angle = ahead.m_angle + behind.m_angle;
    out.m_eDirection = ahead.m_eDirection;
    out.m_length = static_cast<float>(gap) + ahead.m_length + behind.m_length;
    const std::vector<Library::LONGPOSITION>& back = behind.m_geometry;
    if (back.size() >= 2)
        out.m_position = back[back.size() - 2];
    out.m_radius = static_cast<float>(GetTurnRadius(out));
    out.m_bMerged = true;
    out.m_geometry.clear();
    // The backward geometry is B, A, Z and so on, while the forward one begins with A, B. Indices
    // 0 and 1 are skipped as duplicates and the rest is reversed, giving Z, A, B, C in driving
    // order.
    for (size_t i = back.size(); i-- > 2;)
        out.m_geometry.push_back(back[i]);
    out.m_geometry.insert(out.m_geometry.end(), ahead.m_geometry.begin(), ahead.m_geometry.end());
    return true;
}

bool CDangerTurnTask::IsUrban(const Trajectory& trajectory) const
{
    return GetAttribute(trajectory, MapReader::Urban) != 0 &&
           !HighClass(GetAttribute(trajectory, MapReader::RoadClass));
}

bool CDangerTurnTask::IsTurnOnRoundabout(const Trajectory& trajectory) const
{
    // Looks at the road under the cursor and at the one a point earlier, so a bend just after
    // leaving the roundabout still counts. The single step back is undone directly, without a
    // checkpoint.
    if (GetAttribute(trajectory, MapReader::RoundAbout) != 0)
        return true;
    if (!trajectory->PrevPoint())
        return false;
    const bool before = GetAttribute(trajectory, MapReader::RoundAbout) != 0;
    trajectory->NextPoint();
    return before;
}

bool CDangerTurnTask::IsTurnOnRoadMerge(const CTurnInfo& turn, const Trajectory& trajectory)
{
    if (turn.m_parts > 3)
        return false;
    const auto twoWay = [&]
    {
        return GetAttribute(trajectory, MapReader::PosDirection) != 0 &&
               GetAttribute(trajectory, MapReader::NegDirection) != 0;
    };
    // Compares five places, from two points after the cursor to two points before it, and answers
    // true when the road changes between two-way and one-way among them. If the path ends within
    // that span the answer is false.
    CheckPoint(trajectory);
    bool stepped = trajectory->NextPoint() && trajectory->NextPoint();
    const bool first = stepped && twoWay();
    bool differ = false;
    for (int i = 0; stepped && i < 4; ++i)
    {
        stepped = trajectory->PrevPoint();
        differ = differ || (stepped && twoWay() != first);
    }
    Reset(trajectory);
    return stepped && differ;
}

bool CDangerTurnTask::IsTurnOnRampMerge(const CTurnInfo& turn, const Trajectory& trajectory)
{
    if (turn.m_parts != 2)
        return false;
    // The first point back is not checked; the three before it must all lie on a ramp. Running out
    // of path gives false.
    CheckPoint(trajectory);
    bool ramps = trajectory->PrevPoint();
    for (int i = 0; ramps && i < 3; ++i)
        ramps = trajectory->PrevPoint() && GetAttribute(trajectory, MapReader::Ramp) != 0;
    Reset(trajectory);
    return ramps;
}

// Finds a single corner near the place where a ramp begins or ends. Off the ramp, the point before
// must be on one; on the ramp, one of the two points either side must be off it. A corner deep
// inside a long ramp gives false, so it can still be reported.
bool CDangerTurnTask::IsTurnOnRamp(const CTurnInfo& turn, const Trajectory& trajectory)
{
    if (turn.m_parts != 0 || Here(trajectory) != turn.m_position)
        return false;
    const auto ramp = [&] { return GetAttribute(trajectory, MapReader::Ramp) != 0; };
    CheckPoint(trajectory);
    const bool edge = [&]
    {
        if (!ramp())
            return trajectory->PrevPoint() && ramp();
        if (trajectory->NextPoint() && !ramp())
            return true;
        const bool second = trajectory->NextPoint();
        if (second && !ramp())
            return true;
        // Returns to the first point after the corner, so that the two backward steps below end on
        // the point before the corner whether or not a second point followed.
        if (second)
            trajectory->PrevPoint();
        if (!trajectory->PrevPoint() || !trajectory->PrevPoint())
            return false;
        if (!ramp())
            return true;
        return trajectory->PrevPoint() && !ramp();
    }();
    Reset(trajectory);
    return edge && Here(trajectory) == turn.m_position;
}

bool CDangerTurnTask::IsTurnOnHighwayGeometryBug(const CTurnInfo& turn, const Trajectory& trajectory) const
{
    if (!HighClass(GetAttribute(trajectory, MapReader::RoadClass)))
        return false;
    // Either several bend points squeezed into fewer than 30 position units, about 33 m along a
    // meridian, or one lone corner of more than 20 degrees.
    return (turn.m_parts > 0 && turn.m_length < 30.0f) || (turn.m_parts == 0 && turn.m_angle > 20.0f);
}

bool CDangerTurnTask::IsUTurn(const CTurnInfo& turn, const Trajectory& trajectory)
{
    if (turn.m_parts != 0)
        return false;
    // The road doubles back when the points before and after the corner coincide. A missing
    // neighbour gives false through stepped, even if the two positions read happen to be equal.
    CheckPoint(trajectory);
    bool stepped = trajectory->PrevPoint();
    const Library::LONGPOSITION before = Here(trajectory);
    stepped = stepped && trajectory->NextPoint() && trajectory->NextPoint();
    const Library::LONGPOSITION after = Here(trajectory);
    Reset(trajectory);
    return stepped && before == after;
}

unsigned int CDangerTurnTask::GetEarlyWarningTime() const
{
    if (m_dSpeed > 16.666666666666668)
        return m_dwEarlyWarningTime;
    // Integer division makes this 15 - 7 = 8; halving directly would give 7.
    return m_dwEarlyWarningTime - m_dwEarlyWarningTime / 2;
}

float CDangerTurnTask::GetLinesAngle(const Library::LONGPOSITION& a, const Library::LONGPOSITION& b,
                                     const Library::LONGPOSITION& c, CTurnInfo::EDirection& direction)
{
    const float deviation = Library::LONGPOSITION::GetAngle(a, b, c).Opposite().Get();
    // A deviation of exactly 0 counts as left, so a straight point can continue a left bend but
    // ends a right one.
    direction = deviation < 0.0f ? CTurnInfo::Right : CTurnInfo::Left;
    return std::fabs(deviation);
}

double CDangerTurnTask::GetTurnRadius(const CTurnInfo& turn) const
{
    // The tangent of half the supplementary angle equals the cotangent of half the angle: the
    // gentler the bend, the larger the radius.
    const auto cotHalf = [](float angle) { return std::tan((180.0f - angle) * 0.5f * kPi / 180.0f); };
    if (turn.m_parts > 0)
    {
        // Three angles adding up to 90 degrees over 2 parts of total length 60 give a mean part of
        // 30 and a mean angle of 30, so the radius is 30 * 3.73 = 112.
        const float meanPart = turn.m_length / static_cast<float>(turn.m_parts);
        return meanPart * cotHalf(turn.m_angle / static_cast<float>(turn.m_parts + 1));
    }
    // Avoids dividing by zero; IsTurnDangerous takes the radius 0 as no danger.
    if (turn.m_angle == 0.0f)
        return 0.0;
    // A lone corner has no part length, so one is assumed that shrinks with the angle: at 35
    // degrees it is 1400 / 35 = 40, and the radius 40 * 3.17 = 127.
    return (m_dTurnLengthFactor / turn.m_angle) * cotHalf(turn.m_angle);
}

double CDangerTurnTask::GetMaxSpeedForTurn(const CTurnInfo& turn) const
{
    // Speed at which the sideways pull equals the grip: radius 127 and friction 0.23 give the root
    // of 286, about 16.9 m/s or 61 km/h.
    return std::sqrt(turn.m_radius * m_dGravity * m_dFriction);
}

double CDangerTurnTask::GetMaxSpeedTolerance(const CTurnInfo& turn)
{
    constexpr double kWidest = 20.0 / 3.6;
    constexpr double kNarrowest = 5.0 / 3.6;
    if (turn.m_angle <= 0.0f)
        return kWidest;
    // At 35 degrees the tolerance is 10 km/h, about 2.8 m/s.
    return std::clamp((350.0 / turn.m_angle) / 3.6, kNarrowest, kWidest);
}

bool CDangerTurnTask::IsTurnDangerous(const CTurnInfo& turn) const
{
    if (turn.m_radius == 0.0f || turn.m_angle < static_cast<float>(m_dwMinTurnAngle))
        return false;
    if (!(m_dSpeed * m_dSpeed / turn.m_radius > m_dFriction * m_dGravity))
        return false;
    // For radius 127, 35 degrees and friction 0.23 the limit is 16.9 m/s and the tolerance 2.8
    // m/s, so the bend is dangerous from about 19.7 m/s, or 71 km/h.
    return m_dSpeed - std::sqrt(m_dFriction * m_dGravity * turn.m_radius) >= GetMaxSpeedTolerance(turn);
}

bool CDangerTurnTask::IsInTurn(const CTurnInfo& turn, const Library::LONGPOSITION& position) const
{
    // Besides dropping slight bends, this keeps a zero angle out of the division below.
    if (turn.m_angle < static_cast<float>(m_dwMinTurnAngle))
        return false;
    // The sharper the corner, the closer the vehicle must be: within 40 units at 35 degrees.
    return m_dTurnLengthFactor / turn.m_angle > Library::Geometry::EuclideanDistance(position, turn.m_position);
}

double CDangerTurnTask::GetFriction(const CTurnInfo& turn) const
{
    const double radius = turn.m_radius;
    // Treats a radius of practically zero as zero, so the division below cannot blow up.
    if (std::fabs(radius) <= std::max(std::fabs(radius), 1.0) * FLT_EPSILON)
        return 0.0;
    return m_dSpeed * m_dSpeed / (radius * m_dGravity);
}

int CDangerTurnTask::GetDangerCoeficient(const CTurnInfo& turn) const
{
    if (m_dSpeed == 0.0)
        return 0;
    const double window = GetEarlyWarningTime() * m_dSpeed;
    // At 25 m/s the window is 375 m; a turn 75 m away gives 80. A turn beyond the window gives a
    // negative value.
    return Truncated<int>((window - turn.m_distance) * 100.0 / window);
}

double CDangerTurnTask::GetCurrentSpeedRestriction() const
{
    return GetAttribute(m_trajectory, MapReader::SpeedRestriction) / 3.6;
}

uint32_t CDangerTurnTask::GetAttribute(const Trajectory& trajectory, int attribute)
{
    const Position::ITrajectory::Road road = trajectory->CurrentRoad();
    // Without a road the answer is 0, which for RoadClass reads as a class that HighClass accepts.
    return road ? road->GetAttribute().GetAttribute(attribute) : 0;
}

void CDangerTurnTask::UpdateFriction(const CTurnInfo& turn)
{
    // The fix of this search, not the position module's latest, which another thread writes.
    if (m_location.m_status.m_source == Position::CLocationStatus::ELocationSource::Simulation)
        return;
    if (m_dSpeed == 0.0 || turn.m_angle < static_cast<float>(m_dwMinTurnAngle))
        return;
    const double modelSpeed = std::sqrt(turn.m_radius * m_dGravity * m_dFriction);
    // A driver below both the bend's limit and a lower legal limit may be slowed by the latter, so
    // the speed says nothing about grip.
    if (modelSpeed > GetCurrentSpeedRestriction() && modelSpeed > m_dSpeed)
        return;
    const double observed = GetFriction(turn);
    // A driver faster than any road holds, or a bend read wrong, teaches nothing.
    if (!(observed >= kLowestFriction && observed <= kHighestFriction))
        return;
    const double difference = observed - m_dFriction;
    if (std::fabs(difference) > 10.0)
        return;
    // Small differences are taken over whole; larger ones move the value by a fixed step, down
    // twice as fast as up. At 18 m/s in a bend of radius 127 the observed friction is 0.26, so
    // 0.23 rises to 0.235.
    if (std::fabs(difference) < 0.01)
        m_dFriction += difference;
    else
        m_dFriction += difference > 0.0 ? 0.005 : -0.01;
    m_dFriction = std::clamp(m_dFriction, kLowestFriction, kHighestFriction);
    char text[32];
    // to_chars writes a text that from_chars reads back to the same double, independent of the
    // locale. It adds no terminator, so the string is built from the written range.
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, m_dFriction);
    StoredFriction() = Root::CString(std::string(text, written.ptr).c_str());
}

void CDangerTurnTask::CheckPoint(const Trajectory& trajectory)
{
    // One checkpoint per trajectory id is allowed, so a probe that has saved its cursor must not
    // call another that saves the same one.
    if (!m_checkpoints.emplace(trajectory->GetId(), trajectory->DistanceFromStart().value()).second)
        throw std::logic_error("Checkpoint already present");
}

void CDangerTurnTask::Reset(const Trajectory& trajectory)
{
    const auto saved = m_checkpoints.find(trajectory->GetId());
    if (saved == m_checkpoints.end())
        throw std::logic_error("unknown checkpoint");
    trajectory->SetPosition(units::length::meter_t(saved->second));
    // Erasing the entry lets the next probe set its own; each CheckPoint therefore needs exactly
    // one Reset on every way out.
    m_checkpoints.erase(saved);
}

void CDangerTurnTask::PrintTurn(const CTurnInfo& turn) const
{
    MORVA_LOG(Info).Format("+++ Turn angle: %f, length: %f, parts: %d, radius: %f, direction: %s, posX: %u, posY: %u",
                           turn.m_angle, turn.m_length, static_cast<int>(turn.m_parts), turn.m_radius,
                           turn.m_eDirection == CTurnInfo::Left ? "left" : "right",
                           static_cast<unsigned>(turn.m_position.lX), static_cast<unsigned>(turn.m_position.lY));
    MORVA_LOG(Info).Format("+++ Danger turn koef: %u, distance: %u, recommended speed: %u, actual friction: %f",
                           static_cast<unsigned>(GetDangerCoeficient(turn)), Truncated<unsigned>(turn.m_distance),
                           Truncated<unsigned>(GetMaxSpeedForTurn(turn) * 3.6), m_dFriction);
}
}  // namespace Navigation
