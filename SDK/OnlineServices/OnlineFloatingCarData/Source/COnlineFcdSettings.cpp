#include "OnlineServices/OnlineFloatingCarData/Source/COnlineFcdSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
COnlineFcdSettings::COnlineFcdSettings()
    : m_strServiceHost("fcd.morvamaps.com"),
      m_strServiceUrl("https://fcd.morvamaps.com/fcd/messages?timeout=60&api-version=2015-01"),
      m_strSenderKeyName("Sender")
{
}

COnlineFcdSettings COnlineFcdSettings::Load()
{
    COnlineFcdSettings settings;
    if (!LoadOnlineSection("FloatingCarData", settings))
        MORVA_LOG(Error) << "Unable to read FloatingCarData settings! Setting default values";
    return settings;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::COnlineFcdSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strServiceHost, "EVENT_HUB_SERVICE_HOST", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strServiceUrl, "EVENT_HUB_SERVICE_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strSenderKeyName, "EVENT_HUB_SENDER_KEY_NAME", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strSenderKey, "EVENT_HUB_SENDER_KEY", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
