/*
 * Keeps a request's variables and headers together with the answer its handler builds, under one
 * mutex. The server calls CollectResponse on the thread that will run the handler, lets the
 * handler write, then takes the text with GetResponse, which also ends collecting. A handler may
 * keep the connection longer; what it writes then goes to the WebSocket client.
 */
#include "PAL/Network/Internal/CCivetHttpConnection.h"

#include "PAL/Network/Internal/CWebSocketClient.h"
#include "PAL/Network/Internal/HttpText.h"

#include <utility>

namespace PalInternal
{
CCivetHttpConnection::CCivetHttpConnection(Variables variables, std::shared_ptr<CWebSocketClient> client,
                                           Headers headers)
    : m_variables(std::move(variables)), m_client(std::move(client)), m_headers(std::move(headers))
{
}

CLowHttpConnection& CCivetHttpConnection::operator<<(const std::string& text)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_bCollect && m_collectingThread == std::this_thread::get_id())
        {
            m_response += text;
            return *this;
        }
    }
    // Sent after the mutex is released, so a slow send does not hold up other callers. Reading
    // m_client without the lock works because it is set only in the constructor.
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

std::string CCivetHttpConnection::Header(const std::string& name)
{
    std::lock_guard lock(m_mutex);
    // The stored names are lower-case, so asking for "Origin" finds "origin". A missing field
    // gives the same empty string as an empty one.
    const auto found = m_headers.find(LowerCase(name));
    return found != m_headers.end() ? found->second : std::string();
}

void CCivetHttpConnection::SetStatus(int status)
{
    std::lock_guard lock(m_mutex);
    // A status out of range leaves the earlier one in place: 404 followed by 700 stays 404.
    if (status >= 100 && status <= 599)
        m_nStatus = status;
}

void CCivetHttpConnection::AddHeader(const std::string& name, const std::string& value)
{
    // A refused field is dropped without notice to the handler. Accepted ones are appended, so a
    // name added twice is sent twice.
    if (!IsHttpToken(name) || !IsHeaderValue(value))
        return;
    std::lock_guard lock(m_mutex);
    m_addedHeaders.emplace_back(name, value);
}

void CCivetHttpConnection::SendFile(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    // With a path set, CCivetHttpServer sends the file with status 200, or a 404 if it cannot be
    // read; the collected text and the chosen status are not used.
    m_file = path;
}

int CCivetHttpConnection::Status()
{
    std::lock_guard lock(m_mutex);
    return m_nStatus;
}

std::vector<std::pair<std::string, std::string>> CCivetHttpConnection::AddedHeaders()
{
    std::lock_guard lock(m_mutex);
    return m_addedHeaders;
}

std::string CCivetHttpConnection::File()
{
    std::lock_guard lock(m_mutex);
    return m_file;
}

void CCivetHttpConnection::CollectResponse()
{
    std::lock_guard lock(m_mutex);
    m_bCollect = true;
    // Must run on the handler's own thread, because operator<< compares against this id.
    m_collectingThread = std::this_thread::get_id();
}

std::string CCivetHttpConnection::GetResponse()
{
    std::lock_guard lock(m_mutex);
    m_bCollect = false;
    // Leaves m_response empty, so a later collection does not begin with old text.
    return std::exchange(m_response, std::string());
}
}  // namespace PalInternal
