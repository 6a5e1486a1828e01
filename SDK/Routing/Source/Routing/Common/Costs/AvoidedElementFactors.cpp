#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"

#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

namespace RouteCompute
{
namespace
{
struct KindRule
{
    EAvoidedKind kind;
    bool Routing::CAvoids::*globalSwitch;
    Routing::CAvoids::ECountryAvoid countryFlag;
    MapReader::ERoadAttribute attribute;
    bool kindWhenSet;  // false: the kind is the attribute's absence (unpaved is "not paved")
    double factor;
};

constexpr KindRule kKindRules[] = {
    {AvoidedToll, &Routing::CAvoids::m_bAvoidTollRoads, Routing::CAvoids::tolls, MapReader::TollRoad, true, 13.0},
    {AvoidedMotorway, &Routing::CAvoids::m_bAvoidMotorways, Routing::CAvoids::highways, MapReader::ControlledAccess,
     true, 13.0},
    {AvoidedFerry, &Routing::CAvoids::m_bAvoidFerries, Routing::CAvoids::ferries, MapReader::Ferry, true, 10.0},
    {AvoidedSpecialArea, &Routing::CAvoids::m_bAvoidSpecialArea, Routing::CAvoids::specialarea, MapReader::SpecialArea,
     true, 10.0},
    {AvoidedUnpaved, &Routing::CAvoids::m_bAvoidUnPavedRoads, Routing::CAvoids::unpaved, MapReader::PavedRoad, false,
     13.0},
};
}  // namespace

AvoidedElementFactor GetAvoidedElementFactor(const Routing::CAvoids& avoids, CandidateRoad road, uint8_t kindsLeftAside)
{
    AvoidedElementFactor avoided;
    if (!avoids.AvoidsAnyKind())
        return avoided;
    const Library::CIso& iso = road.Iso();
    if (avoids.IsCountryAvoid(iso, Routing::CAvoids::country))
    {
        avoided.factor = 10.0;
        avoided.kinds |= AvoidedCountry;
    }
    // The switches are asked before the element's attributes are decoded.
    for (const KindRule& rule : kKindRules)
    {
        if ((rule.kind & kindsLeftAside) != 0)
            continue;
        const bool kindAvoided = avoids.*rule.globalSwitch || avoids.IsCountryAvoid(iso, rule.countryFlag);
        if (kindAvoided && road.Has(rule.attribute) == rule.kindWhenSet)
        {
            avoided.factor *= rule.factor;
            avoided.kinds |= rule.kind;
        }
    }
    return avoided;
}
}  // namespace RouteCompute
