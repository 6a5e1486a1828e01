#pragma once

#include <cstdint>
#include <string>

namespace PalInternal
{
// A blocking IPv4 TCP connection with 60-second receive and send time-outs; -1 on failure (errno set).
int OpenTcpConnection(const std::string& host, unsigned short port);

// Repeats step(offset, remaining) until size bytes moved, the peer closed (step gives 0) or step failed
// (below 0). Gives the count moved; after a failure the count when bPartialOnError and above 0, else -1.
template <class Step> int32_t TransferAll(int32_t size, bool bPartialOnError, Step step)
{
    if (size < 1)
        return 0;
    int32_t done = 0;
    while (done < size)
    {
        const long result = step(done, size - done);
        if (result < 0)
            return bPartialOnError && done > 0 ? done : -1;
        if (result == 0)
            return done;
        done += static_cast<int32_t>(result);
    }
    return done;
}
}  // namespace PalInternal
