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

std::shared_ptr<CLowHttpConnection> SocketConnection()
{
    std::lock_guard lock(g_connectionMutex);
    return g_socketConnection;
}
}  // namespace

void CSocketAppender::SetSocketConnection(std::shared_ptr<CLowHttpConnection> connection)
{
    std::lock_guard lock(g_connectionMutex);
    g_socketConnection = std::move(connection);
}

void CSocketAppender::WriteMessage(const CString& line, ELogLevel level)
{
    if (level != ELogLevel::Trace)
        return;
    const std::shared_ptr<CLowHttpConnection> connection = SocketConnection();
    if (!connection || !line.StartsWith(kScriptPrefix))
        return;
    *connection << std::string(line.GetBuffer() + std::strlen(kScriptPrefix),
                               line.GetBufferSize() - std::strlen(kScriptPrefix));
}
}  // namespace Root
