#pragma once

#include <cstdint>
#include <string>

namespace MorvaTest
{
struct RawHttpAnswer
{
    int status = 0;  // 0 when no status line came back
    std::string head;
    std::string body;
};

// Sends the request bytes as they are to 127.0.0.1:port and reads the answer until the server closes.
RawHttpAnswer RawHttpExchange(uint16_t port, const std::string& request);
// A plain GET of the target (path and query).
RawHttpAnswer RawHttpGet(uint16_t port, const std::string& target);
}  // namespace MorvaTest
