#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

struct mg_connection;

namespace PalInternal
{
// One connected WebSocket client: sends text messages and pings to it for as long as it is connected, and puts its
// data frames together into messages.
class CWebSocketClient
{
public:
    // What a data frame completed.
    struct CReceived
    {
        enum EKind
        {
            ePending,  // more frames to come, or a message that is not text
            eText,
            eBroken,  // the client broke the protocol: close with m_closeCode
        };
        EKind m_kind = ePending;
        std::string m_text;
        uint16_t m_closeCode = 0;
    };

    explicit CWebSocketClient(mg_connection* connection);

    // Another for every client of the process, the same for all of this one's events.
    uint64_t Number() const { return m_nNumber; }

    // Sends one text message; false once the client is gone.
    bool Send(std::string_view text);
    void Ping();
    // Answers a ping of the client with its payload.
    void Pong(std::string_view payload);
    // The connection closed: later sends go nowhere.
    void Detach();

    // Takes one data frame (opcode and final bit as received) on the server's thread of this client.
    CReceived Receive(int opcode, bool bFinal, std::string_view payload);
    // Tells the client why it is being closed and ends its connection: its worker stops waiting for it within the
    // server's WebSocket time-out, whether or not the client answers.
    void Close(uint16_t code);

private:
    const uint64_t m_nNumber;
    std::mutex m_mutex;
    mg_connection* m_pConnection;

    // Frames of the message being received; only the connection's own thread touches them.
    int m_messageOpcode = -1;
    std::string m_message;
};
}  // namespace PalInternal
