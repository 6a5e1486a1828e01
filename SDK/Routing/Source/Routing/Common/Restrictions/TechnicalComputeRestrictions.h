#pragma once

namespace Routing
{
class CComputeStatus;
}  // namespace Routing

namespace RouteCompute
{
class PriorityFront;
struct RestrictionContext;

// Ends a search that cannot or may not go on: its front is missing or empty, no longer approaches the target, or a
// stop was requested (from any thread; seen at the next expansion); and one that has its cheapest arrival, once no
// entry of the front can lead to a cheaper one.
class TechnicalComputeRestrictions
{
public:
    TechnicalComputeRestrictions(Routing::CComputeStatus& status, PriorityFront* front)
        : m_rStatus(status), m_pFront(front)
    {
    }

    bool ShouldContinue(RestrictionContext& context);

private:
    Routing::CComputeStatus& m_rStatus;
    PriorityFront* m_pFront;
};
}  // namespace RouteCompute
