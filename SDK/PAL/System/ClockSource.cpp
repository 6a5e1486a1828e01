#include "PAL/System/ClockSource.h"

#include "PAL/System/ClockWait.h"

#include <atomic>

namespace PAL
{
namespace
{
int64_t SteadyNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class CHostClock final : public IClockSource
{
public:
    int64_t TickNs() const override { return SteadyNowNs() - m_nOriginNs.load(std::memory_order_relaxed); }
    int64_t UnixNs() const override
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }
    bool MovesByItself() const override { return true; }

    void SetOrigin(int64_t originNs) { m_nOriginNs.store(originNs, std::memory_order_relaxed); }

private:
    std::atomic<int64_t> m_nOriginNs{0};
};

// Never destroyed: threads that outlive the process's static objects still read the time.
CHostClock& HostClock()
{
    static CHostClock* const clock = new CHostClock();
    return *clock;
}

// Null for the host's clocks.
std::atomic<const IClockSource*> g_pInstalled{nullptr};
// Whether the installed source moves by itself, kept apart from it: a wait without a deadline reads this and never
// the source, which its owner may destroy while the wait goes on.
std::atomic<bool> g_bMovesByItself{true};
}  // namespace

const IClockSource& ClockSource()
{
    const IClockSource* installed = g_pInstalled.load(std::memory_order_acquire);
    return installed ? *installed : HostClock();
}

void SetHostTickOrigin(EHostTickOrigin origin)
{
    HostClock().SetOrigin(origin == EHostTickOrigin::Now ? SteadyNowNs() : 0);
}

bool ClockMovesByItself()
{
    return g_bMovesByItself.load(std::memory_order_acquire);
}

CInstalledClock::CInstalledClock(const IClockSource& clock)
    : m_pBefore(g_pInstalled.exchange(&clock)), m_bMovedBefore(g_bMovesByItself.exchange(clock.MovesByItself()))
{
    WakeClockWaits();
}

CInstalledClock::~CInstalledClock()
{
    g_pInstalled.store(m_pBefore);
    g_bMovesByItself.store(m_bMovedBefore);
    WakeClockWaits();
}
}  // namespace PAL
