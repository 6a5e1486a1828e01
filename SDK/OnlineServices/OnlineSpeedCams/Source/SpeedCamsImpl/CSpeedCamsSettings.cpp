#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/CSpeedCamsSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
CSpeedCamsSettings::CSpeedCamsSettings()
    : m_strSpeedCamerasUrl("https://download.morvamaps.com/offlinespeedcams/v2/offlinespeedcams.sqlite"),
      m_dwCheckInterval(86400)
{
}

CSpeedCamsSettings CSpeedCamsSettings::Load()
{
    CSpeedCamsSettings settings;
    if (!LoadOnlineSection("SpeedCameras", settings))
        MORVA_LOG(Error) << "Unable to read SpeedCameras update server url from settings! Using default values";
    return settings;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::CSpeedCamsSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strSpeedCamerasUrl, "speed_camers_url", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_dwCheckInterval, "check_interval", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
