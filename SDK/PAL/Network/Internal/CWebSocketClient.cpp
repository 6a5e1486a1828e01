#include "PAL/Network/Internal/CWebSocketClient.h"

#include <atomic>

#include <civetweb.h>
#include <utf8.h>

namespace PalInternal
{
namespace
{
// Commands of the remote control are short; a longer message is refused rather than buffered.
constexpr size_t kMaxMessageBytes = 1024 * 1024;

constexpr uint16_t kCloseProtocolError = 1002;
constexpr uint16_t kCloseInvalidText = 1007;
constexpr uint16_t kCloseTooBig = 1009;

CWebSocketClient::CReceived Broken(uint16_t code)
{
    CWebSocketClient::CReceived received;
    received.m_kind = CWebSocketClient::CReceived::eBroken;
    received.m_closeCode = code;
    return received;
}
uint64_t NextNumber()
{
    static std::atomic<uint64_t> s_next{1};
    return s_next.fetch_add(1);
}
}  // namespace

CWebSocketClient::CWebSocketClient(mg_connection* connection) : m_nNumber(NextNumber()), m_pConnection(connection) {}

bool CWebSocketClient::Send(std::string_view text)
{
    std::lock_guard lock(m_mutex);
    return m_pConnection && mg_websocket_write(m_pConnection, MG_WEBSOCKET_OPCODE_TEXT, text.data(), text.size()) > 0;
}

void CWebSocketClient::Ping()
{
    std::lock_guard lock(m_mutex);
    if (m_pConnection)
        mg_websocket_write(m_pConnection, MG_WEBSOCKET_OPCODE_PING, nullptr, 0);
}

void CWebSocketClient::Pong(std::string_view payload)
{
    std::lock_guard lock(m_mutex);
    if (m_pConnection)
        mg_websocket_write(m_pConnection, MG_WEBSOCKET_OPCODE_PONG, payload.data(), payload.size());
}

void CWebSocketClient::Detach()
{
    std::lock_guard lock(m_mutex);
    m_pConnection = nullptr;
}

void CWebSocketClient::Close(uint16_t code)
{
    const char payload[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    std::lock_guard lock(m_mutex);
    if (!m_pConnection)
        return;
    mg_websocket_write(m_pConnection, MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, payload, sizeof(payload));
    // Marks the connection to be closed: its loop looks at the mark between its waits for data.
    mg_disable_connection_keep_alive(m_pConnection);
}

CWebSocketClient::CReceived CWebSocketClient::Receive(int opcode, bool bFinal, std::string_view payload)
{
    const bool bStarts = opcode == MG_WEBSOCKET_OPCODE_TEXT || opcode == MG_WEBSOCKET_OPCODE_BINARY;
    const bool bContinues = opcode == MG_WEBSOCKET_OPCODE_CONTINUATION;
    if ((!bStarts && !bContinues) || bStarts == (m_messageOpcode >= 0))
        return Broken(kCloseProtocolError);
    if (bStarts)
        m_messageOpcode = opcode;
    if (m_message.size() + payload.size() > kMaxMessageBytes)
        return Broken(kCloseTooBig);
    m_message.append(payload);
    if (!bFinal)
        return {};

    CReceived received;
    if (m_messageOpcode == MG_WEBSOCKET_OPCODE_TEXT)
    {
        if (!utf8::is_valid(m_message.begin(), m_message.end()))
            return Broken(kCloseInvalidText);
        received.m_kind = CReceived::eText;
        received.m_text = std::move(m_message);
    }
    m_message.clear();
    m_messageOpcode = -1;
    return received;
}
}  // namespace PalInternal
