#pragma once

#include "Routing/Source/Routing/Common/Settings/CRoutingTurnPreference.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "Root/Source/Base/CBaseObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace MapReader
{
class ILogisticOptions;
class ISDKMapReader;
}  // namespace MapReader

namespace Root
{
class JSONObject;
}  // namespace Root

namespace Routing
{
// Everything that configures one route computation: how and for which vehicle, through which service, the
// truck's dimensions and loads, what to avoid, the alternatives and the turn preference. Records start as copies
// of the process-wide defaults (section "Routing" of the settings file, else built-in values); callers change
// fields and hand a copy to the computation.
//
//   Routing::CRoutingSettings settings;              // a copy of the defaults
//   settings.m_eVehicle = Routing::Pedestrian;
//   settings.m_mapCountryAvoids[Library::CIso("aut")].insert(Routing::CAvoids::tolls);
class CRoutingSettings : public Root::CBaseObject
{
    DECLARE_CLASS(Routing::CRoutingSettings)

public:
    using CountryAvoids = std::unordered_map<Library::CIso, std::unordered_set<CAvoids::ECountryAvoid>>;
    using RoadAvoids = std::unordered_map<Library::CIso, std::vector<CGraphElement>>;
    using AlternativeChoices = std::unordered_set<ERouteAlternativeType>;

    static constexpr size_t kDimensionKinds = 16;
    static constexpr size_t kTruckParameters = 256;

    // With useDefaults a copy of GetDefaultSettings(); without, the plain record (compute type and vehicle 0).
    explicit CRoutingSettings(bool useDefaults = true);
    CRoutingSettings(const CRoutingSettings& other) = default;
    CRoutingSettings(CRoutingSettings&& other) = default;
    CRoutingSettings& operator=(const CRoutingSettings& other) = default;
    CRoutingSettings& operator=(CRoutingSettings&& other) = default;
    ~CRoutingSettings() override = default;

    // The process-wide defaults, read once from the settings store on first use; concurrent first callers wait.
    static const CRoutingSettings& GetDefaultSettings();
    // What GetDefaultSettings holds, read now from the settings store: the section "Routing", or the built-in
    // fallback values with an error message when it cannot be read.
    static CRoutingSettings LoadFromSettingsStore();

    uint8_t GetMaxSpeed() const { return m_cbVehicleMaxSpeed; }  // km/h; 0 for no cap
    void SetMaxSpeed(uint8_t speed) { m_cbVehicleMaxSpeed = speed; }
    bool GetGenerateExtInfoFlag() const { return m_GenerateExtendedInfo; }
    void SetGenerateExtInfoFlag(bool generate) { m_GenerateExtendedInfo = generate; }

    ETruckMode GetRoutingMode() const { return m_eTruckMode; }
    void SetRoutingMode(ETruckMode mode) { m_eTruckMode = mode; }
    bool GetUseTruckAtt() const { return m_eTruckMode == Truck; }
    bool GetCamper() const { return m_eTruckMode == Camper; }
    bool GetOnlyDimRest() const { return m_eTruckMode == Camper; }
    bool GetVan() const { return m_eTruckMode == Van; }
    // Each sets its mode; the flag does not change what it does.
    void SetUseTruckAtt(bool) { m_eTruckMode = Truck; }
    void SetCamper(bool) { m_eTruckMode = Camper; }
    void SetVan(bool) { m_eTruckMode = Van; }

    // The truck decisions for a vehicle: cars and taxis never, the bus is a camper, the transport truck uses truck
    // attributes, the delivery truck is a van; any other vehicle follows the truck mode.
    ETruckMode TruckModeOf(ERouteVehicle vehicle) const;
    bool IsUsingTruckAttrib(ERouteVehicle vehicle) const { return TruckModeOf(vehicle) == Truck; }
    bool IsVan(ERouteVehicle vehicle) const { return TruckModeOf(vehicle) == Van; }
    bool IsCamper(ERouteVehicle vehicle) const { return TruckModeOf(vehicle) == Camper; }
    bool IsOnlyDimRest(ERouteVehicle vehicle) const { return IsCamper(vehicle); }
    bool IsUsingVehicleNAP() const { return m_EnableNAP && m_eVehicle != Pedestrian; }
    // The avoids these settings ask for: the road-kind switches, the country avoids (of a country code) and the
    // road avoids.
    CAvoids GetAvoids() const;

