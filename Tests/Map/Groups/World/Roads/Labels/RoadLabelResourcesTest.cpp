/*
 * Checks the skin resources that road labels are drawn with, by loading them from the project's
 * own skins and from small skins written inline. A skin is shipped and activated first, then Load
 * fetches the handles, and RefreshRectGlyph follows wherever the rectangle glyph is read. The
 * tests cover complete skins, the fallback from a type's text style to the street style, and
 * entries that are absent or malformed. The fixture's skin set and log are shared by all steps of
 * a test, so a test that loads several inline skins destroys the set in between.
 */
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Map::CRoadType;

// The shipped-skin test walks this list, so a colour left out of it goes unchecked.
constexpr ESignColor kEverySignColor[] = {ESignColor::Black,   ESignColor::White, ESignColor::GreenE,
                                          ESignColor::GreenA,  ESignColor::Blue,  ESignColor::BlueNavy,
                                          ESignColor::BlueMex, ESignColor::Red,   ESignColor::Yellow,
                                          ESignColor::Orange,  ESignColor::Brown};

// A road settings entry of one record: the major roads, with the text style given (none when empty).
std::string MajorRoadSettings(const std::string& textStyle)
{
    // An empty textStyle leaves the element out altogether instead of writing an empty value. The
    // distance function is referred to by its path, map/roads/function.distance, which follows
    // from the nesting inside the map element that Load adds. The last test cuts the scale element
    // out by its exact spelling, so that has to stay as it is.
    return R"(<roads><object name="function.distance" type="CLinearFunction"><parent type="CFunctionObject">
                <definition><x value="1"/><y value="40"/><z value="1"/><w value="40"/></definition></parent></object>
              <object name="settings" type="CRoadTypesSettings"><type_settings size="1">
                <data><key value="Map::CRoadType::RtMajor"/><value>
                  <max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="1"/>
                  <max_street_ground_distance value="3"/><max_street_radius value="1"/>
                  <max_distance_by_ground_distance value="map/roads/function.distance"/>)" +
           (textStyle.empty() ? std::string() : R"(<text_style value=")" + textStyle + R"("/>)") +
           R"(</value></data></type_settings>
                <simple_roads_zoom_level value="10"/><sign_padding><x value="4"/><y value="2"/></sign_padding>
                <major_roads_collection_delimiter value="Map::CRoadType::RtMajor"/></object></roads>)";
}

// The two colours differ so that a test can tell which style it was given. The skin writes alpha
// last, while m_ColorText has it in the top byte: 0x202020ff is read back as 0xFF202020.
constexpr const char* kTextStyles =
    R"(<textstyles><object name="textstyle.street" type="Library::CTextStyle"><font value="fonts/none"/><color value="0x101010ff"/></object>
         <object name="major" type="Library::CTextStyle"><font value="fonts/none"/><color value="0x202020ff"/></object></textstyles>)";

class RoadLabelResourcesTest : public MorvaTest::MapSkinFixture
{
protected:
    // Ships a skin with the given map section and loads the resources from it. Activation is
    // checked with EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. The returned reference is the fixture's one object, so a second call
    // changes what an earlier reference sees.
    Map::CRoadLabelResources& Load(const std::string& map)
    {
        ShipSkin("<skin><map>" + map + "</map></skin>");
        EXPECT_TRUE(Activate());
        m_resources.Load();
        m_resources.RefreshRectGlyph();
        return m_resources;
    }

    // Dereferenced while the fixture is being constructed, so the base class must have set m_skins
    // in its constructor; SetUp would be too late.
    Map::CRoadLabelResources m_resources{*m_skins};
};

// Both shipped skins give every resource the labels read, each road-sign colour its own and the night's apart from
// the day's, and the rectangle glyph as its character.
TEST_F(RoadLabelResourcesTest, TheShippedSkinsHoldEveryLabelResource)
{
    ShipProjectSkins();
    std::vector<uint32_t> dayColors;
    // The default set has to come first: its colours fill dayColors, which the night set is then
    // compared with, index by index.
    for (const char* set : {"default", "night"})
    {
        SCOPED_TRACE(set);
        ASSERT_TRUE(Activate(set));
        m_resources.Load();
        m_resources.RefreshRectGlyph();
        ASSERT_NE(m_resources.m_resStreetTextStyle.Get(), nullptr);
        EXPECT_NE(m_resources.m_resStreetTextStyle->m_ResFont.Get(), nullptr);
        ASSERT_NE(m_resources.m_resRoadSignIconTextStyle.Get(), nullptr);
        EXPECT_NE(m_resources.m_resRoadSignIconTextStyle->m_ResFont.Get(), nullptr);
        ASSERT_NE(m_resources.m_resRoadSignTextStyle.Get(), nullptr);
        EXPECT_NE(m_resources.m_resRoadSignTextStyle->m_ResFont.Get(), nullptr);
        // One settings record for every road type, so a new type needs a record in both skins.
        EXPECT_EQ(m_resources.GetRoadsSettings().size(), static_cast<size_t>(CRoadType::kTypeCount));
        EXPECT_GT(m_resources.m_resRoadSettings->m_signPadding.cx, 0);
        EXPECT_EQ(m_resources.m_rectGlyph.GetText(), Root::CString("\xEF\x83\x88"));  // U+F0C8
        // The hash has to match the new text, or lookups by key would miss the glyph.
        EXPECT_EQ(m_resources.m_rectGlyph.GetHash(), Root::CStringHashKey::Hash(Root::CString("\xEF\x83\x88")));
        std::vector<uint32_t> colors;
        for (const ESignColor color : kEverySignColor)
        {
            const Library::ResPtr<Library::CColor> resource = m_resources.RoadSignToColor(color);
            ASSERT_NE(resource.Get(), nullptr) << static_cast<int>(color);
            // None of the colours collected so far may have the same value, which makes all of
            // them distinct within a set.
            EXPECT_EQ(std::count(colors.begin(), colors.end(), resource->ColorRef()), 0) << static_cast<int>(color);
            colors.push_back(resource->ColorRef());
        }
        if (dayColors.empty())
            dayColors = colors;
        else
            for (size_t i = 0; i < colors.size(); ++i)
                EXPECT_NE(colors[i], dayColors[i]) << i;
        // The log is not emptied between the sets, so a line from either of them fails the test.
        EXPECT_TRUE(m_log.Lines().empty());
    }
}

