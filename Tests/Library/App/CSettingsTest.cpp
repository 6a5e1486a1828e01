#include "SettingsFixture.h"

#include "../Base/XmlTestTypes.h"
#include "Library/Source/App/CGlobalSettings.h"
#include "Support/CLogCapture.h"

namespace
{

using Library::CSettings;
using Root::CString;

std::string QuietSection(char const* section, int level)
{
    return std::string("<") + section + "><object><level value=\"" + std::to_string(level) + "\"/></object></" +
           section + ">";
}

using CSettingsTest = SettingsFixture;

TEST_F(CSettingsTest, LocalFileReplacesTheSharedOneWhole)
{
    WriteSettings("settings.xml", QuietSection("Quiet", 1) + QuietSection("Other", 5));
    WriteSettings("settings_local.xml", QuietSection("Quiet", 2));

    XmlTest::CQuiet quiet;
    ASSERT_TRUE(Settings().Load(CString("Quiet"), quiet));
    EXPECT_EQ(quiet.m_nLevel, 2);
    XmlTest::CQuiet other;
    EXPECT_FALSE(Settings().Load(CString("Other"), other));
    EXPECT_EQ(other.m_nLevel, 0);
}

TEST_F(CSettingsTest, DocumentIsReadOnceUntilInitialisedAgain)
{
    WriteSettings("settings.xml", QuietSection("Quiet", 1));
    XmlTest::CQuiet quiet;
    ASSERT_TRUE(Settings().Load(CString("Quiet"), quiet));

    WriteSettings("settings_local.xml", QuietSection("Quiet", 2));
    ASSERT_TRUE(Settings().Load(CString("Quiet"), quiet));
    EXPECT_EQ(quiet.m_nLevel, 1);

    Settings().Deinitialize();
    Settings().Initialize(Root());
    ASSERT_TRUE(Settings().Load(CString("Quiet"), quiet));
    EXPECT_EQ(quiet.m_nLevel, 2);
}

TEST_F(CSettingsTest, SectionPathMustExistWhole)
{
    WriteSettings("settings.xml", "<Audio>" + QuietSection("Other", 3) + "</Audio>");
    XmlTest::CQuiet quiet;
    quiet.m_nLevel = 9;
    EXPECT_FALSE(Settings().Load({CString("Audio"), CString("SoundSettings")}, quiet));
    EXPECT_EQ(quiet.m_nLevel, 9);
    EXPECT_TRUE(Settings().Load({CString("Audio"), CString("Other")}, quiet));
    EXPECT_EQ(quiet.m_nLevel, 3);
}

TEST_F(CSettingsTest, UnreadableFilesLeaveDefaults)
{
    XmlTest::CQuiet quiet;
    quiet.m_nLevel = 9;
    {
        CLogCapture log;
        EXPECT_FALSE(Settings().Load(CString("Quiet"), quiet));  // no file at all
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back(),
                  "E Serialization failed to open '" + std::string((Root() / "settings.xml").GetBuffer()) + "' file\n");
    }

    Ship("settings.xml", "<Root><Quiet><object><level value=\"1\"/>");
    Settings().Deinitialize();
    Settings().Initialize(Root());
    EXPECT_FALSE(Settings().Load(CString("Quiet"), quiet));
    EXPECT_EQ(quiet.m_nLevel, 9);

    EXPECT_FALSE(Library::CGlobalSettings().m_isOnServer);
}

TEST_F(CSettingsTest, AFailedLoadLeavesTheObjectAsItWas)
{
    // "first" loads, then the missing "second" fails the section.
    WriteSettings("settings.xml", R"(<Hooked><object><first value="5"/></object></Hooked>)");
    XmlTest::CHooked hooked;
    hooked.m_nFirst = 1;
    hooked.m_nSecond = 2;
    EXPECT_FALSE(Settings().Load(CString("Hooked"), hooked));
    EXPECT_EQ(hooked.m_nFirst, 1);
    EXPECT_EQ(hooked.m_nSecond, 2);
}

TEST_F(CSettingsTest, GlobalSettingsReadTheirSection)
{
    WriteSettings("settings.xml", "<GlobalSettings><object><isOnServer value=\"true\"/></object></GlobalSettings>");
    EXPECT_TRUE(Library::CGlobalSettings().m_isOnServer);
}

