#pragma once

#include "Support/Servers/LoopbackSocket.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace MorvaTest
{
// A minimal WebSocket client on the loopback interface: the opening handshake, masked frames out, and
// the server's text messages in (pings met on the way are answered, as a browser does). Raw frames can be sent to
// test broken input.
class WebSocketTestClient
{
public:
    enum EOpcode : uint8_t
    {
        eContinuation = 0x0,
        eText = 0x1,
        eBinary = 0x2,
        eClose = 0x8,
        ePing = 0x9,
        ePong = 0xA,
    };

    // Connects to 127.0.0.1:port and completes the handshake; IsOpen() tells whether both worked. A browser
    // would send the origin of its page; without one the client is no browser.
    explicit WebSocketTestClient(uint16_t port, const std::string& path = "/", const std::string& origin = {});

    // The opening handshake's request, for a client of raw bytes.
    static std::string Handshake(const std::string& path = "/", const std::string& origin = {});

    bool IsOpen() const { return m_bOpen; }
    bool SendText(const std::string& text) { return SendFrame(eText, text); }
    bool SendFrame(uint8_t opcode, const std::string& payload, bool bFinal = true);
    bool SendRaw(const std::string& bytes) { return m_connection.SendAll(bytes); }

    // The next text message, or nothing when none comes in time or the server closes. A close frame is
    // answered with one, as every client must.
    std::optional<std::string> ReceiveText(std::chrono::milliseconds timeout = 5s);
    // Whether the server closes the connection within the time; messages before it are skipped.
    bool WaitForClose(std::chrono::milliseconds timeout = 5s);
    // Sends a close frame and closes the connection.
    void Close();

private:
    LoopbackConnection m_connection;
    bool m_bOpen = false;
};
}  // namespace MorvaTest
