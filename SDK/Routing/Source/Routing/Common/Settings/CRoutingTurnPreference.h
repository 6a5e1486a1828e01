#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Root/Source/Base/CBaseObject.h"

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
// The turn preference of a computation and the penalty it carries; a nested block "turn_preference_setting" of
// the settings section.
class CRoutingTurnPreference : public Root::CBaseObject
{
    DECLARE_CLASS(Routing::CRoutingTurnPreference)

public:
    static constexpr double kDefaultPenalty = 0.008;

    CRoutingTurnPreference() = default;
    CRoutingTurnPreference(const CRoutingTurnPreference&) = default;
    CRoutingTurnPreference& operator=(const CRoutingTurnPreference&) = default;
    CRoutingTurnPreference(CRoutingTurnPreference&&) = default;
    CRoutingTurnPreference& operator=(CRoutingTurnPreference&&) = default;

    ETurnPreference GetPreference() const { return m_preference; }

    // "turnPreference" (integer) and "penalty" (double).
    void SerializeToJson(Root::JSONObject& json) const;
    // The built-in preference, with an error message, when either key is missing.
    static CRoutingTurnPreference DeserializeFromJson(Root::JSONObject& json);

    bool operator==(const CRoutingTurnPreference& other) const
    {
        return m_preference == other.m_preference && m_penalty == other.m_penalty;
    }

    ETurnPreference m_preference = AdjacentRoadTurn;
    double m_penalty = kDefaultPenalty;
};
}  // namespace Routing
