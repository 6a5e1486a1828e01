#include "PAL/System/ExitOrder.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

namespace PAL
{
namespace
{
class CExitStops
{
public:
    // Never destroyed: owners register and the exit reads it whatever the order of the static objects.
    static CExitStops& Instance()
    {
        static CExitStops* const stops = new CExitStops;
        return *stops;
    }

    void Add(EExitStage stage, std::function<void()> stop)
    {
        std::lock_guard lock(m_mutex);
        if (!m_bRan)
            m_stages[static_cast<size_t>(stage)].push_back(std::move(stop));
    }

    void RunAll()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bRan = true;
        }
        for (std::vector<std::function<void()>>& stage : m_stages)
        {
            std::vector<std::function<void()>> stops;
            {
                std::lock_guard lock(m_mutex);
                stops.swap(stage);
            }
            // Later owners first, as their static objects would go.
            for (auto stop = stops.rbegin(); stop != stops.rend(); ++stop)
                (*stop)();
        }
    }

private:
    std::mutex m_mutex;
    std::array<std::vector<std::function<void()>>, 3> m_stages;
    bool m_bRan = false;
};

// The destructors of a thread's thread-local objects run when it leaves its first function or calls exit; for
// the main thread that is before any static object is destroyed.
struct CMainThreadExit
{
    ~CMainThreadExit() { CExitStops::Instance().RunAll(); }
};

bool WatchMainThreadExit()
{
    thread_local const CMainThreadExit atExit;
    (void)atExit;
    return true;
}

// Static initialisation runs on the main thread, before main.
[[maybe_unused]] const bool g_bWatching = WatchMainThreadExit();
}  // namespace

void StopAtExit(EExitStage stage, std::function<void()> stop)
{
    CExitStops::Instance().Add(stage, std::move(stop));
}
}  // namespace PAL