TEST_F(CSettingsTest, SaveWritesTheSectionTheNextLoadReads)
{
    WriteSettings("settings.xml", QuietSection("Other", 5));
    XmlTest::CQuiet quiet;
    quiet.m_nLevel = 4;
    ASSERT_TRUE(Settings().Save({CString("Audio"), CString("Quiet")}, quiet));

    EXPECT_TRUE(m_roots.Folder().Exists(FileIn("data", "settings.xml")));
    EXPECT_EQ(m_roots.Folder().ReadFile(FileIn("bundle", "settings.xml")),
              "<Root>" + QuietSection("Other", 5) + "</Root>");

    XmlTest::CQuiet loaded;
    ASSERT_TRUE(Settings().Load({CString("Audio"), CString("Quiet")}, loaded));
    EXPECT_EQ(loaded.m_nLevel, 4);
    ASSERT_TRUE(Settings().Load(CString("Other"), loaded));
    EXPECT_EQ(loaded.m_nLevel, 5);

    // Read back by a store started afresh: the writable file shadows the shipped one.
    Settings().Deinitialize();
    Settings().Initialize(Root());
    loaded.m_nLevel = 0;
    ASSERT_TRUE(Settings().Load({CString("Audio"), CString("Quiet")}, loaded));
    EXPECT_EQ(loaded.m_nLevel, 4);
}

TEST_F(CSettingsTest, SaveReplacesItsSectionAndKeepsTheOthers)
{
    WriteSettings("settings_local.xml", QuietSection("Quiet", 1) + "<Audio>" + QuietSection("Quiet", 2) +
                                            QuietSection("Other", 3) + "</Audio><Unknown keep=\"yes\"/>");
    XmlTest::CQuiet quiet;
    for (int level : {4, 6})
    {
        quiet.m_nLevel = level;
        ASSERT_TRUE(Settings().Save({CString("Audio"), CString("Quiet")}, quiet));
    }

    struct
    {
        Library::CSerializeXml::ElementPath section;
        int level;
    } const expected[] = {
        {{CString("Quiet")}, 1},
        {{CString("Audio"), CString("Quiet")}, 6},
        {{CString("Audio"), CString("Other")}, 3},
    };
    for (auto const& entry : expected)
    {
        SCOPED_TRACE(entry.level);
        XmlTest::CQuiet loaded;
        ASSERT_TRUE(Settings().Load(entry.section, loaded));
        EXPECT_EQ(loaded.m_nLevel, entry.level);
    }
    std::string const saved = m_roots.Folder().ReadFile(FileIn("data", "settings_local.xml"));
    EXPECT_NE(saved.find("<Unknown keep=\"yes\"/>"), std::string::npos);
    EXPECT_EQ(saved.find("level value=\"4\""), std::string::npos) << saved;
}

TEST_F(CSettingsTest, SaveNeverWritesOverAFileItCannotRead)
{
    std::string const broken = "<Root>" + QuietSection("Other", 5) + "<Quiet>";
    m_roots.Folder().WriteFile(FileIn("data", "settings.xml"), broken);
    XmlTest::CQuiet quiet;
    quiet.m_nLevel = 4;
    {
        CLogCapture log;
        EXPECT_FALSE(Settings().Save(CString("Quiet"), quiet));
    }
    EXPECT_EQ(m_roots.Folder().ReadFile(FileIn("data", "settings.xml")), broken);
}

TEST_F(CSettingsTest, OverrideFolderWinsOverTheWritableAndShippedFiles)
{
    WriteSettings("settings.xml", QuietSection("Quiet", 1));
    WriteSettings("settings.xml", QuietSection("Quiet", 2), "data");
    WriteSettings("settings.xml", QuietSection("Quiet", 3), "override");
    XmlTest::CQuiet quiet;
    ASSERT_TRUE(Settings().Load(CString("Quiet"), quiet));
    EXPECT_EQ(quiet.m_nLevel, 3);
}

TEST_F(CSettingsTest, SingleValuesLiveInTheStoredValues)
{
    CSettings::CSettingValue root = Settings()[Library::OnlineMapsCurrentContentRoot];
    EXPECT_EQ(root.GetKey(), CString("Library::ESetting::OnlineMapsCurrentContentRoot"));
    EXPECT_EQ(CString(root), CString());

    root = CString("maps/v2");
    EXPECT_EQ(CString(Settings()[Library::OnlineMapsCurrentContentRoot]), CString("maps/v2"));
    root = CString();
    EXPECT_EQ(CString(Settings()[Library::OnlineMapsCurrentContentRoot]), CString());
}

}  // namespace
