#include "PAL/Network/Internal/CNetworkMonitor.h"

#include "PAL/Network/Internal/NetworkInterfaces.h"

#include <cerrno>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace PalInternal
{
struct CNetworkMonitor::CWatch
{
    ~CWatch()
    {
        if (m_netlink >= 0)
            close(m_netlink);
        if (m_wakeup >= 0)
            close(m_wakeup);
    }

    bool Open()
    {
        m_netlink = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
        m_wakeup = eventfd(0, EFD_CLOEXEC);
        if (m_netlink < 0 || m_wakeup < 0)
            return false;
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        return bind(m_netlink, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    }

    // Reads every queued notification: one report covers a burst of them.
    void Drain() const
    {
        char buffer[8192];
        while (recv(m_netlink, buffer, sizeof(buffer), MSG_DONTWAIT) >= 0 || errno == EINTR || errno == ENOBUFS)
        {
        }
    }

    int m_netlink = -1;
    int m_wakeup = -1;
};

CNetworkMonitor::~CNetworkMonitor()
{
    MonitorNetworkStatusEvents(false);
}

void CNetworkMonitor::MonitorNetworkStatusEvents(bool bOn)
{
    if (!bOn)
    {
        if (!m_watch)
            return;
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = write(m_watch->m_wakeup, &one, sizeof(one));
        // Unloaded from a receiver on the watcher thread itself: it ends once the emission returns.
        if (m_watcher.get_id() == std::this_thread::get_id())
            m_watcher.detach();
        else if (m_watcher.joinable())
            m_watcher.join();
        m_watch.reset();
        return;
    }

    if (m_watch)
        return;
    auto watch = std::make_shared<CWatch>();
    const bool bWatching = watch->Open();
    NetworkStatus();
    // Without a netlink socket the first reading is all there is.
    if (!bWatching)
        return;
    m_watch = watch;
    m_watcher = std::thread(&CNetworkMonitor::Watch, this, std::move(watch));
}

CLowNet::EConnectionState CNetworkMonitor::NetworkState() const
{
    return static_cast<CLowNet::EConnectionState>(m_networkState.load());
}

void CNetworkMonitor::NetworkStatus()
{
    const CLowNet::EConnectionState state = ReadInterfaceState();
    m_networkState = state;
    CLowNet::ms_ConnectionStateChanged.emit(state);
}

void CNetworkMonitor::Watch(std::shared_ptr<CWatch> watch)
{
    pollfd fds[2] = {{watch->m_wakeup, POLLIN, 0}, {watch->m_netlink, POLLIN, 0}};
    for (;;)
    {
        if (poll(fds, 2, -1) < 0)
        {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents != 0 || (fds[1].revents & POLLNVAL))
            return;
        watch->Drain();
        // After this the monitor may be gone (unloaded by a receiver): only the watch is touched again.
        NetworkStatus();
    }
}
}  // namespace PalInternal
