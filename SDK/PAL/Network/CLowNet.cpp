/*
 * Keeps one network monitor and, apart from it, a flag that says whether the network was
 * initialized. Loading starts the monitor, and initializing sets the flag only if the monitor
 * reports a connection at that moment. A later query that finds the connection gone clears the
 * flag, so NetInitialize must then be called again.
 */
#include "PAL/Network/CLowNet.h"

#include "PAL/Network/Internal/CNetworkMonitor.h"
#include "PAL/Network/Internal/NetInitialized.h"
#include "PAL/System/ExitOrder.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// Defined before the monitor below, so a monitor still loaded at exit stops before the signal goes away.
sigslot::signal<CLowNet::EConnectionState> CLowNet::ms_ConnectionStateChanged;

namespace
{
// Guards the pointer only; the monitor's own methods are called after the lock is released.
std::mutex g_monitorMutex;
std::shared_ptr<PalInternal::CNetworkMonitor> g_netMonitor;
std::atomic<bool> g_bInitialized{false};

std::shared_ptr<PalInternal::CNetworkMonitor> CurrentMonitor()
{
    // The returned copy keeps the monitor alive for the caller even if NetUnload or another
    // NetLoad takes it out meanwhile.
    std::lock_guard lock(g_monitorMutex);
    return g_netMonitor;
}

CLowNet::EConnectionState CurrentState()
{
    const auto monitor = CurrentMonitor();
    return monitor ? monitor->NetworkState() : CLowNet::eNotConnected;
}
}  // namespace

namespace PalInternal
{
bool IsNetInitialized()
{
    return g_bInitialized;
}
}  // namespace PalInternal

bool CLowNet::NetLoad()
{
    auto monitor = std::make_shared<PalInternal::CNetworkMonitor>();
    std::shared_ptr<PalInternal::CNetworkMonitor> previous;
    {
        std::lock_guard lock(g_monitorMutex);
        previous = std::exchange(g_netMonitor, monitor);
    }
    // Released outside the lock, so that whatever the old monitor's destruction does cannot hold
    // up or deadlock a thread asking for the state.
    previous.reset();
    // The receivers of its signal may be static objects of any layer.
    static std::once_flag stopAtExit;
    std::call_once(stopAtExit, [] { PAL::StopAtExit(PAL::EExitStage::Sources, &CLowNet::NetUnload); });
    // Outside the lock: the first reading is emitted here, and receivers may ask for the state.
    monitor->MonitorNetworkStatusEvents(true);
    return true;
}

void CLowNet::NetUnload()
{
    std::shared_ptr<PalInternal::CNetworkMonitor> monitor;
    {
        std::lock_guard lock(g_monitorMutex);
        // The move leaves the shared pointer null: a second unload does nothing, and the state
        // reads as not connected from here on.
        monitor = std::move(g_netMonitor);
    }
    if (monitor)
        monitor->MonitorNetworkStatusEvents(false);
}

bool CLowNet::NetInitialize()
{
    g_bInitialized = CurrentState() > eNotConnected;
    return g_bInitialized;
}

void CLowNet::NetDeinitialize()
{
    g_bInitialized = false;
}

CLowNet::EConnectionState CLowNet::NetIsConnected()
{
    if (!g_bInitialized)
        return eNotConnected;
    const EConnectionState state = CurrentState();
    if (state > eNotConnected)
        return state;
    // The loss is remembered. If Wi-Fi drops and this is called, it gives 0, and it still gives 0
    // once Wi-Fi is back, until NetInitialize succeeds.
    g_bInitialized = false;
    return eNotConnected;
}

int32_t CLowNet::NetAvailableTypes()
{
    // Reads the monitor without regard to the initialized flag. A connection of the kind
    // eConnectedOther has no bit and gives 0, the same as no connection.
    switch (CurrentState())
    {
    case eConnectedWiFi:
        return eTypeWiFi;
    case eConnectedMobileData:
        return eTypeMobileData;
    default:
        return 0;
    }
}

unsigned long CLowNet::NetCreateConnection(const std::string&, unsigned short, uint32_t)
{
    return 0;
}

unsigned long CLowNet::NetAccept(unsigned long)
{
    return 0;
}

std::string CLowNet::NetGetTraceroute(const std::string&)
{
    return {};
}
