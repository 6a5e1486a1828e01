#pragma once

#include <cstdint>

namespace Library
{
class CTimer;
}  // namespace Library

namespace Context
{
// The engine's hand-over of resources loaded in the background: a repeating timer on the dispatcher that syncs every
// manager of the global manager every 100 ms and hands the pending online-map jobs to their pool, started after
// start-up. Stopping it at shutdown ends with the global
// manager's clearing and leak report. Start and Stop run on the dispatcher thread.
//
//   Context::CResourceSync resources(Root::CSingleton<Library::CTimer>::ref());
//   resources.Start();
//   ...
//   resources.Stop();
class CResourceSync
{
public:
    static constexpr int32_t kPeriodMs = 100;

    explicit CResourceSync(Library::CTimer& timer) : m_timer(timer) {}
    CResourceSync(const CResourceSync&) = delete;
    CResourceSync& operator=(const CResourceSync&) = delete;

    // Once; later calls keep the running timer.
    void Start();
    // Cancels the timer, then clears every resource and reports the leaks (Library::CGlobalManager::Destroy).
    void Stop();
    bool IsRunning() const { return m_nTimerId != 0; }

private:
    Library::CTimer& m_timer;
    uint32_t m_nTimerId = 0;
};
}  // namespace Context
