/*
 * Orders the entries of a route search and decides which arrivals are worth keeping. An arrival is
 * first weighed against the best cost of its node; one that improves it is recorded with its
 * predecessor and then queued by priority. Entries taken out feed the detector that watches the
 * approach to the target. The node table also serves the way back, as entries look up their
 * predecessors in it. When extended information is kept, refused arrivals are logged too.
 */
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <algorithm>

namespace RouteCompute
{
PriorityFront::PriorityFront(const Routing::CRoutingSettings& settings, const Library::LONGPOSITION& target)
    : m_detector(target)
{
    if (settings.m_GenerateExtendedInfo)
    {
        m_pExtendedInfo = std::make_shared<RouteExtendedInfoContainerImpl>();
    }
}

PriorityFront::~PriorityFront() = default;

void PriorityFront::Add(PriorityFrontEntry* entry)
{
    // A null entry in the heap would be dereferenced by RemoveFirstEntry, whose own null result
    // means an empty front.
    if (entry != nullptr)
    {
        m_queue.push({entry->GetNodePriority(), entry});
    }
}

PriorityFrontEntry* PriorityFront::RemoveFirstEntry()
{
    if (m_queue.empty())
    {
        return nullptr;
    }
    // The entry may be a stale one, since nothing here compares it with its node's best cost; it
    // feeds the detector all the same.
    PriorityFrontEntry* entry = m_queue.top().entry;
    m_queue.pop();
    m_detector.FeedData(entry->GetNodePosition());
    return entry;
}

// Only weighs and records the candidate; queuing it is left to the caller, as Offer does with Add.
// A null candidate or an invalid position leaves neither a node nor a log entry.
bool PriorityFront::TryUpdateNode(PriorityFrontEntry* candidate, PriorityFrontEntry* predecessor)
{
    if (candidate == nullptr || !candidate->GetNodePosition().IsValid())
    {
        return false;
    }
    const bool improves = Improves(candidate->Road(), candidate->WayIn(), candidate->GetNodeCost(), predecessor);
    UpdateExtendedInfo(*candidate, predecessor, improves);
    return improves;
}

bool PriorityFront::Improves(CandidateRoad road, uint32_t wayIn, double cost, PriorityFrontEntry* predecessor)
{
    // A new node starts at NaN, so a first arrival at 120 passes the test; a second at 120 is
    // refused, and one at 90 replaces it.
    Node& arrival = m_nodes[{road.To(), road.EndRoad(), wayIn}];
    if (arrival.bestCost <= cost)
    {
        return false;
    }
    // Written before the next lookup, which may insert a node and move the one arrival refers to.
    arrival.bestCost = cost;
    m_nodes[{road.From(), road.EndRoad(), wayIn}].predecessor = predecessor;
    return true;
}

size_t PriorityFront::NodeHash::operator()(const NodeKey& key) const noexcept
{
    const Library::LONGPOSITION_XYZ& at = key.position;
    // The casts to 32 bits come before the widening: a negative lY would otherwise fill the upper
    // half with ones and wipe out lX.
    const uint64_t position = uint64_t{static_cast<uint32_t>(at.lX)} << 32 | static_cast<uint32_t>(at.lY);
    const uint64_t road = uint64_t{static_cast<uint32_t>(at.lZ)} << 32 | key.endRoad;
    return static_cast<size_t>(position * 0x9E3779B97F4A7C15ULL ^ road * 0xC2B2AE3D27D4EB4FULL ^
                               uint64_t{key.wayIn} * 0x165667B19E3779F9ULL);
}

PriorityFrontEntry* PriorityFront::GetPredecossorOfNode(const Library::LONGPOSITION_XYZ& position, uint32_t endRoad,
                                                        uint32_t wayIn) const
{
    // Find adds no node, unlike the index operator. Null means either an unknown node or one
    // without a recorded predecessor.
    const Node* node = m_nodes.Find({position, endRoad, wayIn});
    return node != nullptr ? node->predecessor : nullptr;
}

std::shared_ptr<RouteExtendedInfoContainerImpl> PriorityFront::GetExtendedInfo()
{
    if (m_pExtendedInfo)
    {
        m_pExtendedInfo->PostprocessEntries();
    }
    return m_pExtendedInfo;
}

void PriorityFront::UpdateExtendedInfo(const PriorityFrontEntry& candidate, const PriorityFrontEntry* predecessor,
                                       bool successful)
{
    if (!m_pExtendedInfo)
    {
        return;
    }
    const CandidateRoad road = candidate.Road();
    const auto attribute = [road](MapReader::ERoadAttribute a) { return road.Attribute(a); };
    Routing::RouteExtendedInfo info;
    info.toPosition = road.To();
    info.fromPosition = road.From();
    info.endRoadID = road.EndRoad();
    info.realRoadID = road.RoadOffset();
    info.graphLevel = road.Level();
    // Capped before it is narrowed: class 6 becomes 4, while 257 narrowed first would turn into 1
    // and slip under the cap.
    info.roadClass = static_cast<uint8_t>(std::min<uint32_t>(attribute(MapReader::RoadClass), 4));
    info.bestPriority = candidate.GetNodePriority();
    info.bestCost = candidate.GetNodeCost();
    info.ramp = attribute(MapReader::Ramp) == 1;
    info.tollRoad = attribute(MapReader::TollRoad) == 1;
    info.highway = attribute(MapReader::ControlledAccess) == 1;
    info.ferry = attribute(MapReader::Ferry) == 1;
    info.walkway = attribute(MapReader::Walkway) == 1;
    // Tested against 1 rather than for 0, so any value but 1 counts as unpaved.
    info.unpaved = attribute(MapReader::PavedRoad) != 1;
    info.costFunctionLog = candidate.GetRoutingDebugCostLog();
    Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile visit;
    visit.cost = candidate.GetNodeCost();
    visit.priority = candidate.GetNodePriority();
    visit.iteration = candidate.GetIterationNumber();
    visit.wasSuccessful = successful;
    // Without a predecessor the visit keeps its default source; with one, the position is the
    // start of the predecessor's road, without its height.
    if (predecessor != nullptr)
    {
        const CandidateRoad from = predecessor->Road();
        visit.sourceElement = from.EndRoad();
        visit.position = Library::LONGPOSITION(from.From().lX, from.From().lY);
    }
    info.previousNodesLog.push_back(visit);
    m_pExtendedInfo->AddOrModifyExtendedInfo(info);
}
}  // namespace RouteCompute
