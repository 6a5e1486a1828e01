#include "Navigation/Source/RouteProgress/CRouteProgress.h"

#include "Position/Source/Position/Module/Interface/ISDKPosition.h"
#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include <algorithm>
#include <memory>

namespace Navigation
{
int32_t CRouteProgress::ProgressTotal() const
{
    const std::shared_ptr<Routing::CRouteTrace> trace = m_position.GetCurrentRouteTrace();
    if (!trace)
        return 0;
    return std::max(0, static_cast<int32_t>(trace->GetRouteLength()));
}

int32_t CRouteProgress::ProgressPassed() const
{
    const int32_t total = ProgressTotal();
    const std::shared_ptr<Routing::CRouteTrace> trace = m_position.GetCurrentRouteTrace();
    if (!trace)
        return 0;
    const auto remaining = static_cast<int32_t>(trace->GetDistanceToEnd());
    if (remaining < 0)
        return 0;
    return std::max(0, total - remaining);
}
}  // namespace Navigation
