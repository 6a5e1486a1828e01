#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace MorvaTest
{
using namespace std::chrono_literals;

// One TCP connection on the loopback interface, closed with the object.
class LoopbackConnection
{
public:
    // Connects to 127.0.0.1:port; IsOpen() tells whether it worked.
    static LoopbackConnection Connect(uint16_t port);

    explicit LoopbackConnection(int fd = -1) : m_fd(fd) {}
    ~LoopbackConnection() { Close(); }
    LoopbackConnection(LoopbackConnection&& other) noexcept;
    LoopbackConnection& operator=(LoopbackConnection&& other) noexcept;
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Descriptor() const { return m_fd; }

    bool SendAll(std::string_view bytes);
    // Exactly count bytes, or nothing when the peer closes or the time runs out first.
    std::optional<std::string> ReceiveExact(size_t count, std::chrono::milliseconds timeout = 5s);
    // Bytes up to and including the terminator, or nothing when it does not come within limit bytes.
    std::optional<std::string> ReceiveThrough(std::string_view terminator, size_t limit,
                                              std::chrono::milliseconds timeout = 5s);
    // Everything until the peer closes (or the time runs out).
    std::string ReceiveUntilClosed(std::chrono::milliseconds timeout = 5s);
    // Whether the peer closes (end of stream or reset) within the time; data received meanwhile is dropped.
    bool WaitForClose(std::chrono::milliseconds timeout = 5s);

    void Close();
    // Closes with a TCP reset instead of an orderly end.
    void Reset();

private:
    // Some bytes, 0 when the peer closed, -1 on error or when the time ran out.
    long ReceiveSome(char* buffer, size_t size, std::chrono::steady_clock::time_point deadline);

    int m_fd;
};

// A listening socket on 127.0.0.1 at a port the system picked.
class LoopbackListener
{
public:
    LoopbackListener();
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    uint16_t Port() const { return m_port; }
    // The next client, or a closed connection when the time runs out or Stop was called.
    LoopbackConnection Accept(std::chrono::milliseconds timeout = 5s);
    // Wakes every Accept, now and later.
    void Stop();

private:
    int m_fd = -1;
    int m_wakeup = -1;
    uint16_t m_port = 0;
};

// The first of count consecutive loopback ports, for servers that must be given a port number: free when chosen,
// outside the range the system hands out itself (to connections and to listeners of port 0), and held for the rest
// of the process against every other test process that chooses one here.
uint16_t UnusedLoopbackPorts(unsigned count);
inline uint16_t UnusedLoopbackPort()
{
    return UnusedLoopbackPorts(1);
}
}  // namespace MorvaTest
