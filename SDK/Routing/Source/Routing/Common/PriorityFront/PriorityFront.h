#pragma once

#include "Routing/Source/Routing/Common/ExtendedInfo/NodeKey.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/PriorityFront/TargetReachabilityDetector.h"
#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Geo/LongPositionXYZ.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <cstddef>
#include <cstdint>
#include <limits>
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

// The open set of a route search: one heap by priority, the smallest first, whatever the entry's road class or
// flags. Taken out in any other order (side queues by road class, a rotation among them), an entry that leads to a
// cheaper drive can wait behind the search's first arrival at the target and be cut off by its end. The front keeps
// the best cost and the predecessor of every element; an improved arrival is a new entry and the stale one stays in
// its heap. With a valid target it watches whether the search still approaches it.
class PriorityFront
{
public:
    PriorityFront(const Routing::CRoutingSettings& settings, const Library::LONGPOSITION& target);
    ~PriorityFront();
    PriorityFront(const PriorityFront&) = delete;
    PriorityFront& operator=(const PriorityFront&) = delete;

    void Add(PriorityFrontEntry* entry);
    // Null when the front is empty.
    PriorityFrontEntry* RemoveFirstEntry();
    // True when the candidate improves the best cost of its element; records its predecessor then.
    bool TryUpdateNode(PriorityFrontEntry* candidate, PriorityFrontEntry* predecessor);
    // An arrival over element at cost from predecessor: its entry, made by make(), is added where it improves the
    // best cost of its node (the element's, or with wayIn the arrival's own: NodeKey). A refused arrival makes no
    // entry, and its node is looked up once, unless every arrival needs its entry: with entryPerArrival set, or
    // while the front keeps the extended information, the entry is made first and TryUpdateNode decides. The entry
    // made carries wayIn. The entry added, or null.
    template <class Make>
    PriorityFrontEntry* Offer(const CGraphElement& element, double cost, PriorityFrontEntry* predecessor,
                              bool entryPerArrival, Make make, uint32_t wayIn = kAnyWayIn)
    {
        const bool decidedFirst = !entryPerArrival && !m_pExtendedInfo;
        if (decidedFirst && !(element.GetToPosition().IsValid() && Improves(element, wayIn, cost, predecessor)))
            return nullptr;
        PriorityFrontEntry* const entry = make();
        entry->SetWayIn(wayIn);
        if (!decidedFirst && !TryUpdateNode(entry, predecessor))
            return nullptr;
        Add(entry);
        return entry;
    }

    bool IsEmpty() const { return m_queue.empty(); }
    uint32_t Size() const { return uint32_t(m_queue.size()); }
    // The priority the next entry taken out has; infinite when the front is empty. No entry left costs less than
    // it where the priorities' estimates of the rest of the way never exceed its cost.
    double BestPriority() const
    {
        return m_queue.empty() ? std::numeric_limits<double>::infinity() : m_queue.top().priority;
    }
    bool IsTargetUnreachable() const { return m_detector.IsStuck(); }
    PriorityFrontEntry* GetPredecossorOfNode(const Library::LONGPOSITION_XYZ& position, uint32_t endRoad,
                                             uint32_t wayIn = kAnyWayIn) const;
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

    // Records the arrival where it improves its node's best cost.
    bool Improves(CandidateRoad road, uint32_t wayIn, double cost, PriorityFrontEntry* predecessor);
    void UpdateExtendedInfo(const PriorityFrontEntry& candidate, const PriorityFrontEntry* predecessor,
                            bool successful);

    // What the front keeps of a node: the best cost of an arrival that reaches it (keyed by its element's end, last
    // road and way in) and the predecessor of the best arrival that leaves it (by its element's start, last road
    // and way in).
    struct Node
    {
        // NaN until an arrival reaches the node: no cost compares as less or equal to it.
        double bestCost = std::numeric_limits<double>::quiet_NaN();
        PriorityFrontEntry* predecessor = nullptr;
    };
    // Every arrival looks its node up twice: three words, a multiply each.
    struct NodeHash
    {
        size_t operator()(const NodeKey& key) const noexcept;
    };
    // Sized for a search kept to a planned way, a few hundred arrivals, which a table of thousands of slots cost more
    // to make than its whole walk; a search over the whole graph grows it.
    Root::CFlatHashMap<NodeKey, Node, NodeHash> m_nodes{256};
    std::shared_ptr<RouteExtendedInfoContainerImpl> m_pExtendedInfo;
    Queue m_queue;
    TargetReachabilityDetector m_detector;
};
}  // namespace RouteCompute
