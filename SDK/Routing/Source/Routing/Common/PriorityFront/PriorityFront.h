#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/PriorityFront/RouteComputeRectangledStorage.h"
#include "Routing/Source/Routing/Common/PriorityFront/TargetReachabilityDetector.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <array>
#include <cstdint>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

namespace Routing
{
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class RouteExtendedInfoContainerImpl;

// The open set of a route search. A single-queue front is one heap by priority. A multi-queue front (the car
// search between references more than 8,000 position units apart) spreads entries over side queues by road class
// and by how much of each class the search has seen near them, and takes them out by a 60-slot rotation, so a long
// search does not drown in minor roads near its start. The front keeps the best cost and the predecessor of every
// element; an improved arrival is a new entry and the stale one stays in its heap.
class PriorityFront
{
public:
    static constexpr size_t kRoadClasses = 6;

    // Summed element length and entry count per road class in one grid cell.
    struct CRoadRectInfo
    {
        std::array<double, kRoadClasses> length{};
        std::array<uint32_t, kRoadClasses> count{};
    };

    PriorityFront(const Routing::CRoutingSettings& settings, bool singleQueue, const Library::LONGPOSITION& start,
                  const Library::LONGPOSITION& target);
    ~PriorityFront();
    PriorityFront(const PriorityFront&) = delete;
    PriorityFront& operator=(const PriorityFront&) = delete;

    void Add(PriorityFrontEntry* entry);
    // Null when the front is empty.
    PriorityFrontEntry* RemoveFirstEntry();
    // True when the candidate improves the best cost of its element; records its predecessor then.
    bool TryUpdateNode(PriorityFrontEntry* candidate, PriorityFrontEntry* predecessor);
    // An arrival over element at cost from predecessor: its entry, made by make(), is added where it improves the
    // best cost of its element. A refused arrival makes no entry, and its node is looked up once, unless every
    // arrival needs its entry: with entryPerArrival set, or while the front keeps the extended information, the
    // entry is made first and TryUpdateNode decides. The entry added, or null.
    template <class Make>
    PriorityFrontEntry* Offer(const CGraphElement& element, double cost, PriorityFrontEntry* predecessor,
                              bool entryPerArrival, Make make)
    {
        const bool decidedFirst = !entryPerArrival && !m_pExtendedInfo;
        if (decidedFirst && !(element.GetToPosition().IsValid() && Improves(element, cost, predecessor)))
            return nullptr;
        PriorityFrontEntry* const entry = make();
        if (!decidedFirst && !TryUpdateNode(entry, predecessor))
            return nullptr;
        Add(entry);
        return entry;
    }

    bool IsEmpty() const { return m_nOpenCount == 0 && m_nClosedCount == 0; }
    uint32_t Size() const { return m_nOpenCount; }
    bool IsSingleQueue() const { return m_bSingleQueue; }
    bool IsTargetUnreachable() const { return m_detector.IsStuck(); }
    bool IsTargetClose() const { return m_detector.IsClose(); }
    PriorityFrontEntry* GetPredecossorOfNode(const Library::LONGPOSITION_XYZ& position, uint32_t endRoad) const;
    // Post-processed once per call; null unless the settings asked for extended information.
    std::shared_ptr<RouteExtendedInfoContainerImpl> GetExtendedInfo();

private:
    // An entry's priority never changes: the heaps keep it beside the entry, so that ordering them reads no entry.
    struct Queued
    {
        double priority;
        PriorityFrontEntry* entry;  // Add keeps null entries out of the heaps
    };
    struct PriorityComparator
    {
        bool operator()(const Queued& a, const Queued& b) const { return a.priority > b.priority; }
    };
    using Queue = std::priority_queue<Queued, std::vector<Queued>, PriorityComparator>;

    size_t DeviseIndex(const PriorityFrontEntry& entry, double distanceFromStart);
    // Records the arrival where it improves its node's best cost.
    bool Improves(CandidateRoad road, double cost, PriorityFrontEntry* predecessor);
    PriorityFrontEntry* TakeFrom(Queue& queue, uint32_t& count);
    void UpdateExtendedInfo(const PriorityFrontEntry& candidate, const PriorityFrontEntry* predecessor,
                            bool successful);

    // What the front keeps of a node: the best cost of an arrival that reaches it (keyed by its element's end and
    // last road) and the predecessor of the best arrival that leaves it (by its element's start and last road).
    struct Node
    {
        double bestCost = 0.0;  // when hasCost
        PriorityFrontEntry* predecessor = nullptr;
        bool hasCost = false;
    };
    Root::CFlatHashMap<NodeKey, Node, NodeKeyHash> m_nodes{4096};
    std::shared_ptr<RouteExtendedInfoContainerImpl> m_pExtendedInfo;
    std::array<double, kRoadClasses> m_arrLengthByClass{};
    std::array<Queue, kRoadClasses> m_queues;
    std::array<uint32_t, kRoadClasses> m_arrCountByClass{};
    Library::LONGPOSITION m_startReference;
    Library::LONGPOSITION m_targetReference;
    TargetReachabilityDetector m_detector;
    std::unique_ptr<RouteComputeRectangledStorage<CRoadRectInfo, 1000>> m_pRoadGrid;
    Queue m_closedQueue;
    Queue m_backQueue;
    uint32_t m_nRotation = 0;
    uint32_t m_nOpenCount = 0;
    uint32_t m_nClosedCount = 0;
    double m_dHalfDistance = 0.0;  // position units
    bool m_bSingleQueue;
};
}  // namespace RouteCompute
