#pragma once

#include "Routing/Source/Routing/Common/ComputeJobLibrary/IRoutingSignals.h"

#include "PAL/System/Sigslot.h"

#include <memory>

namespace Navigation
{
class CWarningInfo;
class ISDKNavigation;
}  // namespace Navigation

namespace DriveReplay
{
// What an application does with navigation's results, here on the dispatcher: a recomputed route becomes the
// route navigated, and a warning to be heard is handed back to navigation to play (unless another plays them).
class CDriveGlue : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    CDriveGlue(Navigation::ISDKNavigation& navigation, Routing::IRoutingSignals& routing, bool playWarnings);
    CDriveGlue(const CDriveGlue&) = delete;
    CDriveGlue& operator=(const CDriveGlue&) = delete;

private:
    void RecomputeFinished(Routing::IRoutingSignals::Id id, Routing::IRoutingSignals::Route route);
    void Warning(std::shared_ptr<Navigation::CWarningInfo> warning);

    Navigation::ISDKNavigation& m_navigation;
};
}  // namespace DriveReplay
