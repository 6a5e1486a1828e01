#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "Root/Source/String/CString.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace RouteCompute
{
class PriorityFront;

// The truck delivery and time-restriction state of a search node.
class AdvancedNodeSettings
{
public:
    void ResetTo(bool value)
    {
        m_bActive = m_bOneWay = m_bDelivery = m_bTimeRestricted = m_bTimeRestrictedDelivery = value;
    }
    bool IsActive() const { return m_bActive; }
    bool IsOneWay() const { return m_bOneWay; }
    bool IsDelivery() const { return m_bDelivery; }
    bool IsTimeRestricted() const { return m_bTimeRestricted; }
    bool IsTimeRestrictedDelivery() const { return m_bTimeRestrictedDelivery; }
    void SetOneway(bool value) { m_bOneWay = value; }
    // Each marks the settings active when given true; nothing clears that but ResetTo.
    void SetIsDelivery(bool value) { Set(m_bDelivery, value); }
    void SetIsTimeRestricted(bool value) { Set(m_bTimeRestricted, value); }
    void SetIsTimeRestrictedDelivery(bool value) { Set(m_bTimeRestrictedDelivery, value); }

private:
    void Set(bool& field, bool value)
    {
        field = value;
        m_bActive = m_bActive || value;
    }

    bool m_bActive = false;
    bool m_bOneWay = false;
    bool m_bDelivery = false;
    bool m_bTimeRestricted = false;
    bool m_bTimeRestrictedDelivery = false;
};

// The search label of one graph element: its cost, its priority (the heap key, smaller first), its ETA, its
// predecessor and flags. Entries live in the search's blocks (PriorityFrontEntries), never move, and are handed
// around as raw pointers.
class PriorityFrontEntry
{
public:
    // The stretch on road class 4 the path is on: the name offset of the road it began from, and the metres driven on
    // class 4 since. Any offset, 0 included, is some road's side data: on no stretch the offset is the no-name one,
    // as no stretch begins from a road without a name.
    using RC4EntryRecord = std::pair<uint32_t, double>;
    static constexpr RC4EntryRecord kNoRC4Stretch{CGraphElement::kNoOffset, 0.0};

    struct Options
    {
        bool closed = false;
        bool connectedToBackCompute = false;
        bool startingFromProhibited = false;
        bool avoidLogistic = false;
        bool priorityRoad = false;
    };

    PriorityFrontEntry(double priority, double cost, const CGraphElement& element, PriorityFrontEntry* predecessor,
                       uint16_t nodeFlags, uint8_t lowerGraphLevel, uint32_t eta, double distanceFromAvoidedArea,
                       RC4EntryRecord rc4Record, Options options, PriorityFront* front, PriorityFrontEntry* meeting);

    double GetNodePriority() const { return m_dPriority; }
    double GetNodeCost() const { return m_dCost; }
    uint32_t GetNodeETA() const { return m_nETA; }
    uint32_t GetIterationNumber() const { return m_nIteration; }
    void SetIterationNumber(uint32_t iteration) { m_nIteration = iteration; }
    uint16_t GetNodeFlags() const { return m_nNodeFlags; }
    uint8_t LowerGraphLevelFlag() const { return m_nLowerGraphLevel; }
    bool IsNodeClosed() const { return m_options.closed; }
    bool IsNodeConnectedToBackCompute() const { return m_options.connectedToBackCompute; }
    bool IsStartingFromProhibited() const { return m_options.startingFromProhibited; }
    bool ShouldAvoidLogistic() const { return m_options.avoidLogistic; }
    bool IsPriorityRoad() const { return m_options.priorityRoad; }
    PriorityFrontEntry* GetInverseScoutingMeetingEdge() const { return m_pMeeting; }
    RC4EntryRecord GetLastRC4EntryPointRecord() const { return {m_nRC4NameOffset, m_dRC4Distance}; }
    double GetDistanceFromLastAvoidedArea() const { return m_dDistanceFromAvoidedArea; }

    // Through the owning front's predecessor map (the predecessor of the best arrival at this element), or the
    // predecessor given at creation for an entry without a front.
    PriorityFrontEntry* GetPredecessor() const;
    // The road the drive came by where a prohibited manoeuvre over this entry's road begins on it, else kAnyWayIn:
    // with it the entry is a node of its own (NodeKey).
    uint32_t WayIn() const { return m_nWayIn; }
    void SetWayIn(uint32_t road) { m_nWayIn = road; }

    // The great-circle distance from the entry's node to target, kept when the candidate the entry was made from
    // measured it as the search does: its expansion need not measure it again. None for another target.
    void KeepDistanceToTarget(const Library::LONGPOSITION_XYZ& target, double metres)
    {
        m_distanceTarget = target;
        m_dDistanceToTarget = metres;
    }
    std::optional<double> DistanceTo(const Library::LONGPOSITION_XYZ& target) const
    {
        if (std::isnan(m_dDistanceToTarget) || !(m_distanceTarget == target))
            return std::nullopt;
        return m_dDistanceToTarget;
    }

    // The seconds the turn onto the entry's road adds to the road's entry delay on the route.
    void SetTurnDelaySeconds(float seconds) { m_fTurnDelaySeconds = seconds; }
    // The entry's road as the route takes it: its element with the turn's delay.
    CGraphElement RouteElement() const;

    // The one way to read the entry's road; its Element() for the callers that take a whole element.
    CandidateRoad Road() const { return m_element; }
    // The element to write into; no search code writes an entry's road once it is made (tests reshape one).
    CGraphElement& GetCurrentElement() { return m_element; }
    const Library::LONGPOSITION_XYZ& GetNodePosition() const { return Road().To(); }
    const Library::CIso& GetIso() const { return Road().Iso(); }
    uint8_t GetGraphLevel() const { return Road().Level(); }
    MapReader::CObjectId GetRoadId() const { return Road().RoadId(); }
    MapReader::CObjectId GetEndRoadId() const { return Road().EndRoadId(); }
    uint8_t GetRoadClass() const { return static_cast<uint8_t>(Road().Attribute(MapReader::RoadClass)); }
    bool IsIPM() const { return Road().Has(MapReader::IPMblock); }
    bool IsRoundabout() const { return Road().Has(MapReader::RoundAbout); }
    bool IsFerry() const { return Road().Has(MapReader::Ferry); }
    bool IsTollRoad() const { return Road().Has(MapReader::TollRoad); }
    void SetTollRoad();

    void SetAdvancedAttributes(const AdvancedNodeSettings& settings) { m_advanced = settings; }
    bool IsOneWay() const { return m_advanced.IsOneWay(); }
    bool IsDelivery() const { return m_advanced.IsDelivery(); }
    bool IsTimeRestricted() const { return m_advanced.IsTimeRestricted(); }
    bool IsTimeRestrictedDelivery() const { return m_advanced.IsTimeRestrictedDelivery(); }

    const std::vector<Root::CString>& GetRoutingDebugCostLog() const;
    void SetRoutingDebugCostLog(std::vector<Root::CString> log);

private:
    // A search makes an entry for most arrivals it prices: the words first, then the narrower fields packed
    // together, the debug log (rarely kept) out of line.
    PriorityFrontEntry* m_pMeeting;
    PriorityFrontEntry* m_pPredecessor;
    PriorityFront* m_pFront;
    double m_dPriority;
    double m_dCost;
    double m_dRC4Distance;
    double m_dDistanceFromAvoidedArea;
    // NaN while no distance is kept.
    double m_dDistanceToTarget = std::numeric_limits<double>::quiet_NaN();
    std::unique_ptr<std::vector<Root::CString>> m_pDebugCostLog;
    CGraphElement m_element;
    Library::LONGPOSITION_XYZ m_distanceTarget;
    uint32_t m_nRC4NameOffset;
    uint32_t m_nETA;
    uint32_t m_nIteration = 0;
    uint32_t m_nWayIn = kAnyWayIn;
    float m_fTurnDelaySeconds = 0.0f;
    uint16_t m_nNodeFlags;
    uint8_t m_nLowerGraphLevel;
    Options m_options;
    AdvancedNodeSettings m_advanced;
};
}  // namespace RouteCompute
