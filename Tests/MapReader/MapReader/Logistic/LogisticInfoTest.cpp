/*
 * Checks how CLogisticInfo answers questions about toll, delivery, load and size limits of a road
 * element. Toll, delivery and truck direction come from one flags word; the other answers come
 * from a list of entries, each with a type, a vehicle mask, a value word and the offset of a time
 * domain. A query picks the entries that match its vehicle, direction and time, and looks up the
 * offset in the table of domain texts given to the constructor. An entry with offset 0 is not tied
 * to a time.
 */
#include "MapReader/Source/MapReader/Logistic/LogisticInfo.h"

#include "Support/Library/CountryCodes.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace
{
using MapReader::CLogisticAttribute;
using MapReader::CLogisticInfo;
namespace Attribute = MapReader::LogisticAttribute;

constexpr uint16_t kTruck = 0x400;
constexpr uint16_t kBus = 0x100;
using MorvaTest::kGermany;

// value word of an entry: direction in bits 30-31.
uint32_t Word(uint32_t direction, uint32_t value)
{
    // The value must stay below 1 << 30, or it would run into the direction: Word(2, 1) is
    // 0x80000001.
    return direction << 30 | value;
}

TEST(LogisticInfoTest, TollDeliveryAndTruckDirectionsComeFromTheFlagsWord)
{
    struct Case
    {
        uint32_t tollBits;
        uint32_t direction;
        bool tollAlong;
        bool toll;
    };
    // The raw toll bits mark the two ways separately, 1 along and 2 against, while the reported
    // direction uses 0 for both ways and 3 for none. So raw 3 is reported as 0 and raw 0 as 3.
    // IsToll(true) asks about the way along the element, IsToll(false) about either way.
    const Case cases[] = {{0, 3, false, false}, {1, 1, true, true}, {2, 2, false, true}, {3, 0, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tollBits);
        // Toll sits in bits 4-5, truck direction in bits 2-3 and delivery in bits 0-1; with toll
        // bits 1 the word is 16 + 8 + 1 = 25.
        const CLogisticInfo info(kGermany, 40, c.tollBits << 4 | 2 << 2 | 1);
        EXPECT_EQ(info.GetTollDirection(), c.direction);
        EXPECT_EQ(info.IsToll(true), c.tollAlong);
        EXPECT_EQ(info.IsToll(false), c.toll);
        EXPECT_TRUE(info.IsDelivery());
        EXPECT_EQ(info.GetTruckDirection(), 2u);
        // No entries: every entry-based query answers nothing.
        EXPECT_EQ(info.GetLoadRestrictions(kTruck, false, 0), 0u);
        EXPECT_FALSE(info.HasAttribute(Attribute::Width));
        EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::Width, kTruck, false, 0).first);
        EXPECT_FALSE(info.GetDirectionAtTime(100).first);
    }
}

TEST(LogisticInfoTest, ChangingOrientationExchangesAlongAndAgainstAndTwiceRestoresAll)
{
    // The bits above the three fields are all set, so a getter that did not mask them off would
    // return a wrong number.
    const uint32_t flags = 0xFFFFFFC0u | 1 << 4 | 2 << 2 | 1;
    CLogisticInfo info(kGermany, 40, flags, {{Attribute::Width, kTruck, Word(1, 250), 0}}, Attribute::Reversed);
    // The call returns the new orientation. It has to turn the flags and the entries together,
    // since queries read their directions from both.
    EXPECT_EQ(info.ChangeOrientation(), Attribute::Along);
    EXPECT_EQ(info.GetTollDirection(), 2u);
    EXPECT_EQ(info.GetTruckDirection(), 1u);
    EXPECT_EQ(info.GetDeliveryDirection(), 2u);
    EXPECT_EQ(info.GetAttributes()[0].GetValidDirection(), Attribute::AgainstElement);
    // The width limit was bound to the way along the element and now binds the other way, so a
    // query along finds nothing.
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::Width, kTruck, true, 0).first);
    EXPECT_EQ(info.ChangeOrientation(), Attribute::Reversed);
    EXPECT_EQ(info.GetTollDirection(), 1u);
    EXPECT_EQ(info.GetTruckDirection(), 2u);
    EXPECT_EQ(info.GetDeliveryDirection(), 1u);
    EXPECT_EQ(info.GetAttributes()[0].GetValidDirection(), Attribute::AlongElement);
    EXPECT_EQ(info.GetDimensionalRestrictionAtTime(Attribute::Width, kTruck, true, 0), std::make_pair(true, 250u));
}

