/*
 * Loads border settings from small skins written for each test and checks which records are
 * accepted and what values they give. Entry wraps a record with its key, Settings wraps the
 * records as one object, and Load ships that object together with the functions it refers to,
 * activates the skin and fetches the result. A refused entry comes back as a null pointer with a
 * line in the log.
 */
#include "Map/Source/Map/Groups/World/Borders/Styles/CBorderSettings.h"

#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Map::CBorderTypesSettings;
using Map::EBorderType;

// The required keys of a record, and what they name.
constexpr const char* kRequired =
    R"(<scale_width value="2"/><max_ground_distance value="20000"/>
       <max_distance_by_ground_distance value="map/borders/functions/function.max_distance"/>
       <mask value="map/borders/textures/mask"/><mask_scale value="4"/>)";
// The first function gives back its input within its range, so 20 yields 20. The second runs
// straight between its two points: 14 is halfway from 10 to 18, so the result is halfway from 2 to
// 12, which is 7.
constexpr const char* kFunctions =
    R"(<functions>
         <object name="function.max_distance" type="CLinearFunction"><parent type="CFunctionObject">
           <definition><x value="1"/><y value="40"/><z value="1"/><w value="40"/></definition>
         </parent></object>
         <object name="function.width" type="CLinearSeqmentsFunction"><definition value="10 ~ 2; 18 ~ 12"/></object>
       </functions>)";

// The type is written into the key as given, so that a test can also pass a malformed or unknown
// one.
std::string Entry(const char* type, const std::string& record)
{
    return std::string(R"(<data><key value=")") + type + R"("/><value>)" + record + "</value></data>";
}

std::string Settings(const std::string& typeSettings)
{
    return R"(<object name="settings" type="Map::CBorderTypesSettings">)" + typeSettings + "</object>";
}

class BorderSettingsTest : public MorvaTest::MapSkinFixture
{
protected:
    Library::ResPtr<CBorderTypesSettings> Load(const std::string& settings)
    {
        // The nesting of the elements makes the resource path: settings inside map and borders is
        // fetched as map/borders/settings. The functions must go into the same skin, since the
        // records name them by such paths.
        ShipSkin("<skin><map><borders>" + std::string(kFunctions) + settings + "</borders></map></skin>");
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Activate());
        return Get<CBorderTypesSettings>("map/borders/settings");
    }
};

// Optional keys left out keep their defaults; the state's key is the constant of value 1.
TEST_F(BorderSettingsTest, ARecordOfTheRequiredKeysAloneLoadsWithTheDefaultsForTheRest)
{
    const Library::ResPtr<CBorderTypesSettings> settings = Load(
        Settings(R"(<type_settings size="2">)" + Entry("Map::EBorderType::Country", kRequired) +
                 Entry("Map::EBorderType::State",
                       std::string(kRequired) + R"(<width_by_zoom_level value="map/borders/functions/function.width"/>
                                                        <border_width_scale value="0.5"/>)") +
                 "</type_settings>"));
    ASSERT_NE(settings.Get(), nullptr);
    ASSERT_EQ(settings->m_mapSettings.size(), 2u);
    const Map::CBorderSettings& country = settings->m_mapSettings.at(EBorderType::Country);
    EXPECT_FLOAT_EQ(country.mWidthScale, 2.0f);
    EXPECT_FLOAT_EQ(country.mBorderWidthScale, 1.0f);
    EXPECT_FLOAT_EQ(country.mMaxGroundDistance, 20000.0f);
    EXPECT_FLOAT_EQ(country.mMaskScale, 4.0f);
    // An optional function that is left out stays a null reference, so code that uses it has to
    // check first.
    EXPECT_EQ(country.mWidthByZoomLevel.Get(), nullptr);
    EXPECT_EQ(country.mColorsByZoomLevel.Get(), nullptr);
    ASSERT_NE(country.mMaxDistanceByGroundDistance.Get(), nullptr);
    EXPECT_FLOAT_EQ(country.mMaxDistanceByGroundDistance->GetValue(20.0f), 20.0f);
    const Map::CBorderSettings& state = settings->m_mapSettings.at(static_cast<EBorderType>(1));
    ASSERT_NE(state.mWidthByZoomLevel.Get(), nullptr);
    EXPECT_FLOAT_EQ(state.mWidthByZoomLevel->GetValue(14.0f), 7.0f);
    EXPECT_FLOAT_EQ(state.mBorderWidthScale, 0.5f);
    // The reported size must cover more than the two records themselves, while nothing is counted
    // as video memory.
    EXPECT_GT(settings->GetSize(Library::CResource::MtMem), 2 * static_cast<int32_t>(sizeof(Map::CBorderSettings)));
    EXPECT_EQ(settings->GetSize(Library::CResource::MtVideoMem), 0);
}

// A bad record, key or count refuses the whole entry with the reflection's line.
TEST_F(BorderSettingsTest, ABadRecordRefusesTheWholeEntry)
{
    const std::string country = Entry("Map::EBorderType::Country", kRequired);
    const struct
    {
        const char* name;
        std::string typeSettings;
        // Whether the entry loads. The stated size may be left out, but if present it must equal
        // the number of records, and the key needs its full qualified name.
        bool loads;
    } cases[] = {
        {"no size stated", "<type_settings>" + country + "</type_settings>", true},
        {"size 2 for one record", R"(<type_settings size="2">)" + country + "</type_settings>", false},
        {"a record without mask_scale",
         R"(<type_settings size="1">)" +
             Entry("Map::EBorderType::Country",
                   R"(<scale_width value="2"/><max_ground_distance value="20000"/>
                      <max_distance_by_ground_distance value="map/borders/functions/function.max_distance"/>
                      <mask value="map/borders/textures/mask"/>)") +
             "</type_settings>",
         false},
        {"a bare constant as key", R"(<type_settings size="1">)" + Entry("Country", kRequired) + "</type_settings>",
         false},
        {"a type beyond the two",
         R"(<type_settings size="1">)" + Entry("Map::EBorderType::Province", kRequired) + "</type_settings>", false},
        {"no type_settings", "", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the lines of the previous case, so that the count below cannot be met by an older
        // refusal.
        m_log.Take();
        const Library::ResPtr<CBorderTypesSettings> settings = Load(Settings(c.typeSettings));
        EXPECT_EQ(settings.Get() != nullptr, c.loads);
        // At least one line, since the number of lines a refusal logs is not part of the check.
        if (!c.loads)
            EXPECT_GE(m_log.CountContaining("Cannot load"), 1u);
        // Each case ships a different skin under the same path, so the skins are torn down before
        // the next one is loaded.
        m_skins->Destroy();
    }
}
}  // namespace
