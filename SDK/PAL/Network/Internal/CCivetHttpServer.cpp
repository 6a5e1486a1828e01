#include "PAL/Network/Internal/CCivetHttpServer.h"

#include "PAL/Network/Internal/CCivetHttpConnection.h"
#include "PAL/Network/Internal/CWebSocketClient.h"
#include "PAL/Network/Internal/HttpText.h"
#include "PAL/Network/Internal/StopCivetContext.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <civetweb.h>

namespace PalInternal
{
namespace
{
// Every connection, a WebSocket client's for its whole life, holds a worker, and a request that comes slowly is waited
// for a short while only. The WebSocket clients are fewer than the workers, so that handshakes and requests still
// find one; a worker waits for its client's frames a second at a time, and looks in between whether the client
// was let go.
constexpr const char* kWorkerThreads = "32";
constexpr const char* kRequestTimeoutMs = "2000";
constexpr const char* kWebSocketWaitMs = "1000";
// A file goes out in pieces of this size, so that serving it takes no more memory than that.
constexpr size_t kFilePieceBytes = 64 * 1024;
constexpr const char* kDefaultMimeType = "text/html";
constexpr const char* kNoHandlerPage = "No handler specified for this path";
constexpr uint16_t kCloseGoingAway = 1001;
// std::regex recurses for every character it consumes, several frames each: a longer path could exhaust even a
// full-size stack (unoptimised, with the sanitizers), so it matches no expression.
constexpr size_t kMaxExpressionPathLength = 1024;

// The server whose handler runs on this thread: stopping it from there must not wait for the thread itself.
thread_local const CCivetHttpServer* t_pServing = nullptr;

class CServingScope
{
public:
    explicit CServingScope(const CCivetHttpServer* server) : m_pPrevious(std::exchange(t_pServing, server)) {}
    ~CServingScope() { t_pServing = m_pPrevious; }
    CServingScope(const CServingScope&) = delete;
    CServingScope& operator=(const CServingScope&) = delete;

private:
    const CCivetHttpServer* m_pPrevious;
};

// civetweb's workers run on small stacks (100 KiB in Debian's build): handlers and expression matching run on
// a thread with the default stack while the worker waits.
template <class Work> void RunWithFullStack(const CCivetHttpServer* server, Work&& work)
{
    const auto serve = [&]
    {
        CServingScope serving(server);
        work();
    };
    try
    {
        std::thread(serve).join();
    }
    catch (const std::system_error&)
    {
        serve();  // no thread to be had: better a small stack than no answer
    }
}

// A refused handshake's answer; civetweb sends no head of its own before a handshake is taken.
void RefuseHandshake(const mg_connection* connection, int status, const char* reason)
{
    const std::string text(reason);
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + mg_get_response_code_text(nullptr, status) +
                               "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(text.size()) +
                               "\r\nConnection: close\r\n\r\n" + text;
    mg_write(const_cast<mg_connection*>(connection), answer.data(), answer.size());
}

// Failures to bind and broken requests are answered or ignored, never printed.
int SilenceLog(const mg_connection*, const char*)
{
    return 1;
}

mg_context* StartContext(int port, std::vector<const char*> options, void* server)
{
    static const unsigned kFeatures = mg_init_library(MG_FEATURES_WEBSOCKET);
    (void)kFeatures;
    if (port < 0 || port > 65535)
        return nullptr;
    const std::string ports = "127.0.0.1:" + std::to_string(port);
    options.insert(options.begin(), {"listening_ports", ports.c_str(), "num_threads", kWorkerThreads,
                                     "request_timeout_ms", kRequestTimeoutMs});
    options.push_back(nullptr);
    mg_callbacks callbacks{};
    callbacks.log_message = &SilenceLog;
    return mg_start(&callbacks, server, options.data());
}

std::string UrlDecode(std::string_view text)
{
    std::string decoded(text.size() + 1, '\0');
    const int length = mg_url_decode(text.data(), static_cast<int>(text.size()), decoded.data(),
                                     static_cast<int>(decoded.size()), /*is_form_url_encoded=*/0);
    decoded.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return decoded;
}

CCivetHttpConnection::Variables QueryVariables(const char* query)
{
    CCivetHttpConnection::Variables variables;
    std::string_view rest = query ? query : "";
    while (!rest.empty())
    {
        const std::string_view item = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(item.size() + 1, rest.size()));
        const size_t equals = item.find('=');
        if (!item.empty())
            variables[UrlDecode(item.substr(0, equals))] =
                equals == std::string_view::npos ? std::string() : UrlDecode(item.substr(equals + 1));
    }
    return variables;
}

// A page served from this host and port; browsers leave the default port out.
bool IsOwnOrigin(std::string_view origin, int port)
{
    const std::string portSuffix = port == 80 ? "" : ":" + std::to_string(port);
    return EqualsIgnoringCase(origin, "http://127.0.0.1" + portSuffix) ||
           EqualsIgnoringCase(origin, "http://localhost" + portSuffix);
}

// The head of an answer: its type, length and the handler's fields; a browser takes the type as it is said.
void SendHead(mg_connection* connection, int status, const std::string& mimeType, uint64_t length,
              const std::vector<std::pair<std::string, std::string>>& headers)
{
    mg_response_header_start(connection, status);
    mg_response_header_add(connection, "Content-Type", mimeType.c_str(), -1);
    mg_response_header_add(connection, "Content-Length", std::to_string(length).c_str(), -1);
    mg_response_header_add(connection, "X-Content-Type-Options", "nosniff", -1);
    for (const auto& [name, value] : headers)
        mg_response_header_add(connection, name.c_str(), value.c_str(), -1);
    mg_response_header_send(connection);
}

void Answer(mg_connection* connection, int status, const std::string& mimeType, const std::string& body,
            const std::vector<std::pair<std::string, std::string>>& headers = {})
{
    SendHead(connection, status, mimeType, body.size(), headers);
    mg_write(connection, body.data(), body.size());
}

// The file a piece at a time; false when it cannot be read (nothing is sent then).
bool AnswerFile(mg_connection* connection, const std::string& path, const std::string& mimeType,
                const std::vector<std::pair<std::string, std::string>>& headers)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || !file)
        return false;
    SendHead(connection, 200, mimeType, size, headers);
    std::vector<char> piece(kFilePieceBytes);
    for (uintmax_t left = size; left > 0;)
    {
        const auto wanted = static_cast<std::streamsize>(std::min<uintmax_t>(left, piece.size()));
        file.read(piece.data(), wanted);
        const std::streamsize read = file.gcount();
        // A file cut short meanwhile, or a client gone: the answer ends there.
        if (read <= 0 || mg_write(connection, piece.data(), static_cast<size_t>(read)) <= 0)
            break;
        left -= static_cast<uintmax_t>(read);
    }
    return true;
}

