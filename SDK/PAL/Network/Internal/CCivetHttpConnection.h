#pragma once

#include "PAL/Network/CLowHttp.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace PalInternal
{
class CWebSocketClient;

// The connection a local-server handler gets: the request's variables, and where its text goes — collected
// while the handler runs, later straight to the WebSocket client (or nowhere for an HTTP request).
class CCivetHttpConnection : public CLowHttpConnection
{
public:
    using Variables = std::map<std::string, std::string>;

    CCivetHttpConnection(Variables variables, std::shared_ptr<CWebSocketClient> client);

    CLowHttpConnection& operator<<(const std::string& text) override;
    std::string Get(const std::string& name) override;
    void Set(const std::string& name, std::string value) override;

    void CollectResponse();
    // Stops collecting and gives what was collected.
    std::string GetResponse();

private:
    std::mutex m_mutex;
    Variables m_variables;
    std::string m_response;
    bool m_bCollect = false;
    std::shared_ptr<CWebSocketClient> m_client;  // null for an HTTP request
};
}  // namespace PalInternal
