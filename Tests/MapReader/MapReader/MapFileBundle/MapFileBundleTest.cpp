/*
 * Drives a bundle through one map's life: no level-2 file before the load, one during it, none
 * after the unload. The bundle is built from the manager and a code while the map is still
 * unloaded, so its answers must come from the manager's state at each call.
 */
#include "MapReader/Source/MapReader/MapFileBundle/MapFileBundle.h"

#include "Library/Source/File/CFile.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using MapFileBundleTest = MorvaTest::MapManagerFixture;

TEST_F(MapFileBundleTest, FindsTheFilesOfItsMapWhileTheMapIsLoaded)
{
    Write(MorvaTest::CountryMapFolder("deu"));
    const Library::CIso germany("deu");
    const MapReader::MapFileBundle bundle(m_manager, germany);
    EXPECT_FALSE(bundle.GetFileHandle(MfpLevel2File));

    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {germany}));
    const std::shared_ptr<Library::CFile> level2 = bundle.GetFileHandle(MfpLevel2File);
    ASSERT_TRUE(level2);
    // The map is loaded but its folder has no names file, so the handle is empty.
    EXPECT_FALSE(bundle.GetFileHandle(MfpNameFile));
    ASSERT_TRUE(m_manager->UnloadMaps({germany}));
    EXPECT_FALSE(bundle.GetFileHandle(MfpLevel2File));

    // The file held stays open after the unload.
    std::string magic(4, '\0');
    unsigned int read = 0;
    ASSERT_TRUE(level2->Seek(0, Library::CFile::ESeekMode::Begin));
    EXPECT_TRUE(level2->Read(magic.data(), 4, &read).IsSuccess());
    EXPECT_EQ(magic, "0MVM");
}
}  // namespace
