#pragma once

#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <string>

// Network state of the host and plain blocking sockets. The state follows the host's interfaces from
// NetLoad to NetUnload and every report is emitted on ms_ConnectionStateChanged (on the watcher thread,
// once on the caller's thread during NetLoad). Failures are results: 0 handles, -1 counts, false.
//
//   CLowNet::NetLoad();
//   if (CLowNet::NetIsConnected() == 0 && !CLowNet::NetInitialize())
//       return;  // no network
//   unsigned long socket = CLowNet::NetConnect("127.0.0.1", 8080, /*bNonBlocking=*/false);
class CLowNet
{
public:
    CLowNet() = delete;

    enum EConnectionState : int32_t
    {
        eNotConnected = 0,
        eConnectedOther = 1,
        eConnectedWiFi = 3,
        eConnectedMobileData = 4,
    };

    // Bits of NetAvailableTypes.
    enum EConnectionType : int32_t
    {
        eTypeWiFi = 1,
        eTypeMobileData = 2,
    };

    static sigslot::signal<EConnectionState> ms_ConnectionStateChanged;

    static bool NetLoad();
    static void NetUnload();
    static bool NetInitialize();
    static void NetDeinitialize();
    static EConnectionState NetIsConnected();
    static int32_t NetAvailableTypes();

    static unsigned long NetConnect(const std::string& host, unsigned short port, bool bNonBlocking);
    static bool NetDisconnect(unsigned long socket);
    static int32_t NetSend(unsigned long socket, const unsigned char* data, int32_t size);
    static int32_t NetReceive(unsigned long socket, unsigned char* buffer, int32_t size, bool bUnused);
    static unsigned long NetCreateConnection(const std::string& host, unsigned short port, uint32_t unused);
    static unsigned long NetAccept(unsigned long socket);

    // TLS to port 443 with the peer's certificate chain and host name verified.
    static unsigned long NetSecureConnect(const std::string& host);
    static bool NetSecureDisconnect(unsigned long secure);
    static int32_t NetSecureSend(unsigned long secure, const unsigned char* data, int32_t size);
    static int32_t NetSecureReceive(unsigned long secure, unsigned char* buffer, int32_t size);

    static std::string NetGetTraceroute(const std::string& host);
    static std::string NetGetLastError();
};