// The request's header fields, names lower-cased.
CCivetHttpConnection::Headers HeadersOf(const mg_request_info& request)
{
    CCivetHttpConnection::Headers headers;
    for (int i = 0; i < request.num_headers; ++i)
        if (request.http_headers[i].name && request.http_headers[i].value)
            headers[LowerCase(request.http_headers[i].name)] = request.http_headers[i].value;
    return headers;
}

// A request that names no host (an HTTP/1.0 client's) or the loopback: a page of another site that a name of its
// own leads here (DNS rebinding) names that site.
bool AddressedToLoopback(const mg_connection* connection)
{
    const char* host = mg_get_header(connection, "Host");
    return !host || IsLoopbackHost(host);
}
}  // namespace

std::shared_ptr<CCivetHttpServer> CCivetHttpServer::Start(int port, CLowHttp::EHttpServer kind)
{
    std::shared_ptr<CCivetHttpServer> server(new CCivetHttpServer);
    if (kind == CLowHttp::eHttpServerWeb)
        server->m_pWebServer = server->CreateWebServer(port);
    else if (kind == CLowHttp::eHttpServerWebSocket)
        server->m_pWebSocket = server->CreateWebSocket(port);
    if (!server->m_pWebServer && !server->m_pWebSocket)
        return nullptr;
    return server;
}

CCivetHttpServer::~CCivetHttpServer()
{
    Shutdown({m_pWebServer, m_pWebSocket});
}

mg_context* CCivetHttpServer::CreateWebServer(int port)
{
    mg_context* context = StartContext(port, {}, this);
    if (context)
        mg_set_request_handler(context, "/", &CCivetHttpServer::OnHttpRequest, this);
    return context;
}

mg_context* CCivetHttpServer::CreateWebSocket(int port)
{
    // Pings are the roster's and answered by the server itself, so that it hears every frame of a client.
    mg_context* context =
        StartContext(port, {"enable_websocket_ping_pong", "no", "websocket_timeout_ms", kWebSocketWaitMs}, this);
    if (context)
    {
        m_pRoster = std::make_unique<CWebSocketRoster>(
            CWebSocketRoster::Limits{.maxClients = static_cast<size_t>(CLowHttp::MaxWebSocketClients)});
        mg_set_websocket_handler(context, "/", &CCivetHttpServer::OnWebSocketConnect,
                                 &CCivetHttpServer::OnWebSocketReady, &CCivetHttpServer::OnWebSocketData,
                                 &CCivetHttpServer::OnWebSocketClose, this);
    }
    return context;
}

