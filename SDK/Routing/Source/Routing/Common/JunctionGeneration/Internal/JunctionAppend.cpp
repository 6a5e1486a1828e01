/*
 * Builds the junction list of a route part, one candidate at a time. Append swallows a candidate
 * that lies inside a turn back, folds it into the last entry, or stores it with its distances and
 * then refines its type. Element and entry refer to each other, the element by its index in m_list
 * and the entry by incomingElementIndex, so the two are written together. While regenerating, the
 * first incoming element that already has a junction ends the appending, and MoveOldJunctions
 * carries the old entries over. Angles read 180 for straight on and grow towards the left.
 */
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/MotorizedJunctionList.h"

#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/CarriagewayReturn.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadKinds.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/Internal/RoadNames.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include "Library/Source/Geo/Geometry.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace RouteCompute
{
namespace
{
using Junction = Routing::CJunctionBaseData;
using namespace RoadKinds;

// The limits of the U-turn pair are exclusive: two turns exactly 30 metres apart stay two turns.
constexpr double kUTurnPairMetres = 30.0;
constexpr float kUTurnPairDegrees = 45.0f;
constexpr double kOneCrossingMetres = 5.0;

bool IsUTurn(Junction::EJunctionType type)
{
    return type == Junction::JTUTurnleft || type == Junction::JTUTurnright;
}

// Bears (JTEALeft, JTEARight) are left out here and in IsRightTurn, so a bear never forms half of
// a U-turn pair. UTurnToTheSideOf adds them itself.
bool IsLeftTurn(Junction::EJunctionType type)
{
    return type == Junction::JTLeft || type == Junction::JTSharpleft;
}
bool IsRightTurn(Junction::EJunctionType type)
{
    return type == Junction::JTRight || type == Junction::JTSharpright;
}

// The U-turn a turn to one side is where it leads back along the road across its median; none for a turn straight on.
std::optional<Junction::EJunctionType> UTurnToTheSideOf(Junction::EJunctionType type)
{
    if (IsUTurn(type))
        return type;
    if (IsLeftTurn(type) || type == Junction::JTEALeft)
        return Junction::JTUTurnleft;
    if (IsRightTurn(type) || type == Junction::JTEARight)
        return Junction::JTUTurnright;
    return std::nullopt;
}

// Two close turns to one side that lead back onto the street of arrival.
bool FormUTurn(const Routing::CJunctionEntry& last, const Routing::CJunctionEntry& junction,
               bool (*sameSide)(Junction::EJunctionType))
{
    // Arrival is compared with departure: the road before the first turn against the road after
    // the second. Two empty names compare equal, so between nameless roads the class, the distance
    // and the headings decide.
    return sameSide(junction.type) && sameSide(last.type) && last.fromRoad == junction.nextRoad &&
           last.fromRoadNumber == junction.nextRoadNumber &&
           ClassOf(last.fromAttributes) == ClassOf(junction.toAttributes) &&
           Library::Geometry::HaversineDistance(last.position, junction.position) < kUTurnPairMetres &&
           _GetLastTwoAngleDiff(&junction, &last) < kUTurnPairDegrees;
}

// The chord heading of a shape away from the position it starts or ends at.
std::optional<Library::Heading> ChordAwayFrom(const std::vector<Library::LONGPOSITION>& shape,
                                              const Library::LONGPOSITION& position)
{
    if (shape.size() < 2)
        return std::nullopt;
    // A shape may be stored in either direction, so the end that equals the position is taken as
    // the start of the chord. Without this the heading of a road stored the other way round would
    // be off by 180 degrees.
    return shape.front() == position ? shape.front().GetHeading(shape.back()) : shape.back().GetHeading(shape.front());
}

// The same street or the same road number on both sides: two roads without a name or a number are not known to be
// one road.
bool OnTheSameRoad(const Routing::CJunctionEntry& junction)
{
    // The bounds come first because the indices are used on roads right after; an index outside
    // the roads counts as not the same road.
    return junction.fromRoadIndex < junction.roads.size() && junction.toRoadIndex < junction.roads.size() &&
           ClassOf(junction.roads[junction.fromRoadIndex].m_attributes) ==
               ClassOf(junction.roads[junction.toRoadIndex].m_attributes) &&
           ((!junction.fromRoad.IsEmpty() && junction.fromRoad == junction.nextRoad) ||
            (!junction.fromRoadNumber.IsEmpty() && junction.fromRoadNumber == junction.nextRoadNumber));
}

// How far from straight on a plain turn along its road may still be called a bear: the roads beside it make it
// the easier of two, never a turn of more than 45 degrees.
constexpr float kBearOnTheSameRoad = 45.0f;

bool IsPlainTurnOrStraight(const Routing::CJunctionEntry& junction)
{
    // The range test relies on the enumerators from JTStraight to JTUTurnright being contiguous
    // plain turns. A junction with an info, such as a ferry or a roundabout, is never plain.
    return junction.info == Junction::JINone && junction.type >= Junction::JTStraight &&
           junction.type <= Junction::JTUTurnright;
}

// Two junctions a few metres apart, two nodes of one crossing, each a plain turn or straight on.
bool OneCrossing(const Routing::CJunctionEntry& last, const Routing::CJunctionEntry& junction)
{
    return IsPlainTurnOrStraight(last) && IsPlainTurnOrStraight(junction) &&
           Library::Geometry::HaversineDistance(last.position, junction.position) < kOneCrossingMetres;
}

bool IsPlainRoad(const MapReader::CRoadFerryAttribute& road)
{
    return !IsFork(road) && !IsRamp(road) && !IsRoundabout(road) && !IsInternal(road);
}
}  // namespace

// Both chords point away from their junctions, one back along the road of arrival and one along
// the road of departure. A small difference therefore means that the route runs back beside the
// way it came: chords of 270 and 280 degrees give 10. Missing shapes or invalid headings give 180,
// which fails the limit in FormUTurn.
float _GetLastTwoAngleDiff(const Routing::CJunctionEntry* current, const Routing::CJunctionEntry* previous)
{
    if (previous->fromRoadIndex >= previous->roadShapes.size() || current->toRoadIndex >= current->roadShapes.size())
        return 180.0f;
    const auto before = ChordAwayFrom(previous->roadShapes[previous->fromRoadIndex], previous->position);
    const auto after = ChordAwayFrom(current->roadShapes[current->toRoadIndex], current->position);
    if (!before || !after || !before->IsValid() || !after->IsValid())
        return 180.0f;
    return std::fabs(*after - *before);
}

// Compares the route's angle with the other roads of the node when the route stays on its road. A
// turn may be softened to a bear, sharpened, or reduced to a keep hint; other types, U-turns among
// them, pass unchanged.
void RefineTurnOnSameRoad(Routing::CJunctionEntry& junction)
{
    if (!OnTheSameRoad(junction))
        return;
    const float a =
        junction.toRoadIndex < junction.roadAngles.size() ? junction.roadAngles[junction.toRoadIndex].Get() : 0.0f;
    int greater = 0;
    int smaller = 0;
    for (size_t i = 0; i < junction.roadAngles.size(); ++i)
    {
        // The roads of the route itself must not count, or a turn would compete with its own
        // arrival road. A road at exactly the route's angle counts on neither side.
        if (i == junction.fromRoadIndex || i == junction.toRoadIndex)
            continue;
        greater += junction.roadAngles[i].Get() > a ? 1 : 0;
        smaller += junction.roadAngles[i].Get() < a ? 1 : 0;
    }
    switch (junction.type)
    {
    case Junction::JTStraight:
    case Junction::JTEALeft:
    case Junction::JTEARight:
        // More roads on the left put the route on the right, and the reverse. With equal counts
        // the type stays as it came.
        if (greater > smaller)
            junction.type = Junction::JTEARight;
        else if (greater < smaller)
            junction.type = Junction::JTEALeft;
        // With at most one other road on either side, nearly straight is judged by the angle
        // alone. At 184 degrees with one other road at 270 the type first becomes JTEARight, then
        // JIKeepright with JTNone; at 182 degrees it ends as JTStraight without an info.
        if (IsPlainRoad(junction.fromAttributes) && IsPlainRoad(junction.toAttributes) && smaller <= 1 && greater <= 1)
        {
            if (std::fabs(a - 180.0f) < 3.0f)
            {
                junction.type = Junction::JTStraight;
                junction.info = Junction::JINone;
            }
            else if (std::fabs(a - 180.0f) < 7.0f && junction.type != Junction::JTStraight)
            {
                // The info is read from the type, so it has to be set before the type is cleared.
                junction.info = junction.type == Junction::JTEALeft ? Junction::JIKeepleft : Junction::JIKeepright;
                junction.type = Junction::JTNone;
            }
        }
        break;
    case Junction::JTLeft:
    case Junction::JTRight:
        // Equal counts include a node without other roads. A left turn at 220 degrees then becomes
        // a bear, while one at 230 stays a left turn, the limit being 225.
        if (greater == smaller)
        {
            if (junction.type == Junction::JTLeft && a <= 180.0f + kBearOnTheSameRoad)
                junction.type = Junction::JTEALeft;
            else if (junction.type == Junction::JTRight && a >= 180.0f - kBearOnTheSameRoad)
                junction.type = Junction::JTEARight;
        }
        else if (junction.type == Junction::JTRight)
        {
            // A road further right makes this the gentler of two right turns, hence a bear down to
            // 135 degrees. The sharp turn needs two roads further left: at 50 degrees with others
            // at 180 and 270 it becomes JTSharpright.
            if (smaller >= 1 && a >= 180.0f - kBearOnTheSameRoad)
                junction.type = Junction::JTEARight;
            else if (a < 59.0f && greater >= 2)
                junction.type = Junction::JTSharpright;
        }
        else if (greater >= 1)
        {
            // Mirror of the right side: a road further left allows a bear up to 225 degrees. The
            // sharp left below is reached only when no road lies further left.
            if (a <= 180.0f + kBearOnTheSameRoad)
                junction.type = Junction::JTEALeft;
        }
        else if (a > 301.0f && smaller >= 2)
        {
            junction.type = Junction::JTSharpleft;
        }
        break;
    default:
        break;
    }
}

// The junction lies where its incoming element ends: a start at 1200 and a length of 300 give
// 1500. The element must exist; the callers here check for null first.
double MotorizedJunctionList::DistanceAtEndOf(size_t element) const
{
    const Routing::CWPPartElementInterface* incoming = m_part.GetPart(element);
    return incoming->GetFromStartDistance() + incoming->GetElementInfo().GetLength();
}

// The position must lie inside the list.
void MotorizedJunctionList::Remove(size_t position)
{
    const uint64_t incoming = m_list[position]->incomingElementIndex;
    // The element is released only while it still points at this entry, so an index that has since
    // been given to another junction survives.
    if (Routing::CWPPartElementInterface* element = m_part.GetPart(incoming);
        element != nullptr && element->GetJunctionIndex() == position)
        element->SetJunctionIndex(Routing::CWPPartElementInterface::kNoJunction);
    // The last junction's turn back goes with it: the turns after it are no longer the U-turn's own.
    if (position + 1 == m_list.size())
        m_returnElement.reset();
    m_list.erase(m_list.begin() + std::ptrdiff_t(position));
}

// Returns true when the candidate was stored, merged or swallowed, and false when the old
// junctions have taken over from here. Ownership passes in either case, so a merged candidate is
// destroyed on return.
bool MotorizedJunctionList::Append(std::unique_ptr<Routing::CJunctionEntry> owned)
{
    Routing::CJunctionEntry& junction = *owned;
    if (WithinTheTurnBack(junction))
        return true;
    if (!m_list.empty())
    {
        Routing::CJunctionEntry& last = *m_list.back();
        // The pair is tested before the single crossing: two left turns 4 metres apart that lead
        // back onto the street of arrival must become a U-turn, not one left turn.
        const bool left = FormUTurn(last, junction, IsLeftTurn);
        if (left || FormUTurn(last, junction, IsRightTurn))
        {
            last.type = left ? Junction::JTUTurnleft : Junction::JTUTurnright;
            // The last entry may carry an info from its own turn, so the info is set anew along
            // with the type.
            last.info = m_bRegenerating && m_list.size() == 1 ? Junction::JIIfpossible : Junction::JINone;
            return true;
        }
        if (OneCrossing(last, junction))
        {
            // The first of them is measured along the route past the second; it now leads onto the second's road.
            last.toRoadId = junction.toRoadId;
            // The entry keeps its own type and position; just the road it leads onto changes.
            last.toAttributes = junction.toAttributes;
            TakeOutgoingNames(last, junction);
            return true;
        }
        // Entry and exit of a roundabout exchange names: the entry tells the road taken after the
        // ring, the exit the road from before it. Otherwise they would name the ring itself.
        if (last.info == Junction::JIRoundaboutenter &&
            (junction.info == Junction::JIRoundaboutInExit || junction.info == Junction::JIRoundaboutexit))
        {
            TakeOutgoingNames(last, junction);
            junction.fromRoad = last.fromRoad;
            junction.fromRoadNumber = last.fromRoadNumber;
        }
    }
    // Must run before the U-turn test below, since it may turn a plain turn into a U-turn.
    TellTurnBack(junction);
    // Signed arithmetic lets element 0 give -1, which is refused below, rather than wrap to a huge
    // index.
    const int64_t incoming = int64_t(junction.elementIndex) - 1;
    if (incoming < 0 || size_t(incoming) >= m_part.GetPartsCount() || m_part.GetPart(size_t(incoming)) == nullptr)
        throw std::out_of_range("Routing: junction without an incoming element");
    Routing::CWPPartElementInterface& element = *m_part.GetPart(size_t(incoming));
    if (m_bRegenerating)
    {
        if (m_list.size() == 1 && IsUTurn(junction.type))
            junction.info = Junction::JIIfpossible;
        // From here on the old junctions stand.
        if (element.GetJunctionIndex() != Routing::CWPPartElementInterface::kNoJunction)
        {
            MoveOldJunctions();
            return false;
        }
    }
    const double distance = DistanceAtEndOf(size_t(incoming));
    // The size before the push is the index that the entry will get.
    element.SetJunctionIndex(uint32_t(m_list.size()));
    junction.incomingElementIndex = uint64_t(incoming);
    junction.roundaboutExitIndex = m_nRoundaboutExit;
    // The count is reset after it was stored, so the exit keeps its number and the next roundabout
    // starts from zero.
    if (junction.info == Junction::JIRoundaboutexit)
        m_nRoundaboutExit = 0;
    junction.fromStartDistance = distance;
    junction.distanceFromPrevious = m_list.empty() ? distance : distance - m_list.back()->fromStartDistance;
    // The crossing is the unbroken run of ferry elements after the incoming one: lengths of 2000
    // and 3500 followed by a road give 5500. Null elements are passed over without ending the run.
    if (junction.info == Junction::JIFerry)
    {
        junction.ferryLength = 0.0;
        for (size_t i = size_t(incoming) + 1; i < m_part.GetPartsCount(); ++i)
        {
            const Routing::CWPPartElementInterface* ferry = m_part.GetPart(i);
            if (ferry == nullptr)
                continue;
            if (!ferry->IsFerry())
                break;
            junction.ferryLength += ferry->GetElementInfo().GetLength();
        }
    }
    m_list.push_back(std::move(owned));
    // The pointer has been moved, so the entry is reached through the list. The next candidate is
    // compared with the refined type: a left turn softened to a bear here no longer pairs into a
    // U-turn.
    RefineTurnOnSameRoad(*m_list.back());
    return true;
}

// With a return element of 12, candidates at elements 11 and 12 are swallowed, and one at 13 ends
// the turn back and is handled normally.
bool MotorizedJunctionList::WithinTheTurnBack(const Routing::CJunctionEntry& junction)
{
    // The turns of a turn back across the median after its first are the U-turn's own.
    if (m_returnElement && !m_list.empty() && size_t(junction.elementIndex) <= *m_returnElement)
        return true;
    m_returnElement.reset();
    return false;
}

void MotorizedJunctionList::TellTurnBack(Routing::CJunctionEntry& junction)
{
    const std::optional<Junction::EJunctionType> uTurn = UTurnToTheSideOf(junction.type);
    // A turn straight on clears the return element without asking the map. Otherwise
    // CarriagewayReturn decides, and the type changes only if it finds a return.
    m_returnElement = uTurn ? CarriagewayReturn(m_provider, m_part, junction) : std::nullopt;
    if (m_returnElement)
        junction.type = *uTurn;
}

void MotorizedJunctionList::MoveOldJunctions()
{
    // The first marked elements belong to the entries appended so far and must keep their indices.
    // The number is taken before the loop because the list grows in it. With 2 new entries, the
    // third marked element gives its old junction index 2.
    size_t skip = m_list.size();
    for (size_t i = 0; i < m_part.GetPartsCount(); ++i)
    {
        Routing::CWPPartElementInterface* element = m_part.GetPart(i);
        if (element == nullptr || element->GetJunctionIndex() == Routing::CWPPartElementInterface::kNoJunction)
            continue;
        if (skip > 0)
        {
            --skip;
            continue;
        }
        const uint32_t old = element->GetJunctionIndex();
        // Moving an entry out leaves null behind, so an index met a second time ends the transfer,
        // as does one outside the old list.
        if (old >= m_old.size() || !m_old[old])
            return;
        std::unique_ptr<Routing::CJunctionEntry> junction = std::move(m_old[old]);
        element->SetJunctionIndex(uint32_t(m_list.size()));
        junction->fromStartDistance = DistanceAtEndOf(i);
        junction->incomingElementIndex = i;
        // Distances are computed afresh, because the entry before this one may now be a new
        // junction.
        junction->distanceFromPrevious = m_list.empty()
                                             ? junction->fromStartDistance
                                             : junction->fromStartDistance - m_list.back()->fromStartDistance;
        junction->guidanceFlags = 0;
        m_list.push_back(std::move(junction));
    }
}
}  // namespace RouteCompute
