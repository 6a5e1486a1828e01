/*
 * Decides what a junction is called, by setting its type and info from the road attributes and the
 * angles at its node. QualifyJunction first recognises ferries and roundabouts, then counts the
 * other roads on both sides, and then applies the keep, fork and exit rules. The order matters: a
 * later rule may overwrite an earlier one, and the exit rule reads the keep info that the two
 * before it have set. Straight on is 180 degrees, and greater angles lie to the left.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionQualifier.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;
using Attributes = MapReader::CRoadFerryAttribute;
using namespace RoadKinds;

constexpr double kCloseJunctionMetres = 25.0;
// Keep left or right names a branch that goes on or bears: where the route turns more than this, the turn is said.
constexpr float kKeepDegrees = 45.0f;

// Turns to either side are measured alike: 200 and 160 degrees both give 20.
float Deviation(float angle)
{
    return std::fabs(angle - 180.0f);
}

// The other roads on the left (greater angle) and on the right of the route, and the nearest of each.
struct Sides
{
    // The starting values for the nearest angles lie at or beyond the ends of the range, so the
    // first road found replaces them. They mean nothing while the count of their side is zero.
    int32_t left = 0;
    int32_t right = 0;
    float closestLeft = 360.0f;
    float closestRight = -1.0f;
};

// A road at exactly the route's angle counts on neither side, so the two counts need not add up to
// the number of other roads.
Sides CountSides(const Routing::CJunctionEntry& junction, float a)
{
    Sides sides;
    for (size_t i = 0; i < junction.roadAngles.size(); ++i)
    {
        if (i == junction.fromRoadIndex || i == junction.toRoadIndex)
            continue;
        const float angle = junction.roadAngles[i].Get();
        if (angle > a)
        {
            ++sides.left;
            sides.closestLeft = std::min(sides.closestLeft, angle);
        }
        else if (angle < a)
        {
            ++sides.right;
            sides.closestRight = std::max(sides.closestRight, angle);
        }
    }
    return sides;
}

bool IsRoundaboutInfo(Junction::EJunctionInfo info)
{
    return info == Junction::JIRoundabout || info == Junction::JIRoundaboutexit ||
           info == Junction::JIRoundaboutenter || info == Junction::JIRoundaboutInExit;
}

// Entering, leaving or passing an exit of a roundabout; inside it does not count.
bool IsRoundaboutRelated(Junction::EJunctionInfo info)
{
    return info != Junction::JIRoundabout && IsRoundaboutInfo(info);
}

// Keep left or right where the other roads lie on one side only.
void KeepToASide(Routing::CJunctionEntry& junction, const Attributes& F, float a, const Sides& sides)
{
    const bool oneWayAgainst = Is(F, MapReader::NegDirection) && !Is(F, MapReader::LanesFlag);
    // Holds from 135 to 225 degrees, both ends included.
    const bool bears = Deviation(a) <= kKeepDegrees;
    switch (junction.type)
    {
    case Junction::JTEALeft:
    case Junction::JTLeft:
        // The route bears left, but the other roads lie still further left, so it is the right
        // branch: 200 degrees beside a road at 240 gives JIKeepright.
        if (sides.left > 0 && sides.right == 0 && bears)
            junction.info = Junction::JIKeepright;
        // Equal counts, also none on either side, leave nothing to bear away from. The return
        // skips the final test, which could not match a straight type anyway.
        if (sides.left == sides.right && junction.type == Junction::JTEALeft)
        {
            junction.type = Junction::JTStraight;
            return;
        }
        break;
    case Junction::JTEARight:
    case Junction::JTRight:
        if (sides.left == 0 && sides.right > 0 && bears)
            junction.info = Junction::JIKeepleft;
        if (sides.left == sides.right && junction.type == Junction::JTEARight)
        {
            junction.type = Junction::JTStraight;
            return;
        }
        break;
    case Junction::JTStraight:
        if (sides.left > 0 && sides.right == 0)
        {
            // For such a one-way the type changes instead, and only with a gap above 20 degrees.
            // With the route at 180 and the nearest left road at 210 it becomes JTEARight, and the
            // final test then adds JIKeepright; with that road at 195 it stays straight.
            if (!oneWayAgainst)
                junction.info = Junction::JIKeepright;
            else if (sides.closestLeft - a > 20.0f)
                junction.type = Junction::JTEARight;
        }
        else if (sides.right > 0 && sides.left == 0)
        {
            if (!oneWayAgainst)
                junction.info = Junction::JIKeepleft;
            else if (a - sides.closestRight > 20.0f)
                junction.type = Junction::JTEALeft;
        }
        break;
    default:
        break;
    }
    // A bear that is in fact almost straight, with other roads on its opposite side only, gets a
    // keep hint as well. A left bear at 183 degrees does, one at 200 does not.
    if (junction.type == Junction::JTEALeft && sides.left == 0 && a <= 185.0f)
        junction.info = Junction::JIKeepleft;
    else if (junction.type == Junction::JTEARight && sides.right == 0 && a >= 175.0f)
        junction.info = Junction::JIKeepright;
}

void MarkFork(Routing::CJunctionEntry& junction, const JunctionRoadAngles& angles, const Attributes& F,
              const Attributes& T, const Sides& sides)
{
    const AngledRoad& second = angles.second;
    const bool secondIsRamp = second.Exists() && IsRamp(second.road.m_attributes);
    bool fork = false;
    // Between two fork roads, a ramp as the second road spoils the fork if the route neither takes
    // it nor leads onto a ramp itself.
    if (IsFork(F) && IsFork(T) && junction.info != Junction::JIInternal)
        fork = !(secondIsRamp && uint64_t(second.index) != junction.toRoadIndex && !IsRamp(T));
    // Arriving on a ramp with a ramp as the second road is a fork whatever the rule above found.
    if (secondIsRamp && IsRamp(F) && junction.info != Junction::JIInternal)
        fork = true;
    const float a = angles.outgoing;
    if (!fork || Deviation(a) > kKeepDegrees)
        return;
    // The side of the route's branch is that of the fork's other branch, the straightest road of the others; the
    // count of the roads on each side tells only where the fork has no other branch.
    const AngledRoad& other = uint64_t(angles.best.index) == junction.toRoadIndex ? angles.second : angles.best;
    // The arrival road cannot be the other branch; in that case the side counts decide.
    const bool otherExists = other.Exists() && uint64_t(other.index) != junction.fromRoadIndex;
    // The route lies right of a branch with a greater angle: 172 degrees against 190 gives
    // JTEARight with JIKeepright. Equal angles or equal counts set neither side and leave the
    // junction as it was.
    const bool right = otherExists ? other.angle > a : sides.left > sides.right;
    const bool left = otherExists ? other.angle < a : sides.left < sides.right;
    if (right)
    {
        junction.type = Junction::JTEARight;
        junction.info = Junction::JIKeepright;
    }
    else if (left)
    {
        junction.type = Junction::JTEALeft;
        junction.info = Junction::JIKeepleft;
    }
}

void MarkExitsAndMotorways(Routing::CJunctionEntry& junction, const Attributes& F, const Attributes& T,
                           const Attributes& other)
{
    // Taken before the info is overwritten below.
    const bool keeping = junction.info == Junction::JIKeepleft || junction.info == Junction::JIKeepright;
    // An exit number or a ramp off a motorway makes an exit, unless the other road is a ramp too
    // and the junction already says which side to keep.
    if (((!junction.exitNumber.IsEmpty() && !IsRoundaboutRelated(junction.info)) ||
         (IsRamp(T) && IsMotorway(F) && !IsMotorway(T))) &&
        (!IsRamp(other) || !keeping))
        junction.info = Junction::JIExit;
    if (Is(T, MapReader::ParalelRoad) && !Is(F, MapReader::ParalelRoad) && !IsRoundaboutRelated(junction.info))
        junction.info = Junction::JIExit;
    // Stands after the exit rules and overrides them: going onto a motorway from another road is
    // told as the motorway even when there is an exit number.
    if (IsMotorway(T) && !IsMotorway(F) && !IsRoundaboutRelated(junction.info))
        junction.info = Junction::JIMotorway;
    else if (junction.roads.size() <= 2 && junction.type == Junction::JTStraight)
        junction.type = Junction::JTNone;
    // Comes last, so an internal road silences whatever was found before. Entering and leaving a
    // roundabout are spared, but JIRoundabout is not.
    if ((IsInternal(T) || IsInternal(F)) && !IsRoundaboutRelated(junction.info))
    {
        junction.type = Junction::JTNone;
        junction.info = Junction::JIInternal;
    }
}

// A plain continuation just after a junction of several roads that announced nothing: the two are one.
bool FollowsCloseSilentJunction(const Routing::CJunctionEntry& junction, const Routing::CJunctionEntry& previous,
                                const Attributes& F, const Attributes& T)
{
    // The previous junction must have had more than two roads and no type, and the class value of
    // the new road must not exceed that of the old one.
    return junction.roads.size() == 2 && junction.fromRoadIndex != junction.toRoadIndex &&
           previous.fromRoadIndex != Junction::kNoRoad && previous.type == Junction::JTNone &&
           ClassOf(T) <= ClassOf(F) &&
           Library::Geometry::HaversineDistance(previous.position, junction.position) < kCloseJunctionMetres &&
           previous.roads.size() > 2;
}
}  // namespace

void QualifyJunction(Routing::CJunctionEntry& junction, const Routing::CJunctionEntry& previous,
                     bool previousNotRoundabout, const JunctionRoadAngles& angles,
                     const Routing::CRoadElementAttribute& other)
{
    // Both indices must be valid here, as they are not checked. The references point into the
    // junction's roads, so that vector must not change until the end.
    const Attributes& F = junction.roads[junction.fromRoadIndex].m_attributes;
    const Attributes& T = junction.roads[junction.toRoadIndex].m_attributes;
    // The order of the tests matters: the ferry wins over a roundabout, and both roads on the ring
    // are tested before one of them. The last case returns early, leaving type, info and side
    // counts as they came.
    if (IsFerry(T))
        junction.info = Junction::JIFerry;
    else if (IsRoundabout(T) && IsRoundabout(F))
        junction.info = Junction::JIRoundabout;
    else if (IsRoundabout(T))
        junction.info = Junction::JIRoundaboutenter;
    else if (IsRoundabout(F))
        junction.info = Junction::JIRoundaboutexit;
    else if (FollowsCloseSilentJunction(junction, previous, F, T))
        return;

    const float a = angles.outgoing;
    const Sides sides = CountSides(junction, a);
    junction.positiveSideRoads = sides.left;
    junction.negativeSideRoads = sides.right;
    // The route is on the ring without a roundabout junction before this one, so this one serves
    // as the entry. As an entry it is also spared by the exit and internal rules below.
    if (junction.info == Junction::JIRoundabout && previousNotRoundabout)
        junction.info = Junction::JIRoundaboutenter;
    if (!IsRoundaboutInfo(junction.info))
        KeepToASide(junction, F, a, sides);
    MarkFork(junction, angles, F, T, sides);
    MarkExitsAndMotorways(junction, F, T, other.m_attributes);
}
}  // namespace RouteCompute
