/*
 * Carries a turn preference and its penalty through two forms with separate key names: the flat
 * JSON handled by the two methods, and the registered members for the settings section. Changing a
 * key in one form leaves the other as it was.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingTurnPreference.h"

#include "Root/Source/Base/RTTIRegistration.h"
#include "Root/Source/Json/JSONObject.h"
#include "Root/Source/Log/Log.h"

namespace Routing
{
void CRoutingTurnPreference::SerializeToJson(Root::JSONObject& json) const
{
    json["turnPreference"] = static_cast<int>(m_preference);
    json["penalty"] = m_penalty;
}

CRoutingTurnPreference CRoutingTurnPreference::DeserializeFromJson(Root::JSONObject& json)
{
    const Root::JSONObject* preference = json.GetNode("turnPreference");
    const Root::JSONObject* penalty = json.GetNode("penalty");
    CRoutingTurnPreference result;
    // The pair is taken whole or not at all: a turnPreference of 2 without a penalty yields
    // AdjacentRoadTurn with 0.008. Nothing is thrown, so the caller's own read continues.
    if (preference == nullptr || !preference->Exists() || penalty == nullptr || !penalty->Exists())
    {
        MORVA_LOG(Error) << "CRoutingTurnPreference: De-serialization data are missing!";
        return result;
    }
    result.m_preference = static_cast<ETurnPreference>(preference->GetValueAsInt());
    result.m_penalty = penalty->GetValueAsDouble();
    return result;
}
}  // namespace Routing

BEGIN_REGISTER_CLASS(Routing::CRoutingTurnPreference, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_preference, "turn_preference", Root::MfSer | Root::MfOptional)
REGISTER_MEMBER_ALIAS(m_penalty, "turn_penalty", Root::MfSer | Root::MfOptional)
END_REGISTER_CLASS()
