#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct mg_connection;

namespace PalInternal
{
// One connected WebSocket client: sends text messages and pings to it for as long as it is connected, and puts its
// data frames together into messages. What goes out is queued and written by a thread of the client's own, so that
// a client that does not read holds no caller: one whose queue grows past kMaxQueuedBytes, or whose write does not go
// out within the server's time-out, is let go (its connection ends within the server's WebSocket wait), and the
// callers of every other client go on.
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

    // Replies of a command are small: a client this far behind has stopped reading.
    static constexpr size_t kMaxQueuedBytes = 1024 * 1024;

    explicit CWebSocketClient(mg_connection* connection);
    ~CWebSocketClient();
    CWebSocketClient(const CWebSocketClient&) = delete;
    CWebSocketClient& operator=(const CWebSocketClient&) = delete;

    // Another for every client of the process, the same for all of this one's events.
    uint64_t Number() const { return m_nNumber; }

    // Queues one text message; false once the client is gone or let go.
    bool Send(std::string_view text);
    void Ping();
    // Answers a ping of the client with its payload.
    void Pong(std::string_view payload);
    // The connection closes: later sends go nowhere. Waits for what is queued to go out (a close frame among it),
    // for as long as the writes of a client that reads take.
    void Detach();

    // Takes one data frame (opcode and final bit as received) on the server's thread of this client.
    CReceived Receive(int opcode, bool bFinal, std::string_view payload);
    // Tells the client why it is being closed and ends its connection: its worker stops waiting for it within the
    // server's WebSocket time-out, whether or not the client answers.
    void Close(uint16_t code);

private:
    struct CFrame
    {
        int m_opcode;
        std::string m_payload;
    };

    // Queues the frame unless the client is gone; a close frame is the last.
    bool Queue(int opcode, std::string_view payload);
    void WriteQueued();
    // Ends the connection: its worker looks at the mark between its waits for data. Under the write mutex.
    void EndConnection();

    const uint64_t m_nNumber;

    std::mutex m_queueMutex;
    std::condition_variable m_queued;
    std::deque<CFrame> m_frames;
    size_t m_nQueuedBytes = 0;
    bool m_bClosing = false;  // a close frame is queued, or the client was let go: nothing more is queued
    bool m_bEnded = false;    // its connection was told to end
    bool m_bGone = false;     // detached: the writer writes what is queued and stops

    std::mutex m_writeMutex;
    mg_connection* m_pConnection;

    // Frames of the message being received; only the connection's own thread touches them.
    int m_messageOpcode = -1;
    std::string m_message;

    std::thread m_writer;
};
}  // namespace PalInternal
