#pragma once

#include "Routing/Source/Routing/Truck/CLabelSetDynamicProcesser.h"

#include "MapReader/Source/MapReader/Logistic/LogisticAttribute.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <cstdint>
#include <memory>

namespace MapReader
{
class ILogisticInfo;
class IRoadExtended;
}  // namespace MapReader

namespace Routing
{
struct CTruckRouteComputingSettings;
}  // namespace Routing

namespace RouteCompute::Truck
{
class ITruckMapFacts;

// The truck rules in one place: what a truck (the options use truck attributes), a van or a camper may do on a
// road, from the road's logistic record, its attributes and the country's legal speed limits.
//
//   CLabelSetTruckProcesser trucks(computingSettings, MakeLoadedMapFacts());
//   const int32_t judgement = trucks.CheckForChange(element, changed, openPositive, openNegative, false, node,
//                                                   time, avoid, settings.GetLogisticOptions(vehicle));
class CLabelSetTruckProcesser : public CLabelSetDynamicProcesser
{
public:
    // The judgements of CheckForChange; 1, 3 and 4 combine by the larger.
    enum EResult : int32_t
    {
        NotATruck = -2,    // the options name no truck, van or camper: nothing was judged
        Unchanged = 0,     // no logistic record and no speed to change: changed is untouched
        Usable = 1,        // changed holds the element with the truck's speed, toll and preferred flag
        DeliveryOnly = 3,  // usable for delivery only; the node is marked so
        Prohibited = 4,    // closed to the vehicle; the node's state is cleared
    };

    // What a truck may do on one road, without a search.
    struct RoadInfo
    {
        RoadInfo() = default;
        explicit RoadInfo(const MapReader::CObjectId& id) : roadId(id) {}

        MapReader::CObjectId roadId;
        bool openPositive = false;  // along the road's digitised direction
        bool openNegative = false;
        std::shared_ptr<MapReader::ILogisticInfo> logisticInfo;
        bool hazardClosureBoth = false;  // hazardous-goods bans close both directions
        bool hazardClosure = false;      // ... or, judging one direction, the positive one
        bool dimensionClosure = false;   // the vehicle's dimensions close both directions
    };

    // The facts are kept; the settings are read at each judgement.
    CLabelSetTruckProcesser(const Routing::CTruckRouteComputingSettings& settings,
                            std::shared_ptr<const ITruckMapFacts> facts);

    // Waits for the element's logistic record, at most the map access's deadline; a failed or late read throws
    // MapReadError (a std::logic_error) "Could not get logistic information, maps are incomplete.". reverse
    // aligns the record with the search direction (it is judged along the element, or against it when set). The open flags are written only by the rules that decide them;
    // avoid may carry a traffic event's dimensional limit that replaces the map's.
    int32_t CheckForChange(const MapReader::IGraphElement& element, CGraphElement& changed, bool& openPositive,
                           bool& openNegative, bool reverse, AdvancedNodeSettings& node, int32_t time,
                           const CRoadAvoid& avoid,
                           const std::shared_ptr<MapReader::ILogisticOptions>& options) override;

    // The truck speed of an element, in km/h when inKmh is set, else in the unit of its map's speeds; 0 when none
    // is known. The element's own speed counts for cars, and for campers off motorways; otherwise the country's
    // legal limits decide, capped by the element's speed.
    static int32_t GetDefaultSpeedLimit(const CGraphElement& element, const MapReader::ILogisticOptions& options,
                                        bool inKmh, const ITruckMapFacts& facts);
    // The open flags of a direction value: 1 along only, 2 against only, 3 neither, any other both.
    static void SetDirAccordingDeliveryDir(RoadInfo& info, uint32_t direction);
    // Fills info for road and its logistic record (may be null): the open directions from the road's attributes
    // (swapped when reverse), then for a truck, van or camper the record's delivery direction, hazardous-goods and
    // dimensional bans and time-dependent directions, for the positive direction and, unless singleDirection,
    // the negative one. Changes the record's orientation while it judges.
    static void GetRoadInfo(const MapReader::IRoadExtended& road,
                            const std::shared_ptr<MapReader::ILogisticInfo>& logisticInfo, RoadInfo& info, bool reverse,
                            bool singleDirection, int32_t time, const MapReader::ILogisticOptions& options);

private:
    const Routing::CTruckRouteComputingSettings& m_settings;
    std::shared_ptr<const ITruckMapFacts> m_pFacts;
};
}  // namespace RouteCompute::Truck
