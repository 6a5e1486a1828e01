/*
 * Checks how CLabelSetTruckProcesser decides which directions of a road a vehicle may use, and
 * which closure flags it reports with them. Roads, records and options are built in memory, and
 * GetRoadInfo fills a RoadInfo from them. Describe then flattens that into a short text, so one
 * string comparison covers both directions and the three flags. The cases run from the plain
 * direction value, through the road's own one-way attribute, to the record's bans and the parkway
 * option.
 */
#include "Routing/Source/Routing/Truck/CLabelSetTruckProcesser.h"

#include "Routing/Truck/TruckFixtures.h"

#include "MapReader/Source/MapReader/Road/Road.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapReader::CLogisticAttribute;
using MorvaTest::Truck::EVehicle;
using MorvaTest::Truck::kTrucks;
using MorvaTest::Truck::Record;
using RoadInfo = RouteCompute::Truck::CLabelSetTruckProcesser::RoadInfo;
using RouteCompute::Truck::CLabelSetTruckProcesser;

// Load value carried by the ban below: it stops a truck whose m_bDangerous is set and leaves one
// without it alone.
constexpr uint32_t kDangerousClass = 0x2;

// A level-0 road of "deu" with the element's attributes.
std::shared_ptr<MapReader::CRoad> Road(const std::vector<std::pair<int, int>>& attributes)
{
    MapReader::RoadReader::RoadRecord record;
    record.m_nOffset = 40;
    record.m_attributes = MorvaTest::Truck::Element(attributes).m_attributes;
    record.m_geometry = {{742000, 4374000}, {742100, 4374000}};
    // The null first argument and the empty city names let the road stand alone, with nothing
    // loaded behind it.
    return std::make_shared<MapReader::CRoad>(nullptr, Library::CIso("deu"), MapReader::Lod(0), std::move(record), 0,
                                              MapReader::CityNameOffsets{});
}

// "+-" for open positive, closed negative; then the closure flags that are set.
std::string Describe(const RoadInfo& info)
{
    // The first operand must be a std::string, since two character pointers can't be added. The
    // flags follow in a fixed order that the expected texts rely on, as in "-- hazard-both
    // hazard".
    std::string text = std::string(info.openPositive ? "+" : "-") + (info.openNegative ? "+" : "-");
    if (info.hazardClosureBoth)
        text += " hazard-both";
    if (info.hazardClosure)
        text += " hazard";
    if (info.dimensionClosure)
        text += " dimensions";
    return text;
}

TEST(TruckRoadInfoTest, DirectionValuesOpenTheirDirections)
{
    // 1 opens only the positive direction, 2 only the negative and 3 neither. Values beyond 3
    // count as 0, so 4 and 255 open both.
    const std::pair<uint32_t, const char*> cases[] = {{0, "++"}, {1, "+-"}, {2, "-+"},
                                                      {3, "--"}, {4, "++"}, {255, "++"}};
    for (const auto& [direction, open] : cases)
    {
        SCOPED_TRACE(direction);
        RoadInfo info;
        CLabelSetTruckProcesser::SetDirAccordingDeliveryDir(info, direction);
        EXPECT_EQ(Describe(info), open);
    }
}

TEST(TruckRoadInfoTest, RoadsWithoutRecordOrForCarsKeepTheirOwnDirections)
{
    const auto oneWay = Road({{MapReader::DirectionTraffic, 1}});
    const MorvaTest::Truck::TruckOptions truck(EVehicle::Truck);
    RoadInfo info;
    // Without a record the road's own one-way attribute decides, even for a truck.
    CLabelSetTruckProcesser::GetRoadInfo(*oneWay, nullptr, info, /*reverse=*/false, /*singleDirection=*/false, 0,
                                         truck);
    EXPECT_EQ(info.roadId, oneWay->GetId());
    EXPECT_EQ(info.logisticInfo, nullptr);
    EXPECT_EQ(Describe(info), "+-");
    // Driven in reverse, the same road swaps its directions, so "+-" becomes "-+". The info is
    // reused, so the call has to overwrite both flags.
    CLabelSetTruckProcesser::GetRoadInfo(*oneWay, nullptr, info, /*reverse=*/true, false, 0, truck);
    EXPECT_EQ(Describe(info), "-+");

    // Direction 3 would close the road both ways if it counted. The car ignores it and keeps "+-",
    // yet the info still hands out the record.
    const auto closedToTrucks = Record(/*deliveryDirection=*/3, /*truckDirection=*/3);
    CLabelSetTruckProcesser::GetRoadInfo(*oneWay, closedToTrucks, info, false, false, 0,
                                         MorvaTest::Truck::TruckOptions(EVehicle::Car));
    EXPECT_EQ(info.logisticInfo, closedToTrucks);
    EXPECT_EQ(Describe(info), "+-");
}

