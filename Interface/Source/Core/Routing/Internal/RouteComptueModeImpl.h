/*
 * Holds the settings of a route computation as plain values and containers behind the public
 * RouteComputeMode interface. Most setters only store and most getters only return, without checks
 * or locking; the exception among the inline getters is the traffic switch, whose answer also
 * depends on whether a start time is set. The vehicle and routing type come from the constructor,
 * the rest from the member initialisers, and the function at the end overwrites a mode with the
 * engine's settings.
 */
#pragma once

#include "Core/Routing/RouteComputeMode.h"

namespace Routing
{
// A forward declaration is enough, as the settings are only taken by reference below.
class CRoutingSettings;
}  // namespace Routing

namespace Morva::Router
{
class RouteComptueModeImpl final : public RouteComputeMode
{
public:
    // These two members have no initialiser of their own, so any further constructor must set them
    // as well, or they would be read uninitialised.
    RouteComptueModeImpl(ERoutingType type, ETransportMode mode) : m_routingType(type), m_transportMode(mode) {}

    void SetStartTime(const std::chrono::system_clock::time_point& time) override;
    std::chrono::system_clock::time_point GetStartTime() const override;
    void SetRouteComputeType(ERoutingType type) override { m_routingType = type; }
    ERoutingType GetRouteComputeType() const override { return m_routingType; }
    void SetRouteComputeMode(ETransportMode mode) override { m_transportMode = mode; }
    ETransportMode GetRouteComputeMode() const override { return m_transportMode; }
    void SetRouteComputeService(ERoutingService service) override { m_service = service; }
    ERoutingService GetRouteComputeService() const override { return m_service; }
    void SetNearestAccessiblePointSetup(ENearestAccessiblePointSetup setup) override { m_napSetup = setup; }
    ENearestAccessiblePointSetup GetNearestAccessiblePointSetup() const override { return m_napSetup; }
    void SetNearestAccessiblePointStrategy(ENearestAccessiblePointStrategy strategy) override
    {
        m_napStrategy = strategy;
    }
    ENearestAccessiblePointStrategy GetNearestAccessiblePointStrategy() const override { return m_napStrategy; }
    void SetUseTraffic(bool use) override { m_useTraffic = use; }
    // Live traffic counts only for a computation without a start time: with the switch on and a
    // start time set this answers false, though m_useTraffic stays true. Copying a mode by feeding
    // this getter into SetUseTraffic would therefore lose the stored wish.
    bool GetUseTraffic() const override { return m_useTraffic && !m_startTimeSet; }
    void SetEnableNearestAccessiblePoint(bool enable) override { m_enableNap = enable; }
    bool GetEnableNearestAccessiblePoint() const override { return m_enableNap; }
    void SetShouldGenerateExtendedInfo(bool generate) override { m_generateExtendedInfo = generate; }
    bool GetShouldGenerateExtendedInfo() const override { return m_generateExtendedInfo; }
    void SetShouldUseSpeedProfiles(bool use) override { m_useSpeedProfiles = use; }
    bool GetShouldUseSpeedProfiles() const override { return m_useSpeedProfiles; }
    // The parameter's type limits the range to 0 to 255, and a wider number is reduced modulo 256
    // before it arrives: 300 would be stored as 44.
    void SetMaxSpeed(unsigned char speed) override { m_maxSpeed = speed; }
    unsigned char GetMaxSpeed() const override { return m_maxSpeed; }

    void AddGlobalAvoidOption(ERoutingOption option) override { m_globalAvoids.insert(option); }
    void RemoveGlobalAvoidOption(ERoutingOption option) override { m_globalAvoids.erase(option); }
    void RemoveAllGlobalAvoidOptions() override { m_globalAvoids.clear(); }
    // Refers to the live container, as the other Raw getters do: later adds and removals show
    // through it, and it must not outlive the mode. Copy it before changing the options in a loop
    // over it.
    const Options& GetGlobalAvoidsRaw() const override { return m_globalAvoids; }

    bool AreAlternativesEnabled() const override { return m_alternativesEnabled; }
    // Separate from the set of alternative options: switching alternatives off keeps the chosen
    // options, and they are there again when it is switched on.
    void EnableAlternatives(bool enable) override { m_alternativesEnabled = enable; }
    void AddAltertiveOption(ERoutingAlternatives alternative) override { m_alternatives.insert(alternative); }
    void RemoveAltertiveOption(ERoutingAlternatives alternative) override { m_alternatives.erase(alternative); }
    void RemoveAllAltertiveOptions() override { m_alternatives.clear(); }
    const Alternatives& GetAlternativeSetRaw() const override { return m_alternatives; }

    void AddCountryRouteComputeOption(const std::string& iso, ERoutingOption option) override;
    void RemoveCountryRouteComputeOption(const std::string& iso, ERoutingOption option) override;
    void RemoveAllCountryRouteComputeOption(const std::string& iso) override;
    // Empties the options of every country at once, whereas the overload above takes the code of
    // one.
    void RemoveAllCountryRouteComputeOption() override { m_countryOptions.clear(); }
    const CountryOptions& GetCountryRouteComputeOptionsRaw() const override { return m_countryOptions; }

    void AddDimensionalRestrictionOption(EVehicleRestrictions kind, unsigned int value) override
    {
        m_restrictions.emplace(kind, value);
    }
    void RemoveDimensionalRestrictionOption(EVehicleRestrictions kind) override { m_restrictions.erase(kind); }
    void RemoveAllDimensionalRestrictionOptions() override { m_restrictions.clear(); }
    const Restrictions& GetDimensionalRestrictionRaw() const override { return m_restrictions; }

    // Ask this before using the start time: until one is set, m_startTime holds the clock's epoch,
    // which is a valid time point and cannot itself signal "none".
    bool HasStartTime() const override { return m_startTimeSet; }

private:
    std::chrono::system_clock::time_point m_startTime;  // read only once set
    unsigned char m_maxSpeed = 255;
    ERoutingType m_routingType;
    ETransportMode m_transportMode;
    ERoutingService m_service = ERoutingService::Automatic;
    ENearestAccessiblePointSetup m_napSetup = ENearestAccessiblePointSetup::AllPoints;
    ENearestAccessiblePointStrategy m_napStrategy = ENearestAccessiblePointStrategy::ChangeWaypointTargetRoads;
    bool m_useTraffic = true;
    bool m_enableNap = true;
    bool m_startTimeSet = false;
    bool m_generateExtendedInfo = false;
    bool m_useSpeedProfiles = true;
    bool m_alternativesEnabled = true;
    Options m_globalAvoids;
    Alternatives m_alternatives;
    CountryOptions m_countryOptions;
    Restrictions m_restrictions;
};

// The mode's type, vehicle, service, avoids, alternatives, truck dimensions, nearest-accessible-point handling and
// switches from the engine's settings, each unknown engine value logged and replaced by the mode's fallback; the
// maximum speed becomes 255.
void ResetModeToDefaultRouteComputeSettings(RouteComputeMode& mode, const Routing::CRoutingSettings& settings);
}  // namespace Morva::Router
