/*
 * Supplies the endpoints and key of the online search, starting from the built-in addresses and
 * letting the stored section "OnlineSearch" replace them. The registration at the end ties the
 * members to their entry names in that section.
 */
#include "OnlineServices/OnlineSearch/Source/Search/Morva/MorvaSearch/COnlineSearchSettings.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineSettingsSection.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
COnlineSearchSettings::COnlineSearchSettings()
    : m_strSearchUrl("https://search.morvamaps.com/v0/api/autocomplete"),
      m_strDetailUrl("https://search.morvamaps.com/v0/api/details")
{
}

COnlineSearchSettings COnlineSearchSettings::Load()
{
    COnlineSearchSettings settings;
    // A failed read is only logged, so callers get a settings object either way.
    if (!LoadOnlineSection("OnlineSearch", settings))
        MORVA_LOG(Error) << "Unable to read OnlineSearch settings! Setting default values";
    return settings;
}
}  // namespace Online

// Stored settings use the aliases, so a member can be renamed freely but an alias cannot.
// MfOptional lets a section give the key alone.
BEGIN_REGISTER_CLASS(Online::COnlineSearchSettings, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_strSearchUrl, "MORVA_SEARCH_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strDetailUrl, "MORVA_DETAIL_URL", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_strApiKey, "MORVA_SEARCH_API_KEY", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
