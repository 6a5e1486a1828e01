#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Http/HttpRequest/UrlOrigin.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Debug/CDebug.h"

#include <optional>
#include <string_view>

namespace Online
{
namespace
{
const char* const kDefaultServer = "https://content.morvamaps.com";
const char* const kApiPath = "/c/api";
}  // namespace

CProductServer::CProductServer()
    : COnlineService(/*bNeedsSession=*/true),
      m_strServer(kDefaultServer), m_mapListIds{{MapContinents, "manage-maps"},
                                                {AllMaps, ""},
                                                {AllVoices, "manage-voices-nontts"}}
{
    if (!Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Online"), Root::CString("ProductServer")},
                                                          *this))
        Root::CDebug::OutputPrint("Unable to read ProductServer settings! Using default values");
}

Root::CString CProductServer::ListId(EListId id) const
{
    return m_mapListIds.at(id);
}

std::optional<Root::CString> CProductServer::FindListId(EListId id) const
{
    const auto found = m_mapListIds.find(id);
    return found == m_mapListIds.end() ? std::nullopt : std::optional(found->second);
}

std::optional<Root::CString> CProductServer::DownloadUrl(const Root::CString& url) const
{
    const std::string_view text(url.GetBuffer(), url.GetBufferSize());
    const Root::CString full = text.starts_with("http") ? url : Root::CString("https://") + url;
    const std::optional<Library::UrlOrigin> origin = Library::UrlOrigin::Parse(full);
    if (!origin || Library::UrlOrigin::HasUserInformation(full))
        return std::nullopt;
    const bool bSecure = origin->m_strScheme == "https";
    if (!bSecure && !(m_bAllowLoopbackHttp && origin->IsLoopback()))
        return std::nullopt;
    return full;
}

void CProductServer::WillProcessRequest(Library::CHttpRequestPtr request)
{
    // A URL of its own goes where it says; anything else is a path of the API.
    if (!Library::UrlOrigin::Parse(request->Url()))
        request->SetUrl(m_strServer + kApiPath + request->Url());
    // Compared by origin, not by text: a URL that merely contains the server's address leads elsewhere.
    const std::optional<Library::UrlOrigin> server = Library::UrlOrigin::Parse(m_strServer);
    if (server && server == Library::UrlOrigin::Parse(request->Url()))
        request->SetHttpRequestHeaderVariable("Authorization",
                                              Root::CString("Bearer ") + OnlineServiceLocator::Service().AccessToken());
}
}  // namespace Online

BEGIN_REGISTER_ENUM(Online::CProductServer::EListId)
ENUM_CONST(MapContinents)
ENUM_CONST(AllMaps)
ENUM_CONST(AllVoices)
END_REGISTER_ENUM()

BEGIN_REGISTER_CLASS(Online::CProductServer, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strServer, "connect_url", Root::MfSer)
REGISTER_MEMBER_ALIAS(m_mapListIds, "ids", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAllowLoopbackHttp, "allow_loopback_http", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
