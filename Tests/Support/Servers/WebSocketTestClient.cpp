/*
 * Speaks just enough of the WebSocket protocol over one loopback connection for a test to drive a
 * server. The constructor sends the upgrade request and looks for status 101; after that SendFrame
 * writes masked frames and ReceiveText takes frames in one at a time. Pings and close frames are
 * answered from inside ReceiveText, so the server gets those replies only while the test is
 * reading. WaitForClose reads through the same method until it yields nothing, then waits for the
 * connection itself to end.
 */
#include "Support/Servers/WebSocketTestClient.h"

namespace MorvaTest
{
namespace
{
// Any key does for a test client; the server's answer is checked only for the status.
constexpr const char* kHandshake = "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                                   "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
// The protocol requires a client to mask its frames, but a fixed mask serves as well as a random
// one here.
constexpr unsigned char kMask[4] = {0x12, 0x34, 0x56, 0x78};
constexpr uint8_t kFinal = 0x80;
constexpr uint8_t kMasked = 0x80;

// Lengths of 126 and more go into 2 or 8 further bytes, highest byte first, after a marker of 126
// or 127. A length of 300 gives 0xFE, 0x01, 0x2C.
std::string LengthField(size_t length)
{
    std::string field;
    if (length < 126)
        return std::string(1, static_cast<char>(kMasked | length));
    const int bytes = length <= 0xFFFF ? 2 : 8;
    field.push_back(static_cast<char>(kMasked | (bytes == 2 ? 126 : 127)));
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        field.push_back(static_cast<char>((length >> shift) & 0xFF));
    return field;
}
}  // namespace

WebSocketTestClient::WebSocketTestClient(uint16_t port, const std::string& path, const std::string& origin)
    : m_connection(LoopbackConnection::Connect(port))
{
    if (!m_connection.SendAll(Handshake(path, origin)))
        return;
    const auto answer = m_connection.ReceiveThrough("\r\n\r\n", 16 * 1024);
    m_bOpen = answer && answer->starts_with("HTTP/1.1 101");
}

std::string WebSocketTestClient::Handshake(const std::string& path, const std::string& origin)
{
    const std::string originField = origin.empty() ? "" : "Origin: " + origin + "\r\n";
    // kHandshake comes last because it ends with the blank line that closes the request.
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + originField + kHandshake;
}

bool WebSocketTestClient::SendFrame(uint8_t opcode, const std::string& payload, bool bFinal)
{
    std::string frame(1, static_cast<char>((bFinal ? kFinal : 0) | opcode));
    frame += LengthField(payload.size());
    frame.append(reinterpret_cast<const char*>(kMask), sizeof(kMask));
    for (size_t i = 0; i < payload.size(); ++i)
        frame.push_back(static_cast<char>(payload[i] ^ kMask[i % 4]));
    return m_connection.SendAll(frame);
}

std::optional<std::string> WebSocketTestClient::ReceiveText(std::chrono::milliseconds timeout)
{
    // One deadline covers the whole call, so a stream of pings or skipped frames cannot keep
    // restarting the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        const auto header = m_connection.ReceiveExact(2, left);
        if (!header)
            return std::nullopt;
        const uint8_t opcode = static_cast<uint8_t>((*header)[0]) & 0x0F;
        uint64_t length = static_cast<uint8_t>((*header)[1]) & 0x7F;
        if (length >= 126)
        {
            const auto extended = m_connection.ReceiveExact(length == 126 ? 2 : 8, left);
            if (!extended)
                return std::nullopt;
            length = 0;
            for (const char byte : *extended)
                length = (length << 8) | static_cast<uint8_t>(byte);
        }
        // The payload is read for skipped frames too; otherwise the next header would be taken
        // from the middle of it.
        const auto payload = m_connection.ReceiveExact(static_cast<size_t>(length), left);
        if (!payload)
            return std::nullopt;
        if (opcode == eClose)
        {
            SendFrame(eClose, *payload);
            return std::nullopt;
        }
        if (opcode == ePing)
            SendFrame(ePong, *payload);
        if (opcode == eText)
            return payload;
    }
}

bool WebSocketTestClient::WaitForClose(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const auto left = [&]
    { return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()); };
    // Ends on a close frame, a failed read or the end of the time.
    while (ReceiveText(left()))
    {
    }
    return m_connection.WaitForClose(std::max(left(), std::chrono::milliseconds(0)));
}

void WebSocketTestClient::Close()
{
    SendFrame(eClose, "");
    m_connection.Close();
    m_bOpen = false;
}
}  // namespace MorvaTest
