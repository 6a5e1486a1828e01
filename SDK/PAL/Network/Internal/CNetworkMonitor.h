#pragma once

#include "PAL/Network/CLowNet.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

namespace PalInternal
{
// Follows the host's network state: reads it once when monitoring starts, then again on every change of
// links and addresses the kernel reports over a netlink socket, and emits each reading on
// CLowNet::ms_ConnectionStateChanged, also when the state did not change.
class CNetworkMonitor
{
public:
    CNetworkMonitor() = default;
    ~CNetworkMonitor();
    CNetworkMonitor(const CNetworkMonitor&) = delete;
    CNetworkMonitor& operator=(const CNetworkMonitor&) = delete;

    void MonitorNetworkStatusEvents(bool bOn);
    CLowNet::EConnectionState NetworkState() const;

private:
    struct CWatch;

    void NetworkStatus();
    void Watch(std::shared_ptr<CWatch> watch);

    std::atomic<int32_t> m_networkState{CLowNet::eNotConnected};
    // Shared with the watcher thread, which may outlive the monitor when a receiver of the signal unloads it.
    std::shared_ptr<CWatch> m_watch;
    std::thread m_watcher;
};
}  // namespace PalInternal
