#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct mg_connection;

namespace PalInternal
{
class CWebSocketClient;

// The connected clients of a WebSocket server and whether they still answer. Each holds one of the server's workers
// for as long as it is connected, so there are at most a bounded number of them, and clients that no longer answer
// are let go: every client is pinged once a ping interval, and one that has not answered (any frame counts) by the
// next round is closed, so that a peer gone without a close holds its worker for two intervals at most. A new
// client beyond the bound has room only when a ping of every client finds some that do not answer at once.
//
//   CWebSocketRoster roster({.maxClients = 24});
//   if (!roster.MakeRoom(connection)) Refuse();  // before the handshake: its place is kept
//   roster.Add(connection, client);              // connected
//   roster.Heard(connection);                    // each frame from it
//   roster.Remove(connection);                   // closed
//
// A connection is civetweb's worker's, the same for each client that worker serves.
class CWebSocketRoster
{
public:
    struct Limits
    {
        size_t maxClients = 24;
        std::chrono::milliseconds pingInterval{5000};
        // How long a ping that is to make room waits for the answers.
        std::chrono::milliseconds answerWait{1000};
    };

    // Pings from a thread of its own until Stop.
    explicit CWebSocketRoster(const Limits& limits);
    ~CWebSocketRoster();
    CWebSocketRoster(const CWebSocketRoster&) = delete;
    CWebSocketRoster& operator=(const CWebSocketRoster&) = delete;

    // Whether the connection's client has room, after letting go of those that do not answer a ping in time when the
    // bound is reached; its place is kept for it then. Waits for the answers (answerWait at most); one caller at a
    // time.
    bool MakeRoom(const mg_connection* connection);
    void Add(const mg_connection* connection, std::shared_ptr<CWebSocketClient> client);
    void Heard(const mg_connection* connection);
    void Remove(const mg_connection* connection);
    // Pings no more and ends any wait for answers.
    void Stop();
    std::vector<std::shared_ptr<CWebSocketClient>> Clients() const;

private:
    using Clock = std::chrono::steady_clock;

    struct CEntry
    {
        std::shared_ptr<CWebSocketClient> m_client;  // none while its handshake goes out
        Clock::time_point m_taken;
        // Since the first ping it has not answered; none once it answered.
        std::optional<Clock::time_point> m_unansweredSince;
        bool m_bLetGo = false;
    };

    void RunPings();
    // Pings every client not let go and returns them; under the lock.
    std::vector<std::shared_ptr<CWebSocketClient>> PingAll(Clock::time_point now);
    // Marks the clients unanswered for the time as let go and returns them; under the lock.
    std::vector<std::shared_ptr<CWebSocketClient>> TakeSilent(Clock::time_point now, std::chrono::milliseconds silence);
    // The clients not let go and the handshakes going out; those that never became a client are dropped.
    size_t CountKept(Clock::time_point now);
    bool AllAnswered() const;

    const Limits m_limits;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<const mg_connection*, CEntry> m_entries;
    bool m_bStopped = false;
    std::mutex m_roomMutex;  // one room round at a time
    std::thread m_pinger;
};
}  // namespace PalInternal
