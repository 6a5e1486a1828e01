/*
 * Exercises the settings store on real files: which of several files is used, when it is read,
 * what a failed load leaves behind and what a save writes. Most tests write XML sections into one
 * of the fixture's folders, then load them into a small reflected object whose gear count tells
 * which file or section answered. The store keeps the document it has read, so tests that change
 * files behind its back deinitialise and initialise it again before they look.
 */
#include "Support/Library/SettingsFixture.h"

#include "Library/Source/App/CGlobalSettings.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Reflection/ReflectedTestTypes.h"

#include <string>
#include <vector>

namespace
{

using Library::CSettings;
using Root::CString;

// Builds one section as the store expects it: ("Bikes", 2) gives <Bikes><object><gears
// value="2"/></object></Bikes>. The caller supplies the root element around it.
std::string BikeSection(char const* section, int gears)
{
    return std::string("<") + section + "><object><gears value=\"" + std::to_string(gears) + "\"/></object></" +
           section + ">";
}

using CSettingsTest = SettingsFixture;

TEST_F(CSettingsTest, LocalFileReplacesTheSharedOneWhole)
{
    WriteSettings("settings.xml", BikeSection("Bikes", 1) + BikeSection("Other", 5));
    WriteSettings("settings_local.xml", BikeSection("Bikes", 2));

    TestReflection::CBike bike;
    ASSERT_TRUE(Settings().Load(CString("Bikes"), bike));
    EXPECT_EQ(bike.m_nGears, 2);
    TestReflection::CBike other;
    // The two files are not merged: "Other" stands only in the shared file, so it is not found
    // once a local file exists.
    EXPECT_FALSE(Settings().Load(CString("Other"), other));
    EXPECT_EQ(other.m_nGears, 0);
}

TEST_F(CSettingsTest, DocumentIsReadOnceUntilInitialisedAgain)
{
    WriteSettings("settings.xml", BikeSection("Bikes", 1));
    TestReflection::CBike bike;
    ASSERT_TRUE(Settings().Load(CString("Bikes"), bike));

    // Written after the first load, so the next load still answers 1 from the document in memory.
    // Only the restart below makes the store look for files again and find the local one.
    WriteSettings("settings_local.xml", BikeSection("Bikes", 2));
    ASSERT_TRUE(Settings().Load(CString("Bikes"), bike));
    EXPECT_EQ(bike.m_nGears, 1);

    Settings().Deinitialize();
    Settings().Initialize(Root());
    ASSERT_TRUE(Settings().Load(CString("Bikes"), bike));
    EXPECT_EQ(bike.m_nGears, 2);
}

TEST_F(CSettingsTest, SectionPathMustExistWhole)
{
    WriteSettings("settings.xml", "<Audio>" + BikeSection("Other", 3) + "</Audio>");
    TestReflection::CBike bike;
    bike.m_nGears = 9;
    // "Audio" exists but has no "SoundSettings", and a path that matches only in part must not
    // touch the object: the 9 stays.
    EXPECT_FALSE(Settings().Load({CString("Audio"), CString("SoundSettings")}, bike));
    EXPECT_EQ(bike.m_nGears, 9);
    EXPECT_TRUE(Settings().Load({CString("Audio"), CString("Other")}, bike));
    EXPECT_EQ(bike.m_nGears, 3);
}

TEST_F(CSettingsTest, UnreadableFilesLeaveDefaults)
{
    TestReflection::CBike bike;
    bike.m_nGears = 9;
    {
        // A first run without settings is normal: the defaults stay, quietly.
        CLogCapture log;
        // Loaded twice, since neither the first attempt nor a repeated one may log anything.
        EXPECT_FALSE(Settings().Load(CString("Bikes"), bike));
        EXPECT_FALSE(Settings().Load(CString("Bikes"), bike));
        EXPECT_EQ(log.Lines(), std::vector<std::string>{});
    }

    // The elements are left open, so the file exists but does not parse. The store is restarted
    // because it has already looked for its settings.
    Ship("settings.xml", "<Root><Bikes><object><gears value=\"1\"/>");
    Settings().Deinitialize();
    Settings().Initialize(Root());
    {
        // A damaged file is reported.
        CLogCapture log;
        EXPECT_FALSE(Settings().Load(CString("Bikes"), bike));
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back(),
                  "E Serialization failed to open '" + std::string((Root() / "settings.xml").GetBuffer()) + "' file\n");
    }
    // Still the value set at the start, after three failed loads.
    EXPECT_EQ(bike.m_nGears, 9);

    // Constructing the global settings without a readable file must not fail either; it gives the
    // default.
    EXPECT_FALSE(Library::CGlobalSettings().m_isOnServer);
}

TEST_F(CSettingsTest, AFailedLoadLeavesTheObjectAsItWas)
{
    // "first" loads, then the missing "second" fails the section.
    WriteSettings("settings.xml", R"(<Hooked><object><first value="5"/></object></Hooked>)");
    // The values differ from those in the file and from each other, so a half-finished load would
    // show as a first value of 5.
    TestReflection::CHooked hooked;
    hooked.m_nFirst = 1;
    hooked.m_nSecond = 2;
    EXPECT_FALSE(Settings().Load(CString("Hooked"), hooked));
    EXPECT_EQ(hooked.m_nFirst, 1);
    EXPECT_EQ(hooked.m_nSecond, 2);
}

TEST_F(CSettingsTest, GlobalSettingsReadTheirSection)
{
    WriteSettings("settings.xml", "<GlobalSettings><object><isOnServer value=\"true\"/></object></GlobalSettings>");
    // The constructor is given no store: it loads its section from the shared one by itself.
    EXPECT_TRUE(Library::CGlobalSettings().m_isOnServer);
}

