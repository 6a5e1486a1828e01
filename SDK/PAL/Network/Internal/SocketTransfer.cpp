/*
 * Opens a TCP connection in one blocking call: it creates the socket, sets its time-outs, resolves
 * the name and connects. Failures leave no descriptor open and put their reason in errno.
 */
#include "PAL/Network/Internal/SocketTransfer.h"

#include <cerrno>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace PalInternal
{
namespace
{
constexpr timeval kSocketTimeout{60, 0};

bool ResolveIPv4(const std::string& host, unsigned short port, sockaddr_in& address)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0 || !results)
    {
        // getaddrinfo reports failure by its result and need not set errno, which the caller
        // reads.
        errno = EHOSTUNREACH;
        return false;
    }
    address = *reinterpret_cast<const sockaddr_in*>(results->ai_addr);
    address.sin_port = htons(port);
    freeaddrinfo(results);
    return true;
}
}  // namespace

int OpenTcpConnection(const std::string& host, unsigned short port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    // Set before connect, because on Linux the send time-out bounds the connecting too.
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &kSocketTimeout, sizeof(kSocketTimeout));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &kSocketTimeout, sizeof(kSocketTimeout));

    sockaddr_in address{};
    if (!ResolveIPv4(host, port, address) ||
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
    {
        // close may overwrite errno, so the reason is kept across it.
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}
}  // namespace PalInternal