int CCivetHttpServer::OnWebSocketConnect(const mg_connection* connection, void* server)
{
    auto* self = static_cast<CCivetHttpServer*>(server);
    if (!AddressedToLoopback(connection))
    {
        RefuseHandshake(connection, 421, "This server answers the loopback interface only");
        return 1;
    }
    const char* origin = mg_get_header(connection, "Origin");
    const int pagePort = self->m_nPagePort;
    if (origin && !IsOwnOrigin(origin, mg_get_request_info(connection)->server_port) &&
        !(pagePort && IsOwnOrigin(origin, pagePort)))
    {
        RefuseHandshake(connection, 403, "This server takes no pages of other sites");
        return 1;
    }
    if (!self->m_pRoster->MakeRoom(connection))
    {
        RefuseHandshake(
            connection, 503,
            ("This server takes " + std::to_string(CLowHttp::MaxWebSocketClients) + " clients at most").c_str());
        return 1;
    }
    return 0;
}

void CCivetHttpServer::AddHandler(const std::string& pattern, CLowHttp::HttpHandler&& handler)
{
    CRoute route{std::move(handler), std::nullopt, true};
    if (pattern.find('\\') != std::string::npos)
    {
        try
        {
            route.m_regex.emplace(pattern, std::regex::ECMAScript);
        }
        catch (const std::regex_error&)
        {
            route.m_bValid = false;
        }
    }
    std::lock_guard lock(m_handlersMutex);
    m_handlers[pattern] = std::move(route);
}

void CCivetHttpServer::Stop()
{
    std::array<mg_context*, 2> contexts;
    {
        std::lock_guard lock(m_contextMutex);
        contexts = {std::exchange(m_pWebServer, nullptr), std::exchange(m_pWebSocket, nullptr)};
        if (t_pServing == this && (contexts[0] || contexts[1]))
        {
            m_deferredStop = CDeferredStop{shared_from_this(), contexts};
            return;
        }
    }
    Shutdown(contexts);
}

void CCivetHttpServer::RunDeferredStop()
{
    std::optional<CDeferredStop> stop;
    {
        std::lock_guard lock(m_contextMutex);
        stop.swap(m_deferredStop);
    }
    // Stopping waits for every worker, the calling one included: another thread waits.
    if (stop)
        std::thread([stop = std::move(*stop)] { stop.m_self->Shutdown(stop.m_contexts); }).detach();
}

void CCivetHttpServer::Shutdown(const std::array<mg_context*, 2>& contexts)
{
    if (!contexts[0] && !contexts[1])
        return;
    // Once stopping, civetweb sends nothing more.
    m_serving.CloseAndWait();
    if (m_pRoster)
    {
        m_pRoster->Stop();
        // A client answers with a close of its own, which ends its connection's wait for data at once; one that does
        // not is let go at its worker's next look.
        for (const auto& client : m_pRoster->Clients())
            client->Close(kCloseGoingAway);
    }
    for (mg_context* context : contexts)
    {
        if (context)
            StopCivetContext(context);
    }
}

CLowHttp::HttpHandler CCivetHttpServer::FindHandler(const std::string& path) const
{
    std::lock_guard lock(m_handlersMutex);
    for (const auto& [pattern, route] : m_handlers)
    {
        const bool bMatches = route.m_regex
                                  ? path.size() <= kMaxExpressionPathLength && std::regex_match(path, *route.m_regex)
                                  : route.m_bValid && pattern == path;
        if (bMatches)
            return route.m_handler;
    }
    return {};
}

int CCivetHttpServer::OnHttpRequest(mg_connection* connection, void* server)
{
    const mg_request_info* request = mg_get_request_info(connection);
    if (std::strcmp(request->request_method, "GET") != 0)
    {
        mg_send_http_error(connection, 405, "%s", "Only GET is served");
        return 405;
    }
    if (!request->local_uri)
    {
        mg_send_http_error(connection, 400, "%s", "Bad path");
        return 400;
    }
    if (!AddressedToLoopback(connection))
    {
        mg_send_http_error(connection, 421, "%s", "This server answers the loopback interface only");
        return 421;
    }
    return static_cast<CCivetHttpServer*>(server)->AnswerGet(connection, *request);
}

