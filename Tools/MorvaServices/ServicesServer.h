#pragma once

#include <functional>
#include <map>
#include <string>

struct mg_context;
struct mg_connection;

namespace MorvaServices
{
// One request as the server read it.
struct ServedRequest
{
    std::string method;
    std::string query;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> headers;  // by name as sent

    // The header's value, empty when it was not sent.
    std::string Header(const std::string& name) const
    {
        const auto found = headers.find(name);
        return found == headers.end() ? std::string() : found->second;
    }
};

// What a path answers: the status, its content type and the body (a recorded answer, or the reason of a refusal).
struct ServedAnswer
{
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

using PathHandler = std::function<ServedAnswer(const ServedRequest&)>;

// An HTTP server on 127.0.0.1 (on a free port for port 0) that hands GET and POST requests of its paths to their
// handlers, on civetweb's own threads; other paths answer 404. The platform's server answers only GET, and the services take POSTs too.
//
//   CServicesServer server(8080, {{"/api/FuelStation/Nearby", Nearby}});
//   if (!server.IsRunning()) ...
class CServicesServer
{
public:
    CServicesServer(int port, std::map<std::string, PathHandler> handlers);
    ~CServicesServer();
    CServicesServer(const CServicesServer&) = delete;
    CServicesServer& operator=(const CServicesServer&) = delete;

    // False when the port could not be bound.
    bool IsRunning() const { return m_pContext != nullptr; }
    // The port it listens on: the one asked for, or the free one it was given for 0; 0 when it is not running.
    int Port() const;

private:
    static int Handle(mg_connection* connection, void* handler);

    // Each handler's address is civetweb's data for its path.
    std::map<std::string, PathHandler> m_handlers;
    mg_context* m_pContext = nullptr;
};
}  // namespace MorvaServices
