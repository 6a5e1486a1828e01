#include "Root/Source/Log/CSocketAppender.h"

#include "PAL/Network/CLowHttp.h"

#include <cstring>
#include <mutex>
#include <string>
#include <utility>

namespace Root
{
namespace
{
constexpr const char* kScriptPrefix = "js:";

// Swapped while other threads log: a line goes to the old connection or to the new one, never half-way.
std::mutex g_connectionMutex;
std::shared_ptr<CLowHttpConnection> g_socketConnection;

thread_local CSocketAppender::ReplyTo t_replyTo;

std::shared_ptr<CLowHttpConnection> SocketConnection()
{
    std::lock_guard lock(g_connectionMutex);
    return g_socketConnection;
}

// The scope's client while it is there, else the latest; null when the line goes nowhere.
std::shared_ptr<CLowHttpConnection> ConnectionOfLine()
{
    return t_replyTo ? t_replyTo->lock() : SocketConnection();
}
}  // namespace

CSocketAppender::ReplyScope::ReplyScope(ReplyTo client) : m_previous(std::exchange(t_replyTo, std::move(client))) {}

CSocketAppender::ReplyScope::~ReplyScope()
{
    t_replyTo = std::move(m_previous);
}

void CSocketAppender::SetSocketConnection(std::shared_ptr<CLowHttpConnection> connection)
{
    std::lock_guard lock(g_connectionMutex);
    g_socketConnection = std::move(connection);
}

CSocketAppender::ReplyTo CSocketAppender::CurrentReplyTo()
{
    return t_replyTo;
}

void CSocketAppender::WriteMessage(const CString& line, ELogLevel level)
{
    if (level != ELogLevel::Trace || !line.StartsWith(kScriptPrefix))
        return;
    const std::shared_ptr<CLowHttpConnection> connection = ConnectionOfLine();
    if (!connection)
        return;
    *connection << std::string(line.GetBuffer() + std::strlen(kScriptPrefix),
                               line.GetBufferSize() - std::strlen(kScriptPrefix));
}
}  // namespace Root
