#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadDirection.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"

#include <cfloat>
#include <cmath>
#include <optional>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;
using namespace RoadKinds;

bool IsUTurn(Junction::EJunctionType type)
{
    return type == Junction::JTUTurnleft || type == Junction::JTUTurnright;
}

bool IsRoundaboutPassage(Junction::EJunctionInfo info)
{
    return info == Junction::JIRoundaboutexit || info == Junction::JIRoundaboutenter ||
           info == Junction::JIRoundaboutInExit;
}

std::optional<float> OutgoingAngle(const Routing::CJunctionEntry& junction)
{
    if (junction.toRoadIndex >= junction.roadAngles.size())
        return std::nullopt;
    return junction.roadAngles[junction.toRoadIndex].Get();
}

// Where a shape heads from its end that lies at position, and that end; none when neither end does.
std::optional<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>
Oriented(const std::vector<Library::LONGPOSITION>& shape, const Library::LONGPOSITION& position)
{
    const std::optional<Library::LONGPOSITION> heading = RoadDirectionPoint(shape, position);
    if (!heading)
        return std::nullopt;
    return std::pair(*heading, position);
}

// What the junctions of one intersection add up to, from the junction that leaves it back to where it was entered.
struct IntersectionTurn
{
    double turnSum = 0.0;  // S: of 180 minus each outgoing angle
    double minimum = DBL_MAX;
    double maximum = -DBL_MAX;
    bool noLeft = true;
    bool noRight = true;
    bool valid = false;
    int count = 0;
    bool removed = false;
    bool sideRoadsBoth = false;  // E-flag: the turn is taken between roads on both sides
};

void AddAngle(IntersectionTurn& turn, const Routing::CJunctionEntry& junction, float angle)
{
    if (angle == 0.0f)
        return;
    turn.turnSum += 180.0 - angle;
    if (junction.turnAngleUsable)
    {
        turn.minimum = std::min<double>(turn.minimum, angle);
        turn.maximum = std::max<double>(turn.maximum, angle);
    }
}

// The turn through the intersection, 180 straight on, from the heading into its first junction to the heading out
// of its last; none when a shape does not end at its junction.
std::optional<double> TurnThrough(const Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last,
                                  const IntersectionTurn& turn)
{
    if (first.fromRoadIndex >= first.roadShapes.size() || last.toRoadIndex >= last.roadShapes.size())
        return std::nullopt;
    const auto in = Oriented(first.roadShapes[first.fromRoadIndex], first.position);
    const auto out = Oriented(last.roadShapes[last.toRoadIndex], last.position);
    if (!in || !out)
        return std::nullopt;
    const Library::Heading headingIn = in->first.GetHeading(in->second);
    const Library::Heading headingOut = out->second.GetHeading(out->first);
    double t = Library::AngleDegrees(headingIn.Opposite().Get() - headingOut.Get()).Range360().Get();
    if (turn.turnSum < 0 && t <= 20)
        t = 350;
    else if (turn.turnSum > 0 && (t >= 340 || t == 0))
        t = 10;
    if (t == 0)
        t = first.drivingSide == 2 ? 350 : 10;
    if (turn.removed && turn.minimum != DBL_MAX && turn.maximum != -DBL_MAX)
    {
        const double d =
            std::fabs(180 - turn.minimum) < std::fabs(180 - turn.maximum) ? 180 - turn.maximum : 180 - turn.minimum;
        if (std::fabs(180 - t) <= std::fabs(d))
            t = 180 - d;
    }
    return t;
}

// A turn taken between roads on both sides: the keep rules do not apply to it.
void SetTurnBetweenSideRoads(Routing::CJunctionEntry& junction, Junction::EJunctionType type, IntersectionTurn& turn)
{
    junction.type = type;
    turn.sideRoadsBoth = true;
}

