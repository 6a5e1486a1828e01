/*
 * Keeps a table of connections and weeds out the clients that stopped answering, on two paths: the
 * pinger thread once an interval, and MakeRoom when the table is full. Both stamp entries in
 * PingAll, send the pings with the table unlocked, and collect in TakeSilent those whose stamp has
 * grown old enough, while Heard clears a stamp. A client let go stops counting against the bound
 * at once, though its entry stays until its connection is removed or taken again. One condition
 * variable carries both the stop flag and the arrival of answers.
 */
#include "PAL/Network/Internal/CWebSocketRoster.h"

#include "PAL/Network/Internal/CWebSocketClient.h"

#include <algorithm>
#include <utility>

namespace PalInternal
{
namespace
{
// Said to a client let go: the server is done with it.
constexpr uint16_t kCloseGoingAway = 1001;
// A handshake whose answer failed never becomes a client: its place is free again after this.
constexpr std::chrono::seconds kHandshakeLife{10};

void Ping(const std::vector<std::shared_ptr<CWebSocketClient>>& clients)
{
    for (const auto& client : clients)
        client->Ping();
}

void LetGo(const std::vector<std::shared_ptr<CWebSocketClient>>& clients)
{
    for (const auto& client : clients)
        client->Close(kCloseGoingAway);
}
}  // namespace

// The thread starts in this initializer, so m_pinger is declared last: the mutex, the condition
// variable and the table it uses exist by then.
CWebSocketRoster::CWebSocketRoster(const Limits& limits) : m_limits(limits), m_pinger([this] { RunPings(); }) {}

CWebSocketRoster::~CWebSocketRoster()
{
    Stop();
}

void CWebSocketRoster::Stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_bStopped = true;
    }
    m_changed.notify_all();
    // A thread cannot join itself, so a Stop reached from the pinger only sets the flag. A second
    // Stop finds nothing to join.
    if (m_pinger.joinable() && m_pinger.get_id() != std::this_thread::get_id())
        m_pinger.join();
}

void CWebSocketRoster::RunPings()
{
    std::unique_lock lock(m_mutex);
    // Heard and Remove notify the same variable, but a wake-up without the stop flag goes back to
    // waiting for the same deadline, so rounds keep their interval.
    while (!m_changed.wait_for(lock, m_limits.pingInterval, [this] { return m_bStopped; }))
    {
        // A client still silent since the last round's ping is gone; the others are asked again.
        const auto now = Clock::now();
        const auto silent = TakeSilent(now, m_limits.pingInterval);
        const auto pinged = PingAll(now);
        // Nothing is sent under the lock, so Heard and Remove can go on meanwhile; the copied
        // pointers keep the clients alive if their entries are erased.
        lock.unlock();
        LetGo(silent);
        Ping(pinged);
        lock.lock();
    }
}

bool CWebSocketRoster::MakeRoom(const mg_connection* connection)
{
    // Held for the whole call, since m_mutex is given up during the pings and the wait. It is
    // taken before m_mutex.
    std::lock_guard room(m_roomMutex);
    std::unique_lock lock(m_mutex);
    std::vector<std::shared_ptr<CWebSocketClient>> silent;
    if (CountKept(Clock::now()) >= m_limits.maxClients)
    {
        const auto pinged = PingAll(Clock::now());
        lock.unlock();
        Ping(pinged);
        lock.lock();
        // The wait frees m_mutex, so Heard can clear stamps. With 1000 ms, a client stamped 400 ms
        // earlier by the pinger is taken at the time-out as 1400 ms silent, while one stamped
        // during the wait is kept.
        m_changed.wait_for(lock, m_limits.answerWait, [this] { return m_bStopped || AllAnswered(); });
        silent = TakeSilent(Clock::now(), m_limits.answerWait);
    }
    const auto now = Clock::now();
    const bool bRoom = !m_bStopped && CountKept(now) < m_limits.maxClients;
    if (bRoom)
        m_entries[connection] = CEntry{nullptr, now, std::nullopt, false};
    lock.unlock();
    LetGo(silent);
    return bRoom;
}

void CWebSocketRoster::Add(const mg_connection* connection, std::shared_ptr<CWebSocketClient> client)
{
    std::lock_guard lock(m_mutex);
    m_entries[connection] = CEntry{std::move(client), Clock::now(), std::nullopt, false};
}

void CWebSocketRoster::Heard(const mg_connection* connection)
{
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_entries.find(connection);
        // Frames that clear no stamp change nothing a waiter looks at, so they wake nobody.
        if (found == m_entries.end() || !found->second.m_unansweredSince)
            return;
        found->second.m_unansweredSince.reset();
    }
    m_changed.notify_all();
}

void CWebSocketRoster::Remove(const mg_connection* connection)
{
    {
        std::lock_guard lock(m_mutex);
        m_entries.erase(connection);
    }
    m_changed.notify_all();
}

std::vector<std::shared_ptr<CWebSocketClient>> CWebSocketRoster::Clients() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::shared_ptr<CWebSocketClient>> clients;
    for (const auto& [connection, entry] : m_entries)
    {
        if (entry.m_client)
            clients.push_back(entry.m_client);
    }
    return clients;
}

std::vector<std::shared_ptr<CWebSocketClient>> CWebSocketRoster::PingAll(Clock::time_point now)
{
    std::vector<std::shared_ptr<CWebSocketClient>> pinged;
    for (auto& [connection, entry] : m_entries)
    {
        if (entry.m_bLetGo || !entry.m_client)
            continue;
        // An older ping not answered keeps its time.
        if (!entry.m_unansweredSince)
            entry.m_unansweredSince = now;
        pinged.push_back(entry.m_client);
    }
    return pinged;
}

std::vector<std::shared_ptr<CWebSocketClient>> CWebSocketRoster::TakeSilent(Clock::time_point now,
                                                                            std::chrono::milliseconds silence)
{
    std::vector<std::shared_ptr<CWebSocketClient>> silent;
    for (auto& [connection, entry] : m_entries)
    {
        // Only PingAll sets a stamp, and only on entries with a client, so the result holds no
        // null pointer.
        if (entry.m_bLetGo || !entry.m_unansweredSince || now - *entry.m_unansweredSince < silence)
            continue;
        entry.m_bLetGo = true;
        silent.push_back(entry.m_client);
    }
    return silent;
}

size_t CWebSocketRoster::CountKept(Clock::time_point now)
{
    // A handshake taken at 0 s still counts at 9 s and is erased by a count at 10 s or later.
    std::erase_if(m_entries, [now](const auto& item)
                  { return !item.second.m_client && now - item.second.m_taken >= kHandshakeLife; });
    return static_cast<size_t>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& item) { return !item.second.m_bLetGo; }));
}

bool CWebSocketRoster::AllAnswered() const
{
    return std::none_of(m_entries.begin(), m_entries.end(),
                        [](const auto& item)
                        { return !item.second.m_bLetGo && item.second.m_unansweredSince.has_value(); });
}
}  // namespace PalInternal
