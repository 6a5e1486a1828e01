#pragma once

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

#include <atomic>

namespace Library
{
// The process-wide owner of the online maps' version and switches. For now it holds the switch of the online
// map input and output trace (the "js:" lines), which is on from the start.
//
//   if (Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsLogEnabled())
//       MORVA_LOG(Trace) << "js:" << "handlers.onlineio.activityStarted();\n";
class COnlineMapManager : public Root::CBaseObject, public Root::CDeletableBaseObjectSingleton<COnlineMapManager>
{
public:
    COnlineMapManager() = default;
    COnlineMapManager(const COnlineMapManager&) = delete;
    COnlineMapManager& operator=(const COnlineMapManager&) = delete;

    void SetLogEnabled(bool enabled) { m_bLogEnabled.store(enabled); }
    bool IsLogEnabled() const { return m_bLogEnabled.load(); }

private:
    std::atomic<bool> m_bLogEnabled{true};
};
}  // namespace Library
