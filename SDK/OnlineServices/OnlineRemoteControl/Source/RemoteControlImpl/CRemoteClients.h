#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/RemoteControlImpl/CRemoteCommandLines.h"

#include "PAL/Network/CLowHttp.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Online
{
// The clients connected to the command channel, each by the number its events carry: its connection, to which the
// replies to its commands go, and its own buffer of the text it sent that does not yet end a line, so that two
// clients typing at once never make one line of their halves. Events of different clients come on different
// threads of the socket server. A client has at most kMaxWaitingCommands commands waiting for the dispatcher, so
// that one that sends faster than they run cannot fill its queue without bound.
//
//   clients.Connect("7", connection);
//   CRemoteCommandLines::Taken taken = clients.Append("7", "Ping();\n");   // {"Ping();"}
//   clients.Connection("7");                                               // where its pong goes
//   clients.Disconnect("7");                                               // the client connected last before it
class CRemoteClients
{
public:
    using Connection = std::shared_ptr<CLowHttpConnection>;

    static constexpr size_t kMaxWaitingCommands = 64;

    void Connect(const std::string& client, Connection connection);
    // Forgets the client; the connection of the client that connected last of those still there, or none.
    Connection Disconnect(const std::string& client);
    // The client's lines; an unknown client's text is taken as a connected one's would be.
    CRemoteCommandLines::Taken Append(const std::string& client, const std::string& text);
    // A place for one more command of the client, false when it has kMaxWaitingCommands waiting; each place taken
    // is given back once its command ran.
    bool TakeCommandPlace(const std::string& client);
    void CommandRan(const std::string& client);
    // Null once the client is gone.
    Connection ConnectionOf(const std::string& client) const;
    std::vector<Connection> All() const;
    void Clear();

private:
    struct CClient
    {
        uint64_t order = 0;
        Connection connection;
        CRemoteCommandLines lines;
        size_t waitingCommands = 0;
    };

    mutable std::mutex m_mutex;
    std::map<std::string, CClient> m_clients;
    uint64_t m_nConnections = 0;
};
}  // namespace Online
