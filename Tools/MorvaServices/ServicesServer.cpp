/*
 * Runs a civetweb server on the loopback address and turns each request into a ServedRequest for
 * the handler of its path, then writes the handler's ServedAnswer back. The constructor starts the
 * server and registers the handlers; from then on Handle runs on civetweb's 4 worker threads, so
 * handlers can be called at the same time. The handler map must stay unchanged until the
 * destructor has stopped those threads.
 */
#include "MorvaServices/ServicesServer.h"

#include <civetweb.h>

#include <array>
#include <string>
#include <utility>

namespace MorvaServices
{
namespace
{
// Request bodies of the services are small; a larger one is refused rather than read into memory.
constexpr size_t kMaxBodyBytes = 1024 * 1024;

// Content-Length gives the full body size even when the body is left out, so HEAD reports the same
// length as GET.
void Send(mg_connection* connection, const ServedAnswer& answer, bool withBody)
{
    std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                       mg_get_response_code_text(connection, answer.status) + "\r\nContent-Type: " +
                       answer.contentType + "\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\n";
    for (const auto& [name, value] : answer.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    mg_write(connection, head.data(), head.size());
    if (withBody)
        mg_write(connection, answer.body.data(), answer.body.size());
}

// The body, or nothing when it is longer than the limit.
bool ReadBody(mg_connection* connection, std::string& body)
{
    std::array<char, 4096> buffer{};
    for (int read; (read = mg_read(connection, buffer.data(), buffer.size())) > 0;)
    {
        body.append(buffer.data(), static_cast<size_t>(read));
        // Tested after each piece, so at most one buffer beyond the limit is held; a body of
        // exactly 1048576 bytes passes.
        if (body.size() > kMaxBodyBytes)
            return false;
    }
    return true;
}
}  // namespace

CServicesServer::CServicesServer(int port, std::map<std::string, PathHandler> handlers)
    : m_handlers(std::move(handlers))
{
    const std::string listening = "127.0.0.1:" + std::to_string(port);
    const char* options[] = {"listening_ports", listening.c_str(), "num_threads", "4", nullptr};
    mg_callbacks callbacks{};
    m_pContext = mg_start(&callbacks, nullptr, options);
    if (!m_pContext)
        return;
    // Bound by reference so that &handler is the address of the map's own element, which a
    // std::map keeps in place.
    for (auto& [path, handler] : m_handlers)
        mg_set_request_handler(m_pContext, path.c_str(), &CServicesServer::Handle, &handler);
}

CServicesServer::~CServicesServer()
{
    // mg_stop waits for the worker threads, so none still uses a handler when m_handlers is
    // destroyed afterwards.
    if (m_pContext)
        mg_stop(m_pContext);
}

int CServicesServer::Port() const
{
    mg_server_port port{};
    if (!m_pContext || mg_get_server_ports(m_pContext, 1, &port) != 1)
        return 0;
    return port.port;
}

int CServicesServer::Handle(mg_connection* connection, void* handler)
{
    const mg_request_info* info = mg_get_request_info(connection);
    ServedRequest request;
    // Fields civetweb leaves null become empty, as a std::string must not be made from null.
    request.method = info->request_method ? info->request_method : "";
    request.path = info->local_uri ? info->local_uri : "";
    request.query = info->query_string ? info->query_string : "";
    const char* contentType = mg_get_header(connection, "Content-Type");
    request.contentType = contentType ? contentType : "";
    for (int header = 0; header < info->num_headers; ++header)
        request.headers[info->http_headers[header].name] = info->http_headers[header].value;
    const bool withBody = request.method != "HEAD";
    if (request.method != "GET" && request.method != "POST" && withBody)
    {
        Send(connection, {405, "text/plain", request.method + " is not served\n"}, withBody);
        return 405;
    }
    if (!ReadBody(connection, request.body))
    {
        Send(connection, {413, "text/plain", "the body is longer than " + std::to_string(kMaxBodyBytes) + " bytes\n"},
             withBody);
        return 413;
    }
    const ServedAnswer answer = (*static_cast<PathHandler*>(handler))(request);
    Send(connection, answer, withBody);
    // civetweb takes a non-zero result as "handled" and 0 as "not handled", so a handler's status
    // must not be 0.
    return answer.status;
}
}  // namespace MorvaServices
