// TLS connections of CLowNet over OpenSSL; the handle is the address of a CSecureStream.
#include "PAL/Network/CLowNet.h"

#include "PAL/Network/Internal/NetInitialized.h"
#include "PAL/Network/Internal/SocketTransfer.h"

#include <arpa/inet.h>
#include <csignal>
#include <ctime>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace
{
constexpr unsigned short kHttpsPort = 443;

// Owns the socket and the TLS session on it. The session goes first, because SSL_shutdown sends
// its closing notice through the socket. SSL_free leaves a descriptor given by SSL_set_fd open,
// hence the separate close.
struct CSecureStream
{
    ~CSecureStream()
    {
        if (m_ssl)
        {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
        if (m_socket >= 0)
            close(m_socket);
    }

    int m_socket = -1;
    SSL* m_ssl = nullptr;  // null when the connection or the handshake failed
};

// OpenSSL writes with write(2): a peer that closed must give an error, not kill the process with SIGPIPE.
class CScopedSigpipeBlock
{
public:
    CScopedSigpipeBlock()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        // Noted before blocking, so that the destructor can tell a SIGPIPE that was already
        // waiting from one raised inside the scope.
        m_bWasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previous);
    }

    ~CScopedSigpipeBlock()
    {
        sigset_t pending;
        sigpending(&pending);
        // Takes away a SIGPIPE raised inside the scope. This must come before the old mask is
        // restored, or the signal would be delivered at that moment. One that was pending earlier
        // is left for its owner.
        if (!m_bWasPending && sigismember(&pending, SIGPIPE) == 1)
        {
            // A zero time-out makes the wait a poll, so it cannot hang.
            const timespec noWait{};
            sigtimedwait(&m_sigpipe, nullptr, &noWait);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }

    CScopedSigpipeBlock(const CScopedSigpipeBlock&) = delete;
    CScopedSigpipeBlock& operator=(const CScopedSigpipeBlock&) = delete;

private:
    sigset_t m_sigpipe;
    sigset_t m_previous;
    bool m_bWasPending = false;
};

SSL_CTX* ClientContext()
{
    // Made once, on first use, and shared by every connection; the language makes this
    // initialization thread-safe. A failed creation is remembered as null too, and all later
    // handshakes then fail.
    static SSL_CTX* const context = []
    {
        SSL_CTX* created = SSL_CTX_new(TLS_client_method());
        if (created)
        {
            SSL_CTX_set_default_verify_paths(created);
            // With this mode a client handshake fails when the server's chain does not lead to a
            // trusted root from the default paths loaded above.
            SSL_CTX_set_verify(created, SSL_VERIFY_PEER, nullptr);
        }
        return created;
    }();
    return context;
}

bool ExpectPeer(SSL* ssl, const std::string& host)
{
    in_addr ipv4;
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1)
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    // The first call tells the server which certificate to present, the second makes verification
    // compare the name in it.
    return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
}

SSL* Handshake(int socket, const std::string& host)
{
    SSL_CTX* context = ClientContext();
    SSL* ssl = context ? SSL_new(context) : nullptr;
    if (!ssl)
        return nullptr;
    CScopedSigpipeBlock noSigpipe;
    // The order matters: the expected peer has to be set before SSL_connect, which does the
    // verification. On failure only the session is freed, as the socket still belongs to the
    // stream.
    if (SSL_set_fd(ssl, socket) != 1 || !ExpectPeer(ssl, host) || SSL_connect(ssl) != 1)
    {
        SSL_free(ssl);
        return nullptr;
    }
    return ssl;
}

SSL* StreamOf(unsigned long secure)
{
    // The handle is dereferenced unchecked, so callers test for 0 first. The result may still be
    // null after a failed connection.
    return reinterpret_cast<CSecureStream*>(secure)->m_ssl;
}
}  // namespace

unsigned long CLowNet::NetSecureConnect(const std::string& host)
{
    if (!PalInternal::IsNetInitialized())
        return 0;
    // As with the platform's streams, a failed connection still gives a handle; its transfers give -1.
    auto* stream = new CSecureStream;
    stream->m_socket = PalInternal::OpenTcpConnection(host, kHttpsPort);
    if (stream->m_socket >= 0)
        stream->m_ssl = Handshake(stream->m_socket, host);
    return reinterpret_cast<unsigned long>(stream);
}

bool CLowNet::NetSecureDisconnect(unsigned long secure)
{
    if (secure == 0)
        return false;
    // Stands before the delete because the stream's destructor may write the closing notice to a
    // peer that is gone.
    CScopedSigpipeBlock noSigpipe;
    delete reinterpret_cast<CSecureStream*>(secure);
    return true;
}

int32_t CLowNet::NetSecureSend(unsigned long secure, const unsigned char* data, int32_t size)
{
    if (secure == 0)
        return -1;
    SSL* ssl = StreamOf(secure);
    CScopedSigpipeBlock noSigpipe;
    return PalInternal::TransferAll(size, /*bPartialOnError=*/false,
                                    [&](int32_t offset, int32_t remaining)
                                    {
                                        // After 4 of 10 bytes the offset is 4 and the remainder 6.
                                        // A missing session counts as a failed write.
                                        const int written = ssl ? SSL_write(ssl, data + offset, remaining) : -1;
                                        return written > 0 ? long{written} : -1L;
                                    });
}

int32_t CLowNet::NetSecureReceive(unsigned long secure, unsigned char* buffer, int32_t size)
{
    if (secure == 0)
        return -1;
    SSL* ssl = StreamOf(secure);
    CScopedSigpipeBlock noSigpipe;
    // Bytes already taken from the stream are handed over even when a later read fails.
    return PalInternal::TransferAll(size, /*bPartialOnError=*/true,
                                    [&](int32_t offset, int32_t remaining)
                                    {
                                        if (!ssl)
                                            return -1L;
                                        const int read = SSL_read(ssl, buffer + offset, remaining);
                                        if (read > 0)
                                            return long{read};
                                        // Zero means the peer ended the TLS session properly; any
                                        // other failure to read, including a connection cut
                                        // without that notice, gives -1.
                                        return SSL_get_error(ssl, read) == SSL_ERROR_ZERO_RETURN ? 0L : -1L;
                                    });
}