// The record decides for trucks: its delivery direction, then the bans of hazardous goods and of dimensions the
// truck exceeds, per direction.
TEST(TruckRoadInfoTest, TheRecordDecidesForTrucks)
{
    const CLogisticAttribute dangerousGoodsBan(MapReader::LogisticAttribute::LoadRestriction, kTrucks, kDangerousClass,
                                               0);
    // The direction sits above the value, from bit 30 up, and the shift binds tighter than the OR.
    // A limit without these bits, like the next one, holds in both directions.
    const CLogisticAttribute weightLimitAlong(MapReader::LogisticAttribute::TotalWeight, kTrucks,
                                              7500 | MapReader::LogisticAttribute::AlongElement << 30, 0);
    const CLogisticAttribute weightLimit(MapReader::LogisticAttribute::TotalWeight, kTrucks, 7500, 0);
    struct Case
    {
        const char* name;
        EVehicle vehicle;
        uint32_t kilograms;
        bool dangerous;
        std::vector<CLogisticAttribute> attributes;
        uint32_t deliveryDirection;
        bool singleDirection;
        const char* info;
    };
    // With singleDirection a ban closes only the positive direction, giving "-+". The hazard flag
    // is set even then, while hazard-both and dimensions appear only where both directions are
    // closed. The bans name kTrucks, so a van passes them with the same load and weight.
    const Case cases[] = {
        {"delivery along only", EVehicle::Truck, 12000, false, {}, 1, false, "+-"},
        {"delivery both ways", EVehicle::Truck, 12000, false, {}, 0, false, "++"},
        {"dangerous goods", EVehicle::Truck, 12000, true, {dangerousGoodsBan}, 0, false, "-- hazard-both hazard"},
        {"dangerous goods, one direction", EVehicle::Truck, 12000, true, {dangerousGoodsBan}, 0, true, "-+ hazard"},
        {"harmless goods", EVehicle::Truck, 12000, false, {dangerousGoodsBan}, 0, false, "++"},
        {"van with dangerous goods", EVehicle::Van, 12000, true, {dangerousGoodsBan}, 0, false, "++"},
        {"above the weight limit", EVehicle::Truck, 12000, false, {weightLimit}, 0, false, "-- dimensions"},
        {"above the limit, one direction", EVehicle::Truck, 12000, false, {weightLimit}, 0, true, "-+"},
        {"above a limit along", EVehicle::Truck, 12000, false, {weightLimitAlong}, 0, false, "-+"},
        {"below the weight limit", EVehicle::Truck, 5000, false, {weightLimit}, 0, false, "++"},
        {"van above the weight limit", EVehicle::Van, 12000, false, {weightLimit}, 0, false, "++"},
    };
    // The road has no attributes of its own, so whatever closes it comes from the record and the
    // options.
    const auto road = Road({});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MorvaTest::Truck::TruckOptions options(c.vehicle);
        options.m_bDangerous = c.dangerous;
        // The dimensions are indexed by attribute type, so this weight is what the TotalWeight
        // limit is compared with: 12000 exceeds 7500, 5000 does not.
        options.m_dimensions[MapReader::LogisticAttribute::TotalWeight] = c.kilograms;
        RoadInfo info;
        CLabelSetTruckProcesser::GetRoadInfo(*road, Record(c.deliveryDirection, 0, c.attributes), info,
                                             /*reverse=*/false, c.singleDirection, 0, options);
        EXPECT_EQ(Describe(info), c.info);
    }
}

TEST(TruckRoadInfoTest, ParkwaysCloseToTrucksThatAvoidThem)
{
    const auto parkway = Road({{MapReader::ScenicRoute, 1}});
    for (const EVehicle vehicle : {EVehicle::Truck, EVehicle::Van, EVehicle::Camper})
    {
        MorvaTest::Truck::TruckOptions options(vehicle);
        options.m_bAvoidParkways = true;
        RoadInfo info;
        CLabelSetTruckProcesser::GetRoadInfo(*parkway, Record(0, 0), info, false, false, 0, options);
        // The record leaves both directions open, so the option alone closes the parkway. It does
        // so for trucks and vans, while a camper with the same option still gets "++".
        EXPECT_EQ(Describe(info), vehicle == EVehicle::Camper ? "++" : "--");
    }
}
}  // namespace
