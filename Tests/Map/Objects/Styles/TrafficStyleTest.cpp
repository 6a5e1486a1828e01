/*
 * Checks how the traffic icon style is read from skin XML: each test ships skin text, activates it
 * and fetches the object at "map/traffic/config". Single entries, good and bad, show which
 * mistakes lose the whole style and which only leave a field empty or false. Memory sizes are then
 * compared for no, one and two entries, and last the project's own skins are loaded and must be
 * complete and free of logged errors.
 */
#include "Map/Source/Map/Objects/Styles/CTrafficConfig.h"

#include "Support/MapView/MapSkinFixture.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Map::ETMCTraffic;

class TrafficStyleTest : public MorvaTest::MapSkinFixture
{
protected:
    // The style "map/traffic/config" of the entries, beside the colour "map/traffic/colors/jam".
    Library::ResPtr<Map::CTrafficConfig> Load(const std::string& entries)
    {
        ShipSkin(R"(<skin><map><traffic>
          <colors><object name="jam" type="Library::CColor"><color value="0xe05a20ff"/></object></colors>
          <object name="config" type="Map::CTrafficConfig"><traffic_icons>)" +
                 entries + "</traffic_icons></object></traffic></map></skin>");
        // A fatal gtest assertion needs a void function and this one returns the style, so a
        // failed activation is only recorded and the Get below still runs.
        EXPECT_TRUE(Activate());
        return Get<Map::CTrafficConfig>("map/traffic/config");
    }
};

// Wraps the members in one key/value pair of the traffic_icons map. The kind is passed without its
// qualifier, which is added here: "eTMCClosure" becomes the key "Map::ETMCTraffic::eTMCClosure".
std::string Entry(const char* kind, const char* members)
{
    return std::string(R"(<data><key value="Map::ETMCTraffic::)") + kind + R"("/><value>)" + members +
           "</value></data>";
}

TEST_F(TrafficStyleTest, EntriesLoadWithTheirKindColourAndVisibility)
{
    // Only "true" and "True" set the flag; "yes" and "1" are read as false without failing the
    // load. A colour reference that finds nothing leaves a null colour in a loaded entry, whereas
    // a missing always_visible or an unknown kind loses the whole config object.
    const struct
    {
        const char* name;
        std::string entry;
        bool loads;
        // This and coloured are compared only when loads is true, so their values in the failing
        // cases have no effect.
        bool alwaysVisible;
        bool coloured;
    } cases[] = {
        {"no far glyph",
         Entry("eTMCRoadWorks",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/><always_visible value="true"/>)"),
         true, true, true},
        {"True",
         Entry("eTMCRoadWorks",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/><always_visible value="True"/>)"),
         true, true, true},
        {"yes",
         Entry("eTMCRoadWorks",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/><always_visible value="yes"/>)"),
         true, false, true},
        {"1",
         Entry("eTMCRoadWorks",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/><always_visible value="1"/>)"),
         true, false, true},
        {"a colour no skin holds",
         Entry("eTMCRoadWorks",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/none"/><always_visible value="true"/>)"),
         true, true, false},
        {"no visibility", Entry("eTMCRoadWorks", R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/>)"),
         false, false, false},
        {"no such kind",
         Entry("eTMCRoadWork",
               R"(<icon value="U+F0AD"/><color value="map/traffic/colors/jam"/><always_visible value="true"/>)"),
         false, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Library::ResPtr<Map::CTrafficConfig> style = Load(c.entry);
        if (!c.loads)
        {
            EXPECT_EQ(style.Get(), nullptr);
            // The loop runs both failing cases against the one fixture log, so the count is a
            // lower bound.
            EXPECT_GE(m_log.CountContaining("E Skin \"default\" failed to load object \"map/traffic/config\""), 1u);
            continue;
        }
        ASSERT_NE(style.Get(), nullptr);
        const Map::CTrafficIcon& icon = style->trafficIcons.at(ETMCTraffic::eTMCRoadWorks);
        EXPECT_EQ(icon.mIcon, Root::CStringConversion::FromUnicodeHex("U+F0AD"));
        // No case gives an icon_high: leaving it out yields an empty string, unlike a missing
        // always_visible, which fails the load.
        EXPECT_TRUE(icon.mIconHigh.IsEmpty());
        EXPECT_EQ(icon.mAlwaysVisible, c.alwaysVisible);
        EXPECT_EQ(icon.mResColor.Get() != nullptr, c.coloured);
    }
    EXPECT_EQ(static_cast<int>(ETMCTraffic::eTMCRoadWorks), 22);
    EXPECT_EQ(static_cast<int>(ETMCTraffic::eTMCTrafficFlowFree), 43);
}

TEST_F(TrafficStyleTest, KindsAreReadByTheirFullNameAndEachCostsTheSame)
{
    const char* const members =
        R"(<icon value="U+F05E"/><icon_high value="U+F05E"/><color value="map/traffic/colors/jam"/>
        <always_visible value="false"/>)";
    const Library::ResPtr<Map::CTrafficConfig> none = Load("");
    ASSERT_NE(none.Get(), nullptr);
    EXPECT_TRUE(none->trafficIcons.empty());
    const int32_t empty = none->GetSize(Library::CResource::MtMem);
    const Library::ResPtr<Map::CTrafficConfig> one = Load(Entry("eTMCBridgeTunelBlocked", members));
    ASSERT_NE(one.Get(), nullptr);
    EXPECT_EQ(one->trafficIcons.begin()->first, static_cast<ETMCTraffic>(18));
    EXPECT_FALSE(one->trafficIcons.begin()->second.mIconHigh.IsEmpty());
    const int32_t single = one->GetSize(Library::CResource::MtMem);
    const int32_t pair = Load(Entry("eTMCBridgeTunelBlocked", members) + Entry("eTMCClosure", members))
                             ->GetSize(Library::CResource::MtMem);
    // Both entries have the same members, so each must add the same amount. With a size of E when
    // empty and d per entry, (E + 2d) - (E + d) equals (E + d) - E.
    EXPECT_EQ(pair - single, single - empty);
    EXPECT_EQ(one->GetSize(Library::CResource::MtVideoMem), 0);
}

// The shipped skins give every kind an icon with a colour of their own, day and night.
TEST_F(TrafficStyleTest, TheShippedSkinsStyleEveryKind)
{
    ShipProjectSkins();
    for (const char* set : {"default", "night"})
    {
        SCOPED_TRACE(set);
        ASSERT_TRUE(Activate(set));
        const Library::ResPtr<Map::CTrafficConfig> style = Get<Map::CTrafficConfig>("map/traffic/config");
        ASSERT_NE(style.Get(), nullptr);
        // Kinds numbered 0 to 43 make 44 entries. A style that gains or loses an entry in either
        // skin changes this count.
        EXPECT_EQ(style->trafficIcons.size(), 44u);
        for (const auto& [kind, icon] : style->trafficIcons)
        {
            SCOPED_TRACE(static_cast<int>(kind));
            EXPECT_FALSE(icon.mIcon.IsEmpty());
            EXPECT_NE(icon.mResColor.Get(), nullptr);
        }
        EXPECT_TRUE(style->trafficIcons.at(ETMCTraffic::eTMCClosure).mAlwaysVisible);
    }
    // Taken after both skins were activated and read, so an error logged by either one fails the
    // test.
    EXPECT_EQ(m_log.CountContaining("E "), 0u);
}
}  // namespace