    // The truck's dimension of a kind as the array holds it: kilograms for the weights, millimetres for the
    // lengths, width and height. 0 for a kind outside 0..15, whose setter ignores it.
    uint32_t GetDimensionalRestriction(ETruckDimensionalRestrictions kind) const;
    void SetDimensionalRestriction(ETruckDimensionalRestrictions kind, uint32_t value);

    // Hazardous-load classes, one bit each.
    bool GetLoadRestriction(uint32_t classes) const { return (m_dwLoadRestrictions & classes) != 0; }
    uint32_t GetLoadRestriction() const { return m_dwLoadRestrictions; }
    // With replace the mask becomes classes; without, classes are added.
    void SetLoadRestriction(uint32_t classes, bool replace);
    bool HasDangerousFlag() const;
    bool HasWaterFlag() const;
    // The map's ADR tunnel bit of the tunnel category; 0 for Unknown.
    uint32_t GetADRCode() const;

    // A snapshot for the map reader's truck filters, taken now for the vehicle.
    std::shared_ptr<MapReader::ILogisticOptions> GetLogisticOptions(ERouteVehicle vehicle) const;

    // The flat JSON form: the keys are added to json beside those of its owner.
    void SerializeToJson(Root::JSONObject& json) const;
    // A record built on a copy of the defaults. A document that cannot be read (an index out of range, a bad
    // country code, a missing array) fails the future and builds nothing; the avoided roads are looked up in the
    // maps of the facade, and a road that cannot be found fails it too.
    static Library::CFuture<CRoutingSettings> DeserializeFromJson(Root::JSONObject& json,
                                                                  MapReader::ISDKMapReader& maps);

    EDebugRouting m_eDebugMode = DRDisabled;
    ERouteComputeType m_eRouteComputeType = ERouteComputeType(0);
    ERouteVehicle m_eVehicle = ERouteVehicle(0);
    ERouteService m_eService = Offline;
    EFuelTypes m_eFuelType = Petrol;
    ENearestAccessiblePointSetup m_eNAPSetup = AllPoints;
    ENearestAccessiblePointStrategy m_eNAPStrategy = ChangeWaypointTargetRoads;
    ETunnelType m_bTunnelCategory = TunnelCategoryB;
    uint32_t m_nRecomputeDistance = 0;  // metres; 0 lets the recompute decision use its own
    uint32_t m_dwLoadRestrictions = 0;
    uint32_t m_dwTrailers = 0;
    uint32_t m_dwTrailerAxles = 0;
    uint32_t m_dwVehicleAxles = 0;
    uint32_t m_dwMaxUTurnLength = 0;
    uint8_t m_cbVehicleMaxSpeed = 0;  // km/h; 0 for no cap
    uint8_t m_cbRecomputeCount = 0;   // not stored
    bool m_bTruckInMap = false;
    bool m_bAvoidParkways = false;
    bool m_bArriveInDrivingSide = true;
    bool m_GenerateExtendedInfo = false;
    bool m_EnableNAP = true;
    bool m_bComputeAlternatives = false;
    bool m_bAvoidTollRoads = false;
    bool m_bAvoidMotorways = false;
    bool m_bAvoidSpecialArea = false;
    bool m_bAvoidUnPavedRoads = false;
    bool m_bAvoidFerries = false;
    bool m_bUseSpeedProfiles = false;  // not stored
    bool m_bCanUseTraffic = true;      // not stored
    // By ETruckDimensionalRestrictions, in the maps' own units, which the truck rules compare with each road's limit
    // as they are: kilograms (TotalWeight to UnladenWeight) and millimetres (TotalLength to Height). The settings
    // file, the JSON form and the public interface store these numbers.
    std::array<uint32_t, kDimensionKinds> m_arrDimensionalRestrictions{};
    std::array<double, kTruckParameters> m_lpTruckParams{};  // by band of 5 km/h of road speed; not stored
    CountryAvoids m_mapCountryAvoids;                         // not stored
    RoadAvoids m_mapRoadAvoids;                               // not stored
    AlternativeChoices m_setAlternativeChoices;               // not stored
    CRoutingTurnPreference m_turnPreference;
    ETruckMode m_eTruckMode = Car;  // not stored

private:
    void SetFallbackValues();
};

}  // namespace Routing