// The colours by value: 1 to 11 their own key, anything else an empty handle.
TEST_F(RoadLabelResourcesTest, ARoadSignColourOutsideTheTableIsEmpty)
{
    ShipProjectSkins();
    ASSERT_TRUE(Activate());
    m_resources.Load();
    EXPECT_TRUE(m_resources.RoadSignToColor(ESignColor::BlueMex) ==
                m_skins->Get(Root::CString("map/roadSign/colors/color.blueMex")));
    // The values just below and just above the table, and a negative one.
    for (const int value : {0, 12, -1})
    {
        SCOPED_TRACE(value);
        EXPECT_TRUE(m_resources.RoadSignToColor(static_cast<ESignColor>(value)).IsEmpty());
    }
}

// A type's own text style when its record names one that loads; otherwise the street text style.
TEST_F(RoadLabelResourcesTest, TheTextStyleFallsBackToTheStreetStyle)
{
    // The last case names a style that no skin entry defines. Its record still loads, as the check
    // on GetRoadsSettings shows, and only the style falls back.
    const struct
    {
        const char* name;
        std::string textStyle;
        CRoadType::EType type;
        bool own;
    } cases[] = {
        {"a record with its style", "map/textstyles/major", CRoadType::RtMajor, true},
        {"a type without a record", "map/textstyles/major", CRoadType::RtLocal, false},
        {"a record without a style", "", CRoadType::RtMajor, false},
        {"a record whose style is missing", "map/textstyles/missing", CRoadType::RtMajor, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Map::CRoadLabelResources& resources = Load(kTextStyles + MajorRoadSettings(c.textStyle));
        const Library::ResPtr<Library::CTextStyle>& style = resources.GetTextStyle(c.type);
        ASSERT_NE(style.Get(), nullptr);
        EXPECT_EQ(style->m_ColorText, c.own ? 0xFF202020u : 0xFF101010u);
        EXPECT_TRUE(resources.GetRoadsSettings().contains(CRoadType::RtMajor));
        EXPECT_FALSE(resources.GetRoadsSettings().contains(CRoadType::RtLocal));
        // Removes this case's skin before the next one is shipped, as m_resources is loaded again
        // from the same skin set.
        m_skins->Destroy();
    }
}

// A skin without settings, glyph, fonts or colours leaves every handle empty and nothing throws; a bad entry is
// refused with the loader's line and leaves its handle without an object.
TEST_F(RoadLabelResourcesTest, MissingAndBrokenEntriesLeaveEmptyResources)
{
    Map::CRoadLabelResources& bare = Load(kTextStyles);
    EXPECT_TRUE(bare.GetRoadsSettings().empty());
    // The same address as from an object that never loaded anything: without settings both return
    // one shared empty map, not a map of their own.
    EXPECT_EQ(&bare.GetRoadsSettings(), &Map::CRoadLabelResources(*m_skins).GetRoadsSettings());
    for (int type = 0; type < CRoadType::kTypeCount; ++type)
    {
        // Compares the handles, so each type must get the street style itself and not merely one
        // that looks the same.
        EXPECT_TRUE(bare.GetTextStyle(static_cast<CRoadType::EType>(type)) == bare.m_resStreetTextStyle);
    }
    EXPECT_TRUE(bare.m_resRoadSignTextStyle.IsEmpty());
    EXPECT_TRUE(bare.m_resRectGlyph.IsEmpty());
    EXPECT_TRUE(bare.m_rectGlyph.GetText().IsEmpty());
    EXPECT_TRUE(bare.RoadSignToColor(ESignColor::Red).IsEmpty());
    m_skins->Destroy();

    // Drops the lines logged so far, so that the counts below belong to the broken skin alone.
    m_log.Take();
    // Three faults at once: an empty glyph string, a colour whose child element is spelled colour
    // instead of color, and settings without their scale. The 18 is the length of the scale
    // element being cut out; the position found in one string fits the other because both calls
    // build the same text.
    Map::CRoadLabelResources& broken = Load(
        R"(<roadSign><object name="string.rect_glyph" type="Library::CStringResource"><string value=""/></object>
             <colors><object name="color.red" type="Library::CColor"><colour value="0xff0000ff"/></object></colors>
           </roadSign>)" +
        MajorRoadSettings("").replace(MajorRoadSettings("").find("<scale value=\"1\"/>"), 18, ""));
    EXPECT_TRUE(broken.m_rectGlyph.GetText().IsEmpty());
    // Get is checked here instead of IsEmpty: the entry exists in the skin, but no object could be
    // loaded for it.
    EXPECT_EQ(broken.RoadSignToColor(ESignColor::Red).Get(), nullptr);
    EXPECT_EQ(m_log.CountContaining(R"(Cannot load object "color.red" (Library::CColor))"), 1u);
    // One incomplete record costs the whole settings object, not just that road type.
    EXPECT_TRUE(broken.GetRoadsSettings().empty());
    EXPECT_GE(m_log.CountContaining(R"(Cannot load object "settings" (CRoadTypesSettings))"), 1u);
}
}  // namespace
