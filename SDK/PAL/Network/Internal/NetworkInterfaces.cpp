/*
 * Derives one connection state from a single walk over the host's interface addresses. Entries
 * that are loopback, down, not running or without a usable address are passed over; the rest are
 * sorted by what sysfs says of the interface, and the best kind found decides the answer.
 */
#include "PAL/Network/Internal/NetworkInterfaces.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace PalInternal
{
namespace
{
bool HasRoutableAddress(const ifaddrs& entry)
{
    // An interface without an address is listed with a null pointer.
    if (!entry.ifa_addr)
        return false;
    if (entry.ifa_addr->sa_family == AF_INET)
        return true;
    if (entry.ifa_addr->sa_family != AF_INET6)
        return false;
    // A link-local IPv6 address exists on every up interface and reaches nothing beyond the link.
    const auto* address = reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr);
    return !IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr);
}

bool IsWireless(const std::string& name)
{
    std::error_code error;
    // With the error code an unreadable path counts as not wireless instead of throwing.
    return std::filesystem::exists("/sys/class/net/" + name + "/wireless", error);
}

bool IsMobileData(const std::string& name)
{
    std::ifstream uevent("/sys/class/net/" + name + "/uevent");
    std::string line;
    while (std::getline(uevent, line))
    {
        if (line == "DEVTYPE=wwan")
            return true;
    }
    return false;
}
}  // namespace

CLowNet::EConnectionState ReadInterfaceState()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return CLowNet::eNotConnected;

    bool bWiFi = false;
    bool bOther = false;
    bool bMobile = false;
    // The list has an entry for each address, so an interface can come up several times; the flags
    // only ever turn on, which makes repeats and order harmless.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
    {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_LOOPBACK) || !(flags & IFF_UP) || !(flags & IFF_RUNNING) || !HasRoutableAddress(*entry))
            continue;
        const std::string name = entry->ifa_name;
        if (IsWireless(name))
            bWiFi = true;
        else if (IsMobileData(name))
            bMobile = true;
        else
            bOther = true;
    }
    freeifaddrs(list);

    // Wi-Fi wins over other kinds, and those over mobile data.
    if (bWiFi)
        return CLowNet::eConnectedWiFi;
    if (bOther)
        return CLowNet::eConnectedOther;
    return bMobile ? CLowNet::eConnectedMobileData : CLowNet::eNotConnected;
}
}  // namespace PalInternal
