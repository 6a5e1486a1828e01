#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CRemoteClients.h"

#include <utility>

namespace Online
{
void CRemoteClients::Connect(const std::string& client, Connection connection)
{
    std::lock_guard lock(m_mutex);
    CClient& entry = m_clients[client];
    entry.order = ++m_nConnections;
    entry.connection = std::move(connection);
}

CRemoteClients::Connection CRemoteClients::Disconnect(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    m_clients.erase(client);
    const CClient* latest = nullptr;
    for (const auto& [number, entry] : m_clients)
        if (entry.connection && (!latest || entry.order > latest->order))
            latest = &entry;
    return latest ? latest->connection : nullptr;
}

CRemoteCommandLines::Taken CRemoteClients::Append(const std::string& client, const std::string& text)
{
    std::lock_guard lock(m_mutex);
    return m_clients[client].lines.Append(text);
}

bool CRemoteClients::TakeCommandPlace(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_clients.find(client);
    if (found == m_clients.end() || found->second.waitingCommands >= kMaxWaitingCommands)
        return false;
    ++found->second.waitingCommands;
    return true;
}

void CRemoteClients::CommandRan(const std::string& client)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_clients.find(client);
    if (found != m_clients.end() && found->second.waitingCommands > 0)
        --found->second.waitingCommands;
}

CRemoteClients::Connection CRemoteClients::ConnectionOf(const std::string& client) const
{
    std::lock_guard lock(m_mutex);
    const auto found = m_clients.find(client);
    return found != m_clients.end() ? found->second.connection : nullptr;
}

std::vector<CRemoteClients::Connection> CRemoteClients::All() const
{
    std::vector<Connection> connections;
    std::lock_guard lock(m_mutex);
    for (const auto& [number, entry] : m_clients)
        if (entry.connection)
            connections.push_back(entry.connection);
    return connections;
}

void CRemoteClients::Clear()
{
    std::lock_guard lock(m_mutex);
    m_clients.clear();
}
}  // namespace Online
