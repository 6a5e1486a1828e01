/*
 * Wraps loopback TCP sockets so that tests can send, receive and close with time limits. A
 * connection owns its descriptor, with -1 meaning closed, and hands it over when moved. Receiving
 * calls turn their timeout into one deadline and poll against it before each read, so a peer that
 * sends slowly cannot stretch the limit. The listener polls its socket together with an eventfd,
 * through which another thread can end a blocked accept.
 */
#include "Support/Servers/LoopbackSocket.h"

#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace MorvaTest
{
namespace
{
sockaddr_in LoopbackAddress(uint16_t port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Never negative, because poll takes a negative timeout as "wait without limit". Past the deadline
// it gives 0, and poll then only checks what is ready now.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}
}  // namespace

LoopbackConnection LoopbackConnection::Connect(uint16_t port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = LoopbackAddress(port);
    if (fd >= 0 && connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0)
        return LoopbackConnection(fd);
    // A failed connect leaves the descriptor with this function, so it is closed here.
    if (fd >= 0)
        close(fd);
    return LoopbackConnection();
}

// The source is left at -1, so its destructor does not close the descriptor that moved here.
LoopbackConnection::LoopbackConnection(LoopbackConnection&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

LoopbackConnection& LoopbackConnection::operator=(LoopbackConnection&& other) noexcept
{
    if (this != &other)
    {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

bool LoopbackConnection::SendAll(std::string_view bytes)
{
    while (!bytes.empty())
    {
        // MSG_NOSIGNAL turns a send to a closed peer into an error return; otherwise SIGPIPE could
        // end the test process.
        const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        // send may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

long LoopbackConnection::ReceiveSome(char* buffer, size_t size, std::chrono::steady_clock::time_point deadline)
{
    pollfd fd{m_fd, POLLIN, 0};
    if (poll(&fd, 1, MillisecondsUntil(deadline)) <= 0)
        return -1;
    return recv(m_fd, buffer, size, 0);
}

std::optional<std::string> LoopbackConnection::ReceiveExact(size_t count, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string bytes(count, '\0');
    for (size_t done = 0; done < count;)
    {
        const long received = ReceiveSome(bytes.data() + done, count - done, deadline);
        if (received <= 0)
            return std::nullopt;
        done += static_cast<size_t>(received);
    }
    return bytes;
}

// The terminator counts towards the limit: with limit 3, a four-byte terminator can never be
// found.
std::optional<std::string> LoopbackConnection::ReceiveThrough(std::string_view terminator, size_t limit,
                                                              std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string bytes;
    // Byte by byte, so nothing after the terminator is taken from the socket.
    while (bytes.size() < limit)
    {
        char byte;
        if (ReceiveSome(&byte, 1, deadline) != 1)
            return std::nullopt;
        bytes.push_back(byte);
        if (bytes.ends_with(terminator))
            return bytes;
    }
    return std::nullopt;
}

std::string LoopbackConnection::ReceiveUntilClosed(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string bytes;
    char buffer[4096];
    long received;
    // A close, an error and the deadline all end the loop alike; the caller gets what arrived
    // until then.
    while ((received = ReceiveSome(buffer, sizeof(buffer), deadline)) > 0)
        bytes.append(buffer, static_cast<size_t>(received));
    return bytes;
}

bool LoopbackConnection::WaitForClose(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    for (;;)
    {
        pollfd fd{m_fd, POLLIN, 0};
        if (poll(&fd, 1, MillisecondsUntil(deadline)) <= 0)
            return false;
        // Pending data is read away first, since the end of the stream shows only after it.
        if (recv(m_fd, buffer, sizeof(buffer), 0) <= 0)
            return true;
    }
}

void LoopbackConnection::Close()
{
    // m_fd becomes -1 as it is closed, so a second Close, such as the destructor's after Reset,
    // does nothing.
    if (m_fd >= 0)
        close(std::exchange(m_fd, -1));
}

void LoopbackConnection::Reset()
{
    // Lingering switched on with a time of 0 makes close drop unsent data and send a reset.
    const linger abort{1, 0};
    setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
    Close();
}

LoopbackListener::LoopbackListener()
{
    m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    m_wakeup = eventfd(0, EFD_CLOEXEC);
    // Port 0 lets the system pick; getsockname then tells which port it was. m_port stays 0 when
    // any of the steps fails.
    sockaddr_in address = LoopbackAddress(0);
    socklen_t length = sizeof(address);
    if (bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && listen(m_fd, 64) == 0 &&
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        m_port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    close(m_fd);
    close(m_wakeup);
}

LoopbackConnection LoopbackListener::Accept(std::chrono::milliseconds timeout)
{
    pollfd fds[2] = {{m_wakeup, POLLIN, 0}, {m_fd, POLLIN, 0}};
    // The wakeup is checked before the client socket, so after Stop even a client already queued
    // is not accepted.
    if (poll(fds, 2, static_cast<int>(timeout.count())) <= 0 || fds[0].revents != 0)
        return LoopbackConnection();
    // When accept4 fails it returns -1, which makes a closed connection.
    return LoopbackConnection(accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC));
}

void LoopbackListener::Stop()
{
    // No code here reads the eventfd, so its count stays above zero and every later poll returns
    // at once.
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = write(m_wakeup, &one, sizeof(one));
}
}  // namespace MorvaTest
