/*
 * Replaces the map and the vehicle settings for the truck tests with objects whose answers a test
 * sets directly. TruckOptions and MapFacts keep their data in public members that a test fills
 * before the judgement, while GraphElement takes its data in the constructor. Its logistic read
 * answers with a future that is already complete, so no map file is needed. Elements and records
 * belong to "deu" by default, the country for which tests usually enter limits.
 */
#pragma once

#include "Routing/Source/Routing/Truck/TruckMapFacts.h"
#include "Routing/Support/ElementWith.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/SpeedLimitInfo.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"
#include "MapReader/Source/MapReader/Logistic/ILogisticOptions.h"
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The pieces the truck rules judge, made in memory: the vehicle's options, the countries' speed limits and map
// units, and graph elements with their logistic records.
namespace MorvaTest::Truck
{
// The vehicle kind bit of trucks in a logistic attribute.
inline constexpr uint16_t kTrucks = 1024;

enum class EVehicle
{
    Car,
    Truck,  // uses truck attributes
    // Counts as a truck in IsTruck, but neither uses truck attributes nor is only dimensionally
    // restricted.
    Van,
    Camper,  // only dimensionally restricted, as the routing settings make campers
};

// The vehicle kind decides the answers about the sort of vehicle; load, parkways, ADR code and
// dimensions are set separately. A combination is not checked, so a car can be given a dangerous
// load.
class TruckOptions final : public MapReader::ILogisticOptions
{
public:
    explicit TruckOptions(EVehicle vehicle) : m_eVehicle(vehicle) {}

    bool IsLoadDangerous() const override { return m_bDangerous; }
    bool IsLoadWater() const override { return m_bWater; }
    bool IsUsingTruckAttributes() const override { return m_eVehicle == EVehicle::Truck; }
    // True for vans and campers too; IsUsingTruckAttributes is the one that singles out
    // EVehicle::Truck.
    bool IsTruck() const override { return m_eVehicle != EVehicle::Car; }
    bool IsVan() const override { return m_eVehicle == EVehicle::Van; }
    bool IsCamper() const override { return m_eVehicle == EVehicle::Camper; }
    bool IsOnlyDimensionallyRestricted() const override { return m_eVehicle == EVehicle::Camper; }
    bool ShouldAvoidParkways() const override { return m_bAvoidParkways; }
    // A dimension that was not set reads as 0, which exceeds no limit. The lookup uses find
    // because operator[] would insert an entry and cannot be called in a const method.
    uint32_t GetDimensionalRestriction(MapReader::LogisticAttribute::EType type) const override
    {
        const auto found = m_dimensions.find(type);
        return found != m_dimensions.end() ? found->second : 0;
    }
    uint16_t GetVehicleType() const override { return 0; }
    uint32_t GetADRCode() const override { return m_nADRCode; }
    // Fixed at 0: a test that needs a load of a certain class takes its options from
    // CRoutingSettings instead.
    uint32_t GetLoadRestrictions() const override { return 0; }

    EVehicle m_eVehicle;
    bool m_bDangerous = false;
    bool m_bWater = false;
    bool m_bAvoidParkways = false;
    uint32_t m_nADRCode = 0;
    std::map<MapReader::LogisticAttribute::EType, uint32_t> m_dimensions;  // kilograms, millimetres
};

class MapFacts final : public RouteCompute::Truck::ITruckMapFacts
{
public:
    // Returns null for a country without an entry. The pointer leads into m_limits, so it is valid
    // only while that entry exists.
    const MapReader::CSpeedLimitInfo* GetSpeedLimits(const Library::CIso& iso) const override
    {
        const auto found = m_limits.find(iso);
        return found != m_limits.end() ? &found->second : nullptr;
    }
    // Independent of bMapMph in the limits: a test that wants a country in miles throughout sets
    // both, as for "usa".
    bool AreMapSpeedsInMiles(const Library::CIso& iso) const override { return m_mileMaps.count(iso) != 0; }

