// The public POI categories and groups against the engine's POI types and groups, and the public object id's bytes
// back to the engine id.
#include "Core/Places/PoiClassification.h"
#include "Core/Values/ObjectId.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"
#include "MapReader/Source/MapReader/MapObjects/PoiObjectImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Morva::Places::EPoiCategory;
using Morva::Places::EPoiGroup;
using EngineGroup = MapReader::EPoiGroup;
using ToPublicGroup = Morva::TypeLinkerTempl<EngineGroup, EPoiGroup>;
using MapReader::EPoiType;

// Takes a plain int so that the tests can pass numbers on which the converter must fall back to
// Unknown, such as 27 or 65535, as easily as mapped ones.
EPoiCategory CategoryOf(int engineType)
{
    return Morva::TypeLinkerTempl<EPoiType, EPoiCategory>()(static_cast<EPoiType>(engineType));
}

// The way back, with ints on both sides so that a loop can walk the categories and values outside
// them, -1 or 181, can be tried.
int EngineTypeOf(int category)
{
    return static_cast<int>(Morva::TypeLinkerTempl<EPoiCategory, EPoiType>()(static_cast<EPoiCategory>(category)));
}

// The engine's numbers have holes, the public ones run on without any, so the two drift apart with
// each hole: engine 28 is public 27, engine 164 is public 149, engine 229 is public 180.
TEST(PoiClassificationTest, CategoriesCloseTheGapsOfTheEngineTypes)
{
    struct Case
    {
        int engine;
        EPoiCategory category;
    };
    // Most rows sit on the two sides of a hole, 26, 27 and 28 for instance, where a wrong offset
    // in the mapping shows first. 65535 stands for a value far beyond the last mapped type.
    const Case cases[] = {
        {0, EPoiCategory::Unknown},
        {1, EPoiCategory::Rent_a_Car_Facility},
        {26, EPoiCategory::Car_Shipping_Terminal},
        {27, EPoiCategory::Unknown},
        {28, EPoiCategory::Camping_Ground},
        {120, EPoiCategory::Services},
        {121, EPoiCategory::Unknown},
        {129, EPoiCategory::Border_Point},
        {144, EPoiCategory::TrafficLights},
        {149, EPoiCategory::Unknown},
        {150, EPoiCategory::Parking_Garage},
        {162, EPoiCategory::Public_Transport_Stop},
        {163, EPoiCategory::Unknown},
        {164, EPoiCategory::Park_And_Ride},
        {180, EPoiCategory::Wikipedia},
        {199, EPoiCategory::Unknown},
        {200, EPoiCategory::Car_Repair_Facility},
        {229, EPoiCategory::Chevrolet_Car_Repair},
        {230, EPoiCategory::Unknown},
        {65535, EPoiCategory::Unknown},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.engine);
        EXPECT_EQ(CategoryOf(c.engine), c.category);
    }
    // The public numbers themselves are pinned, not just the names. Engine 180 is Wikipedia while
    // public 180 is Chevrolet_Car_Repair, so a plain cast between the two enums would give a wrong
    // category without any error.
    EXPECT_EQ(static_cast<int>(EPoiCategory::Camping_Ground), 27);
    EXPECT_EQ(static_cast<int>(EPoiCategory::Park_And_Ride), 149);
    EXPECT_EQ(static_cast<int>(EPoiCategory::Wikipedia), 150);
    EXPECT_EQ(static_cast<int>(EPoiCategory::Chevrolet_Car_Repair), 180);
}

// Walks the public range 1 to 180 there and back. As CategoryOf gives one category for one engine
// type, the round trip also proves that no two categories share an engine type.
TEST(PoiClassificationTest, EveryCategoryComesBackFromTheEngine)
{
    for (int category = 1; category <= 180; ++category)
    {
        SCOPED_TRACE(category);
        const int engine = EngineTypeOf(category);
        // 0 is the answer for a category without an engine type, so this names a missing entry
        // before the comparison below fails on it.
        EXPECT_NE(engine, 0);
        EXPECT_EQ(static_cast<int>(CategoryOf(engine)), category);
    }
    // Fixed pairs, because a round trip alone would also pass if both directions held the same
    // wrong pairing.
    EXPECT_EQ(EngineTypeOf(149), 164);
    EXPECT_EQ(EngineTypeOf(150), 180);
    EXPECT_EQ(EngineTypeOf(180), 229);
    // Unknown (0) and values on either side of 1 to 180 must end at engine type 0 rather than at a
    // neighbour's type.
    for (const int outside : {0, -1, 181, 100000})
        EXPECT_EQ(EngineTypeOf(outside), 0) << outside;
}

TEST(PoiClassificationTest, EngineGroupsBecomePublicOnesOrUnknown)
{
    struct Case
    {
        int engine;
        EPoiGroup group;
    };
    // The rows probe the ends of the two runs, 301 to 309 and 311 to 315, and the numbers just
    // outside them: 300, 310 and 316 become Unknown.
    const Case cases[] = {
        {0, EPoiGroup::Unknown},   {301, EPoiGroup::Food_and_Drink}, {309, EPoiGroup::Vehicle_Services},
        {310, EPoiGroup::Unknown}, {311, EPoiGroup::Emergency},      {315, EPoiGroup::BankATM},
        {316, EPoiGroup::Unknown}, {-9004, EPoiGroup::Unknown},      {300, EPoiGroup::Unknown},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.engine);
        EXPECT_EQ(ToPublicGroup()(static_cast<EngineGroup>(c.engine)), c.group);
    }
    // These values throw instead of becoming Unknown. -9004 is left out of the list on purpose of
    // the table above, which expects Unknown for it.
    for (const int deprecated : {-9006, -9005, -9003, -9002, -9001, -9000})
    {
        SCOPED_TRACE(deprecated);
        try
        {
            ToPublicGroup()(static_cast<EngineGroup>(deprecated));
            // Reached when the conversion returned. The failure is recorded and the loop goes on,
            // so one run reports each value that did not throw.
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& error)
        {
            EXPECT_STREQ(error.what(), "Deprecated MapReader::EPoiGroup type!");
        }
    }
}

TEST(ObjectIdTest, TheBytesRebuildTheEngineId)
{
    const MapReader::CObjectId poi = MapReader::CPoiIdImpl::Create(3, Library::CIso("mco"), 1234, -1, false);
    const Morva::ObjectId id{poi.Serialize().GetBytes()};
    // Fatal, since front() on an empty vector below would be undefined behaviour.
    ASSERT_FALSE(id.bytes.empty());
    // The first byte tells the kind of the id; the bytes {14} alone further down are this kind
    // with nothing after it.
    EXPECT_EQ(id.bytes.front(), 14);
    EXPECT_EQ(MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(id.bytes)), poi);
    // Bytes that are no id (a kind byte alone, nothing) give the invalid id, never a throw.
    EXPECT_FALSE(MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream({14})).IsValid());
    EXPECT_FALSE(MapReader::CObjectId::Deserialize(MapReader::CObjectId::CStream(Morva::ObjectId{}.bytes)).IsValid());
}
}  // namespace