TEST(LogisticInfoTest, LoadRestrictionsBindByVehicleDirectionAndTime)
{
    constexpr int32_t kNight = 5;  // a time-domain offset
    constexpr int32_t kAt3 = 3 * 3600;
    constexpr int32_t kAt12 = 12 * 3600;
    // Entries in order: one for both ways at all times, one against the element, one along it at
    // night, and one for buses. A query joins the value bits of those that apply: at 03:00 without
    // a direction filter, bits 23 and 25, then 1 from the second entry and 2 from the third.
    const CLogisticInfo info(kGermany, 40, 0,
                             {{Attribute::LoadRestriction, kTruck, Word(0, 1 << 23 | 1 << 25), 0},
                              {Attribute::OtherLoadRestriction, kTruck, Word(2, 1 << 0), 0},
                              {Attribute::LoadRestriction, kTruck, Word(1, 1 << 1), kNight},
                              {Attribute::LoadRestriction, kBus, Word(0, 1 << 3), 0}},
                             Attribute::Along,
                             {{{kNight, Root::CString("[(h0){h6}]")}}, MorvaTest::RoadMaps::kUtcZone, {}});
    // Time 0 leaves out entries tied to a time domain, even though midnight lies in the six hours
    // from h0.
    EXPECT_EQ(info.GetLoadRestrictions(kTruck, false, 0), 1u << 23 | 1u << 25 | 1u);
    EXPECT_EQ(info.GetLoadRestrictions(kTruck, false, kAt3), 1u << 23 | 1u << 25 | 1u | 2u);
    // Asking along the element drops the 1 of the entry bound against it; at noon the 2 of the
    // night entry goes as well.
    EXPECT_EQ(info.GetLoadRestrictions(kTruck, true, kAt3), 1u << 23 | 1u << 25 | 2u);
    EXPECT_EQ(info.GetLoadRestrictions(kTruck, true, kAt12), 1u << 23 | 1u << 25);
    // Bits 23 and 25 are both set in the matching entry, but the code returned is 1 << 25 alone.
    EXPECT_EQ(info.GetADRCode(kTruck, true, 0), 0x2000000u);
    EXPECT_TRUE(info.IsTruckWater(kTruck, false, 0));
    EXPECT_FALSE(info.IsTruckWater(kTruck, true, kAt12));
    EXPECT_TRUE(info.IsTruckDange(kTruck, true, kAt3));
    EXPECT_FALSE(info.IsTruckDange(kTruck, true, kAt12));
    EXPECT_TRUE(info.HasLoadRestriction(1 << 3, kBus, true, 0));
    // The second member is the time domain of the entry that applies. At 03:00 two entries of this
    // type apply, and the answer is the 0 of the one listed first.
    EXPECT_EQ(info.AttributeAppliesForVehicleAtTime(Attribute::LoadRestriction, kTruck, true, kAt3),
              std::make_pair(true, 0));
}

