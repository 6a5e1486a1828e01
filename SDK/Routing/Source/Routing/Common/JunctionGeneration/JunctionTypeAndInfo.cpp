/*
 * Chooses the type of a junction from the angle of the outgoing road and from how its class
 * compares with the roads beside it. Angles run from 0 to 360: 180 is straight on, smaller values
 * lie to the right, larger ones to the left, and both ends of the range lead straight back. The
 * road indexes are found first, then the angles are measured, ordinary junctions are filtered out,
 * and one of three branches sets the type: straight on, U-turn or turn. QualifyJunction runs last
 * on the result. Some branches leave the type alone, so a value set earlier can survive.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/JunctionTypeAndInfo.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/JunctionQualifier.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"

#include <cmath>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;
using Attributes = MapReader::CRoadFerryAttribute;
using namespace RoadKinds;

// The roads at a junction that the rules compare, read once.
struct JunctionRoads
{
    // Both references point into junction.roads, so that list must not grow or shrink while this
    // struct is in use; other is a copy.
    const Attributes& from;                // F
    const Attributes& to;                  // T
    Routing::CRoadElementAttribute other;  // the last road that is neither
    size_t count;
};

JunctionRoads RoadsOf(const Routing::CJunctionEntry& junction)
{
    // Needs valid road indexes. With four roads, from at 0 and to at 2, the result is road 3; with
    // just the two, it stays a default entry.
    Routing::CRoadElementAttribute other;
    for (size_t i = 0; i < junction.roads.size(); ++i)
    {
        if (i != junction.fromRoadIndex && i != junction.toRoadIndex)
            other = junction.roads[i];
    }
    return {junction.roads[junction.fromRoadIndex].m_attributes, junction.roads[junction.toRoadIndex].m_attributes,
            other, junction.roads.size()};
}

bool Within(float angle, float low, float high)
{
    // Both limits are excluded: 120 is not within 120 to 240.
    return low < angle && angle < high;
}

// Plain two-way junctions, and forks where the route keeps to the road, are no manoeuvre.
bool PassesOrdinaryFilter(const Routing::CJunctionEntry& junction, const JunctionRoads& roads, float a)
{
    const Attributes& F = roads.from;
    const Attributes& T = roads.to;
    if (IsRoundabout(T) || IsRoundabout(F))
        return true;
    if ((IsMotorway(T) && !IsMotorway(F)) || (IsFork(T) && IsFork(F)) || IsFerry(T) || IsInternal(T) || IsInternal(F))
        return true;
    // With two roads of equal class and no ramps, an angle of 150 is dropped as a bend, while 100
    // is kept as a turn.
    if ((roads.count <= 2 && ClassOf(T) >= ClassOf(F)) || !junction.IsValidNonInternal())
        return !Within(a, 120.0f, 240.0f) && !IsRamp(T) && !IsRamp(F);
    // Passing a ramp that branches off: three roads, the route staying in its class, and an angle
    // of 175 make no manoeuvre.
    return !(roads.count == 3 && ClassOf(T) == ClassOf(F) && !IsRamp(T) && !IsRamp(F) &&
             IsRamp(roads.other.m_attributes) && Within(a, 120.0f, 240.0f));
}

bool IsOutgoing(const Routing::CJunctionEntry& junction, const AngledRoad& road)
{
    // Existence is tested first so that the index of an absent road is never compared.
    return road.Exists() && uint64_t(road.index) == junction.toRoadIndex;
}

void SetEasyTurn(Routing::CJunctionEntry& junction, const JunctionRoadAngles& angles, const Attributes& F,
                 const Attributes& T, bool fB)
{
    const float a = angles.outgoing;
    const AngledRoad& best = angles.best;
    const AngledRoad& second = angles.second;
    // The road the driver could confuse with the route: best, or second when the route itself
    // takes best, or straight on when there is no second. With the route on best at 175 and second
    // at 190, the gap is 15 and the turn is an easy right.
    const float reference = IsOutgoing(junction, best) ? (second.Exists() ? second.angle : 180.0f) : best.angle;
    // Away from motorways, a rival 35 degrees or more off doesn't justify a turn by itself; then
    // priority, fB or a competing ramp must. If none applies, the type stays as it was.
    const bool set = IsMotorway(T) || IsMotorway(F) || std::fabs(reference - a) < 35.0f ||
                     (!IsRamp(T) && (fB || junction.IsTherePriorityManeuver())) ||
                     (IsRamp(T) && ((best.Exists() && !IsOutgoing(junction, best) && IsRamp(best.road.m_attributes)) ||
                                    (second.Exists() && IsRamp(second.road.m_attributes))));
    if (set)
        junction.type = a < reference ? Junction::JTEARight : Junction::JTEALeft;
}

// Straight on by angle: an easy turn where another road continues straighter or the classes say the route bends.
void ClassifyStraightOn(Routing::CJunctionEntry& junction, const JunctionRoadAngles& angles, const Attributes& F,
                        const Attributes& T)
{
    const float a = angles.outgoing;
    const AngledRoad& best = angles.best;
    const AngledRoad& second = angles.second;
    const Attributes& B = best.road.m_attributes;
    const Attributes& S = second.road.m_attributes;
    // A first choice, which SetEasyTurn may replace below.
    if (ClassOf(T) > ClassOf(F))
        junction.type = junction.DontSayManeuver() ? Junction::JTNone : Junction::JTStraight;

    // fA allows an easy turn and fB is passed on as a reason for it. The rules below raise and
    // clear fA in turn, so their order matters and the last that applies wins.
    bool fA = false;
    bool fB = false;
    if (!IsOutgoing(junction, best) && !(ClassOf(T) < ClassOf(B) && !IsRamp(T)))
        fA = fB = true;
    if (!(IsMotorway(T) && IsMotorway(F)) && ClassOf(T) == ClassOf(F) && !IsRamp(B) && !IsInternal(B) &&
        ClassOf(B) >= ClassOf(T))
        fA = true;
    // Among equal classes, a rival of another class withdraws the permission. With F and T in
    // class 3 and best, not taken, in class 4, the rule above raises fA and this one clears it;
    // with best in class 3 too, it stays.
    if (ClassOf(T) == ClassOf(F))
    {
        if (IsOutgoing(junction, best) || !B.IsValid())
        {
            if (S.IsValid() && ClassOf(S) != ClassOf(T))
                fA = false;
        }
        else if (ClassOf(B) != ClassOf(T))
        {
            fA = false;
        }
    }
    // Placed after the equal-class rule so that a ramp can regain the permission.
    if (ClassOf(T) >= ClassOf(B) && IsRamp(T))
        fA = true;

    // No second road close by, so fA decides alone. With a at 180, a second road at 200 counts as
    // close and one at 205 does not.
    if (!second.Exists() || std::fabs(second.angle - a) >= 25.0f)
    {
        if (fA)
            SetEasyTurn(junction, angles, F, T, fB);
        return;
    }
    bool f = ClassOf(T) < ClassOf(F) ? true : fA;
    if (IsRamp(T) && (IsOutgoing(junction, second) || ClassOf(S) <= ClassOf(T)))
        f = true;
    if (ClassOf(S) != ClassOf(T) || ClassOf(B) != ClassOf(T) || (!IsOutgoing(junction, second) && IsRamp(S)))
    {
        if (f)
            SetEasyTurn(junction, angles, F, T, fB);
        return;
    }
    // Here all three roads share one class and lie close together, so a turn is given unless a
    // road beside the route is internal; a ramp gets it regardless.
    const bool internalBeside = (second.road.GetRoadId() != junction.toRoadId && IsInternal(S)) ||
                                (best.Exists() && best.road.GetRoadId() != junction.toRoadId && IsInternal(B));
    if (IsRamp(T) || !internalBeside)
        SetEasyTurn(junction, angles, F, T, fB);
}

// The outgoing road straight back along the incoming one (a = 0) is a U-turn on either side of the road.
bool IsUTurn(const Routing::CJunctionEntry& junction, float a)
{
    // At 5 degrees this is a U-turn for driving side 1; for side 2 it goes on to ClassifyTurn and
    // becomes a sharp right. Equal indexes mean the same road, whatever the angle.
    return a == 0.0f || (a <= 10.0f && junction.drivingSide == 1) || (a >= 350.0f && junction.drivingSide == 2) ||
           junction.fromRoadIndex == junction.toRoadIndex;
}

Junction::EJunctionType UTurnOf(const Routing::CJunctionEntry& junction, float a)
{
    // Exactly 0 has no side of its own, so the driving side decides; otherwise 6 gives right and
    // 355 left.
    if (a == 0.0f)
        return junction.drivingSide == 2 ? Junction::JTUTurnleft : Junction::JTUTurnright;
    return a <= 10.0f ? Junction::JTUTurnright : Junction::JTUTurnleft;
}

// The turn by angle, or none where the route follows the priority road round a bend.
void ClassifyTurn(Routing::CJunctionEntry& junction, const JunctionRoadAngles& angles, const Attributes& F,
                  const Attributes& T)
{
    const float a = angles.outgoing;
    const AngledRoad& best = angles.best;
    const AngledRoad& second = angles.second;
    const bool followsBend = IsOutgoing(junction, best) && ClassOf(T) == ClassOf(F) && !IsRoundabout(T);
    // x1 silences the easy-turn range from 145 to 215. x2 silences the bands next to it, 125 to
    // 145 and above 215 to 235, and needs a second road whose class is exactly one higher.
    const bool x1 = followsBend && (!IsRamp(T) || (second.Exists() && !IsRamp(second.road.m_attributes))) &&
                    junction.DontSayManeuver();
    const bool x2 = followsBend && second.Exists() && (!IsRamp(T) || !IsRamp(second.road.m_attributes)) &&
                    ClassOf(second.road.m_attributes) - ClassOf(T) == 1 && junction.DontSayManeuver();
    // At 150 the result is an easy right, or none with x1. Edges fall towards the milder turn: 50
    // is still right and 310 still left.
    if (a < 50.0f)
        junction.type = Junction::JTSharpright;
    else if (a < 125.0f)
        junction.type = Junction::JTRight;
    else if (a < 145.0f)
        junction.type = x2 ? Junction::JTNone : Junction::JTRight;
    else if (a < 180.0f)
        junction.type = x1 ? Junction::JTNone : Junction::JTEARight;
    else if (a <= 215.0f)
        junction.type = x1 ? Junction::JTNone : Junction::JTEALeft;
    else if (a <= 235.0f)
        junction.type = x2 ? Junction::JTNone : Junction::JTLeft;
    else if (a <= 310.0f)
        junction.type = Junction::JTLeft;
    else
        junction.type = Junction::JTSharpleft;
}
}  // namespace

bool _SetTypeAndInfoOfJunction(Routing::CJunctionEntry& junction, Routing::CJunctionEntry& previous,
                               bool previousNotRoundabout, const RouteReach* route)
{
    // RoadsOf uses the indexes without a check, so it must not run before this succeeds.
    if (!FindJunctionRoadIndexes(junction))
        return false;
    JunctionRoads roads = RoadsOf(junction);
    const Attributes& F = roads.from;
    const Attributes& T = roads.to;
    // A preset that the branches below may replace.
    if (IsInternal(F) || IsInternal(T))
    {
        junction.type = Junction::JTNone;
        junction.info = Junction::JIInternal;
    }
    const std::optional<JunctionRoadAngles> angles = MeasureJunctionRoads(junction, route);
    if (!angles)
        return false;
    const float a = angles->outgoing;
    // For a nearly straight route whose outer angles are both far away: a at 180 with 100 and 250
    // gives gaps of 80 and 70, so the angle is marked unusable. With 130 instead of 100 the gap is
    // 50 and the mark is left alone.
    if (a >= 140.0f && a <= 220.0f && std::fabs(angles->minimum - a) > 60.0f && std::fabs(angles->maximum - a) > 60.0f)
        junction.turnAngleUsable = 0;
    if (!PassesOrdinaryFilter(junction, roads, a))
        return false;
    // Staying on a motorway returns before QualifyJunction, which therefore can't alter this
    // result.
    if (IsMotorway(F) && IsMotorway(T) && !IsRamp(F) && !IsRamp(T) && !IsFork(F) && !IsFork(T))
    {
        junction.type = Junction::JTNone;
        junction.info = Junction::JINone;
        return true;
    }
    // Tested before the U-turn, so equal road indexes at such an angle still count as straight on.
    // A roundabout ahead skips this branch.
    if (a >= 165.0f && a <= 195.0f && !IsRoundabout(T))
        ClassifyStraightOn(junction, *angles, F, T);
    else if (IsUTurn(junction, a))
        junction.type = UTurnOf(junction, a);
    else
        ClassifyTurn(junction, *angles, F, T);
    QualifyJunction(junction, previous, previousNotRoundabout, *angles, roads.other);
    return true;
}
}  // namespace RouteCompute
