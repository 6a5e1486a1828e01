#pragma once

#include <strings.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct mg_context;
struct mg_connection;

namespace MorvaServices
{
// One request as the server read it.
struct ServedRequest
{
    std::string method;
    std::string path;  // decoded, as civetweb cleaned it: "/files/mco.osm.2016.03/mco.l2g"
    std::string query;
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> headers;  // by name as sent

    // The header's value, the name in any case; empty when it was not sent.
    std::string Header(const std::string& name) const
    {
        for (const auto& [sent, value] : headers)
        {
            if (sent.size() == name.size() && strncasecmp(sent.c_str(), name.c_str(), name.size()) == 0)
                return value;
        }
        return {};
    }
};

// What a path answers: the status, its content type and the body (a recorded answer, or the reason of a refusal),
// and further headers. The answer to a HEAD request is sent without its body.
struct ServedAnswer
{
    using Headers = std::vector<std::pair<std::string, std::string>>;

    ServedAnswer(int status = 200, std::string contentType = "application/json", std::string body = {},
                 Headers headers = {})
        : status(status), contentType(std::move(contentType)), body(std::move(body)), headers(std::move(headers))
    {
    }

    int status;
    std::string contentType;
    std::string body;
    Headers headers;
};

using PathHandler = std::function<ServedAnswer(const ServedRequest&)>;

// An HTTP server on 127.0.0.1 (on a free port for port 0) that hands GET, HEAD and POST requests of its paths, and of
// the paths below them, to their handlers, on civetweb's own threads; other paths answer 404. The platform's server
// answers only GET, and the services take POSTs too.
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