TEST(LogisticInfoTest, LimitsAtATimeAnswerOnlyTheirTypesAndTheirTimeDomain)
{
    constexpr int32_t kMorning = 9;
    // The domain [(h8){h2}] covers two hours from 08:00, so a query at 09:00 meets it and one at
    // 12:00 does not.
    const CLogisticInfo info(kGermany, 40, 0,
                             {{2, kTruck, Word(0, 180), 0},
                              {Attribute::TotalWeight, kTruck, Word(0, 75), kMorning},
                              {Attribute::DirectionInTime, 0, Word(2, kMorning), kMorning}},
                             Attribute::Along,
                             {{{kMorning, Root::CString("[(h8){h2}]")}}, MorvaTest::RoadMaps::kUtcZone, {}});
    EXPECT_EQ(info.GetDimensionalRestriction(2), 180u);
    // Type 2 is found by the plain query above, but the timed query does not answer for it,
    // although its entry binds trucks at all times.
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(2, kTruck, false, 0).first);
    EXPECT_EQ(info.GetDimensionalRestrictionAtTime(Attribute::TotalWeight, kTruck, false, 9 * 3600),
              std::make_pair(true, 75u));
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::TotalWeight, kTruck, false, 12 * 3600).first);
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::TotalWeight, kTruck, false, 0).first);
    EXPECT_FALSE(info.GetDimensionalRestrictionAtTime(Attribute::TotalWeight, kBus, false, 9 * 3600).first);
    EXPECT_EQ(info.AttributeAppliesForVehicleAtTime(Attribute::TotalWeight, kTruck, true, 9 * 3600),
              std::make_pair(true, kMorning));
    // For a direction entry the answer is the direction in the top bits of its value word, here 2.
    EXPECT_EQ(info.GetDirectionAtTime(9 * 3600), std::make_pair(true, Attribute::AgainstElement));
    EXPECT_FALSE(info.GetDirectionAtTime(12 * 3600).first);
}

TEST(LogisticInfoTest, HazmatEntriesLackingAClassAreHazmat)
{
    const CLogisticAttribute load(Attribute::LoadRestriction, kTruck, Word(0, 0b011), 0);
    EXPECT_FALSE(load.IsHazmat(0));
    EXPECT_FALSE(load.IsHazmat(0b011));
    // True when the mask asks for a class that the entry does not have: 0b110 without the entry's
    // 0b011 leaves 0b100, while 0b011 leaves nothing.
    EXPECT_TRUE(load.IsHazmat(0b110));
    // The same bits in a width entry are a measure and not classes, so the answer is false.
    EXPECT_FALSE(CLogisticAttribute(Attribute::Width, kTruck, Word(0, 0b011), 0).IsHazmat(0b110));
}

