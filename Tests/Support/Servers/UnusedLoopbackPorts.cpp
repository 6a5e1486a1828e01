// Ports for servers the tests must give a number. A port the system picked and let go is handed out again at once,
// to any connection on the machine or to another test's listener, before the server binds it; many test processes
// run at once. So the ports come from outside the system's own range, and each is held for the process's life by
// an abstract socket of its name, which the system frees when the process ends, however it ends.
#include "Support/Servers/LoopbackSocket.h"

#include <cstddef>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace MorvaTest
{
namespace
{
constexpr unsigned kLowestPort = 10000;
constexpr unsigned kHighestPort = 65535;

struct PortRange
{
    unsigned first;
    unsigned last;
};

PortRange SystemPickedPorts()
{
    PortRange range{32768, 60999};
    std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> range.first >> range.last;
    return range;
}

// A descriptor holding the name of the port for this process, or -1 when another process holds it.
int HoldPortName(unsigned port)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = "morva-test-port-" + std::to_string(port);
    name.copy(address.sun_path + 1, sizeof(address.sun_path) - 2);
    const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

bool IsFreeOnLoopback(unsigned port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    if (fd >= 0)
        close(fd);
    return free;
}

// The names held, closed by the system when the process ends.
std::vector<int> g_heldNames;

// Holds ports first .. first + count - 1 when every one of them is free and no other process holds it.
bool Hold(unsigned first, unsigned count)
{
    std::vector<int> names;
    for (unsigned port = first; port < first + count; ++port)
    {
        const int name = HoldPortName(port);
        if (name < 0 || !IsFreeOnLoopback(port))
        {
            if (name >= 0)
                close(name);
            for (const int held : names)
                close(held);
            return false;
        }
        names.push_back(name);
    }
    g_heldNames.insert(g_heldNames.end(), names.begin(), names.end());
    return true;
}
}  // namespace

uint16_t UnusedLoopbackPorts(unsigned count)
{
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    const PortRange picked = SystemPickedPorts();
    // The ports below the system's range, then those above it, as one row.
    const unsigned below = picked.first > kLowestPort ? picked.first - kLowestPort : 0;
    const unsigned above = picked.last < kHighestPort ? kHighestPort - picked.last : 0;
    const auto port = [&](unsigned index)
    { return index < below ? kLowestPort + index : picked.last + 1 + index - below; };
    const unsigned candidates = below + above;
    const unsigned start = candidates ? std::random_device()() % candidates : 0;
    for (unsigned tried = 0; tried < candidates; ++tried)
    {
        const unsigned index = (start + tried) % candidates;
        // A run of ports lies wholly on one side of the system's range.
        const bool fits = index < below ? index + count <= below : index + count <= candidates;
        if (fits && Hold(port(index), count))
            return static_cast<uint16_t>(port(index));
    }
    return 0;
}
}  // namespace MorvaTest
