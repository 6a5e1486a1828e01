/*
 * Loads road settings from small skins written as text, and from the shipped ones, and checks what
 * arrives in the typed records. The text helpers nest: a record goes into Entry, entries go into
 * Settings, and Load wraps the result in a skin, activates it and fetches the entry by its path. A
 * refused entry shows as an empty handle while the activation itself still succeeds, so the tests
 * look at the handle and the log. Tests that activate several skins destroy the loaded ones before
 * the next round.
 */
#include "Map/Source/Map/Groups/World/Roads/CPathBorderControl.h"
#include "Map/Source/Map/Groups/World/Roads/CRoadTypesSettings.h"

#include "Support/Environment/ScopedEnvironment.h"
#include "Support/MapView/MapSkinFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using Map::CRoadType;

// A record with every required key, and the function it names.
constexpr const char* kRecord =
    R"(<max_ground_distance value="40"/><max_sign_ground_distance value="20"/><scale value="2"/>
       <max_street_ground_distance value="3"/><max_street_radius value="1.5"/>
       <max_distance_by_ground_distance value="map/roads/function.distance"/>)";
// The width function is given by points of zoom level and width, linear in between: at level 14,
// halfway from 10 to 18, it gives 2 + (12 - 2) * 4 / 8 = 7. The distance function returns 20 for
// 20.
constexpr const char* kFunctions =
    R"(<object name="function.distance" type="CLinearFunction"><parent type="CFunctionObject">
         <definition><x value="1"/><y value="40"/><z value="1"/><w value="40"/></definition>
       </parent></object>
       <object name="function.width" type="CLinearSeqmentsFunction"><definition value="10 ~ 2; 18 ~ 12"/></object>)";

// The record goes in unescaped as nested markup, so it has to be well-formed by itself. The type
// is the text of the key, which lets a test pass a key that does not resolve.
std::string Entry(const char* type, const std::string& record)
{
    return std::string(R"(<data><key value=")") + type + R"("/><value>)" + record + "</value></data>";
}

// Everything but the type settings is fixed and valid here, so a refusal in a test comes from the
// part it passes in.
std::string Settings(const std::string& typeSettings)
{
    return R"(<object name="settings" type="CRoadTypesSettings">)" + typeSettings +
           R"(<simple_roads_zoom_level value="12"/><sign_padding><x value="4"/><y value="2"/></sign_padding>
              <major_roads_collection_delimiter value="Map::CRoadType::RtMajor"/></object>)";
}

class RoadSettingsTest : public MorvaTest::MapSkinFixture
{
protected:
    // Returns an empty handle when the entry is refused; the activation is expected to succeed
    // even then. The functions are shipped in the same roads section because the records name them
    // by the path map/roads/.
    Library::ResPtr<CRoadTypesSettings> Load(const std::string& settings)
    {
        ShipSkin("<skin><map><roads>" + std::string(kFunctions) + settings + "</roads></map></skin>");
        EXPECT_TRUE(Activate());
        return Get<CRoadTypesSettings>("map/roads/settings");
    }
};

