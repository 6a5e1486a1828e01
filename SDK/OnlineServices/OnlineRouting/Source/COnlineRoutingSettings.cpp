/*
 * Loads the online routing settings and turns them into what one provider is made with. Load reads
 * the section through the registered member names at the end of the file and falls back to a
 * default-constructed object. ProviderFor then picks the server and key of one service, and its
 * empty result is how callers learn that the service cannot be used.
 */
#include "OnlineServices/OnlineRouting/Source/COnlineRoutingSettings.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
COnlineRoutingSettings::COnlineRoutingSettings()
    : m_strGoogleServerUrl("https://maps.googleapis.com"), m_strTomtomServerUrl("https://api.tomtom.com")
{
}

COnlineRoutingSettings COnlineRoutingSettings::Load()
{
    COnlineRoutingSettings settings;
    if (!Root::CSingleton<Library::CSettings>::ref().Load({Root::CString("Online"), Root::CString("OnlineRouting")},
                                                          settings))
    {
        MORVA_LOG(Error) << "Unable to read OnlineRouting settings! Setting default values";
        // A fresh object drops whatever the failed read may have left in some of the members.
        settings = COnlineRoutingSettings();
    }
    return settings;
}

std::optional<OnlineRouting::ProviderSetup>
COnlineRoutingSettings::ProviderFor(Routing::ERouteService service,
                                    const OnlineRouting::ExchangeScheduling& scheduling) const
{
    const Root::CString* server = nullptr;
    const Root::CString* key = nullptr;
    switch (service)
    {
    case Routing::Morva:
        server = &m_strMorvaServerUrl;
        key = &m_strMorvaKey;
        break;
    case Routing::Google:
        server = &m_strGoogleServerUrl;
        key = &m_strGoogleKey;
        break;
    case Routing::Tomtom:
        server = &m_strTomtomServerUrl;
        key = &m_strTomtomKey;
        break;
    default:
        return std::nullopt;
    }
    // The Morva server has no default, so that service needs both values configured, while Google
    // and Tomtom need only a key unless their server was set to empty. The pointers are set here,
    // since each case that reaches this line assigned both.
    if (server->IsEmpty() || key->IsEmpty())
    {
        return std::nullopt;
    }
    return OnlineRouting::ProviderSetup{*key, *server, m_nRequestDeadline, scheduling};
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::COnlineRoutingSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strMorvaServerUrl, "morva_server_url", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strMorvaKey, "morva_key", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strGoogleServerUrl, "google_server_url", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strGoogleKey, "google_key", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTomtomServerUrl, "tomtom_server_url", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strTomtomKey, "tomtom_key", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nRequestDeadline, "request_deadline", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
