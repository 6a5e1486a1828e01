/*
 * Checks how the storage folders are read from their settings section and joined with file names
 * into full paths. A section is taken whole or not at all: if a required folder is missing, every
 * folder falls back to its default and a message goes to the debug output. The tests therefore
 * capture that output before they construct the folders, and expect it to be empty when the
 * section is good.
 */
#include "Support/Library/SettingsFixture.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Log/ScopedDebugCapture.h"

namespace
{

using Library::CStorageFolders;
using Root::CFilePath;
using Root::CString;

char const* const kDefaultsMessage = "Unable to read StorageFolder settings! Setting default values\n";

class CStorageFoldersTest : public SettingsFixture
{
protected:
    CString Below(char const* relative) const { return Root() / relative; }
};

TEST_F(CStorageFoldersTest, DefaultsWithAMessageWithoutASection)
{
    CLogCapture log;  // the store's own messages go to the log, not the debug output
    ScopedDebugCapture output;
    CStorageFolders const folders;
    EXPECT_EQ(output.Take(), kDefaultsMessage);

    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathSounds, "beep.ogg"), Below("res/sound/beep.ogg"));
    // The default folder for binaries is empty, so the file lies directly below the root.
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathBin, "x"), Below("x"));
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathCaches, "tiles"), Below("res/cache/tiles"));
    // The default maps folder is "maps", so "maps/../res/x" has to be reduced to "res/x".
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathMaps, "../res/x"), Below("res/x"));
    // A number that selects no folder gives a path directly below the root.
    EXPECT_EQ(CStorageFolders::GetPath(folders, static_cast<CStorageFolders::EPathType>(8), "x"), Below("x"));
}

TEST_F(CStorageFoldersTest, ReadSectionKeepsMissingOptionalFoldersEmpty)
{
    WriteSettings("settings.xml", R"(<StorageFolders><object><maps value="data/maps"/><cache value="tmp"/>
        <binaries value="bin"/></object></StorageFolders>)");
    ScopedDebugCapture output;
    CStorageFolders const folders;
    EXPECT_EQ(output.Take(), "");

    // The section names no skin folder. It stays empty instead of taking the default "res/skin",
    // so "day" ends up directly below the root.
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathSkin, "day"), Below("day"));
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathMaps, "de"), Below("data/maps/de"));
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathBin, "x"), Below("bin/x"));
}

TEST_F(CStorageFoldersTest, SectionWithoutARequiredFolderCountsAsUnreadable)
{
    CLogCapture log;  // the store's own messages go to the log, not the debug output
    // The binaries folder is missing here. The maps and skin folders were readable, yet they too
    // go back to "maps" and "res/skin".
    WriteSettings("settings.xml", R"(<StorageFolders><object><maps value="data/maps"/><cache value="tmp"/>
        <skin value="looks"/></object></StorageFolders>)");
    ScopedDebugCapture output;
    CStorageFolders const folders;
    EXPECT_EQ(output.Take(), kDefaultsMessage);
    EXPECT_EQ(folders.m_pathMaps, CString("maps"));
    EXPECT_EQ(folders.m_pathSkin, CString("res/skin"));
    EXPECT_EQ(folders.m_pathBin, CString());
}

TEST_F(CStorageFoldersTest, ReadsFromAGivenSerializer)
{
    Ship("folders.xml", R"(<Root><StorageFolders><object><maps value="m"/><cache value="c"/>
        <binaries value="b"/><sounds value="s"/></object></StorageFolders></Root>)");
    // The section comes from a file the store does not look for, so the sound path shows that the
    // given serializer was used.
    Library::CSerializeXml serializer(Root::CSerialize::FilterSerializable);
    ASSERT_TRUE(serializer.Open(Root() / "folders.xml", Root::CSerialize::ModeRead));
    CStorageFolders const folders(serializer);
    EXPECT_EQ(CStorageFolders::GetPath(folders, CStorageFolders::PathSounds, "beep.ogg"), Below("s/beep.ogg"));
}

}  // namespace
