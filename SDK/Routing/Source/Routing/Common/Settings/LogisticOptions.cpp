/*
 * Freezes the truck-related part of a settings record into an object that the map reader queries
 * through ILogisticOptions. GetLogisticOptions creates it, the constructor copies or derives the
 * answers at that moment, and the getters only return what was stored. Later changes to the record
 * do not reach it, so a new object has to be requested after a change.
 */
#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include "MapReader/Source/MapReader/Logistic/ILogisticOptions.h"

#include <map>

namespace Routing
{
namespace
{
// The vehicle kinds of the map's logistic attributes; vehicles without a kind of their own report 0.
uint16_t VehicleKind(ERouteVehicle vehicle)
{
    // Each kind is a single bit of the map's numbering and is independent of the values of
    // ERouteVehicle, so reordering that enumeration does not alter the results. Pedestrian is
    // among those that fall through to 0.
    switch (vehicle)
    {
    case CarAdvanced:
        return 2;
    case PublicBus:
        return 8;
    case Taxi:
        return 4;
    case HighOccupancyVehicle:
        return 256;
    case TransportTruck:
        return 16;
    case DeliveryTruck:
        return 1024;
    case EmergencyVehicle:
        return 512;
    case Bicycle:
        return 32;
    default:
        return 0;
    }
}

// Taken from the settings for one vehicle; refers to nothing after it is made.
class CLogisticOptions final : public MapReader::ILogisticOptions
{
public:
    // The truck-attribute, van and camper flags each compare the one mode that TruckModeOf gives
    // for the vehicle, so at most one of them is set; a camper is also the
    // only-dimensionally-restricted case. m_bTruck stands apart from the mode and copies
    // m_bTruckInMap.
    CLogisticOptions(const CRoutingSettings& settings, ERouteVehicle vehicle)
        : m_bLoadDangerous(settings.HasDangerousFlag()),
          m_bLoadWater(settings.HasWaterFlag()),
          m_bUsingTruckAttributes(settings.IsUsingTruckAttrib(vehicle)),
          m_bTruck(settings.m_bTruckInMap),
          m_bVan(settings.IsVan(vehicle)),
          m_bCamper(settings.IsCamper(vehicle)),
          m_bOnlyDimensionallyRestricted(settings.IsOnlyDimRest(vehicle)),
          m_bAvoidParkways(settings.m_bAvoidParkways),
          m_nVehicleType(VehicleKind(settings.m_eVehicle)),
          m_nADRCode(settings.GetADRCode()),
          m_nLoadRestrictions(settings.m_dwLoadRestrictions)
    {
        // The slot number is cast straight to the map's type, so both enumerations must number
        // their kinds alike: slot 3 answers for type 3. Slots holding 0 are stored as well.
        for (size_t kind = 0; kind < CRoutingSettings::kDimensionKinds; ++kind)
        {
            m_mapRestrictions[static_cast<MapReader::LogisticAttribute::EType>(kind)] =
                settings.m_arrDimensionalRestrictions[kind];
        }
    }

    bool IsLoadDangerous() const override { return m_bLoadDangerous; }
    bool IsLoadWater() const override { return m_bLoadWater; }
    bool IsUsingTruckAttributes() const override { return m_bUsingTruckAttributes; }
    bool IsTruck() const override { return m_bTruck; }
    bool IsVan() const override { return m_bVan; }
    bool IsCamper() const override { return m_bCamper; }
    bool IsOnlyDimensionallyRestricted() const override { return m_bOnlyDimensionallyRestricted; }
    bool ShouldAvoidParkways() const override { return m_bAvoidParkways; }
    uint32_t GetDimensionalRestriction(MapReader::LogisticAttribute::EType type) const override
    {
        const auto found = m_mapRestrictions.find(type);
        // The result 0 covers both a slot that holds 0 and a type outside 0 to 15; callers cannot
        // tell the two apart.
        return found == m_mapRestrictions.end() ? 0 : found->second;
    }
    uint16_t GetVehicleType() const override { return m_nVehicleType; }
    uint32_t GetADRCode() const override { return m_nADRCode; }
    uint32_t GetLoadRestrictions() const override { return m_nLoadRestrictions; }

private:
    bool m_bLoadDangerous;
    bool m_bLoadWater;
    bool m_bUsingTruckAttributes;
    bool m_bTruck;
    bool m_bVan;
    bool m_bCamper;
    bool m_bOnlyDimensionallyRestricted;
    bool m_bAvoidParkways;
    std::map<MapReader::LogisticAttribute::EType, uint32_t> m_mapRestrictions;
    uint16_t m_nVehicleType;
    uint32_t m_nADRCode;
    uint32_t m_nLoadRestrictions;
};
}  // namespace

std::shared_ptr<MapReader::ILogisticOptions> CRoutingSettings::GetLogisticOptions(ERouteVehicle vehicle) const
{
    return std::make_shared<CLogisticOptions>(*this, vehicle);
}
}  // namespace Routing