// What the layer reads of a complete entry; optional keys left out keep their defaults, handles that name nothing
// stay empty.
TEST_F(RoadSettingsTest, ACompleteEntryGivesEachTypeItsRecord)
{
    // Set before the load, since the sign padding is scaled by it: 4 by 2 in the skin becomes 12
    // by 6 at scale 3.
    const MorvaTest::ScopedEnvironment scale({{"GDK_SCALE", "3"}, {"QT_SCALE_FACTOR", ""}});
    const Library::ResPtr<CRoadTypesSettings> settings =
        Load(Settings(R"(<type_settings size="2">)" +
                      Entry("Map::CRoadType::RtMajor",
                            std::string(kRecord) + R"(<width_by_zoom_level value="map/roads/function.width"/>
                                        <text_style value="map/textstyles/missing"/>)") +
                      Entry("Map::CRoadType::RtFerry", std::string(kRecord) + R"(<border_scale value="0.5"/>)") +
                      "</type_settings>"));
    ASSERT_NE(settings.Get(), nullptr);
    ASSERT_EQ(settings->m_mapSettings.size(), 2u);
    const CRoadSettings& major = settings->m_mapSettings.at(CRoadType::RtMajor);
    EXPECT_FLOAT_EQ(major.m_fScale, 2.0f);
    // The major record leaves the border scale out and gets 1, while the ferry record below states
    // 0.5, so a default in one record does not depend on the other.
    EXPECT_FLOAT_EQ(major.m_fBorderScale, 1.0f);
    EXPECT_FLOAT_EQ(major.m_fMaxStreetRadius, 1.5f);
    EXPECT_FLOAT_EQ(major.m_fMaskOnewayScale, 5.0f);
    EXPECT_TRUE(major.m_bBlendToBorder);
    ASSERT_NE(major.m_resMaxDistanceByGroundDistance.Get(), nullptr);
    EXPECT_FLOAT_EQ(major.m_resMaxDistanceByGroundDistance->GetValue(20.0f), 20.0f);
    ASSERT_NE(major.mWidthByZoomLevel.Get(), nullptr);
    EXPECT_FLOAT_EQ(major.mWidthByZoomLevel->GetValue(14.0f), 7.0f);
    // Two ways to an empty handle: the text style is named but does not exist, the colours key is
    // left out. Neither refuses the record, so users of these handles must check them.
    EXPECT_EQ(major.m_resTextStyle.Get(), nullptr);
    EXPECT_EQ(major.mColorsByZoomLevel.Get(), nullptr);
    EXPECT_FLOAT_EQ(settings->m_mapSettings.at(CRoadType::RtFerry).m_fBorderScale, 0.5f);
    EXPECT_FLOAT_EQ(settings->m_simpleRoadsZoomLevel, 12.0f);
    EXPECT_EQ(settings->m_signPadding.cx, 12);
    EXPECT_EQ(settings->m_signPadding.cy, 6);
    EXPECT_EQ(settings->m_majorRoadsDelimiter, CRoadType::RtMajor);
    // The memory size has to count the records held in the map, not just the settings object,
    // hence more than two records' worth.
    EXPECT_GT(settings->GetSize(Library::CResource::MtMem), 2 * static_cast<int32_t>(sizeof(CRoadSettings)));
    EXPECT_EQ(settings->GetSize(Library::CResource::MtVideoMem), 0);
}

// A bad setting refuses the whole entry with the reflection's line; the stated count must match the records kept,
// and of two records of one type the first stays.
TEST_F(RoadSettingsTest, ABadSettingRefusesTheEntry)
{
    const std::string major = Entry("Map::CRoadType::RtMajor", kRecord);
    const std::string ferry = Entry("Map::CRoadType::RtFerry", kRecord);
    // The size is compared with the records kept after duplicates are dropped: two records of one
    // type pass with size 1 and fail with size 2. Without a stated size nothing is compared. Keys
    // need the full constant, Map::CRoadType::RtMajor. One faulty record costs the whole entry,
    // and without the section the log names the object instead of the member.
    const struct
    {
        const char* name;
        std::string typeSettings;
        bool loads;
        const char* logged;
    } cases[] = {
        {"no size stated", "<type_settings>" + major + ferry + "</type_settings>", true, nullptr},
        {"size 3 for two records", R"(<type_settings size="3">)" + major + ferry + "</type_settings>", false,
         "Cannot load member m_mapSettings"},
        {"one type twice, size 1", R"(<type_settings size="1">)" + major + major + "</type_settings>", true, nullptr},
        {"one type twice, size 2", R"(<type_settings size="2">)" + major + major + "</type_settings>", false,
         "Cannot load member m_mapSettings"},
        {"a bare constant as key", R"(<type_settings size="1">)" + Entry("RtMajor", kRecord) + "</type_settings>",
         false, "Cannot load member m_mapSettings"},
        {"a record without scale",
         R"(<type_settings size="1">)" +
             Entry("Map::CRoadType::RtMajor",
                   R"(<max_ground_distance value="40"/><max_sign_ground_distance value="20"/>
                      <max_street_ground_distance value="3"/><max_street_radius value="1.5"/>
                      <max_distance_by_ground_distance value="map/roads/function.distance"/>)") +
             "</type_settings>",
         false, "Cannot load member m_mapSettings"},
        {"no type_settings", "", false, R"(Cannot load object "settings" (CRoadTypesSettings))"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Several cases expect the same line, so one left over from an earlier case must not count
        // for this one.
        m_log.Take();
        const Library::ResPtr<CRoadTypesSettings> settings = Load(Settings(c.typeSettings));
        EXPECT_EQ(settings.Get() != nullptr, c.loads);
        if (c.logged != nullptr)
            EXPECT_GE(m_log.CountContaining(c.logged), 1u);
        // Each round ships and activates its own skin, so the loaded one goes first.
        m_skins->Destroy();
    }
}

TEST_F(RoadSettingsTest, ANewEntryHoldsTheLayerDefaults)
{
    // Built directly, without a skin; a loaded entry overwrites these values, as the first test
    // shows with level 12 and RtMajor.
    const CRoadTypesSettings settings;
    EXPECT_EQ(settings.m_majorRoadsDelimiter, CRoadType::RtMotorway);
    EXPECT_FLOAT_EQ(settings.m_simpleRoadsZoomLevel, 10.0f);
    EXPECT_TRUE(settings.m_mapSettings.empty());
}

// The border share is the percentage clamped to 0..100, the pixel bounds pass as they are.
TEST_F(RoadSettingsTest, ThePathBorderReachesEffectsAsAShareAndTwoBounds)
{
    const struct
    {
        float percent;
        float share;
    } cases[] = {{25.0f, 0.25f}, {150.0f, 1.0f}, {-10.0f, 0.0f}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.percent);
        // The minimum is not set, so the 1 expected in y below is its default; x carries the share
        // and z the maximum of 6.
        CPathBorderControl border;
        border.mBorderWidthPerc = c.percent;
        border.mMaxBorderInPixels = 6.0f;
        const Library::Point3 vector = border.GetFloatVec3("any");
        EXPECT_FLOAT_EQ(vector.x, c.share);
        EXPECT_FLOAT_EQ(vector.y, 1.0f);
        EXPECT_FLOAT_EQ(vector.z, 6.0f);
    }
    // This entry states the share and the minimum but no maximum: the skin activates, yet the
    // border does not load.
    ShipSkin(R"(<skin><map><roads><object name="border" type="CPathBorderControl">
                  <border_width_perc value="30"/><min_border_pix value="1"/></object></roads></map></skin>)");
    ASSERT_TRUE(Activate());
    EXPECT_EQ(Get<CPathBorderControl>("map/roads/border").Get(), nullptr);
}
}  // namespace

