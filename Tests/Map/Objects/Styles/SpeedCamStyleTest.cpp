/*
 * Checks the conversion of map reader camera codes to radar types and the loading of the icon
 * table that styles them. Load and Entry build a skin around a single style, so a test states just
 * the icon entries it is about. Most cases turn on what makes the table load or be refused as a
 * whole. The last test joins both halves, converting each code from 1 to 50 and looking up its
 * icon in the shipped skins.
 */
#include "Map/Source/Map/Objects/Styles/CSpeedCamConfig.h"

#include "Support/MapView/MapSkinFixture.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Map::ERadarType;

class SpeedCamStyleTest : public MorvaTest::MapSkinFixture
{
protected:
    // The style "map/speedcams/config" of the given "speedcam_icons" element.
    Library::ResPtr<Map::CSpeedCamConfig> Load(const std::string& icons)
    {
        // The caller passes the complete element, not just its entries, so that a test can also
        // vary or omit the size attribute.
        ShipSkin(R"(<skin><map><speedcams><object name="config" type="Map::CSpeedCamConfig">)" + icons +
                 "</object></speedcams></map></skin>");
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // can't be used in a function that returns one.
        EXPECT_TRUE(Activate());
        return Get<Map::CSpeedCamConfig>("map/speedcams/config");
    }
};

// Builds one key and value pair. The type is the bare enumerator name, as in "Police"; other
// members can be passed to give a second look or to leave a part out.
std::string Entry(const char* type, const char* members = R"(<icon value="U+F030"/><color value="0xff000080"/>)")
{
    return std::string(R"(<data><key value="Map::ERadarType::)") + type + R"("/><value>)" + members + "</value></data>";
}

TEST(ToRadarTypeTest, MapReaderCodesBecomeTheViewsRadarTypes)
{
    // The codes and the enumerators are numbered differently: code 9 becomes Police, whose own
    // value is 28. A plain cast would therefore pick wrong types. Codes outside 1 to 50, here 0,
    // -1 and 51, become Unknown.
    const struct
    {
        int32_t code;
        ERadarType type;
    } cases[] = {
        {1, ERadarType::RadarStaticSpeed},
        {4, ERadarType::RadarStaticAverageSpeed},
        {5, ERadarType::RadarMobileSpeed},
        {9, ERadarType::Police},
        {12, ERadarType::Traffic},
        {17, ERadarType::RadarStaticAverageSpeedMiddle},
        {19, ERadarType::RadarFake},
        {26, ERadarType::PolicePatrol},
        {33, ERadarType::DangerousPlaceAnimalAccident},
        {34, ERadarType::Weather},
        {50, ERadarType::Unspecified},
        {0, ERadarType::Unknown},
        {-1, ERadarType::Unknown},
        {51, ERadarType::Unknown},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Map::ToRadarType(static_cast<MapReader::CSpeedCamera::ERadarType>(c.code)), c.type);
    }
    EXPECT_EQ(static_cast<int>(ERadarType::Police), 28);
    EXPECT_EQ(static_cast<int>(ERadarType::Unspecified), 50);
}

// An entry gives its type its icon and colour (red, green, blue, alpha as written: the bytes FF 00 00 80); a type
// without an entry leaves the record as the caller set it.
TEST_F(SpeedCamStyleTest, AnEntryStylesExactlyItsType)
{
    const Library::ResPtr<Map::CSpeedCamConfig> style =
        Load(R"(<speedcam_icons size="1">)" + Entry("Police") + "</speedcam_icons>");
    ASSERT_NE(style.Get(), nullptr);
    Map::CSpeedCamIcon icon;
    style->GetSpeedCamIcon(ERadarType::Police, icon);
    EXPECT_EQ(icon.mIcon, Root::CStringConversion::FromUnicodeHex("U+F030"));
    EXPECT_EQ(icon.mColor, 0x800000FFu);
    // Filled beforehand with recognisable values, so that any write by the lookup, even a reset to
    // empty, would show.
    Map::CSpeedCamIcon untouched{Root::CString("x"), 7u};
    style->GetSpeedCamIcon(ERadarType::Theft, untouched);
    EXPECT_EQ(untouched.mIcon, Root::CString("x"));
    EXPECT_EQ(untouched.mColor, 7u);
    EXPECT_EQ(style->GetSize(Library::CResource::MtVideoMem), 0);
}

