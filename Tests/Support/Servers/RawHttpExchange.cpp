/*
 * Sends one request over a fresh connection, reads until the server closes and splits the bytes at
 * the first blank line into status, head and body.
 */
#include "Support/Servers/RawHttpExchange.h"

#include "Support/Servers/LoopbackSocket.h"

#include <cstdlib>

namespace MorvaTest
{
RawHttpAnswer RawHttpExchange(uint16_t port, const std::string& request)
{
    LoopbackConnection connection = LoopbackConnection::Connect(port);
    if (!connection.SendAll(request))
        return {};
    const std::string bytes = connection.ReceiveUntilClosed();
    const size_t end = bytes.find("\r\n\r\n");
    // "HTTP/1.1 " takes 9 characters, so the three status digits end at byte 12.
    if (!bytes.starts_with("HTTP/1.") || end == std::string::npos || bytes.size() < 12)
        return {};
    // The head keeps the line end of its last header.
    return {std::atoi(bytes.c_str() + 9), bytes.substr(0, end + 2), bytes.substr(end + 4)};
}

RawHttpAnswer RawHttpGet(uint16_t port, const std::string& target)
{
    return RawHttpExchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}
}  // namespace MorvaTest
