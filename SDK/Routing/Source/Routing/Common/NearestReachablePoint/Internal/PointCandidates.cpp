/*
 * Creates the next candidates of the search and keeps the record of their runs. A usable element
 * extends its parent's run or, after a closed one, begins a new run whose source is fixed from
 * then on.
 */
#include "Routing/Source/Routing/Common/NearestReachablePoint/Internal/PointCandidates.h"

#include "Root/Source/Log/Log.h"

#include <stdexcept>

namespace RouteCompute::NearestReachablePoint
{
// The base gets a copy of parent and is initialised first; moving it there would leave the source
// without its candidate.
ValidPointCandidate::ValidPointCandidate(int32_t cost, const CGraphElement& element, Ptr parent)
    : PointCandidate(cost, element, parent), m_source{std::move(parent), element, cost}, m_run{element.GetEndRoadId()}
{
}

ValidPointCandidate::ValidPointCandidate(int32_t cost, const CGraphElement& element, Source source, RoadSet run,
                                         Ptr parent)
    : PointCandidate(cost, element, std::move(parent)), m_source(std::move(source)), m_run(std::move(run))
{
    m_run.insert(m_source.element.GetEndRoadId());
}

PointCandidate::Ptr ValidPointCandidate::Spawn(const CGraphElement& element, bool turnsBack)
{
    const MapReader::CObjectId road = element.GetEndRoadId();
    if (m_run.contains(road) && !turnsBack)
    {
        return nullptr;  // a run never enters a road it holds
    }
    // Copied, since several neighbours may branch from this candidate. Turning back inserts a road
    // already held, so the run's count stays the same.
    RoadSet run = m_run;
    run.insert(road);
    return std::make_shared<ValidPointCandidate>(CostOf(element), element, m_source, std::move(run),
                                                 shared_from_this());
}

PointCandidate::Ptr InaccessiblePointCandidate::Spawn(const CGraphElement& element, bool)
{
    return std::make_shared<ValidPointCandidate>(CostOf(element), element, shared_from_this());
}

const PointCandidate::Source& InaccessiblePointCandidate::GetSource() const
{
    // Callers check for a non-zero run count first; GetSourceCost, by contrast, answers kNoCost so
    // the queue can order closed candidates.
    static const char* const kMessage = "NAP Nearest reachable point: Trying to call source on inaccessible point!";
    MORVA_LOG(Error) << kMessage;
    throw std::logic_error(kMessage);
}
}  // namespace RouteCompute::NearestReachablePoint
