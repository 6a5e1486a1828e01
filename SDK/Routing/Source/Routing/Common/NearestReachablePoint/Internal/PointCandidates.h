#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <queue>
#include <unordered_set>
#include <utility>
#include <vector>

// The nodes of the nearest-reachable-point search: graph elements reached from the snapped road, each with the
// cost (whole metres) of the way there. A usable element carries the run of usable elements that leads to it; a
// closed one does not count towards any run.
namespace RouteCompute::NearestReachablePoint
{
constexpr int32_t kNoCost = INT32_MAX;

class PointCandidate : public CGraphElement, public std::enable_shared_from_this<PointCandidate>
{
public:
    using Ptr = std::shared_ptr<PointCandidate>;

    // Where a run of usable elements begins: the candidate before it (empty when the run begins at the snapped
    // road), its first element and the cost at which that element was reached.
    struct Source
    {
        Ptr candidate;
        CGraphElement element;
        int32_t cost = kNoCost;
    };

    PointCandidate(int32_t cost, const CGraphElement& element, Ptr parent)
        : CGraphElement(element), m_pParent(std::move(parent)), m_nCost(cost)
    {
    }
    // Frees the chain of parents one by one: a search of many thousand steps would otherwise free it by a
    // recursion deep enough to overflow the stack.
    virtual ~PointCandidate()
    {
        Ptr parent = std::move(m_pParent);
        while (parent && parent.use_count() == 1)
        {
            parent = std::move(parent->m_pParent);
        }
    }

    // The distinct roads of the run that leads here; 0 for a closed element.
    virtual size_t GetConsecutiveAccessiblePointsCount() const = 0;
    // The candidate for a usable element next to this one; empty where the run would enter a road it holds, unless
    // turnsBack: the element is this one's own road, driven back from a dead end, which the run holds and goes on by.
    virtual Ptr Spawn(const CGraphElement& element, bool turnsBack) = 0;
    // Throws std::logic_error for a closed element.
    virtual const Source& GetSource() const = 0;
    virtual int32_t GetSourceCost() const = 0;

    // A closed element that is open itself, entered only by a prohibited turn.
    virtual bool OpenItself() const { return false; }

    const Ptr& GetParent() const { return m_pParent; }
    int32_t GetCost() const { return m_nCost; }
    // The cost of entering next from here.
    int32_t CostOf(const CGraphElement& next) const { return m_nCost + static_cast<int32_t>(next.GetLength()); }

private:
    Ptr m_pParent;
    int32_t m_nCost;
};

class ValidPointCandidate final : public PointCandidate
{
public:
    using RoadSet = std::unordered_set<MapReader::CObjectId>;

    // The first element of a run.
    ValidPointCandidate(int32_t cost, const CGraphElement& element, Ptr parent);
    // A further element of the run of source, which holds run.
    ValidPointCandidate(int32_t cost, const CGraphElement& element, Source source, RoadSet run, Ptr parent);

    size_t GetConsecutiveAccessiblePointsCount() const override { return m_run.size(); }
    Ptr Spawn(const CGraphElement& element, bool turnsBack) override;
    const Source& GetSource() const override { return m_source; }
    int32_t GetSourceCost() const override { return m_source.cost; }

private:
    Source m_source;
    RoadSet m_run;  // end-road ids
};

class InaccessiblePointCandidate final : public PointCandidate
{
public:
    // openItself: closed only by the prohibited turn into it.
    InaccessiblePointCandidate(int32_t cost, const CGraphElement& element, Ptr parent, bool openItself = false)
        : PointCandidate(cost, element, std::move(parent)), m_bOpenItself(openItself)
    {
    }

    size_t GetConsecutiveAccessiblePointsCount() const override { return 0; }
    bool OpenItself() const override { return m_bOpenItself; }
    // A new run that begins after this closed element.
    Ptr Spawn(const CGraphElement& element, bool turnsBack) override;
    const Source& GetSource() const override;
    int32_t GetSourceCost() const override { return kNoCost; }

private:
    bool m_bOpenItself;
};

// Runs that began at a lower cost leave first, and within one the cheaper candidate: every usable candidate before
// every closed one.
struct PointCompare
{
    bool operator()(const PointCandidate::Ptr& a, const PointCandidate::Ptr& b) const
    {
        const int32_t sa = a->GetSourceCost();
        const int32_t sb = b->GetSourceCost();
        return sa != sb ? sa > sb : a->GetCost() > b->GetCost();
    }
};

using CandidateQueue = std::priority_queue<PointCandidate::Ptr, std::vector<PointCandidate::Ptr>, PointCompare>;
}  // namespace RouteCompute::NearestReachablePoint
