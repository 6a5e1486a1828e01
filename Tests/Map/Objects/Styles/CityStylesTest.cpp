/*
 * Checks how city-centre types map to style names and how the styles behind those names load from
 * skins. CityStyleName is first tested alone, without a skin; the shipped-skin test then builds
 * its lookup keys from it, so a name that no skin object carries fails there. The skin tests ship
 * their files, activate a set and then read styles, in that order. The log kept by the fixture
 * tells at the end of a test whether objects were refused.
 */
#include "Map/Source/Map/Objects/Styles/CAddressPointConfig.h"
#include "Map/Source/Map/Objects/Styles/CCityCentersConfig.h"
#include "Map/Source/Map/Objects/Styles/CCityConfig.h"

#include "Support/MapView/MapSkinFixture.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapReader::ECityCentersType;

class CityStylesTest : public MorvaTest::MapSkinFixture
{
};

// Capitals above a million and all capitals share one style, as do the capitals of the smaller classes with their
// class; the unknown type and values past the last have none.
TEST(CityStyleNameTest, TypesNameTheirStyle)
{
    // A null name stands for a type that has no style. The table samples the types rather than
    // listing them all; the shipped-skin test below walks the whole range.
    const struct
    {
        ECityCentersType type;
        const char* name;
    } cases[] = {
        {ECityCentersType::UnknownType, nullptr},
        {ECityCentersType::CityAllCapital, "aboveMilion-capitals"},
        {ECityCentersType::CityAboveMillionCapital, "aboveMilion-capitals"},
        {ECityCentersType::CityAboveMillion, "aboveMilion"},
        {ECityCentersType::CityBelowFiftyThousandCapital, "belowFiftyThousand"},
        {ECityCentersType::CityBelowTwentyThousand, "belowTwentyThousand"},
        {ECityCentersType::CityBelowFiveThousand, "belowFiveThousand"},
        {ECityCentersType::WaterCenterHigher, "WaterCenter-higher"},
        {ECityCentersType::BrunnelCenter, "BrunnelCenter"},
        {ECityCentersType::ProvinceCenter, "provinceCenter"},
        {ECityCentersType::_Last, nullptr},
        {static_cast<ECityCentersType>(200), nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Null is compared as a pointer, the names by their characters, because equal text in two
        // string literals need not have the same address.
        if (c.name == nullptr)
            EXPECT_EQ(Map::CityStyleName(c.type), nullptr);
        else
            EXPECT_STREQ(Map::CityStyleName(c.type), c.name);
    }
}

// Every city-centre type has its style in the day skin and in the night over it, with a text style that loads; the
// shared sizes and the house-number style load too.
TEST_F(CityStylesTest, TheShippedSkinsStyleEveryCityCentreType)
{
    ShipProjectSkins();
    for (const char* set : {"default", "night"})
    {
        ASSERT_TRUE(Activate(set)) << set;
        // Starts at 1 and stops before _Last so that each name is non-null: appending a null name
        // to the std::string below would be undefined behaviour. A type added before _Last is
        // covered without a change here, and needs a style in the shipped skins.
        for (int type = 1; type < static_cast<int>(ECityCentersType::_Last); ++type)
        {
            SCOPED_TRACE(std::string(set) + " " + std::to_string(type));
            const std::string key = std::string("map/city/") + Map::CityStyleName(static_cast<ECityCentersType>(type));
            const Library::ResPtr<Map::CCityConfig> style = Get<Map::CCityConfig>(key.c_str());
            ASSERT_NE(style.Get(), nullptr);
            EXPECT_GT(style->mGroundVis, 0.0f);
            EXPECT_NE(style->mResTextStyle.Get(), nullptr);
        }
        const Library::ResPtr<Map::CCityCentersConfig> centres =
            Get<Map::CCityCentersConfig>("map/city/city_centers_config");
        ASSERT_NE(centres.Get(), nullptr);
        // Area names get a smaller width limit than other centre names, in both sets.
        EXPECT_GT(centres->mMaxTextSize.cx, centres->mMaxAreaTextSize.cx);
        const Library::ResPtr<Map::CAddressPointConfig> numbers =
            Get<Map::CAddressPointConfig>("map/addresspoints/config");
        ASSERT_NE(numbers.Get(), nullptr);
        EXPECT_NE(numbers->GetTextStyle().Get(), nullptr);
        EXPECT_EQ(numbers->GetTextPadding().cx, 2);
    }
    // Read once after the loop, so an error line from either set fails the test.
    EXPECT_EQ(m_log.CountContaining("E "), 0u);
}

// A style without its priority, text style or distance is refused with the object named, and the others load; the
// optional keys keep false, false and no icon.
TEST_F(CityStylesTest, ABrokenCityStyleIsRefusedAndTheRestLoads)
{
    // "plain" gives the required keys alone and "full" adds the optional ones, while "unranked" is
    // "plain" without its priority. "sizes" and "numbers" each leave out part of what their type
    // requires. All the city styles here point at the one text style "styles/name", so their text
    // style can't be the cause of a refusal.
    ShipSkin(R"(<skin>
      <styles><object name="name" type="Library::CTextStyle"><font value="fonts/none"/><color value="0x000000ff"/></object></styles>
      <city>
        <object name="plain" type="Map::CCityConfig">
          <max_ground_distance value="5"/><priority value="3"/><text_style value="styles/name"/>
        </object>
        <object name="unranked" type="Map::CCityConfig">
          <max_ground_distance value="5"/><text_style value="styles/name"/>
        </object>
        <object name="full" type="Map::CCityConfig">
          <max_ground_distance value="50"/><priority value="9"/><text_style value="styles/name"/>
          <capitals value="true"/><multi_position value="true"/><icon value="U+F005"/>
        </object>
        <object name="sizes" type="Map::CCityCentersConfig">
          <max_text_size><x value="100"/><y value="40"/></max_text_size>
          <text_padding><x value="2"/><y value="1"/></text_padding>
        </object>
        <object name="numbers" type="Map::CAddressPointConfig"><text_style value="styles/name"/></object>
      </city>
    </skin>)");
    ASSERT_TRUE(Activate());
    const Library::ResPtr<Map::CCityConfig> plain = Get<Map::CCityConfig>("city/plain");
    ASSERT_NE(plain.Get(), nullptr);
    EXPECT_FALSE(plain->mCapitals);
    EXPECT_FALSE(plain->mMultiPosition);
    EXPECT_TRUE(plain->mIcon.IsEmpty());
    EXPECT_EQ(plain->mPriority, 3);
    // The text style is a shared resource: the reference inside the city style and a direct lookup
    // of the same key give the same object, not two equal copies.
    EXPECT_EQ(plain->mResTextStyle, Get<Library::CTextStyle>("styles/name"));
    // The distance limit itself is excluded: with max_ground_distance 5 the city shows at 4.9 and
    // no longer at 5.0.
    EXPECT_TRUE(plain->ShowsAt(4.9f));
    EXPECT_FALSE(plain->ShowsAt(5.0f));
    const Library::ResPtr<Map::CCityConfig> full = Get<Map::CCityConfig>("city/full");
    ASSERT_NE(full.Get(), nullptr);
    EXPECT_TRUE(full->mCapitals);
    EXPECT_TRUE(full->mMultiPosition);
    EXPECT_EQ(full->mIcon, Root::CStringConversion::FromUnicodeHex("U+F005"));
    for (const char* refused : {"city/unranked", "city/sizes", "city/numbers"})
    {
        SCOPED_TRACE(refused);
        EXPECT_EQ(Get<Library::CResource>(refused).Get(), nullptr);
        // Exactly one line per refused object, with the full key in it; the closing quote keeps a
        // longer key with the same start from being counted.
        EXPECT_EQ(m_log.CountContaining(std::string("E Skin \"default\" failed to load object \"") + refused + "\""),
                  1u);
    }
}
}  // namespace
