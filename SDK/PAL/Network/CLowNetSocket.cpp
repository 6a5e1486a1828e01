// Plain TCP sockets of CLowNet; the handle is the socket descriptor.
#include "PAL/Network/CLowNet.h"

#include "PAL/Network/Internal/NetInitialized.h"
#include "PAL/Network/Internal/SocketTransfer.h"

#include <cerrno>
#include <cstring>

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Descriptors are small non-negative numbers; anything else is no socket of ours.
int Descriptor(unsigned long socket)
{
    return static_cast<int>(socket);
}
}  // namespace

// Gives 0 for every failure, so the other calls here take 0 as no socket and refuse it before they
// touch a descriptor.
unsigned long CLowNet::NetConnect(const std::string& host, unsigned short port, bool bNonBlocking)
{
    if (!PalInternal::IsNetInitialized())
        return 0;
    const int fd = PalInternal::OpenTcpConnection(host, port);
    if (fd < 0)
        return 0;
    int on = 1;
    // FIONBIO with a non-zero argument makes the socket non-blocking. If that fails the descriptor
    // is closed here, since the caller gets 0 and could never close it.
    if (bNonBlocking && ioctl(fd, FIONBIO, &on) != 0)
    {
        close(fd);
        return 0;
    }
    return static_cast<unsigned long>(fd);
}

bool CLowNet::NetDisconnect(unsigned long socket)
{
    if (socket == 0)
        return false;
    // Closed even when the network is no longer initialized, so the descriptor does not leak; the
    // result is then false although the socket is gone.
    close(Descriptor(socket));
    return PalInternal::IsNetInitialized();
}

int32_t CLowNet::NetSend(unsigned long socket, const unsigned char* data, int32_t size)
{
    if (socket == 0 || !PalInternal::IsNetInitialized())
        return -1;
    // Asks for no partial count on an error, unlike NetReceive, where bytes that arrived before
    // the error are still of use to the caller.
    return PalInternal::TransferAll(size, /*bPartialOnError=*/false,
                                    [&](int32_t offset, int32_t remaining)
                                    {
                                        // Called with offset 60 and remaining 40, this sends bytes
                                        // 60 to 99. A signal that interrupts the call before
                                        // anything was sent is no failure, so it is tried again.
                                        // Without MSG_NOSIGNAL, writing to a connection the peer
                                        // has closed would raise SIGPIPE, which ends the process
                                        // by default.
                                        ssize_t sent;
                                        do
                                            sent = send(Descriptor(socket), data + offset,
                                                        static_cast<size_t>(remaining), MSG_NOSIGNAL);
                                        while (sent < 0 && errno == EINTR);
                                        return static_cast<long>(sent);
                                    });
}

int32_t CLowNet::NetReceive(unsigned long socket, unsigned char* buffer, int32_t size, bool)
{
    if (socket == 0 || !PalInternal::IsNetInitialized())
        return -1;
    return PalInternal::TransferAll(size, /*bPartialOnError=*/true,
                                    [&](int32_t offset, int32_t remaining)
                                    {
                                        // A result of 0 means the peer has closed its side; it
                                        // leaves the loop like a byte count, and only EINTR
                                        // repeats the call.
                                        ssize_t received;
                                        do
                                            received = recv(Descriptor(socket), buffer + offset,
                                                            static_cast<size_t>(remaining), 0);
                                        while (received < 0 && errno == EINTR);
                                        return static_cast<long>(received);
                                    });
}

std::string CLowNet::NetGetLastError()
{
    char buffer[256];
    // The GNU strerror_r returns the text, which may be a constant string instead of the buffer,
    // so the returned pointer is used. errno belongs to the thread: ask on the one whose call
    // failed, before another call changes it.
    return strerror_r(errno, buffer, sizeof(buffer));
}
