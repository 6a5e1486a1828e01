#include "OnlineServices/OnlineParking/Source/ParkingImpl/COnlineParkingSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
COnlineParkingSettings::COnlineParkingSettings() : m_strSearchUrl("https://parking.morvamaps.com/api/Search") {}

COnlineParkingSettings COnlineParkingSettings::Load()
{
    COnlineParkingSettings settings;
    if (!LoadOnlineSection("Parking", settings))
        MORVA_LOG(Error) << "Unable to read Parking settings! Setting default values";
    return settings;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::COnlineParkingSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strSearchUrl, "PARKING_SEARCH_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strSigningSecret, "PARKING_SIGNING_SECRET", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nTimeoutMs, "PARKING_TIMEOUT_MS", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
