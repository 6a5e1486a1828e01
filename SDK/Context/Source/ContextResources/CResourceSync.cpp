#include "Context/Source/ContextResources/CResourceSync.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Renderer/Source/Resources/CGlobalManager.h"

namespace Context
{
void CResourceSync::Start()
{
    if (m_nTimerId == 0)
    {
        m_nTimerId = m_timer.Schedule(
            "SyncResources", kPeriodMs,
            []
            {
                Library::CGlobalManager::ref().Sync();
                Library::COnlineMapCache::Sync();
            },
            /*repeat=*/true);
    }
}

void CResourceSync::Stop()
{
    if (m_nTimerId == 0)
    {
        return;
    }
    m_timer.Cancel(m_nTimerId);
    m_nTimerId = 0;
    Library::CGlobalManager::ref().Destroy();
}
}  // namespace Context