TEST(LogisticInfoTest, HazardousLoadsAreKeptOffByClassTunnelCodeAndDirection)
{
    constexpr uint32_t kDangerous = 1 << 1;
    constexpr uint32_t kWater = 1 << 0;
    constexpr uint32_t kTunnelD = 0x1000000;
    struct Case
    {
        const char* name;
        uint16_t vehicles;
        uint32_t word;
        bool dangerousGoods;
        bool waterPolluting;
        int32_t tunnelCode;
        bool keptOff;
    };
    // The dangerous class reacts to dangerous goods or to a tunnel code, the water class to a
    // water-polluting load. An entry with tunnel code 0x1000000 stops a vehicle of that code but
    // not one of 0x2000000, and the code -1 takes effect with dangerous goods only. Direction and
    // vehicle must match before the load counts.
    const Case cases[] = {
        {"dangerous class, dangerous goods", kTruck, Word(0, kDangerous), true, false, 0, true},
        {"dangerous class, a tunnel category", kTruck, Word(0, kDangerous), false, false, 0x400000, true},
        {"dangerous class, no load named", kTruck, Word(0, kDangerous), false, false, 0, false},
        {"dangerous class, water-polluting load", kTruck, Word(0, kDangerous), false, true, 0, false},
        {"water class, water-polluting load", kTruck, Word(0, kWater), false, true, 0, true},
        {"tunnel code at the vehicle's category", kTruck, Word(0, kTunnelD), false, false, 0x1000000, true},
        {"tunnel code above it", kTruck, Word(0, kTunnelD), false, false, 0x2000000, false},
        {"any tunnel code with dangerous goods", kTruck, Word(0, kTunnelD), true, false, -1, true},
        {"any tunnel code without", kTruck, Word(0, kTunnelD), false, false, -1, false},
        {"binding only against the element", kTruck, Word(2, kDangerous), true, false, 0, false},
        {"binding buses alone", kBus, Word(0, kDangerous), true, false, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CLogisticInfo info(kGermany, 40, 0, {{Attribute::LoadRestriction, c.vehicles, c.word, 0}},
                                 Attribute::Along);
        EXPECT_EQ(
            info.FilterElementAttributesByHazardousMaterials(c.dangerousGoods, c.waterPolluting, c.tunnelCode, 0, 0),
            c.keptOff);
    }
    EXPECT_EQ(CLogisticInfo(kGermany, 40, 0).GetSpeedRestriction(kTruck, true, 0, kDangerous, 0), 0u);
}

TEST(LogisticInfoTest, DimensionCheckSeesEveryEntryAndNeverFiltersTheElement)
{
    const CLogisticInfo info(kGermany, 40, 0,
                             {{Attribute::Height, kTruck, Word(0, 400), 0},
                              {Attribute::LoadRestriction, kTruck, Word(0, 1), 0},
                              {Attribute::TotalWeight, kTruck, Word(3, 75), 0}},
                             Attribute::Along);
    std::vector<std::pair<int8_t, uint32_t>> seen;
    // Returns true for each entry, so the false result below shows that the answer of the check
    // does not decide the filter.
    const auto check = [&seen](int8_t type, uint32_t value)
    {
        seen.emplace_back(type, value);
        return true;
    };
    EXPECT_FALSE(info.FilterElementAttributesByDimensionalRestrictions(check, 0, false));
    // Entries arrive in list order whatever their type or direction, including the load
    // restriction.
    EXPECT_EQ(seen, (std::vector<std::pair<int8_t, uint32_t>>{
                        {Attribute::Height, 400}, {Attribute::LoadRestriction, 1}, {Attribute::TotalWeight, 75}}));
    // An empty check throws as soon as there is an entry to pass to it; without entries it is not
    // called and nothing is thrown.
    EXPECT_THROW(info.FilterElementAttributesByDimensionalRestrictions({}, 0, true), std::bad_function_call);
    EXPECT_FALSE(CLogisticInfo(kGermany, 40, 0).FilterElementAttributesByDimensionalRestrictions({}, 0, true));
}

// Weights take 7 only in imperial units without metric weights; type 7, the axle length, is a length.
TEST(LogisticInfoTest, RestrictionUnitsFollowTheLimitsKind)
{
    struct Case
    {
        int8_t type;
        bool imperial;
        bool metricWeights;
        int32_t units;
    };
    // The metric weights switch changes weights but not lengths: in imperial units unladen weight
    // falls back to 3, while height stays at 9. A load restriction has no unit and gives 0.
    const Case cases[] = {{Attribute::TotalWeight, false, false, 3},   {Attribute::UnladenWeight, true, true, 3},
                          {Attribute::AxleWeight, true, false, 7},     {Attribute::AxleLength, true, false, 9},
                          {Attribute::AxleLength, false, false, 4},    {Attribute::Width, true, false, 8},
                          {Attribute::Width, false, true, 4},          {Attribute::Height, true, true, 9},
                          {Attribute::LoadRestriction, true, false, 0}};
    for (const Case& c : cases)
    {
        // The type is printed as an int, because an int8_t would be streamed as a character.
        SCOPED_TRACE(::testing::Message() << int{c.type} << " " << c.imperial << c.metricWeights);
        EXPECT_EQ(CLogisticAttribute(c.type, kTruck, Word(0, 1), 0).GetRestrictionUnits(c.imperial, c.metricWeights),
                  c.units);
    }
}
}  // namespace
