/*
 * Checks the three static lookups around a road type: from the class bits in the map data to the
 * type, from the type to the element kind that holds it at a level, and between the type and its
 * text form. The first two run over tables that include values outside the enum, which have to end
 * in a defined fallback. The lookups keep no state between calls, so the tests need no fixture and
 * no order.
 */
#include "Map/Source/Map/Groups/World/Roads/CRoadType.h"

#include "Root/Source/Base/CEnumInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Map::CRoadType;
using MapReader::TElementType;

// Exactly one class bit names a type; nothing else is read bit by bit.
TEST(CRoadTypeTest, RoadClassesMapToTheStyleTypes)
{
    // The raw number is kept so that values without an enumerator can be cast in. 3 has the
    // motorway and main bits set and still gives RtOther, as do 0, the unassigned bit 2048 and all
    // bits together; testing bit by bit would return RtMotorway for 3.
    const struct
    {
        uint16_t roadClass;
        CRoadType::EType type;
    } cases[] = {
        {1, CRoadType::RtMotorway},
        {2, CRoadType::RtMain},
        {4, CRoadType::RtMajor},
        {8, CRoadType::RtSecondary},
        {16, CRoadType::RtLocalConnecting},
        {32, CRoadType::RtLocalHighImportance},
        {64, CRoadType::RtLocal},
        {128, CRoadType::RtLocalMinorImportance},
        {256, CRoadType::RtOther},
        {512, CRoadType::RtFerry},
        {1024, CRoadType::RtRailway},
        {0, CRoadType::RtOther},
        {3, CRoadType::RtOther},
        {2048, CRoadType::RtOther},
        {0xFFFF, CRoadType::RtOther},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.roadClass);
        EXPECT_EQ(CRoadType::GetType(static_cast<MapReader::ERoadType>(c.roadClass)), c.type);
    }
}

// Level 0 holds every type (major and secondary share class 2, local and other roads class 4); levels 1 to 3 hold
// no local roads.
TEST(CRoadTypeTest, EachTypeIsReadFromItsElementKindPerLevel)
{
    // The same element kind means different types by level: RoadClass3 holds connecting local
    // roads at level 0 but secondary roads at levels 1 to 3. A reader therefore has to pick the
    // lookup that fits its level. The int lets 11 and -1, just outside the enum, be cast in; both
    // give None.
    const struct
    {
        int type;
        TElementType::EType level0;
        TElementType::EType level123;
    } cases[] = {
        {CRoadType::RtMotorway, TElementType::RoadClass0, TElementType::RoadClass0},
        {CRoadType::RtMain, TElementType::RoadClass1, TElementType::RoadClass1},
        {CRoadType::RtMajor, TElementType::RoadClass2, TElementType::RoadClass2},
        {CRoadType::RtSecondary, TElementType::RoadClass2, TElementType::RoadClass3},
        {CRoadType::RtLocalConnecting, TElementType::RoadClass3, TElementType::RoadClass4},
        {CRoadType::RtLocalHighImportance, TElementType::RoadClass4, TElementType::None},
        {CRoadType::RtLocal, TElementType::RoadClass4, TElementType::None},
        {CRoadType::RtLocalMinorImportance, TElementType::RoadClass4, TElementType::None},
        {CRoadType::RtOther, TElementType::RoadClass4, TElementType::None},
        {CRoadType::RtFerry, TElementType::Ferry, TElementType::Ferry},
        {CRoadType::RtRailway, TElementType::Railway, TElementType::Railway},
        {11, TElementType::None, TElementType::None},
        {-1, TElementType::None, TElementType::None},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<CRoadType::EType>(c.type);
        EXPECT_EQ(CRoadType::GetElementByType0(type), c.level0);
        EXPECT_EQ(CRoadType::GetElementByType123(type), c.level123);
    }
}

// Skins name a road type by its qualified constant; the bare constant is no name.
TEST(CRoadTypeTest, TheTextFormIsTheQualifiedConstant)
{
    // The count ties the registration to kTypeCount, so a type added to one of them alone fails
    // here.
    const Root::CEnumInfo& info = Root::CEnumRegistration<CRoadType::EType>::m_enumInfo;
    EXPECT_EQ(info.GetCount(), CRoadType::kTypeCount);
    // Stops the test on null, since building a std::string from a null pointer is undefined.
    ASSERT_NE(info.GetEnumConst(int64_t{CRoadType::RtFerry}), nullptr);
    EXPECT_EQ(std::string(info.GetEnumConst(int64_t{CRoadType::RtFerry})), "Map::CRoadType::RtFerry");
    bool found = false;
    EXPECT_EQ(info.GetEnumConst("Map::CRoadType::RtFerry", &found), CRoadType::RtFerry);
    EXPECT_TRUE(found);
    // found is still true from the lookup before, so this also checks that a failed lookup writes
    // false instead of leaving the flag alone.
    info.GetEnumConst("RtFerry", &found);
    EXPECT_FALSE(found);
}
}  // namespace
