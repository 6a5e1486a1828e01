/*
 * Merges debugging records of one graph element, appending the other record's visits to those
 * already held.
 */
#include "Routing/Source/Routing/Common/ExtendedInfo/RouteExtendedInfo.h"

namespace Routing
{
void RouteExtendedInfo::Add(const RouteExtendedInfo& other)
{
    if (other.previousNodesLog.empty())
    {
        return;
    }
    // Only the first visit decides. Its values replace the stored ones without comparison, so the
    // record merged last wins.
    if (other.previousNodesLog.front().wasSuccessful)
    {
        bestPriority = other.bestPriority;
        bestCost = other.bestCost;
        if (&other != this)
        {
            costFunctionLog = other.costFunctionLog;
        }
    }
    // Copied first: other may be this record.
    const std::vector<RouteSuccessfulVisitProfile> visits = other.previousNodesLog;
    previousNodesLog.insert(previousNodesLog.end(), visits.begin(), visits.end());
}

RouteExtendedInfo& RouteExtendedInfo::operator+=(const RouteExtendedInfo& other)
{
    Add(other);
    return *this;
}
}  // namespace Routing
