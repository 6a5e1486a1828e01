// The loader's decision on one road of the expanded junction: whether it may be taken, and the cost context the
// cost chain reads for it.
#include "Routing/Source/Routing/Common/Adjacency/Internal/Expansion.h"
#include "Routing/Source/Routing/Common/MapAccess/ClosedRoadDirection.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/SearchContexts/TravelTime.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace RouteCompute
{
namespace
{
// Beyond this distance a stretch after an avoided area, or on road class 4, no longer counts.
constexpr double kStretchMetres = 3000.0;
// Exactly this road avoid penalty keeps the road out of the search.
constexpr float kDroppedPenalty = 254.0f;

Root::CString DirectionMessage(const CGraphElement::DirectionChange& change, bool positive, bool negative,
                               uint32_t time)
{
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CLowTime::TimeGetTime(time, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    Root::CString message;
    message.Format("Direction positive:%d negative:%d dynamic:%d at time: y%u m%u d%u h%u min%u sec%u",
                   positive ? 1 : 0, negative ? 1 : 0, change.changed ? 1 : 0, year, unsigned{month}, unsigned{day},
                   unsigned{hour}, unsigned{minute}, unsigned{second});
    return message;
}

// The distance since the route left an avoided area: carried on within 3 km of it, or started where the route
// leaves a toll road or a motorway that the avoids keep away from.
void NoteAvoidedArea(const Routing::CAvoids* avoids, const PriorityFrontEntry& entry, CandidateRoad road, bool debug,
                     ElementCostContext& candidate)
{
    const double since = entry.GetDistanceFromLastAvoidedArea();
    if (since != 0.0 && since <= kStretchMetres)
    {
        candidate.m_dDistanceSinceAvoidedArea = since + road.Length();
        return;
    }
    if (avoids == nullptr)
        return;
    const CandidateRoad incoming = entry.Road();
    const auto leaves = [&](bool avoided, Routing::CAvoids::ECountryAvoid country, MapReader::ERoadAttribute kind)
    {
        return (avoided || avoids->IsCountryAvoid(incoming.Iso(), country)) && incoming.Attribute(kind) != 0 &&
               road.Attribute(kind) == 0;
    };
    if (leaves(avoids->m_bAvoidTollRoads, Routing::CAvoids::tolls, MapReader::TollRoad) ||
        leaves(avoids->m_bAvoidMotorways, Routing::CAvoids::highways, MapReader::ControlledAccess))
    {
        candidate.m_dDistanceSinceAvoidedArea = road.Length();
        if (debug)
            candidate.m_debugMessages.emplace_back("We have left avoided area - possible avoid violation shortcut!");
    }
}

// The stretch on road class 4: carried on within 3 km of where it began, or begun where the route enters class 4 from
// a named road. From a road without a name no return could end it: carried on, it kept the stretches from the roads
// after it from beginning.
void NoteRoadClass4(const PriorityFrontEntry& entry, CandidateRoad road, bool debug, ElementCostContext& candidate)
{
    const auto& [name, driven] = entry.GetLastRC4EntryPointRecord();
    if (name != CGraphElement::kNoOffset && driven <= kStretchMetres)
    {
        candidate.m_nRC4EntryNameOffset = name;
        candidate.m_dRC4Distance = driven + road.Length();
    }
    else if (entry.GetRoadClass() != 4 && candidate.m_byRoadClass == 4 &&
             entry.Road().NameOffset() != CGraphElement::kNoOffset)
    {
        candidate.m_nRC4EntryNameOffset = entry.Road().NameOffset();
        candidate.m_dRC4Distance = road.Length();
        if (debug)
            candidate.m_debugMessages.emplace_back("We have entered RC4 road - possible bad shortcut!");
    }
}

// Whether the road is the start's own, driven again after leaving the start the way a start seed drives it: that
// drive passes its start a second time, a loop that a path-dependent price (a turn measured from a short start piece)
// can make look cheaper than the seed itself. The other way it is a way to turn round where the start's side is fixed.
// Only the target's own road may be come round to, and from a start at a junction its road is one of the first.
bool ReturnsOverTheStart(CandidateRoad road, CandidateRoad incoming, const LogicBundle& bundle)
{
    const ComputeEndpointInfo& start = bundle.m_fromInfo;
    if (road.Level() != 0 || road.RoadOffset() != start.m_nOldId || road.RoadOffset() == bundle.m_toInfo.m_nOldId ||
        incoming.Length() == 0.0)
        return false;
    const Library::LONGPOSITION& end = road.To();
    const auto seeded = [&](const Library::LONGPOSITION& seedEnd)
    { return end.lX == seedEnd.lX && end.lY == seedEnd.lY; };
    return seeded(start.m_primaryPosition) || (start.m_bHasSecondary && seeded(start.m_secondaryPosition));
}

// A road that walkers may use only at a route's ends: its run at the start, when the start lies on one, and the
// target's own road.
bool WalkerMayEnter(CandidateRoad road, CandidateRoad incoming, const LogicBundle& bundle)
{
    constexpr MapReader::ERoadAttribute kAtEndsOnly = MapReader::SpecialRestriction;
    if (!road.Has(kAtEndsOnly) || road.RoadOffset() == bundle.m_toInfo.m_nOldId)
        return true;
    const bool startsInRun = bundle.m_fromInfo.m_attributes.GetAttribute(kAtEndsOnly) != 0;
    return startsInRun && (incoming.Attribute(kAtEndsOnly) != 0 || incoming.RoadOffset() == bundle.m_fromInfo.m_nOldId);
}
}  // namespace

LoadAdjacentElements::ECandidate LoadAdjacentElements::FillCandidate(int index, const Expansion& expansion,
                                                                     ElementCostContext& candidate) const
{
    const CandidateRoad road = m_store[index].Element();
    const CandidateRoad incoming = expansion.incoming;
    const Routing::CRouteComputeSettings& settings = expansion.settings;
    PriorityFrontEntry& entry = expansion.entry;
    if (ReturnsOverTheStart(road, incoming, m_bundle))
        return ECandidate::Refused;
    candidate.m_element = road.Element();
    candidate.m_wNodeFlags = expansion.nodeFlags;
    candidate.m_byLowerGraphLevel = expansion.lowerGraphLevel;
    candidate.m_pEntry = &entry;
    candidate.m_dTimeZoneOffset = expansion.context.m_dTimeZoneOffset;
    candidate.m_bJunctionOfMoreThanTwo = expansion.moreThanTwoRoads;

    const uint8_t roadClass = static_cast<uint8_t>(road.Attribute(MapReader::RoadClass));
    candidate.m_nTimeAtStart = entry.GetNodeETA() + expansion.context.m_nDepartureTime;
    candidate.m_nLogisticOffset = m_store.LogisticOffset(index);
    candidate.m_nProhibitedOffset = expansion.prohibitedOffset;
    candidate.m_byRoadClass = roadClass;
    candidate.m_bySpeedCategory = static_cast<uint8_t>(road.Attribute(MapReader::SpeedCategory));

    bool positive = m_store[index].positiveDirection != 0;
    bool negative = m_store[index].negativeDirection != 0;
    if (expansion.pedestrian)
    {
        if (!WalkerMayEnter(road, incoming, m_bundle))
            return ECandidate::Refused;
        positive = negative = true;
    }
    else
    {
        // Only roads with time-dependent directions have anything to read.
        CGraphElement::DirectionChange change;
        if (road.Has(MapReader::DirectionTrafficInTime))
            change = m_pMaps->GetDirectionAtTime(road.Element(), candidate.m_nTimeAtStart);
        if (change.changed)
        {
            positive = change.openFromTo;
            negative = change.openToFrom;
        }
        if (expansion.debug)
            candidate.m_debugMessages.push_back(DirectionMessage(change, positive, negative, candidate.m_nTimeAtStart));
    }
    candidate.m_bPositiveDirection = positive;
    candidate.m_bNegativeDirection = negative;
    if (!positive && (negative || roadClass <= 2))
        return ECandidate::Refused;
    if (!positive)
    {
        // A minor road closed both ways is taken only as the way the backward search came or as the target's own
        // road, after a road without direction attributes (the run a start lies on), or from a start at a junction
        // when it is the start's own road: the other closed roads there lead nowhere a car may go.
        const PriorityFrontEntry* meeting = expansion.context.m_pMeetingEntry;
        const bool meetingRoad = (meeting != nullptr && meeting->Road().RoadOffset() == road.RoadOffset()) ||
                                 road.RoadOffset() == m_bundle.m_toInfo.m_nOldId;
        const bool directed =
            incoming.Attribute(MapReader::PosDirection) != 0 || incoming.Attribute(MapReader::NegDirection) != 0;
        const bool startRoad = incoming.Length() == 0.0 && road.RoadOffset() == m_bundle.m_fromInfo.m_nOldId;
        if ((!meetingRoad && directed && !startRoad) || !KeepsClosedRoadDirection(*m_pMaps, road.Element()))
            return ECandidate::Refused;
    }

    if (m_pAvoids != nullptr)
    {
        CRoadAvoid matched;
        if (m_pAvoids->IsAvoided(road.Element(), candidate.m_fAvoidPenalty, candidate.m_bSoftAvoid, matched) &&
            candidate.m_fAvoidPenalty == kDroppedPenalty)
            return ECandidate::Refused;
    }

    if (!expansion.pedestrian && !settings.m_bIgnoreProhibited && road.Has(MapReader::Prohibited))
    {
        const int order =
            Utils::ProhibitedManoeuvreOrder(*m_pMaps, road.Element(), expansion.prohibitedOffset, &entry, false);
        if (order != 0 && expansion.context.m_bDropProhibited)
            return ECandidate::Refused;
        // A banned turn back onto the road the search came by.
        if (order == 2 && road.RoadOffset() == incoming.EndRoad())
            return ECandidate::Refused;
        candidate.m_nProhibitedOrder = static_cast<uint32_t>(order);
    }
    // Whether it may be taken is all the junction needs of a road the search keeps off.
    if (expansion.context.m_pKeptRoads != nullptr && !(*expansion.context.m_pKeptRoads)(road.Element()))
        return ECandidate::OffKeptRoads;
    candidate.m_nTimeAtEnd = TimeAtEnd(settings, road, road.Length(), entry.GetNodeETA());
    if (!expansion.pedestrian && !settings.m_bIgnoreProhibited)
        candidate.m_nWayIn = m_vias.WayIn(road, entry);

    candidate.m_pSettings = &settings;
    const EndDistances& distances = EndDistancesOf(road.To());
    candidate.m_dDistanceToTarget = distances.toTarget;
    candidate.m_pDistanceMeasuredTo = m_toTarget ? &m_toTarget->Fixed() : nullptr;
    candidate.m_dDistanceToStart = distances.toStart;
    candidate.m_dStartToTargetDistance = m_bundle.m_dAirDistance;
    candidate.m_dRC1ToEndDistance = m_distances.ToEndDistance(1);
    // The junction's roads on the finest level read, whatever the road's level: counted on its own coarse level, a
    // road passed junctions where local roads join for no penalty, and so took them from its own road on level 0.
    candidate.m_nLevelElementCount = static_cast<uint32_t>(m_store.FinestLevelSize());

    const Library::CIso& startMap = m_bundle.m_fromInfo.m_primaryPoint.m_iso;
    const Library::CIso& targetMap = m_bundle.m_toInfo.m_primaryPoint.m_iso;
    candidate.m_bInStartMap = road.Iso() == startMap;
    candidate.m_bInTargetMap = road.Iso() == targetMap;
    candidate.m_bEntryInStartMap = incoming.Iso() == startMap;
    candidate.m_bEntryInTargetMap = incoming.Iso() == targetMap;

    if (expansion.context.m_pBackwardFront != nullptr)
    {
        PriorityFrontEntry* backward =
            expansion.context.m_pBackwardFront->GetPredecossorOfNode(road.To(), road.EndRoad());
        if (backward != nullptr && backward->Road().EndRoad() != road.EndRoad())
        {
            candidate.m_bMeetsBackwardSearch = true;
            candidate.m_pBackwardEntry = backward;
            if (expansion.debug)
                candidate.m_debugMessages.push_back(Root::CString("Meeting inverse scout element ID: ") +
                                                    std::to_string(backward->Road().EndRoad()).c_str());
        }
    }

    if (!road.To().IsValid() || !incoming.From().IsValid())
        MORVA_LOG(Warn) << "Invalid position in SetAngleOnPredecessorRoute";
    candidate.m_incomingVector = expansion.incomingVector;
    candidate.m_roadVector = expansion.VectorFromIncomingStart(road.To());
    if (expansion.debug)
        candidate.m_debugMessages.push_back(
            Root::CString(("Edge selection - move from level " + std::to_string(expansion.level) + " to level " +
                           std::to_string(road.Level()))
                              .c_str()));

    NoteAvoidedArea(m_pAvoids, entry, road, expansion.debug, candidate);
    NoteRoadClass4(entry, road, expansion.debug, candidate);
    return ECandidate::Follower;
}
}  // namespace RouteCompute
