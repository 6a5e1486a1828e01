/*
 * Reads the traffic server's address from the settings store, or keeps a built-in one, and uses
 * that single address both to build the request URL and to judge which file URLs in replies may be
 * fetched.
 */
#include "OnlineServices/OnlineTraffic/Source/CTrafficServiceSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Http/HttpRequest/UrlOrigin.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

#include <optional>

namespace Online
{
CTrafficServiceSettings::CTrafficServiceSettings() : m_strServer("https://traffic.morvamaps.com") {}

CTrafficServiceSettings CTrafficServiceSettings::Load()
{
    CTrafficServiceSettings settings;
    if (!Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Online"), Root::CString("Traffic")},
                                                          settings))
    {
        MORVA_LOG(Error) << "Unable to read Traffic settings! Setting default values";
        // Replaces the whole object, so that nothing a failed read may have filled in survives.
        settings = CTrafficServiceSettings();
    }
    return settings;
}

Root::CString CTrafficServiceSettings::TrafficUrl() const
{
    return m_strServer + "/api/traffic";
}

bool CTrafficServiceSettings::AcceptsFileUrl(const Root::CString& url) const
{
    // Compared by origin: "https://traffic.example.org.evil.net/x" names the server's host only in its text.
    const std::optional<Library::UrlOrigin> origin = Library::UrlOrigin::Parse(url);
    // A server address that does not parse gives an empty optional, which never equals a parsed
    // origin, so every file is then refused.
    if (!origin || Library::UrlOrigin::HasUserInformation(url) || origin != Library::UrlOrigin::Parse(m_strServer))
        return false;
    // Plain http elsewhere is refused even when the configured server itself uses it.
    return origin->m_strScheme == "https" || (m_bAllowLoopbackHttp && origin->IsLoopback());
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CTrafficServiceSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strServer, "server", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_bAllowLoopbackHttp, "allow_loopback_http", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