// The stated size must match the entries; of two entries of one type the first stays; the halves of an entry may come
// in either order; a key that names no radar type or an entry without its colour fails the whole style.
TEST_F(SpeedCamStyleTest, TheIconsLoadOnlyWhenTheyReadWhole)
{
    const std::string police = Entry("Police");
    const std::string theft = Entry("Theft");
    const std::string second = Entry("Police", R"(<icon value="U+F132"/><color value="0x0000ffff"/>)");
    // The size is optional, but when given it is compared with the entries that remain after
    // duplicates are dropped: two Police entries with size 2 leave one, and the style is refused.
    // Without a size the same two entries load as one. An empty table is valid, with or without a
    // size of 0.
    const struct
    {
        const char* name;
        std::string icons;
        int entries;  // -1: refused
    } cases[] = {
        {"a size of 2", R"(<speedcam_icons size="2">)" + police + theft + "</speedcam_icons>", 2},
        {"a size of 3", R"(<speedcam_icons size="3">)" + police + theft + "</speedcam_icons>", -1},
        {"no size", "<speedcam_icons>" + police + theft + "</speedcam_icons>", 2},
        {"one type twice", "<speedcam_icons>" + police + second + "</speedcam_icons>", 1},
        {"one type twice, counted", R"(<speedcam_icons size="2">)" + police + second + "</speedcam_icons>", -1},
        {"value before key",
         R"(<speedcam_icons><data><value><icon value="U+F030"/><color value="0xff000080"/></value>
            <key value="Map::ERadarType::Police"/></data></speedcam_icons>)",
         1},
        {"no colour", "<speedcam_icons>" + Entry("Police", R"(<icon value="U+F030"/>)") + "</speedcam_icons>", -1},
        {"no such type", "<speedcam_icons>" + Entry("Submarine") + "</speedcam_icons>", -1},
        {"empty", "<speedcam_icons/>", 0},
        {"a size of 0", R"(<speedcam_icons size="0"/>)", 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Library::ResPtr<Map::CSpeedCamConfig> style = Load(c.icons);
        if (c.entries < 0)
        {
            EXPECT_EQ(style.Get(), nullptr);
            // The log belongs to the fixture and several cases are refused under this same key, so
            // the count is held to a minimum and not to an exact number.
            EXPECT_GE(m_log.CountContaining("E Skin \"default\" failed to load object \"map/speedcams/config\""), 1u);
            continue;
        }
        ASSERT_NE(style.Get(), nullptr);
        EXPECT_EQ(style->speedCamIcons.size(), static_cast<size_t>(c.entries));
        // The cases with one entry must all show the first colour. Had the second Police entry
        // won, its 0x0000ffff would read 0xFFFF0000 here.
        if (c.entries == 1)
            EXPECT_EQ(style->speedCamIcons.at(ERadarType::Police).mColor, 0x800000FFu);
    }
}

// Every entry costs the same memory.
TEST_F(SpeedCamStyleTest, EachEntryCostsTheSame)
{
    const int32_t none = Load("<speedcam_icons/>")->GetSize(Library::CResource::MtMem);
    const int32_t one =
        Load("<speedcam_icons>" + Entry("Police") + "</speedcam_icons>")->GetSize(Library::CResource::MtMem);
    const int32_t two = Load("<speedcam_icons>" + Entry("Police") + Entry("Theft") + "</speedcam_icons>")
                            ->GetSize(Library::CResource::MtMem);
    // Needed beside the equality below, which a size that ignored the entries would also pass, as
    // 0 equals 0.
    EXPECT_GT(one, none);
    EXPECT_EQ(two - one, one - none);
}

// The shipped skin styles every radar type but Unknown, the night one through the day's.
TEST_F(SpeedCamStyleTest, TheShippedSkinsStyleEveryRadarType)
{
    ShipProjectSkins();
    for (const char* set : {"default", "night"})
    {
        SCOPED_TRACE(set);
        ASSERT_TRUE(Activate(set));
        const Library::ResPtr<Map::CSpeedCamConfig> style = Get<Map::CSpeedCamConfig>("map/speedcams/config");
        ASSERT_NE(style.Get(), nullptr);
        // One entry for each radar type other than Unknown. A new radar type needs an entry in the
        // shipped skin and a new count here.
        EXPECT_EQ(style->speedCamIcons.size(), 50u);
        EXPECT_EQ(style->speedCamIcons.count(ERadarType::Unknown), 0u);
        for (int code = 1; code <= 50; ++code)
        {
            // Created afresh for each code, because the lookup leaves the record alone when a type
            // has no entry; a reused one would still hold the previous icon. The check also covers
            // the conversion: a code that became Unknown would find no entry and keep an empty
            // icon.
            Map::CSpeedCamIcon icon;
            style->GetSpeedCamIcon(Map::ToRadarType(static_cast<MapReader::CSpeedCamera::ERadarType>(code)), icon);
            EXPECT_FALSE(icon.mIcon.IsEmpty()) << code;
        }
    }
}
}  // namespace
