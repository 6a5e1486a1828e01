#pragma once

// How one route computation is to be made: routing type, vehicle, service, avoids (everywhere and per ISO 3166
// country code), alternatives, truck dimensions, nearest-accessible-point handling, departure time and switches.
// Made only by RouteComputeModeFactory; used from one thread at a time.
//
//   auto mode = Morva::Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode();
//   mode->AddGlobalAvoidOption(Morva::Router::ERoutingOption::TollRoads);
//   mode->SetStartTime(departure);   // a chosen departure never uses live traffic

#include "Core/Routing/RoutingEnums.h"

#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Morva::Router
{
class RouteComputeMode
{
public:
    using Ptr = std::shared_ptr<RouteComputeMode>;
    using Options = std::unordered_set<ERoutingOption>;
    using Alternatives = std::unordered_set<ERoutingAlternatives>;
    using CountryOptions = std::unordered_map<std::string, Options>;
    using Restrictions = std::unordered_map<EVehicleRestrictions, unsigned int>;

    // The set time; the current time until one is set.
    virtual void SetStartTime(const std::chrono::system_clock::time_point& time) = 0;
    virtual std::chrono::system_clock::time_point GetStartTime() const = 0;
    virtual void SetRouteComputeType(ERoutingType type) = 0;
    virtual ERoutingType GetRouteComputeType() const = 0;
    virtual void SetRouteComputeMode(ETransportMode mode) = 0;
    virtual ETransportMode GetRouteComputeMode() const = 0;
    virtual void SetRouteComputeService(ERoutingService service) = 0;
    virtual ERoutingService GetRouteComputeService() const = 0;
    virtual void SetNearestAccessiblePointSetup(ENearestAccessiblePointSetup setup) = 0;
    virtual ENearestAccessiblePointSetup GetNearestAccessiblePointSetup() const = 0;
    virtual void SetNearestAccessiblePointStrategy(ENearestAccessiblePointStrategy strategy) = 0;
    virtual ENearestAccessiblePointStrategy GetNearestAccessiblePointStrategy() const = 0;
    virtual void SetUseTraffic(bool use) = 0;
    // False whenever a start time was set.
    virtual bool GetUseTraffic() const = 0;
    virtual void SetEnableNearestAccessiblePoint(bool enable) = 0;
    virtual bool GetEnableNearestAccessiblePoint() const = 0;
    virtual void SetShouldGenerateExtendedInfo(bool generate) = 0;
    virtual bool GetShouldGenerateExtendedInfo() const = 0;
    virtual void SetShouldUseSpeedProfiles(bool use) = 0;
    virtual bool GetShouldUseSpeedProfiles() const = 0;
    virtual void SetMaxSpeed(unsigned char speed) = 0;  // km/h
    virtual unsigned char GetMaxSpeed() const = 0;

    virtual void AddGlobalAvoidOption(ERoutingOption option) = 0;
    virtual void RemoveGlobalAvoidOption(ERoutingOption option) = 0;
    virtual void RemoveAllGlobalAvoidOptions() = 0;
    virtual const Options& GetGlobalAvoidsRaw() const = 0;

    virtual bool AreAlternativesEnabled() const = 0;
    virtual void EnableAlternatives(bool enable) = 0;
    virtual void AddAltertiveOption(ERoutingAlternatives alternative) = 0;
    virtual void RemoveAltertiveOption(ERoutingAlternatives alternative) = 0;
    virtual void RemoveAllAltertiveOptions() = 0;
    virtual const Alternatives& GetAlternativeSetRaw() const = 0;

    // Country codes are ISO 3166 codes in any letter case ("DE" and "de" name one country), kept in lower case. The
    // country's entry stays when its last option is removed; only the remove-all operations erase entries.
    virtual void AddCountryRouteComputeOption(const std::string& iso, ERoutingOption option) = 0;
    virtual void RemoveCountryRouteComputeOption(const std::string& iso, ERoutingOption option) = 0;
    virtual void RemoveAllCountryRouteComputeOption(const std::string& iso) = 0;
    virtual void RemoveAllCountryRouteComputeOption() = 0;
    virtual const CountryOptions& GetCountryRouteComputeOptionsRaw() const = 0;

    // A kind already present keeps its value: remove it first to change it.
    virtual void AddDimensionalRestrictionOption(EVehicleRestrictions kind, unsigned int value) = 0;
    virtual void RemoveDimensionalRestrictionOption(EVehicleRestrictions kind) = 0;
    virtual void RemoveAllDimensionalRestrictionOptions() = 0;
    virtual const Restrictions& GetDimensionalRestrictionRaw() const = 0;

    // Whether SetStartTime was called: a mode without a departure of its own leaves now, with live traffic.
    virtual bool HasStartTime() const = 0;

protected:
    // Destroyed only through the factory's shared pointer.
    ~RouteComputeMode() = default;
};

class RouteComputeModeFactory
{
public:
    RouteComputeModeFactory() = delete;
    // The engine's default routing settings as a mode (start time unset, maximum speed 255).
    static RouteComputeMode::Ptr CreateDefaultRouteComputeMode();
    // The plain values with the type, vehicle, avoids and alternatives given; nothing from the engine.
    static RouteComputeMode::Ptr CreateRouteComputeMode(ERoutingType type, ETransportMode mode,
                                                        const std::unordered_set<ERoutingOption>& globalAvoids,
                                                        const std::vector<ERoutingAlternatives>& alternatives);
};
}  // namespace Morva::Router
