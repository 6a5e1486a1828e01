/*
 * Pins down the registered POI enumerations and the table that assigns types to groups. Names,
 * numbers and sizes are looked up through the runtime type information, so a renamed or renumbered
 * constant fails here. A new type changes the counts in both tests and one group size.
 */
#include "MapReader/Source/PoiTypes.h"

#include "Support/Roots/RegistryEnvironment.h"

#include "Root/Source/Base/CEnumInfo.h"
#include "Root/Source/Base/CRTTI.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using MapReader::EPoiGroup;
using MapReader::EPoiType;

TEST(PoiTypesTest, BothEnumerationsAreRegisteredByQualifiedNames)
{
    const Root::CEnumInfo* types = Root::CRTTI::GetEnumInfo("MapReader::EPoiType");
    const Root::CEnumInfo* groups = Root::CRTTI::GetEnumInfo("MapReader::EPoiGroup");
    ASSERT_NE(nullptr, types);
    ASSERT_NE(nullptr, groups);
    EXPECT_EQ(181, types->GetCount());
    EXPECT_EQ(2u, types->GetSize());
    EXPECT_EQ(21, groups->GetCount());
    EXPECT_EQ(4u, groups->GetSize());

    bool found = false;
    EXPECT_EQ(227, types->GetEnumConst("MapReader::EPoiType::Metro", &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(315, groups->GetEnumConst("MapReader::EPoiGroup::BankATM", &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(-9006, groups->GetEnumConst("MapReader::EPoiGroup::Extensions", &found));
    // The int64_t argument selects the lookup from number to name, which returns null for a number
    // without a constant, such as 27.
    EXPECT_STREQ("MapReader::EPoiType::Speed_Cameras", types->GetEnumConst(int64_t{207}));
    EXPECT_EQ(nullptr, types->GetEnumConst(int64_t{27}));
}

TEST(PoiTypesTest, GroupTableCoversEveryTypeButUnknownInOrder)
{
    const Root::CEnumInfo* types = Root::CRTTI::GetEnumInfo("MapReader::EPoiType");
    ASSERT_NE(nullptr, types);
    const auto table = MapReader::PoiGroupTable();
    // One less than the 181 registered types, as Unknown has no entry.
    ASSERT_EQ(180u, table.size());
    std::map<int, int> sizes;
    int previous = 0;
    for (const MapReader::SPoiTypeGroup& entry : table)
    {
        const int type = static_cast<int>(entry.m_eType);
        SCOPED_TRACE(type);
        // Strictly ascending numbers also rule out duplicates, and starting from 0 requires every
        // type to be positive.
        EXPECT_LT(previous, type);
        EXPECT_NE(nullptr, types->GetEnumConst(int64_t{type}));
        previous = type;
        ++sizes[static_cast<int>(entry.m_eGroup)];
    }
    // Group sizes as the format's table lists them.
    const std::map<int, int> expected{{301, 7},  {302, 1},  {303, 25}, {304, 10}, {305, 27}, {306, 22}, {307, 44},
                                      {308, 12}, {309, 13}, {311, 11}, {312, 1},  {313, 4},  {314, 1},  {315, 2}};
    // The expected sizes add up to 180, the length of the table. Comparing whole maps also catches
    // a group that is missing or unexpected.
    EXPECT_EQ(expected, sizes);
}