// The shipped skins style every road type, day and night, with functions that load; the night skin has its own
// colours and keeps the day's widths.
TEST_F(RoadSettingsTest, TheShippedSkinsStyleEveryRoadTypeDayAndNight)
{
    ShipProjectSkins();
    // Filled in the first round and read in the second, so "default" has to stay ahead of "night"
    // in the list; otherwise at() would throw for a type not yet stored.
    std::map<CRoadType::EType, CLinearSeqmentsTwoColorsFunction::Colors> dayColours;
    for (const char* set : {"default", "night"})
    {
        SCOPED_TRACE(set);
        ASSERT_TRUE(Activate(set));
        const Library::ResPtr<CRoadTypesSettings> settings = Get<CRoadTypesSettings>("map/roads/settings");
        ASSERT_NE(settings.Get(), nullptr);
        // One record per road type; the map holds a type once, so an equal count leaves none
        // without a style.
        ASSERT_EQ(settings->m_mapSettings.size(), static_cast<size_t>(CRoadType::kTypeCount));
        for (const auto& [type, record] : settings->m_mapSettings)
        {
            SCOPED_TRACE(type);
            ASSERT_NE(record.m_resMaxDistanceByGroundDistance.Get(), nullptr);
            ASSERT_NE(record.mWidthByZoomLevel.Get(), nullptr);
            ASSERT_NE(record.mBorderWidthByZoomLevel.Get(), nullptr);
            ASSERT_NE(record.mColorsByZoomLevel.Get(), nullptr);
            EXPECT_GT(record.m_fMaxGroundDistance, 0.0f);
            EXPECT_GT(record.mWidthByZoomLevel->GetValue(17.0f), 0.0f);
            const CLinearSeqmentsTwoColorsFunction::Colors colours = record.mColorsByZoomLevel->GetValue(15.0f);
            // The set is a plain character pointer; making it a string compares the text rather
            // than the addresses.
            if (std::string(set) == "default")
                dayColours[type] = colours;
            else
                EXPECT_NE(colours.m_first, dayColours.at(type).m_first);
        }
        EXPECT_NE(Get<CPathBorderControl>("map/roads/border").Get(), nullptr);
        m_skins->Destroy();
    }
}
