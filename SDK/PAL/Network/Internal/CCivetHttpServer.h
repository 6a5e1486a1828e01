#pragma once

#include "PAL/Network/CLowHttp.h"
#include "PAL/Network/Internal/CServingCount.h"
#include "PAL/Network/Internal/CWebSocketRoster.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>

struct mg_connection;
struct mg_context;
struct mg_request_info;

namespace PalInternal
{
class CWebSocketClient;

// A local server over civetweb: an HTTP server answering GET requests, or a WebSocket server turning
// clients' connects, text messages and disconnects into calls of the handlers "connect", "text" and
// "disconnect". Both listen on 127.0.0.1 only. The WebSocket server takes clients that are no browser (no
// Origin) and pages of its own host and port, or of its paired web port, only: any other page a browser shows
// could otherwise drive it. Its clients are bounded and pinged (CWebSocketRoster): each holds a worker while connected.
class CCivetHttpServer : public CLowHttpServer, public std::enable_shared_from_this<CCivetHttpServer>
{
public:
    static std::shared_ptr<CCivetHttpServer> Start(int port, CLowHttp::EHttpServer kind);
    ~CCivetHttpServer() override;

    void AddHandler(const std::string& pattern, CLowHttp::HttpHandler&& handler);
    // Stops serving; asked from one of its own handlers, the stop starts once the handler's answer went out.
    void Stop();
    // The loopback web port whose pages the WebSocket server takes too; 0 none.
    void AcceptPagesOf(int webPort) { m_nPagePort = webPort; }

private:
    struct CRoute
    {
        CLowHttp::HttpHandler m_handler;
        std::optional<std::regex> m_regex;  // for patterns holding a backslash
        bool m_bValid = true;               // false for a regular expression that does not compile
    };

    struct CDeferredStop
    {
        std::shared_ptr<CCivetHttpServer> m_self;  // alive until its workers are stopped
        std::array<mg_context*, 2> m_contexts;
    };

    CCivetHttpServer() = default;

    mg_context* CreateWebServer(int port);
    mg_context* CreateWebSocket(int port);
    CLowHttp::HttpHandler FindHandler(const std::string& path) const;
    void RunDeferredStop();
    // Lets the answers being served go out, tells the WebSocket clients the server goes away, then stops the
    // contexts.
    void Shutdown(const std::array<mg_context*, 2>& contexts);

    int AnswerGet(mg_connection* connection, const mg_request_info& request);
    void CallHandler(const std::shared_ptr<CWebSocketClient>& client, const std::string& path, const std::string& text);

    static int OnHttpRequest(mg_connection* connection, void* server);
    // Before a WebSocket handshake: non-zero refuses the client.
    static int OnWebSocketConnect(const mg_connection* connection, void* server);
    static void OnWebSocketReady(mg_connection* connection, void* server);
    static int OnWebSocketData(mg_connection* connection, int bits, char* data, size_t length, void* server);
    static void OnWebSocketClose(const mg_connection* connection, void* server);

    mutable std::mutex m_handlersMutex;
    std::map<std::string, CRoute> m_handlers;

    std::mutex m_contextMutex;
    mg_context* m_pWebServer = nullptr;
    mg_context* m_pWebSocket = nullptr;
    std::atomic<int> m_nPagePort{0};
    std::optional<CDeferredStop> m_deferredStop;
    // HTTP requests and WebSocket text messages being answered.
    CServingCount m_serving;

    // The connected WebSocket clients (each owned by its connection) and their pings; a WebSocket server's only.
    std::unique_ptr<CWebSocketRoster> m_pRoster;
};
}  // namespace PalInternal
