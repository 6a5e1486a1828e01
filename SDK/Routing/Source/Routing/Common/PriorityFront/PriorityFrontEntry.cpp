/*
 * Holds the parts of a search entry that need the front's full definition or work on its stored
 * element and debug log.
 */
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"

namespace RouteCompute
{
// The record is split into its offset and distance so that each can sit among members of its size;
// GetLastRC4EntryPointRecord joins them again.
PriorityFrontEntry::PriorityFrontEntry(double priority, double cost, const CGraphElement& element,
                                       PriorityFrontEntry* predecessor, uint16_t nodeFlags, uint8_t lowerGraphLevel,
                                       uint32_t eta, double distanceFromAvoidedArea, RC4EntryRecord rc4Record,
                                       Options options, PriorityFront* front, PriorityFrontEntry* meeting)
    : m_pMeeting(meeting),
      m_pPredecessor(predecessor),
      m_pFront(front),
      m_dPriority(priority),
      m_dCost(cost),
      m_dRC4Distance(rc4Record.second),
      m_dDistanceFromAvoidedArea(distanceFromAvoidedArea),
      m_element(element),
      m_nRC4NameOffset(rc4Record.first),
      m_nETA(eta),
      m_nNodeFlags(nodeFlags),
      m_nLowerGraphLevel(lowerGraphLevel),
      m_options(options)
{
}

const std::vector<Root::CString>& PriorityFrontEntry::GetRoutingDebugCostLog() const
{
    // Gives entries without a log one shared empty vector, so the returned reference never points
    // to a temporary.
    static const std::vector<Root::CString> kNone;
    return m_pDebugCostLog ? *m_pDebugCostLog : kNone;
}

void PriorityFrontEntry::SetRoutingDebugCostLog(std::vector<Root::CString> log)
{
    m_pDebugCostLog = std::make_unique<std::vector<Root::CString>>(std::move(log));
}

PriorityFrontEntry* PriorityFrontEntry::GetPredecessor() const
{
    // The key matches the one Improves writes, way in included. The answer can change after the
    // entry is made, once a better arrival is recorded.
    return m_pFront != nullptr ? m_pFront->GetPredecossorOfNode(Road().From(), Road().EndRoad(), m_nWayIn) : m_pPredecessor;
}

CGraphElement PriorityFrontEntry::RouteElement() const
{
    // The delay is added to a copy, so repeated calls do not add up: 5 s and a 3 s turn give 8 s
    // each time.
    CGraphElement element = m_element;
    element.m_fEntryDelaySeconds += m_fTurnDelaySeconds;
    return element;
}

void PriorityFrontEntry::SetTollRoad()
{
    m_element.m_attributes.SetAttributeValue(MapReader::TollRoad, 1);
}
}  // namespace RouteCompute
