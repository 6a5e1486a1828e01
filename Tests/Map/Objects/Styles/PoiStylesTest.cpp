/*
 * Checks how the style of a POI type is put together from its category and its group, and how the
 * whole set is loaded from a skin. MergedPoiStyle is tested first on values built in memory.
 * LoadPoiTypeStyles is then run on the shipped skins and on a deliberately incomplete one, with
 * GroupOf telling it which group a type belongs to. PoiGroupTable is the measure of completeness:
 * its entry count is compared with the number of styles loaded and of errors logged.
 */
#include "Map/Source/Map/Objects/Styles/CPoiConfig.h"
#include "Map/Source/Map/Objects/Styles/PoiTypeStyles.h"

#include "Support/MapView/MapSkinFixture.h"

#include "Renderer/Source/3D/Objects/Fonts/CTextStyle.h"
#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapReader::EPoiGroup;
using MapReader::EPoiType;

class PoiStylesTest : public MorvaTest::MapSkinFixture
{
protected:
    // Scans the table from the start and returns the group of the first entry with this type, or
    // Unknown if there is none. It is static so that it can be handed to LoadPoiTypeStyles as a
    // plain function.
    static EPoiGroup GroupOf(EPoiType type)
    {
        for (const MapReader::SPoiTypeGroup& entry : MapReader::PoiGroupTable())
        {
            if (entry.m_eType == type)
                return entry.m_eGroup;
        }
        return EPoiGroup::Unknown;
    }
};

// Sets every field the merge test compares, so that no expectation about a group rests on a
// default.
Map::CPoiGroup Group(const char* icon, uint32_t colour, int32_t priority, float level, bool unnamed, bool enabled)
{
    Map::CPoiGroup group;
    group.mIcon = Root::CString(icon);
    group.mColor = colour;
    group.mPriority = priority;
    group.mZoomLevelMax = level;
    group.mShowWithoutText = unnamed;
    group.mEnabled = enabled;
    return group;
}

