#pragma once

#include "PAL/Network/CLowHttp.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace PalInternal
{
class CWebSocketClient;

// The connection a local-server handler gets: the request's variables, and where its text goes — what the
// handler writes while it runs is collected as its answer; anything else goes straight to the WebSocket
// client (or nowhere for an HTTP request).
class CCivetHttpConnection : public CLowHttpConnection
{
public:
    using Variables = std::map<std::string, std::string>;

    // Header names lower-cased.
    using Headers = std::map<std::string, std::string>;

    CCivetHttpConnection(Variables variables, std::shared_ptr<CWebSocketClient> client, Headers headers = {});

    CLowHttpConnection& operator<<(const std::string& text) override;
    std::string Get(const std::string& name) override;
    void Set(const std::string& name, std::string value) override;
    std::string Header(const std::string& name) override;
    void SetStatus(int status) override;
    void AddHeader(const std::string& name, const std::string& value) override;
    void SendFile(const std::string& path) override;

    // What the handler chose for the answer.
    int Status();
    std::vector<std::pair<std::string, std::string>> AddedHeaders();
    // Empty unless a file is to be sent.
    std::string File();

    // Collects what the calling thread writes from now on.
    void CollectResponse();
    // Stops collecting and gives what was collected.
    std::string GetResponse();

private:
    std::mutex m_mutex;
    Variables m_variables;
    std::string m_response;
    bool m_bCollect = false;
    std::thread::id m_collectingThread;  // a kept connection may be written from other threads meanwhile
    std::shared_ptr<CWebSocketClient> m_client;  // null for an HTTP request
    Headers m_headers;
    int m_nStatus = 200;
    std::vector<std::pair<std::string, std::string>> m_addedHeaders;
    std::string m_file;
};
}  // namespace PalInternal
