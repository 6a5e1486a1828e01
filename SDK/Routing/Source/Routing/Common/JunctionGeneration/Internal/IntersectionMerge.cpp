#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"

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

// The neighbour vertex of a shape at the end that lies at position, and that end; none when neither end does.
std::optional<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>>
Oriented(const std::vector<Library::LONGPOSITION>& shape, const Library::LONGPOSITION& position)
{
    if (shape.size() < 2)
        return std::nullopt;
    if (shape.front() == position)
        return std::pair(shape[1], shape.front());
    if (shape.back() == position)
        return std::pair(shape[shape.size() - 2], shape.back());
    return std::nullopt;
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
    first.nextRoad = last.nextRoad;
    first.nextRoadNumber = last.nextRoadNumber;
    first.nextRoadNumber2 = last.nextRoadNumber2;
    first.nextRoadPhoneme = last.nextRoadPhoneme;
    first.nextRoadNumberPhoneme = last.nextRoadNumberPhoneme;
    first.nextRoadNumber2Phoneme = last.nextRoadNumber2Phoneme;
    first.nextRoadLanguage = last.nextRoadLanguage;
    first.nextRoadNumber2Language = last.nextRoadNumber2Language;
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
}  // namespace

bool MotorizedJunctionList::MergeIntersection(std::unique_ptr<Routing::CJunctionEntry> owned)
{
    const Routing::CJunctionEntry& last = *owned;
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
    if (stop)
    {
        turn.removed = m_list.size() > *stop + 1;
        while (m_list.size() > *stop + 1)
            Remove(m_list.size() - 1);
    }
    turn.valid |= last.IsValidInternal();

    if (!stop)
        return last.type == Junction::JTEnd ? Append(std::move(owned)) : true;
    if (last.type == Junction::JTEnd)
    {
        // Only a junction that led into the intersection where the route ends goes; the last manoeuvre before
        // the destination stays.
        if (IsInternal(m_list[*stop]->toAttributes))
            Remove(*stop);
        return Append(std::move(owned));
    }

    Routing::CJunctionEntry& first = *m_list[*stop];
    if (first.fromRoadIndex < first.roads.size())
    {
        if (const std::optional<double> t = TurnThrough(first, last, turn))
        {
            if (turn.count == 1 && *t >= 170 && *t <= 190)
                turn.noLeft = turn.noRight = false;
            Reclassify(first, last, *t, turn);
            Absorb(first, last);
        }
    }
    if (m_bRegenerating && m_list.size() == 1 && IsUTurn(first.type))
        first.info = Junction::JIIfpossible;
    else if (first.info != Junction::JIKeepleft && first.info != Junction::JIKeepright &&
             first.info != Junction::JIRoundaboutenter)
        first.info = Junction::JIUnassigned;
    const bool keep = (first.StreetNameChanged() && first.type != Junction::JTStraight) ||
                      ClassOf(first.fromAttributes) - ClassOf(last.toAttributes) == 1 || turn.valid;
    if (first.type == Junction::JTNone || (!keep && first.info != Junction::JIRoundaboutenter))
        Remove(*stop);
    return true;
}
}  // namespace RouteCompute
