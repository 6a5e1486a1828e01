/*
 * Works out in which directions a road is open to the vehicle and why it may be closed.
 * GetRoadInfo starts from the road's own direction attributes; for a truck with a logistic record
 * it replaces them with the delivery direction, or closes both for an avoided parkway. It then
 * judges one or two passes, in which bans and timed directions change the flags again. The passes
 * share one record that is turned between them, so the meaning of each reading depends on the
 * turns made before it.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Source/Routing/Truck/Internal/TruckRules.h"

#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace RouteCompute::Truck
{
namespace
{
// closed is set together with at least one cause; the causes are kept apart because GetRoadInfo
// reports them in different fields.
struct DirectionBans
{
    bool closed = false;
    bool byHazardousGoods = false;
    bool byDimensions = false;
};

// The bans of the record along its current orientation; pass 0 judges the positive direction, 1 the negative.
DirectionBans JudgeDirection(const MapReader::ILogisticInfo& record, int32_t pass, int32_t time,
                             const MapReader::ILogisticOptions& options, const Rules::Profile& vehicle)
{
    DirectionBans bans;
    if (!vehicle.camper && !vehicle.van &&
        record.FilterElementAttributesByHazardousMaterials(options.IsLoadDangerous(), options.IsLoadWater(),
                                                           static_cast<int32_t>(options.GetADRCode()), pass, time))
        bans.closed = bans.byHazardousGoods = true;
    // A van has skipped the hazardous goods check as well, so its bans are always empty.
    if (vehicle.van)
        return bans;
    const uint16_t mask = vehicle.camper ? Rules::kCamperMask : Rules::kTruckMask;
    for (const MapReader::LogisticAttribute::EType type : Rules::kJudgedDimensions)
    {
        // Only a limit the vehicle exceeds bans it; a vehicle without a value of its own exceeds none.
        const auto [restricted, limit] = record.GetDimensionalRestrictionAtTime(type, mask, true, time);
        // The comparison is strict: against a limit of 400, a value of 400 passes and 401 closes
        // the direction.
        if (restricted && options.GetDimensionalRestriction(type) > limit)
            bans.closed = bans.byDimensions = true;
    }
    return bans;
}
}  // namespace

// Overwrites both flags instead of narrowing them, so the directions taken from the road
// attributes no longer count afterwards.
void CLabelSetTruckProcesser::SetDirAccordingDeliveryDir(RoadInfo& info, uint32_t direction)
{
    const Rules::OpenDirections open = Rules::OpenDirectionsOf(direction);
    info.openPositive = open.positive;
    info.openNegative = open.negative;
}

void CLabelSetTruckProcesser::GetRoadInfo(const MapReader::IRoadExtended& road,
                                          const std::shared_ptr<MapReader::ILogisticInfo>& logisticInfo, RoadInfo& info,
                                          bool reverse, bool singleDirection, int32_t time,
                                          const MapReader::ILogisticOptions& options)
{
    info.logisticInfo = logisticInfo;
    info.roadId = road.GetId();
    const MapReader::CRoadFerryAttribute& attributes = road.GetAttribute();
    const bool positive = attributes.GetAttribute(MapReader::PosDirection) > 0;
    const bool negative = attributes.GetAttribute(MapReader::NegDirection) > 0;
    // In reverse the two swap: a road open only in its positive direction gets openPositive false
    // and openNegative true.
    info.openPositive = reverse ? negative : positive;
    info.openNegative = reverse ? positive : negative;
    // This turns the caller's record itself, and does so before the early return below, so it
    // happens even when no truck rule is applied.
    if (logisticInfo && reverse)
        logisticInfo->ChangeOrientation();

    const Rules::Profile vehicle = Rules::ProfileOf(options);
    // On this return the road's own directions stand and the closure flags of info keep the values
    // they came in with.
    if (!vehicle.Any() || !options.IsTruck() || !logisticInfo)
        return;
    MapReader::ILogisticInfo& record = *logisticInfo;

    if (attributes.GetAttribute(Rules::kParkwayAttribute) != 0 && options.ShouldAvoidParkways() &&
        (vehicle.usesTruckAttributes || vehicle.van) && !vehicle.camper)
        info.openPositive = info.openNegative = false;
    else
        SetDirAccordingDeliveryDir(info, record.GetDeliveryDirection());

    DirectionBans bans[2];
    const int32_t passes = singleDirection ? 1 : 2;
    for (int32_t pass = 0; pass < passes; ++pass)
    {
        // The second pass reads the same record turned round, so what lies along it is now the
        // negative direction; open and other change places below to match.
        if (pass == 1)
            record.ChangeOrientation();
        bans[pass] = JudgeDirection(record, pass, time, options, vehicle);
        bool& open = pass == 0 ? info.openPositive : info.openNegative;
        bool& other = pass == 0 ? info.openNegative : info.openPositive;
        if (bans[pass].closed)
            open = false;
        if (time <= 0 || vehicle.camper || options.IsOnlyDimensionallyRestricted())
            continue;
        const auto [timed, direction] = record.GetDirectionAtTime(time);
        if (!timed)
            continue;
        // Written after the ban, so a timed direction has the last word in its pass. AlongElement
        // in pass 1 gives openNegative true and openPositive false.
        switch (direction)
        {
        case MapReader::LogisticAttribute::BothDirections:
            open = other = true;
            break;
        case MapReader::LogisticAttribute::AlongElement:
            open = true;
            other = false;
            break;
        case MapReader::LogisticAttribute::AgainstElement:
            open = false;
            other = true;
            break;
        case MapReader::LogisticAttribute::NoDirection:
            open = other = false;
            break;
        }
    }

    if (singleDirection)
    {
        info.hazardClosure = bans[0].byHazardousGoods;
        return;
    }
    // Both passes must have the same cause: hazardous goods banned in pass 0 alone leave both
    // hazard flags false.
    info.hazardClosureBoth = info.hazardClosure = bans[0].byHazardousGoods && bans[1].byHazardousGoods;
    info.dimensionClosure = bans[0].byDimensions && bans[1].byDimensions;
}
}  // namespace RouteCompute::Truck