// The type of the whole intersection by its turn, with the sides that roads leave it on.
void ClassifyIntersection(Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last, double t,
                          IntersectionTurn& turn)
{
    first.type = Junction::JTUnassigned;
    first.info = Junction::JIUnassigned;
    const int32_t inClass = ClassOf(first.roads[first.fromRoadIndex].m_attributes);
    const int32_t outClass =
        last.toRoadIndex < last.roads.size() ? ClassOf(last.roads[last.toRoadIndex].m_attributes) : inClass;
    const bool quiet = first.DontSayManeuver();
    bool threeEqual = first.roads.size() == 3;
    for (const Routing::CRoadElementAttribute& road : first.roads)
        threeEqual &= ClassOf(road.m_attributes) == inClass;
    const bool noLeft = turn.noLeft;
    const bool noRight = turn.noRight;
    const double s = turn.turnSum;
    if (t >= 165 && t <= 195)
    {
        first.type = Junction::JTStraight;
    }
    else if ((t <= 10 && first.drivingSide == 1) || (t >= 350 && first.drivingSide == 2) ||
             first.fromRoadIndex == first.toRoadIndex)
    {
        if (t == 0)
            first.type = first.drivingSide == 2 ? Junction::JTUTurnleft : Junction::JTUTurnright;
        else
            first.type = t <= 10 ? Junction::JTUTurnright : Junction::JTUTurnleft;
    }
    else if (t >= 180)
    {
        if (t <= 210)
            first.type = threeEqual || !(outClass <= inClass && quiet) ? Junction::JTEALeft : Junction::JTNone;
        else if (t > 320)
            first.type = Junction::JTSharpleft;
        else if (outClass == inClass && noLeft && !noRight && s < 0 && t <= 225)
            first.info = Junction::JIKeepleft;
        else if (noRight && !noLeft && t < 240)
            SetTurnBetweenSideRoads(first, Junction::JTStraight, turn);
        else if (!noRight && !noLeft && t < 225)
            SetTurnBetweenSideRoads(first, Junction::JTEALeft, turn);
        else
            first.type = Junction::JTLeft;
    }
    else
    {
        if (t >= 150)
            first.type = threeEqual || !(outClass <= inClass && quiet) ? Junction::JTEARight : Junction::JTNone;
        else if (t < 30)
            first.type = Junction::JTSharpright;
        else if (outClass == inClass && !noLeft && noRight && s >= 0 && t >= 135)
            first.info = Junction::JIKeepright;
        else if (noLeft && !noRight && t > 120)
            SetTurnBetweenSideRoads(first, Junction::JTStraight, turn);
        else if (!noRight && !noLeft && t > 135)
            SetTurnBetweenSideRoads(first, Junction::JTEARight, turn);
        else
            first.type = Junction::JTRight;
    }
}

// Keep left or right by the roads beside an intersection taken nearly straight on.
void KeepThroughIntersection(Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last, double t,
                             const IntersectionTurn& turn)
{
    const float outgoing = OutgoingAngle(last).value_or(0.0f);
    bool above = false;
    bool below = false;
    for (const Library::AngleDegrees& angle : last.roadAngles)
    {
        above |= angle.Get() > outgoing + 45;
        below |= angle.Get() != 0 && angle.Get() < outgoing - 45;
    }
    const bool near = t >= 170 && t <= 190;
    const bool right =
        (turn.noRight || !turn.noLeft) || (below && last.negativeSideRoads + first.negativeSideRoads < 2) || near;
    const bool left =
        (!turn.noRight || turn.noLeft) || (above && last.positiveSideRoads + first.positiveSideRoads < 2) || near;
    if (!(left && right))
        first.info = right ? Junction::JIKeepright : Junction::JIKeepleft;
    if (!turn.noLeft && !turn.noRight)
        first.type = Junction::JTStraight;
}

void Reclassify(Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last, double t, IntersectionTurn& turn)
{
    ClassifyIntersection(first, last, t, turn);
    if (last.info == Junction::JIRoundaboutenter)
    {
        first.info = Junction::JIRoundaboutenter;
        if (first.type == Junction::JTNone)
            first.type = Junction::JTStraight;
    }
    if (IsFork(first.roads[first.fromRoadIndex].m_attributes) && first.toRoadIndex < first.roads.size() &&
        IsFork(first.roads[first.toRoadIndex].m_attributes) && !IsUTurn(first.type) && !IsRoundaboutPassage(first.info))
    {
        if (first.negativeSideRoads < first.positiveSideRoads)
        {
            first.type = Junction::JTEARight;
            first.info = Junction::JIKeepright;
        }
        else if (first.negativeSideRoads > first.positiveSideRoads)
        {
            first.type = Junction::JTEALeft;
            first.info = Junction::JIKeepleft;
        }
    }
    const bool easyOrStraight =
        first.type == Junction::JTStraight || first.type == Junction::JTEALeft || first.type == Junction::JTEARight;
    if (easyOrStraight && !(IsRoundaboutPassage(first.info) || first.info == Junction::JIRoundabout) &&
        !turn.sideRoadsBoth)
        KeepThroughIntersection(first, last, t, turn);
    if (first.type == Junction::JTStraight)
    {
        const int32_t inClass = ClassOf(first.fromAttributes);
        for (const Routing::CRoadElementAttribute& road : first.roads)
        {
            if (road.GetRoadId() != first.fromRoadId && road.GetRoadId() != first.toRoadId &&
                IsRamp(road.m_attributes) && ClassOf(road.m_attributes) > inClass)
                first.info = Junction::JINone;
        }
    }
}

// The first junction of the intersection now leads out of it.
void Absorb(Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last)
{
    if (last.roundaboutBoundary.IsValid())
    {
        if (first.roundaboutBoundary.IsValid())
            first.roundaboutBoundary.Grow(last.roundaboutBoundary);
        else
            first.roundaboutBoundary = last.roundaboutBoundary;
    }
    if (first.toRoadIndex < first.roadAngles.size() && last.fromRoadIndex < last.roadAngles.size())
        first.roadAngles[first.toRoadIndex] = last.roadAngles[last.fromRoadIndex];
    first.toAttributes = last.toAttributes;
    first.toRoadId = last.toRoadId;
    TakeOutgoingNames(first, last);
    first.roundaboutExitIndex = last.roundaboutExitIndex;
    first.roundaboutCentre = last.roundaboutCentre;
}

