/*
 * Follows a map from its staging folder to its place in the storage folder. Creating a
 * StagedMapFolder writes the files under a hidden name, and Publish puts them in place and
 * replaces an older build. An object that goes out of scope unpublished takes its staging folder
 * with it. The inner blocks end the object's lifetime before the storage folder is checked.
 */
#include "MapBuilder/Output/StagedMapFolder.h"

#include "MapBuilder/Output/SpeedCamFile.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The single content byte tells one build from another when the file is read back. Code and
// provider begin the folder name, and the code also names the file, as in mco.l2g.
MapWriter::MapFolder Folder(unsigned char content)
{
    MapWriter::MapFolder folder;
    folder.code = "mco";
    folder.provider = "osm";
    folder.files.files[MapWriter::EMapFileKind::Level2] = {content};
    return folder;
}

TEST(StagedMapFolderTest, AStagedMapIsHiddenUntilPublishedAndReplacesAnOlderBuildThen)
{
    const MorvaTest::TempFolder storage;
    {
        MapBuilder::StagedMapFolder staged(storage.Path(), Folder('1'));
        EXPECT_TRUE(storage.Exists(".staging-mco.osm.2018.06/maps/mco.osm.2018.06/mco.l2g"));
        EXPECT_FALSE(storage.Exists("mco.osm.2018.06"));
        EXPECT_EQ(staged.Publish(), std::filesystem::path(storage.Path("mco.osm.2018.06")));
    }
    EXPECT_EQ(storage.ReadFile("mco.osm.2018.06/mco.l2g"), "1");
    EXPECT_FALSE(storage.Exists(".staging-mco.osm.2018.06"));

    {
        MapBuilder::StagedMapFolder staged(storage.Path(), Folder('2'));
        staged.Publish();
    }
    EXPECT_EQ(storage.ReadFile("mco.osm.2018.06/mco.l2g"), "2");
}

TEST(StagedMapFolderTest, AMapNotPublishedLeavesNothingAndTheOlderBuildAsItWas)
{
    const MorvaTest::TempFolder storage;
    MapBuilder::StagedMapFolder(storage.Path(), Folder('1')).Publish();
    {
        // Publish is not called, so the end of this block must remove the staged files and leave
        // build 1 alone.
        const MapBuilder::StagedMapFolder failed(storage.Path(), Folder('2'));
    }
    EXPECT_EQ(storage.ReadFile("mco.osm.2018.06/mco.l2g"), "1");
    EXPECT_FALSE(storage.Exists(".staging-mco.osm.2018.06"));
}

TEST(StagedMapFolderTest, TheCameraDatabaseIsStagedInTheMapsFolderAndReplacedBesideTheMapWhenPublished)
{
    const MorvaTest::TempFolder storage;
    storage.WriteFile(MapBuilder::kSpeedCamFile, "older");
    {
        MapBuilder::StagedMapFolder staged(storage.Path(), Folder('1'), {{{.id = 7, .speedLimit = 70}}});
        EXPECT_TRUE(storage.Exists(".staging-mco.osm.2018.06/maps/speedcams/offlinespeedcams.dat"));
        // Staging must not touch the database in use; it changes only with Publish.
        EXPECT_EQ(storage.ReadFile(MapBuilder::kSpeedCamFile), "older");
        staged.Publish();
    }
    EXPECT_NE(storage.ReadFile(MapBuilder::kSpeedCamFile), "older");
    EXPECT_TRUE(storage.Exists("mco.osm.2018.06/mco.l2g"));
}
TEST(StagedMapFolderTest, ARegionalMapIsPublishedIntoItsCountrysFolderWithTheCamerasInTheStorageFolder)
{
    const MorvaTest::TempFolder storage;
    MapWriter::MapFolder region = Folder('1');
    region.code = "deu01";
    {
        // The last argument is the country's folder, which goes between maps and the region's
        // folder. The staging folder is still named after the region.
        MapBuilder::StagedMapFolder staged(storage.Path(), region, {{{.id = 7, .speedLimit = 70}}}, "deu.osm.2018.06");
        EXPECT_TRUE(storage.Exists(".staging-deu01.osm.2018.06/maps/deu.osm.2018.06/deu01.osm.2018.06/deu01.l2g"));
        EXPECT_EQ(staged.Publish(), std::filesystem::path(storage.Path("deu.osm.2018.06/deu01.osm.2018.06")));
    }
    EXPECT_EQ(storage.ReadFile("deu.osm.2018.06/deu01.osm.2018.06/deu01.l2g"), "1");
    EXPECT_TRUE(storage.Exists(MapBuilder::kSpeedCamFile));
    // The camera database stays at the top of the storage folder and is not put inside the
    // country's folder.
    EXPECT_FALSE(storage.Exists("deu.osm.2018.06/speedcams"));
}
}  // namespace
