/*
 * Feeds navigation's and routing's results back into navigation, so that a drive follows a
 * recomputed route and can play its own warnings.
 */
#include "DriveReplay/DriveGlue.h"

#include "Navigation/Source/Interface/ISDKNavigation.h"

namespace DriveReplay
{
CDriveGlue::CDriveGlue(Navigation::ISDKNavigation& navigation, Routing::IRoutingSignals& routing, bool playWarnings)
    : m_navigation(navigation)
{
    routing.RecomputeFinished.connect(this, &CDriveGlue::RecomputeFinished);
    if (playWarnings)
        navigation.m_audioWarningReady.connect(this, &CDriveGlue::Warning);
}

void CDriveGlue::RecomputeFinished(Routing::IRoutingSignals::Id, Routing::IRoutingSignals::Route route)
{
    // A recompute that ends without a route leaves the route navigated as it is.
    if (route)
        m_navigation.SetCurrentRoute(route);
}

void CDriveGlue::Warning(std::shared_ptr<Navigation::CWarningInfo> warning)
{
    // The pointer came by value, so it is moved on and not counted again.
    m_navigation.PlayAudioWarning(std::move(warning));
}
}  // namespace DriveReplay