bool EndsTheWalk(const Routing::CJunctionEntry& junction, bool ownList)
{
    if (junction.info == Junction::JIInternal)
        return false;
    return (!IsInternal(junction.fromAttributes) && !IsInternal(junction.toAttributes)) ||
           junction.info == Junction::JIRoundaboutexit || junction.info == Junction::JIRoundaboutInExit ||
           junction.info == Junction::JIUnassigned ||
           (ownList && (junction.info == Junction::JIKeepleft || junction.info == Junction::JIKeepright));
}

// The junction stands for the whole intersection, from its own incoming road to last's outgoing one.
// onlyOfANewList: it is the only junction of a list that a regeneration builds anew.
void StandForIntersection(Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last, IntersectionTurn& turn,
                          bool onlyOfANewList)
{
    if (first.fromRoadIndex < first.roads.size())
    {
        if (const std::optional<double> t = TurnThrough(first, last, turn))
        {
            if (turn.count == 1 && *t >= 170 && *t <= 190)
                turn.noLeft = turn.noRight = false;
            Reclassify(first, last, *t, turn);
            if (&first != &last)
                Absorb(first, last);
        }
    }
    if (onlyOfANewList && IsUTurn(first.type))
        first.info = Junction::JIIfpossible;
    else if (first.info != Junction::JIKeepleft && first.info != Junction::JIKeepright &&
             first.info != Junction::JIRoundaboutenter)
        first.info = Junction::JIUnassigned;
}

// Whether the intersection is worth a manoeuvre: a change of street that is not straight on, a step of one road
// class, or a junction that is valid inside it.
bool WorthAManoeuvre(const Routing::CJunctionEntry& first, const Routing::CJunctionEntry& last,
                     const IntersectionTurn& turn)
{
    if (first.type == Junction::JTNone)
        return false;
    return (first.StreetNameChanged() && first.type != Junction::JTStraight) ||
           ClassOf(first.fromAttributes) - ClassOf(last.toAttributes) == 1 || turn.valid ||
           first.info == Junction::JIRoundaboutenter;
}
}  // namespace

bool MotorizedJunctionList::MergeIntersection(std::unique_ptr<Routing::CJunctionEntry> owned)
{
    const Routing::CJunctionEntry& last = *owned;
    if (WithinTheTurnBack(last))
        return true;
    IntersectionTurn turn;
    const std::optional<float> outgoing = OutgoingAngle(last);
    if (outgoing)
    {
        turn.turnSum = *outgoing != 0.0f ? 180.0 - *outgoing : 0.0;
        if (last.turnAngleUsable)
            turn.minimum = turn.maximum = *outgoing;
        turn.noLeft = last.positiveSideRoads == 0;
        turn.noRight = last.negativeSideRoads == 0;
    }

    std::optional<size_t> stop;
    for (size_t p = m_list.size(); p-- > 0;)
    {
        const Routing::CJunctionEntry& taken = *m_list[p];
        if (EndsTheWalk(taken, !m_bRegenerating))
        {
            stop = p;
            break;
        }
        if (const std::optional<float> angle = OutgoingAngle(taken))
        {
            AddAngle(turn, taken, *angle);
            turn.valid |= taken.IsValidInternal();
            turn.noLeft &= taken.positiveSideRoads == 0;
            turn.noRight &= taken.negativeSideRoads == 0;
            ++turn.count;
        }
    }
    turn.valid |= last.IsValidInternal();
    if (last.type == Junction::JTEnd)
    {
        const size_t kept = stop ? *stop + 1 : 0;
        while (m_list.size() > kept)
            Remove(m_list.size() - 1);
        // Only a junction that led into the intersection where the route ends goes; the last manoeuvre before
        // the destination stays.
        if (stop && IsInternal(m_list[*stop]->toAttributes))
            Remove(*stop);
        return Append(std::move(owned));
    }

    // The junction that stands for the whole intersection: the one where the route entered it, which is the
    // junction the walk stopped at only when that one leads into internal roads; else the first it took. A junction
    // before the intersection that the route left on an ordinary road (a roundabout's exit, a turn) is a manoeuvre
    // of its own and keeps its type.
    std::optional<size_t> entry;
    if (stop && IsInternal(m_list[*stop]->toAttributes))
        entry = stop;
    else if (const size_t taken = stop ? *stop + 1 : 0; taken < m_list.size())
        entry = taken;
    if (!entry)
    {
        // The route came onto the internal roads where it met no junction: the one that leaves them is the whole
        // intersection.
        Routing::CJunctionEntry& alone = *owned;
        StandForIntersection(alone, alone, turn, m_bRegenerating && m_list.empty());
        return WorthAManoeuvre(alone, alone, turn) ? Append(std::move(owned)) : true;
    }
    turn.removed = m_list.size() > *entry + 1;
    while (m_list.size() > *entry + 1)
        Remove(m_list.size() - 1);
    Routing::CJunctionEntry& first = *m_list[*entry];
    StandForIntersection(first, last, turn, m_bRegenerating && m_list.size() == 1);
    TellTurnBack(first);
    if (!WorthAManoeuvre(first, last, turn))
        Remove(*entry);
    return true;
}
}  // namespace RouteCompute
