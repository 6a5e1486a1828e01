#include "PAL/Network/Internal/CCivetHttpConnection.h"

#include "PAL/Network/Internal/CWebSocketClient.h"

#include <utility>

namespace PalInternal
{
CCivetHttpConnection::CCivetHttpConnection(Variables variables, std::shared_ptr<CWebSocketClient> client)
    : m_variables(std::move(variables)), m_client(std::move(client))
{
}

CLowHttpConnection& CCivetHttpConnection::operator<<(const std::string& text)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_bCollect)
        {
            m_response += text;
            return *this;
        }
    }
    if (m_client)
        m_client->Send(text);
    return *this;
}

std::string CCivetHttpConnection::Get(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_variables.find(name);
    return found != m_variables.end() ? found->second : std::string();
}

void CCivetHttpConnection::Set(const std::string& name, std::string value)
{
    std::lock_guard lock(m_mutex);
    m_variables[name] = std::move(value);
}

void CCivetHttpConnection::CollectResponse()
{
    std::lock_guard lock(m_mutex);
    m_bCollect = true;
}

std::string CCivetHttpConnection::GetResponse()
{
    std::lock_guard lock(m_mutex);
    m_bCollect = false;
    return std::exchange(m_response, std::string());
}
}  // namespace PalInternal