    MapReader::SpeedLimitTable m_limits;
    std::set<Library::CIso> m_mileMaps;
};

// A level-0 element of the map iso with the attributes given as (number, value), the rest 0 and both directions
// open.
inline CGraphElement Element(const std::vector<std::pair<int, int>>& attributes, const char* iso = "deu")
{
    return RoutingTest::ElementWith(attributes, iso);
}

// A record of a road of "deu": delivery and truck directions in the flags, toll code 1 (a toll road) when toll.
inline std::shared_ptr<MapReader::CLogisticInfo> Record(uint32_t deliveryDirection, uint32_t truckDirection,
                                                        std::vector<MapReader::CLogisticAttribute> attributes = {},
                                                        bool toll = false)
{
    // Bits 0-1 hold the delivery direction, bits 2-3 the truck direction, and the toll code starts
    // at bit 4. Record(1, 3) gives 1 | 12 | 32 = 45. A direction above 3 would spill into the next
    // field.
    const uint32_t flags = deliveryDirection | truckDirection << 2 | (toll ? 1u : 2u) << 4;
    return std::make_shared<MapReader::CLogisticInfo>(Library::CIso("deu"), 7, flags, std::move(attributes),
                                                      MapReader::LogisticAttribute::Along);
}

// An element whose logistic record is given, absent (null) or unreadable.
class GraphElement final : public MapReader::IGraphElement
{
public:
    // The id is read from m_element, since the parameter has been moved from by then. Members are
    // initialised in the order of their declaration, so m_element must stay declared before m_id.
    GraphElement(CGraphElement element, std::shared_ptr<MapReader::ILogisticInfo> record, bool readFails = false)
        : m_element(std::move(element)), m_pRecord(std::move(record)), m_bReadFails(readFails),
          m_id(m_element.GetRoadId())
    {
    }

    uint32_t GetUniqueId() const override { return m_element.m_nRoadOffset; }
    const Library::CIso& GetMapIso() const override { return m_element.GetIso(); }
    const MapReader::CObjectId& GetId() const override { return m_id; }
    const Library::LONGPOSITION& GetFromPosition() const override { return m_element.GetFromPosition(); }
    const Library::LONGPOSITION& GetToPosition() const override { return m_element.GetToPosition(); }
    const MapReader::CRoadFerryAttribute& GetAttribute() const override { return m_element.m_attributes; }
    uint32_t GetFromPointOffset() const override { return m_element.m_nFromPointOffset; }
    uint32_t GetToPointOffset() const override { return m_element.GetToPointOffset(); }
    double GetRoadLength() const override { return m_element.GetLength(); }
    // Both ways whatever the DirectionTraffic attribute says; a test closes directions through the
    // record.
    MapReader::ERoadDirection GetRoadDirection() const override { return MapReader::BothWays; }
    uint32_t GetEndRoad() const override { return m_element.GetEndRoad(); }
    int32_t GetToUpLevelOffset() const override { return -1; }
    const Library::LONGPOSITION_XYZ& GetXYZFirstPosition() const override { return m_element.GetFromPosition(); }
    const Library::LONGPOSITION_XYZ& GetXYZLastPosition() const override { return m_element.GetToPosition(); }
    // Depends on the record alone: an element with a null record that fails to read also reports
    // kNoOffset.
    uint32_t GetLogisticOffset() const override { return m_pRecord ? 7 : CGraphElement::kNoOffset; }
    const CGraphElement& GetGraphElement() const override { return m_element; }
    Library::CFuture<MapReader::ERoadDirection> GetRoadDirection(int32_t) const override
    {
        return Library::MakeReadyFuture(MapReader::BothWays);
    }
    Library::CFuture<std::shared_ptr<MapReader::ILogisticInfo>> GetLogisticInfo() const override
    {
        // Checked first, so a failing read wins over a given record. The error travels in the
        // future and is not thrown by this call.
        if (m_bReadFails)
            return Library::MakeExceptionalFuture<std::shared_ptr<MapReader::ILogisticInfo>>(
                std::make_exception_ptr(std::runtime_error("logistic read failed")));
        // A null record is a successful answer, meaning that the road has none.
        return Library::MakeReadyFuture(m_pRecord);
    }

private:
    CGraphElement m_element;
    std::shared_ptr<MapReader::ILogisticInfo> m_pRecord;
    bool m_bReadFails;
    MapReader::CObjectId m_id;
};
}  // namespace MorvaTest::Truck
