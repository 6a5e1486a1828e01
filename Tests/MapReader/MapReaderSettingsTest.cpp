/*
 * Checks that the map reader's settings survive the trip through settings.xml and that POI types
 * are sorted into their groups. A settings object takes its values from the loaded file when it is
 * constructed, so the tests write or save the file, restart the settings system and only then
 * create a new object. The group lookup is tested on a sample of types and on numbers without a
 * group.
 */
#include "MapReader/Source/MapReaderSettings.h"

#include "Support/Library/SettingsFixture.h"
#include "Support/Roots/RegistryEnvironment.h"

#include <gtest/gtest.h>

#include <string>

using MapReader::CMapReaderSettings;
using MapReader::EPoiGroup;
using MapReader::EPoiType;

namespace
{
std::string Section(const std::string& object)
{
    return "<MapReaderSettings><object>" + object + "</object></MapReaderSettings>";
}

// The value goes into the XML unescaped, so it must not contain quotes or markup.
std::string FileHandling(const char* value)
{
    return Section(std::string("<file_handling value=\"") + value + "\"/>");
}

using MapReaderSettingsTest = SettingsFixture;
}  // namespace

TEST_F(MapReaderSettingsTest, FileHandlingIsReadByItsQualifiedNameOnly)
{
    // Compressed is both the default and the fallback, so the UnCompressed and MemoryMapped rows
    // are the ones that prove a value is read. The short name, the number and the lower-case
    // spelling all fall back: the match is exact and case-sensitive.
    struct Case
    {
        std::string section;
        CMapReaderSettings::EFileHandling expected;
    } const cases[] = {
        {"", CMapReaderSettings::Compressed},
        {Section(""), CMapReaderSettings::Compressed},
        {FileHandling("MapReader::CMapReaderSettings::EFileHandling::UnCompressed"), CMapReaderSettings::UnCompressed},
        {FileHandling("MapReader::CMapReaderSettings::EFileHandling::MemoryMapped"), CMapReaderSettings::MemoryMapped},
        {FileHandling("MapReader::CMapReaderSettings::EFileHandling::Compressed"), CMapReaderSettings::Compressed},
        {FileHandling("MemoryMapped"), CMapReaderSettings::Compressed},
        {FileHandling("2"), CMapReaderSettings::Compressed},
        {FileHandling("mapreader::cmapreadersettings::efilehandling::memorymapped"), CMapReaderSettings::Compressed},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.section);
        WriteSettings("settings.xml", c.section);
        // The restart makes the settings system load the file just written; without it the values
        // of the previous case would remain.
        Settings().Deinitialize();
        Settings().Initialize(Root());
        EXPECT_EQ(c.expected, CMapReaderSettings().mFileHandling);
    }
}

TEST_F(MapReaderSettingsTest, SavedSettingsCarryTheQualifiedNameAndLoadBack)
{
    CMapReaderSettings settings;
    settings.mFileHandling = CMapReaderSettings::MemoryMapped;
    ASSERT_TRUE(Settings().Save(Root::CString("MapReaderSettings"), settings));
    // The quotes are part of the search text, so the attribute must hold the full qualified name
    // and nothing more.
    EXPECT_NE(std::string::npos, m_roots.Folder()
                                     .ReadFile(FileIn("data", "settings.xml"))
                                     .find("\"MapReader::CMapReaderSettings::EFileHandling::MemoryMapped\""));

    Settings().Deinitialize();
    Settings().Initialize(Root());
    // A new object is needed here: settings already holds MemoryMapped in memory and would prove
    // nothing about loading.
    EXPECT_EQ(CMapReaderSettings::MemoryMapped, CMapReaderSettings().mFileHandling);

    // The loaded file still says MemoryMapped, so Compressed shows that the reset goes back to the
    // built-in default and not to the saved value. The group lookup has to keep working
    // afterwards.
    settings.ResetToDefault();
    EXPECT_EQ(CMapReaderSettings::Compressed, settings.mFileHandling);
    EXPECT_EQ(EPoiGroup::Transportation, settings.GetPoiGroup(EPoiType::Metro));
}

TEST_F(MapReaderSettingsTest, EveryTypeHasItsGroupAndOthersHaveNone)
{
    const CMapReaderSettings settings;
    // Similar types can belong to different groups: Cash_Dispenser is in Services_and_Education,
    // ATM in BankATM. The casts at the end check that a number without a group gives Unknown, up
    // to 0xFFFF, the largest 16-bit value.
    struct Case
    {
        EPoiType type;
        EPoiGroup group;
    } const cases[] = {
        {EPoiType::Museum, EPoiGroup::Tourism},
        {EPoiType::Petrol_Station, EPoiGroup::Petrol_Station},
        {EPoiType::Cash_Dispenser, EPoiGroup::Services_and_Education},
        {EPoiType::Wikipedia, EPoiGroup::Guides},
        {EPoiType::Metro, EPoiGroup::Transportation},
        {EPoiType::Speed_Cameras, EPoiGroup::Vehicle_Services},
        {EPoiType::TrafficLights, EPoiGroup::Vehicle_Services},
        {EPoiType::Hunting_Shop, EPoiGroup::Social_Life},
        {EPoiType::Winery, EPoiGroup::Food_and_Drink},
        {EPoiType::Building_Footprint, EPoiGroup::Tourism},
        {EPoiType::ATM, EPoiGroup::BankATM},
        {EPoiType::Hotel_or_Motel, EPoiGroup::Accommodation},
        {EPoiType::Open_Parking_Area, EPoiGroup::Parking},
        {EPoiType::Breakdown_Service, EPoiGroup::Emergency},
        {EPoiType::Unknown, EPoiGroup::Unknown},
        {static_cast<EPoiType>(27), EPoiGroup::Unknown},
        {static_cast<EPoiType>(121), EPoiGroup::Unknown},
        {static_cast<EPoiType>(0xFFFF), EPoiGroup::Unknown},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.group, settings.GetPoiGroup(c.type)) << static_cast<int>(c.type);
    }
}