// A category's zero values come from its group, its own stay; "enabled" is the group's unless the category disabled
// itself, and a category without a group keeps what it has.
TEST(MergedPoiStyleTest, ACategoryTakesWhatItLeavesAtZeroFromItsGroup)
{
    // The two groups differ in the enabled flag alone, so a changed result between them comes from
    // that flag.
    const Map::CPoiGroup open = Group("G", 0xFF0000FFu, 30, 15.0f, true, true);
    const Map::CPoiGroup closed = Group("G", 0xFF0000FFu, 30, 15.0f, true, false);
    Map::CPoiCategory empty;
    Map::CPoiCategory own;
    own.mIcon = Root::CString("C");
    own.mColor = 0xFF00FF00u;
    own.mPriority = 7;
    own.mZoomLevelMax = 12.0f;
    // Not exactly zero, yet it must count as unset: the merged level is expected to be the group's
    // 15, not 0.00000001.
    Map::CPoiCategory nearlyZero;
    nearlyZero.mZoomLevelMax = 0.00000001f;
    Map::CPoiCategory disabled;
    disabled.mEnabled = false;
    // The rows refer to the categories and groups above instead of copying them, so those locals
    // must outlive the table.
    const struct
    {
        const char* name;
        const Map::CPoiCategory& category;
        const Map::CPoiGroup* group;
        const char* icon;
        uint32_t colour;
        int32_t priority;
        float level;
        bool unnamed;
        bool enabled;
    } cases[] = {
        {"empty in an open group", empty, &open, "G", 0xFF0000FFu, 30, 15.0f, true, true},
        {"empty in a closed group", empty, &closed, "G", 0xFF0000FFu, 30, 15.0f, true, false},
        {"its own values", own, &open, "C", 0xFF00FF00u, 7, 12.0f, true, true},
        {"a level within float precision of 0", nearlyZero, &open, "G", 0xFF0000FFu, 30, 15.0f, true, true},
        {"disabled in an open group", disabled, &open, "", 0u, 0, 0.0f, false, false},
        {"without a group", own, nullptr, "C", 0xFF00FF00u, 7, 12.0f, false, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Map::CPoiBase merged = Map::MergedPoiStyle(c.category, c.group);
        EXPECT_EQ(merged.mIcon, Root::CString(c.icon));
        EXPECT_EQ(merged.mColor, c.colour);
        EXPECT_EQ(merged.mPriority, c.priority);
        EXPECT_FLOAT_EQ(merged.mZoomLevelMax, c.level);
        EXPECT_EQ(merged.mShowWithoutText, c.unnamed);
        EXPECT_EQ(merged.mEnabled, c.enabled);
    }
    // Zero in both places stays zero: a group without a rank gives the category none, and no other
    // default is put in.
    const Map::CPoiGroup unranked = Group("G", 1u, 0, 15.0f, false, true);
    EXPECT_EQ(Map::MergedPoiStyle(empty, &unranked).mPriority, 0);
}

// Every POI type of the map data has its category and its group in the day and the night skin, each with an icon and
// a colour once merged; nothing is reported.
TEST_F(PoiStylesTest, TheShippedSkinsStyleEveryPoiType)
{
    ShipProjectSkins();
    for (const char* set : {"default", "night"})
    {
        SCOPED_TRACE(set);
        ASSERT_TRUE(Activate(set));
        const auto styles = Map::LoadPoiTypeStyles(*m_skins, GroupOf);
        // As many styles as table entries means that no type was left out for want of a category.
        EXPECT_EQ(styles.size(), MapReader::PoiGroupTable().size());
        for (const auto& [type, style] : styles)
        {
            SCOPED_TRACE(static_cast<int>(type));
            EXPECT_FALSE(style.mIcon.IsEmpty());
            EXPECT_NE(style.mColor, 0u);
            EXPECT_GT(style.mPriority, 0);
        }
        EXPECT_EQ(styles.at(EPoiType::Pharmacy).mIcon, Root::CStringConversion::FromUnicodeHex("U+F0FA"));
        const Library::ResPtr<Map::CPoiConfig> config = Get<Map::CPoiConfig>("map/pois/config");
        ASSERT_NE(config.Get(), nullptr);
        EXPECT_FLOAT_EQ(config->globalZoomLevel, 14.0f);
        EXPECT_EQ(config->maxTextSize.cx, 120);
        EXPECT_NE(Get<Library::CTextStyle>("map/pois/textstyle.name").Get(), nullptr);
    }
    EXPECT_EQ(m_log.CountContaining("E "), 0u);
}

// A group without its colour is refused, and its categories keep their own values; a type without a category is
// reported and left out, and a category never fails for a key it leaves out.
TEST_F(PoiStylesTest, BrokenAndMissingEntriesAreReportedAndTheRestLoads)
{
    // "Tourism" has no colour and so is refused, while "Emergency" is complete. "Museum" belongs
    // to the first and states just a priority; "Hospital_Polyclinic" belongs to the second and
    // states nothing, so what it ends up with comes from its group. The other types have no
    // category at all.
    ShipSkin(R"(<skin><map><pois>
      <groups>
        <object name="Tourism" type="Map::CPoiGroup">
          <icon value="U+F030"/><priority value="40"/><zoom_level_max value="14"/><show_without_text value="false"/>
        </object>
        <object name="Emergency" type="Map::CPoiGroup">
          <icon value="U+F0F9"/><color value="0xd0313aff"/><priority value="50"/><zoom_level_max value="14"/>
          <show_without_text value="true"/>
        </object>
      </groups>
      <categories>
        <object name="Museum" type="Map::CPoiCategory"><priority value="5"/></object>
        <object name="Hospital_Polyclinic" type="Map::CPoiCategory"/>
      </categories>
      <object name="config" type="Map::CPoiConfig"><global_zoom_level value="14"/>
        <max_text_size><x value="100"/><y value="40"/></max_text_size></object>
    </pois></map></skin>)");
    ASSERT_TRUE(Activate());
    const auto styles = Map::LoadPoiTypeStyles(*m_skins, GroupOf);
    // The two categories in the skin. The refused group does not take Museum down with it.
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles.at(EPoiType::Museum).mPriority, 5);
    // With its group refused there is nothing to fill the colour from, so it stays 0 while the
    // category's own priority 5 is kept.
    EXPECT_EQ(styles.at(EPoiType::Museum).mColor, 0u);
    EXPECT_EQ(styles.at(EPoiType::Hospital_Polyclinic).mPriority, 50);
    // The skin writes red, green, blue, alpha: 0xd0313aff is the bytes D0 31 3A FF. With red in
    // the lowest byte they read back as 0xFF3A31D0.
    EXPECT_EQ(styles.at(EPoiType::Hospital_Polyclinic).mColor, 0xFF3A31D0u);
    EXPECT_TRUE(styles.at(EPoiType::Hospital_Polyclinic).mShowWithoutText);
    // A minimum is enough for the loader's own message; the POI message below must appear exactly
    // once for the group.
    EXPECT_GE(m_log.CountContaining("E Skin \"default\" failed to load object \"map/pois/groups/Tourism\""), 1u);
    EXPECT_EQ(m_log.CountContaining("E Could not find POI group, id=Tourism"), 1u);
    EXPECT_EQ(m_log.CountContaining("E Could not find POI category, id=Pharmacy"), 1u);
    // One line for each type left out: the table's entries minus the two that loaded. A type
    // reported twice, or dropped silently, would break the equality.
    EXPECT_EQ(m_log.CountContaining("E Could not find POI category, id="),
              MapReader::PoiGroupTable().size() - styles.size());
    EXPECT_EQ(Get<Map::CPoiConfig>("map/pois/config").Get(), nullptr);
}
}  // namespace
