#include "OnlineServices/OnlineIncidents/Source/IncidentsImpl/CIncidentsSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
CIncidentsSettings::CIncidentsSettings()
    : m_strDownloadIncidentsUrl("https://incidents.morvamaps.com"), m_nUpdateIntervalSec(300), m_nRequestSigningKey(0)
{
}

CIncidentsSettings CIncidentsSettings::Load()
{
    CIncidentsSettings settings;
    if (!LoadOnlineSection("Incidents", settings))
        MORVA_LOG(Error) << "Unable to read Incidents service settings! Using default values";
    return settings;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CIncidentsSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strDownloadIncidentsUrl, "download_incidents_url", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nUpdateIntervalSec, "update_interval", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nRequestSigningKey, "request_signing_key", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
