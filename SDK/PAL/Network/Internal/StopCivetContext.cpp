#include "PAL/Network/Internal/StopCivetContext.h"

#include "PAL/Network/Internal/SocketTransfer.h"

#include <array>
#include <chrono>
#include <future>

#include <civetweb.h>
#include <unistd.h>

namespace PalInternal
{
namespace
{
constexpr auto kWakeInterval = std::chrono::milliseconds(10);

// A connection ends the listener's wait. Once it has seen the stop flag it takes none: until then, a
// connection taken is one a worker finds closed.
void WakeListener(int port)
{
    const int fd = OpenTcpConnection("127.0.0.1", static_cast<unsigned short>(port));
    if (fd >= 0)
        close(fd);
}
}  // namespace

void StopCivetContext(mg_context* context)
{
    std::array<mg_server_port, 4> ports{};
    const int portCount = mg_get_server_ports(context, static_cast<int>(ports.size()), ports.data());
    std::future<void> stopped = std::async(std::launch::async, [context] { mg_stop(context); });
    // The flag is set on the other thread at some point: wake the listener until it is done.
    while (stopped.wait_for(kWakeInterval) != std::future_status::ready)
    {
        for (int i = 0; i < portCount; ++i)
            WakeListener(ports[static_cast<size_t>(i)].port);
    }
    stopped.get();
}
}  // namespace PalInternal
