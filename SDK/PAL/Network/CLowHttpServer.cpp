// The local-server calls of CLowHttp.
#include "PAL/Network/CLowHttp.h"

#include "PAL/Network/Internal/CCivetHttpServer.h"

namespace
{
// Handles of other kinds are treated as empty ones.
PalInternal::CCivetHttpServer* ServerOf(const std::shared_ptr<CLowHttpServer>& server)
{
    // Null for an empty handle as well as for another class, so one test covers both. The caller's
    // handle keeps the server alive while the pointer is in use.
    return dynamic_cast<PalInternal::CCivetHttpServer*>(server.get());
}
}  // namespace

std::shared_ptr<CLowHttpServer> CLowHttp::HttpServerStart(int port, EHttpServer kind)
{
    return PalInternal::CCivetHttpServer::Start(port, kind);
}

void CLowHttp::HttpServerAddHandler(const std::shared_ptr<CLowHttpServer>& server, const std::string& pattern,
                                    HttpHandler&& handler)
{
    // The handler is moved from only when the handle holds a server; otherwise the caller's
    // function object is left as it was.
    if (PalInternal::CCivetHttpServer* civetServer = ServerOf(server))
        civetServer->AddHandler(pattern, std::move(handler));
}

void CLowHttp::HttpServerStop(const std::shared_ptr<CLowHttpServer>& server)
{
    if (PalInternal::CCivetHttpServer* civetServer = ServerOf(server))
        civetServer->Stop();
}

void CLowHttp::HttpServerAcceptPagesOf(const std::shared_ptr<CLowHttpServer>& server, int webPort)
{
    // Passed on for either kind of server; the choice to ignore the port is made behind this call.
    if (PalInternal::CCivetHttpServer* civetServer = ServerOf(server))
        civetServer->AcceptPagesOf(webPort);
}