TEST_F(CSettingsTest, SaveWritesTheSectionTheNextLoadReads)
{
    WriteSettings("settings.xml", BikeSection("Other", 5));
    TestReflection::CBike bike;
    bike.m_nGears = 4;
    ASSERT_TRUE(Settings().Save({CString("Audio"), CString("Bikes")}, bike));

    // The save goes to the writable data folder, and the shipped file in the bundle stays as it
    // was, byte for byte.
    EXPECT_TRUE(m_roots.Folder().Exists(FileIn("data", "settings.xml")));
    EXPECT_EQ(m_roots.Folder().ReadFile(FileIn("bundle", "settings.xml")),
              "<Root>" + BikeSection("Other", 5) + "</Root>");

    TestReflection::CBike loaded;
    ASSERT_TRUE(Settings().Load({CString("Audio"), CString("Bikes")}, loaded));
    EXPECT_EQ(loaded.m_nGears, 4);
    // "Other" was only in the shipped file and is still found after the save, which has to carry
    // over the sections it did not change.
    ASSERT_TRUE(Settings().Load(CString("Other"), loaded));
    EXPECT_EQ(loaded.m_nGears, 5);

    // Read back by a store started afresh: the writable file shadows the shipped one.
    Settings().Deinitialize();
    Settings().Initialize(Root());
    // Reset, so that the 4 expected next can only come from the file.
    loaded.m_nGears = 0;
    ASSERT_TRUE(Settings().Load({CString("Audio"), CString("Bikes")}, loaded));
    EXPECT_EQ(loaded.m_nGears, 4);
}

TEST_F(CSettingsTest, SaveReplacesItsSectionAndKeepsTheOthers)
{
    // "Bikes" appears twice, at the top and below "Audio". A save that matched by name alone would
    // hit the wrong one.
    WriteSettings("settings_local.xml", BikeSection("Bikes", 1) + "<Audio>" + BikeSection("Bikes", 2) +
                                            BikeSection("Other", 3) + "</Audio><Unknown keep=\"yes\"/>");
    TestReflection::CBike bike;
    // Saved twice to show that the second save replaces the section and does not add another
    // beside it: at the end 6 is read and no 4 is left in the text.
    for (int gears : {4, 6})
    {
        bike.m_nGears = gears;
        ASSERT_TRUE(Settings().Save({CString("Audio"), CString("Bikes")}, bike));
    }

    struct
    {
        Library::CSerializeXml::ElementPath section;
        int gears;
    } const expected[] = {
        {{CString("Bikes")}, 1},
        {{CString("Audio"), CString("Bikes")}, 6},
        {{CString("Audio"), CString("Other")}, 3},
    };
    for (auto const& entry : expected)
    {
        SCOPED_TRACE(entry.gears);
        TestReflection::CBike loaded;
        ASSERT_TRUE(Settings().Load(entry.section, loaded));
        EXPECT_EQ(loaded.m_nGears, entry.gears);
    }
    std::string const saved = m_roots.Folder().ReadFile(FileIn("data", "settings_local.xml"));
    // An element that no type here describes must survive with its attribute.
    EXPECT_NE(saved.find("<Unknown keep=\"yes\"/>"), std::string::npos);
    EXPECT_EQ(saved.find("gears value=\"4\""), std::string::npos) << saved;
}

TEST_F(CSettingsTest, SaveNeverWritesOverAFileItCannotRead)
{
    std::string const section = "<Root>" + BikeSection("Other", 5);
    // Text after the root parses, but written back it would end the file, where it does not.
    for (std::string const& broken : {section + "<Bikes>", section + "</Root>u</a>"})
    {
        SCOPED_TRACE(broken);
        m_roots.Folder().WriteFile(FileIn("data", "settings.xml"), broken);
        CLogCapture log;
        TestReflection::CBike bike;
        EXPECT_FALSE(Settings().Load(CString("Other"), bike));
        bike.m_nGears = 4;
        EXPECT_FALSE(Settings().Save(CString("Bikes"), bike));
        EXPECT_EQ(m_roots.Folder().ReadFile(FileIn("data", "settings.xml")), broken);
    }
}

TEST_F(CSettingsTest, OverrideFolderWinsOverTheWritableAndShippedFiles)
{
    // The same section with a different number in each place: 1 in the bundle, 2 in the data
    // folder, 3 in the override folder. The number loaded names the winner.
    WriteSettings("settings.xml", BikeSection("Bikes", 1));
    WriteSettings("settings.xml", BikeSection("Bikes", 2), "data");
    WriteSettings("settings.xml", BikeSection("Bikes", 3), "override");
    TestReflection::CBike bike;
    ASSERT_TRUE(Settings().Load(CString("Bikes"), bike));
    EXPECT_EQ(bike.m_nGears, 3);
}

TEST_F(CSettingsTest, SingleValuesLiveInTheStoredValues)
{
    // Indexing gives a handle to one stored value: converting it reads, assigning writes. The
    // value is looked up anew after each assignment, which shows that it reached the store and not
    // just the handle.
    CSettings::CSettingValue root = Settings()[Library::OnlineMapsCurrentContentRoot];
    EXPECT_EQ(root.GetKey(), CString("Library::ESetting::OnlineMapsCurrentContentRoot"));
    EXPECT_EQ(CString(root), CString());

    root = CString("maps/v2");
    EXPECT_EQ(CString(Settings()[Library::OnlineMapsCurrentContentRoot]), CString("maps/v2"));
    // Storing an empty string reads back just like a value that was never set.
    root = CString();
    EXPECT_EQ(CString(Settings()[Library::OnlineMapsCurrentContentRoot]), CString());
}

}  // namespace