int CCivetHttpServer::AnswerGet(mg_connection* connection, const mg_request_info& request)
{
    if (!m_serving.Admit())
    {
        mg_send_http_error(connection, 503, "%s", "Stopping");
        return 503;
    }
    const std::string path = request.local_uri;
    int status = 404;
    std::string mimeType = kDefaultMimeType;
    std::string body = kNoHandlerPage;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string file;
    const auto serve = [&]
    {
        const CLowHttp::HttpHandler handler = FindHandler(path);
        if (!handler)
            return;
        CCivetHttpConnection::Variables variables = QueryVariables(request.query_string);
        variables["mimeType"] = kDefaultMimeType;
        variables["path"] = path;
        const auto http = std::make_shared<CCivetHttpConnection>(std::move(variables), nullptr, HeadersOf(request));
        http->CollectResponse();
        handler(http);
        status = http->Status();
        body = http->GetResponse();
        headers = http->AddedHeaders();
        file = http->File();
        const std::string chosenType = http->Get("mimeType");
        if (!chosenType.empty() && IsHeaderValue(chosenType))
            mimeType = chosenType;
    };
    RunWithFullStack(this, serve);
    if (!file.empty() && !AnswerFile(connection, file, mimeType, headers))
    {
        status = 404;
        Answer(connection, status, kDefaultMimeType, "File not found");
    }
    else if (file.empty())
    {
        Answer(connection, status, mimeType, body, headers);
    }
    m_serving.Release();
    RunDeferredStop();
    return status;
}

void CCivetHttpServer::CallHandler(const std::shared_ptr<CWebSocketClient>& client, const std::string& path,
                                   const std::string& text)
{
    const auto call = [&]
    {
        const CLowHttp::HttpHandler handler = FindHandler(path);
        if (!handler)
            return;
        CCivetHttpConnection::Variables variables{{"text", text}, {"client", std::to_string(client->Number())}};
        const auto connection = std::make_shared<CCivetHttpConnection>(std::move(variables), client);
        connection->CollectResponse();
        handler(connection);
        const std::string collected = connection->GetResponse();
        if (!collected.empty())
            client->Send(collected);
    };
    RunWithFullStack(this, call);
    RunDeferredStop();
}

void CCivetHttpServer::OnWebSocketReady(mg_connection* connection, void* server)
{
    auto client = std::make_shared<CWebSocketClient>(connection);
    // Owned by the connection until it closes.
    mg_set_user_connection_data(connection, new std::shared_ptr<CWebSocketClient>(client));
    auto* self = static_cast<CCivetHttpServer*>(server);
    self->m_pRoster->Add(connection, client);
    self->CallHandler(client, "connect", "");
}

int CCivetHttpServer::OnWebSocketData(mg_connection* connection, int bits, char* data, size_t length, void* server)
{
    auto* client = static_cast<std::shared_ptr<CWebSocketClient>*>(mg_get_user_connection_data(connection));
    const int opcode = bits & 0x0F;
    if (!client || opcode == MG_WEBSOCKET_OPCODE_CONNECTION_CLOSE)
        return 0;
    auto* self = static_cast<CCivetHttpServer*>(server);
    self->m_pRoster->Heard(connection);
    if (opcode == MG_WEBSOCKET_OPCODE_PING)
        (*client)->Pong(std::string_view(data, length));
    if (opcode == MG_WEBSOCKET_OPCODE_PING || opcode == MG_WEBSOCKET_OPCODE_PONG)
        return 1;

    const bool bFinal = (bits & 0x80) != 0;
    const CWebSocketClient::CReceived received = (*client)->Receive(opcode, bFinal, std::string_view(data, length));
    switch (received.m_kind)
    {
    case CWebSocketClient::CReceived::ePending:
        return 1;
    case CWebSocketClient::CReceived::eText:
    {
        // The server stops and told the client to go away.
        if (!self->m_serving.Admit())
            return 0;
        self->CallHandler(*client, "text", received.m_text);
        self->m_serving.Release();
        return 1;
    }
    case CWebSocketClient::CReceived::eBroken:
        (*client)->Close(received.m_closeCode);
        return 0;
    }
    return 0;
}

void CCivetHttpServer::OnWebSocketClose(const mg_connection* connection, void* server)
{
    std::unique_ptr<std::shared_ptr<CWebSocketClient>> owned(
        static_cast<std::shared_ptr<CWebSocketClient>*>(mg_get_user_connection_data(connection)));
    if (!owned)
        return;
    const std::shared_ptr<CWebSocketClient> client = *owned;
    // Gone already: what the handler writes, now or later, goes nowhere.
    client->Detach();
    auto* self = static_cast<CCivetHttpServer*>(server);
    self->m_pRoster->Remove(connection);
    self->CallHandler(client, "disconnect", "");
}
}  // namespace PalInternal
