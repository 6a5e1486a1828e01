#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/COnlineFuelPricesSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
COnlineFuelPricesSettings::COnlineFuelPricesSettings()
    : m_strAreaUrl("https://fuel.morvamaps.com/api/FuelStation/Nearby"),
      m_strRouteUrl("https://fuel.morvamaps.com/api/FuelStation/OnRoute")
{
}

COnlineFuelPricesSettings COnlineFuelPricesSettings::Load()
{
    COnlineFuelPricesSettings settings;
    if (!LoadOnlineSection("FuelPrices", settings))
        MORVA_LOG(Error) << "Unable to read FuelPrices settings! Setting default values";
    return settings;
}
}  // namespace Online

BEGIN_REGISTER_CLASS(Online::COnlineFuelPricesSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strAreaUrl, "FUELPRICES_API_AREA_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strRouteUrl, "FUELPRICES_API_MATCHER_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_nTimeoutMs, "FUELPRICES_TIMEOUT_MS", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
