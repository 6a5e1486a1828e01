#pragma once

// The client of the content server, which lists and delivers map and voice packages. Requests give a path such as
// "/list"; before it is sent, the path becomes the server's API address (the base URL followed by "/c/api"), and
// the request gets the session's access token as a bearer token, but only when it goes to the server's own origin
// (scheme, host and port). A session client of the request gate: its requests wait while the session connects. The
// online session owns the one instance; loaders and package tasks send through it on the engine thread.
//
//   auto request = Library::CHttpRequest::Create("/list", Library::CHttpRequest::POST, completion);
//   productServer.AddRequest(request, Library::CHttpClient::Normal);  // to https://<server>/c/api/list
//   Root::CString voices = productServer.ListId(Online::CProductServer::AllVoices);
//
// Settings: section "Online", subsection "ProductServer": "connect_url" (the base URL, scheme and host), "ids"
// (the server's list identifier of each catalogue list; a section that names them replaces all defaults) and
// "allow_loopback_http" (true: package files may come over plain http from 127.0.0.1, localhost or [::1], as from a
// test server; off by default).

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"
#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/Base/RTTIDeclare.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <map>
#include <optional>

namespace Online
{
class CProductServer : public Root::CBaseObject, public COnlineService
{
    DECLARE_CLASS(Online::CProductServer)

public:
    // The catalogue lists the engine knows.
    enum EListId : int32_t
    {
        MapContinents = 0,  // the map groups, and the maps when no group is named
        AllMaps = 1,        // the check for map updates
        AllVoices = 2,
    };

    // The defaults, then the settings.
    CProductServer();

    // The server's identifier of the list; throws std::out_of_range when the settings name none for it.
    Root::CString ListId(EListId id) const;
    // The same without throwing: none when the settings name no list for it.
    std::optional<Root::CString> FindListId(EListId id) const;
    // Cancel the requests first: they were meant for the old server.
    void OverrideServerUrl(const Root::CString& url) { m_strServer = url; }
    // As the setting "allow_loopback_http" does, for a host that talks to a server on this machine.
    void AllowLoopbackHttp(bool allow) { m_bAllowLoopbackHttp = allow; }

    // The address a package file is fetched from, as an answer of the server gives it: one without scheme gets
    // "https://". None for an address that must not be used: not https (unless allowed for the loopback host), or
    // with user information, which the transfer layer would send as credentials.
    std::optional<Root::CString> DownloadUrl(const Root::CString& url) const;

    // Completes a path to the API address and adds the bearer token for the server's own origin.
    void WillProcessRequest(Library::CHttpRequestPtr request) override;

private:
    Root::CString m_strServer;
    std::map<EListId, Root::CString> m_mapListIds;
    bool m_bAllowLoopbackHttp = false;
};
}  // namespace Online

DECLARE_ENUM(Online::CProductServer::EListId)
