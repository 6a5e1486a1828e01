#include "PAL/Network/Internal/CWebSocketClient.h"

#include <atomic>
#include <utility>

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

CWebSocketClient::CWebSocketClient(mg_connection* connection)
    : m_nNumber(NextNumber()), m_pConnection(connection), m_writer([this] { WriteQueued(); })
{
}

CWebSocketClient::~CWebSocketClient()
{
    Detach();
}

bool CWebSocketClient::Send(std::string_view text)
{
    return Queue(MG_WEBSOCKET_OPCODE_TEXT, text);
}

void CWebSocketClient::Ping()
{
    Queue(MG_WEBSOCKET_OPCODE_PING, {});
}

void CWebSocketClient::Pong(std::string_view payload)
{
    Queue(MG_WEBSOCKET_OPCODE_PONG, payload);
}

void CWebSocketClient::Close(uint16_t code)
{
    const char payload[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
    Queue(MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE, std::string_view(payload, sizeof(payload)));
}

bool CWebSocketClient::Queue(int opcode, std::string_view payload)
{
    {
        std::lock_guard lock(m_queueMutex);
        if (m_bClosing)
            return false;
        const bool bClose = opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE;
        if (!bClose && m_nQueuedBytes + payload.size() > kMaxQueuedBytes)
        {
            // Let go: what it has not read is dropped, and the writer ends its connection.
            m_frames.clear();
            m_nQueuedBytes = 0;
            m_bClosing = true;
            m_queued.notify_one();
            return false;
        }
        m_frames.push_back({opcode, std::string(payload)});
        m_nQueuedBytes += payload.size();
        m_bClosing = bClose;
    }
    m_queued.notify_one();
    return true;
}

// Once detached it writes what is still queued (a close frame among it), up to the first write that fails.
void CWebSocketClient::WriteQueued()
{
    for (;;)
    {
        CFrame frame;
        {
            std::unique_lock lock(m_queueMutex);
            m_queued.wait(lock, [this] { return m_bGone || !m_frames.empty() || (m_bClosing && !m_bEnded); });
            if (m_frames.empty() && m_bGone)
                return;
            if (m_frames.empty())
            {
                // Let go without a close frame: it reads none.
                m_bEnded = true;
                lock.unlock();
                std::lock_guard write(m_writeMutex);
                EndConnection();
                continue;
            }
            frame = std::move(m_frames.front());
            m_frames.pop_front();
            m_nQueuedBytes -= frame.m_payload.size();
        }
        std::lock_guard write(m_writeMutex);
        // A write that does not go out within the server's time-out fails: that client has stopped reading.
        const bool bWritten = m_pConnection && mg_websocket_write(m_pConnection, frame.m_opcode, frame.m_payload.data(),
                                                                  frame.m_payload.size()) > 0;
        if (bWritten && frame.m_opcode != MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE)
            continue;
        {
            std::lock_guard lock(m_queueMutex);
            m_bClosing = true;
            m_bEnded = true;
            m_frames.clear();
            m_nQueuedBytes = 0;
        }
        EndConnection();
    }
}

void CWebSocketClient::EndConnection()
{
    if (m_pConnection)
        mg_disable_connection_keep_alive(m_pConnection);
}

void CWebSocketClient::Detach()
{
    {
        std::lock_guard lock(m_queueMutex);
        m_bGone = true;
        m_bClosing = true;
    }
    m_queued.notify_one();
    if (m_writer.joinable())
        m_writer.join();
    std::lock_guard write(m_writeMutex);
    m_pConnection = nullptr;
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
