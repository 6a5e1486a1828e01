/*
 * Joins two signals into one queue: the source's progress is kept as a latest value, and each
 * bundle the module publishes is stamped with it and queued until Take empties the queue.
 */
#include "MorvaHost/PublishedFixes.h"

#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

namespace MorvaHost
{
PublishedFixes::PublishedFixes(Position::CSDKPosition& module, Position::ISDKPositionSimulator& source)
    : m_module(module)
{
    module.m_locationUpdated.connect(this, &PublishedFixes::OnPublished);
    source.m_simulatedLocationUpdated.connect(this, &PublishedFixes::OnProgress);
}

PublishedFixes::~PublishedFixes()
{
    // Done here because the base class's destructor runs only after m_mutex and m_fixes are gone.
    disconnect_all();
}

std::vector<PublishedFix> PublishedFixes::Take()
{
    std::lock_guard lock(m_mutex);
    // Copy and clear share one lock, so a fix published meanwhile waits for the next call.
    std::vector<PublishedFix> fixes(m_fixes.begin(), m_fixes.end());
    m_fixes.clear();
    return fixes;
}

void PublishedFixes::OnPublished(const Position::CLocationBundle& bundle)
{
    // Starts as off any route; both route fields change only when a trace exists.
    PublishedFix fix{bundle, m_progress.load(), std::nullopt, false};
    if (const std::shared_ptr<Routing::CRouteTrace> trace = m_module.GetCurrentRouteTrace())
    {
        fix.alongRoute = trace->GetDistanceFromRouteStart();
        fix.onRoute = !trace->IsOutOfRoute();
    }
    std::lock_guard lock(m_mutex);
    m_fixes.push_back(std::move(fix));
}

void PublishedFixes::OnProgress(const Position::CLocationBundle&, float progress)
{
    m_progress.store(progress);
}
}  // namespace MorvaHost
