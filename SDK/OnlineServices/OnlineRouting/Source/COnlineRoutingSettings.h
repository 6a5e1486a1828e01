#pragma once

#include "OnlineServices/OnlineRouting/Source/Provider/ProviderSetup.h"

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Root/Source/Base/CBaseObject.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <optional>

namespace Online
{
// Where the online routing services are and the keys they are called with, from the section "Online" /
// "OnlineRouting" of the settings. No key is built in: a service without a configured key (or server) cannot be
// used. Keys travel in query strings, which no log line shows (Library::UrlForLog).
//
//   <Online><OnlineRouting><object>
//     <google_key value="..."/><request_deadline value="20000"/>
//   </object></OnlineRouting></Online>
class COnlineRoutingSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Online::COnlineRoutingSettings)

public:
    // The defaults: the outside services' public servers, no own server, no keys, 30 s.
    COnlineRoutingSettings();
    // From the settings store, or the defaults with a message when the section cannot be read.
    static COnlineRoutingSettings Load();

    // What a provider of the service is made with, exchanging on scheduling; nothing for the offline and automatic
    // services and for a service without its key or server.
    std::optional<OnlineRouting::ProviderSetup> ProviderFor(Routing::ERouteService service,
                                                            const OnlineRouting::ExchangeScheduling& scheduling) const;

    Root::CString m_strMorvaServerUrl;
    Root::CString m_strMorvaKey;
    Root::CString m_strGoogleServerUrl;
    Root::CString m_strGoogleKey;
    Root::CString m_strTomtomServerUrl;
    Root::CString m_strTomtomKey;
    int32_t m_nRequestDeadline = 30000;  // milliseconds
};
}  // namespace Online
