#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"

#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfoContainerImpl.h"
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>

namespace RouteCompute
{
namespace
{
constexpr double kSingleQueueDistance = 8000.0;  // position units between the references
constexpr uint32_t kRotationSlots = 60;

// The queue each slot of the rotation takes from: 31 slots queue 0, 10 queue 2, 10 queue 1, 1 queue 3, 8 queue 5.
size_t QueueOfSlot(uint32_t slot)
{
    if (slot <= 30)
        return 0;
    if (slot <= 40)
        return 2;
    if (slot <= 50)
        return 1;
    if (slot == 51)
        return 3;
    return 5;
}
}  // namespace

PriorityFront::PriorityFront(const Routing::CRoutingSettings& settings, bool singleQueue,
                             const Library::LONGPOSITION& start, const Library::LONGPOSITION& target)
    : m_startReference(start),
      m_targetReference(target),
      m_detector(target),
      m_pRoadGrid(std::make_unique<RouteComputeRectangledStorage<CRoadRectInfo, 1000>>()),
      m_bSingleQueue(singleQueue)
{
    if (start.IsValid() && target.IsValid())
    {
        const double distance = Library::Geometry::EuclideanDistance(start, target);
        m_bSingleQueue = distance <= kSingleQueueDistance;
        m_dHalfDistance = distance * 0.5;
    }
    if (settings.m_GenerateExtendedInfo)
    {
        m_pExtendedInfo = std::make_shared<RouteExtendedInfoContainerImpl>();
    }
}

PriorityFront::~PriorityFront() = default;

void PriorityFront::Add(PriorityFrontEntry* entry)
{
    if (entry == nullptr)
    {
        return;
    }
    if (m_bSingleQueue || entry->IsPriorityRoad())
    {
        m_queues[0].push({entry->GetNodePriority(), entry});
        ++m_nOpenCount;
        return;
    }
    const uint8_t roadClass = entry->GetRoadClass();
    if (roadClass >= kRoadClasses)
    {
        return;
    }
    if (entry->IsNodeClosed())
    {
        m_closedQueue.push({entry->GetNodePriority(), entry});
        ++m_nClosedCount;
        return;
    }
    if (entry->IsNodeConnectedToBackCompute())
    {
        m_backQueue.push({entry->GetNodePriority(), entry});
    }
    else
    {
        const double distance = m_startReference.IsValid()
                                    ? Library::Geometry::EuclideanDistance(entry->GetNodePosition().d(),
                                                                           m_startReference.d())
                                    : 0.0;
        m_queues[DeviseIndex(*entry, distance)].push({entry->GetNodePriority(), entry});
    }
    ++m_nOpenCount;
}

size_t PriorityFront::DeviseIndex(const PriorityFrontEntry& entry, double distance)
{
    const uint8_t rc = entry.GetRoadClass();
    const double elementLength = entry.Road().Length();
    ++m_arrCountByClass[rc];
    double beyondHalf = 0.0;
    if (distance > m_dHalfDistance)
    {
        m_arrLengthByClass[rc] += elementLength;
        beyondHalf = m_arrLengthByClass[rc];
    }
    const std::shared_ptr<CRoadRectInfo> cell = m_pRoadGrid->AccessRectangleData(entry.GetNodePosition());
    ++cell->count[rc];
    cell->length[rc] += elementLength;
    const double inCell = cell->length[rc];
    const double threshold = distance < 15000.0 ? 10000.0 : 1500.0;

    if (entry.GetNodeFlags() != 0)
    {
        return 5;
    }
    if (m_queues[0].empty() || m_queues[0].top().priority > entry.GetNodePriority())
    {
        return 0;
    }
    const auto& n = m_arrCountByClass;
    if (rc == 4 && n[4] >= 500 && n[0] + n[1] + n[2] + n[3] > 500)
    {
        return distance > 0.0 && (inCell > threshold || beyondHalf > 3000.0) ? 3 : 2;
    }
    if (rc == 3 && n[3] >= 1000 && n[0] + n[1] + n[2] > 200)
    {
        if (distance <= 5000.0)
        {
            return 1;
        }
        return beyondHalf > 10000.0 || inCell > threshold ? 3 : 1;
    }
    if (rc == 2 && n[2] >= 1501 && n[0] + n[1] + n[2] >= 101 && inCell > threshold && distance > m_dHalfDistance)
    {
        return 3;
    }
    return 0;
}

PriorityFrontEntry* PriorityFront::TakeFrom(Queue& queue, uint32_t& count)
{
    PriorityFrontEntry* entry = queue.top().entry;
    queue.pop();
    --count;
    m_detector.FeedData(entry->GetNodePosition());
    return entry;
}

PriorityFrontEntry* PriorityFront::RemoveFirstEntry()
{
    if (m_bSingleQueue)
    {
        return m_queues[0].empty() ? nullptr : TakeFrom(m_queues[0], m_nOpenCount);
    }
    if (!m_backQueue.empty() &&
        (m_queues[0].empty() || m_queues[0].top().priority > m_backQueue.top().priority))
    {
        return TakeFrom(m_backQueue, m_nOpenCount);
    }
    m_nRotation %= kRotationSlots;
    if (m_nOpenCount == 0)
    {
        return m_closedQueue.empty() ? nullptr : TakeFrom(m_closedQueue, m_nClosedCount);
    }
    // Open entries in the back queue alone: its top is taken above, so one of the rotation's queues holds one.
    for (uint32_t tried = 0; tried < kRotationSlots; ++tried)
    {
        Queue& queue = m_queues[QueueOfSlot(m_nRotation)];
        m_nRotation = (m_nRotation + 1) % kRotationSlots;
        if (!queue.empty())
        {
            return TakeFrom(queue, m_nOpenCount);
        }
    }
    return m_backQueue.empty() ? nullptr : TakeFrom(m_backQueue, m_nOpenCount);
}

bool PriorityFront::TryUpdateNode(PriorityFrontEntry* candidate, PriorityFrontEntry* predecessor)
{
    if (candidate == nullptr || !candidate->GetNodePosition().IsValid())
    {
        return false;
    }
    const bool improves = Improves(candidate->Road(), candidate->GetNodeCost(), predecessor);
    UpdateExtendedInfo(*candidate, predecessor, improves);
    return improves;
}

bool PriorityFront::Improves(CandidateRoad road, double cost, PriorityFrontEntry* predecessor)
{
    Node& arrival = m_nodes[{road.To(), road.EndRoad()}];
    if (arrival.hasCost && arrival.bestCost <= cost)
    {
        return false;
    }
    arrival.hasCost = true;
    arrival.bestCost = cost;
    m_nodes[{road.From(), road.EndRoad()}].predecessor = predecessor;
    return true;
}

PriorityFrontEntry* PriorityFront::GetPredecossorOfNode(const Library::LONGPOSITION_XYZ& position,
                                                        uint32_t endRoad) const
{
    const Node* node = m_nodes.Find({position, endRoad});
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
    info.roadClass = static_cast<uint8_t>(std::min<uint32_t>(attribute(MapReader::RoadClass), 4));
    info.bestPriority = candidate.GetNodePriority();
    info.bestCost = candidate.GetNodeCost();
    info.ramp = attribute(MapReader::Ramp) == 1;
    info.tollRoad = attribute(MapReader::TollRoad) == 1;
    info.highway = attribute(MapReader::ControlledAccess) == 1;
    info.ferry = attribute(MapReader::Ferry) == 1;
    info.walkway = attribute(MapReader::Walkway) == 1;
    info.unpaved = attribute(MapReader::PavedRoad) != 1;
    info.costFunctionLog = candidate.GetRoutingDebugCostLog();
    Routing::RouteExtendedInfo::RouteSuccessfulVisitProfile visit;
    visit.cost = candidate.GetNodeCost();
    visit.priority = candidate.GetNodePriority();
    visit.iteration = candidate.GetIterationNumber();
    visit.wasSuccessful = successful;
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
