#include "MapReader/Source/MapReader/MapManagerImpl/MapFolderScan.h"

#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapReader::EScanFilter;

class MapFolderScanTest : public MorvaTest::FileLayerFixture
{
protected:
    void Touch(const std::string& path) const { WriteWritable("maps/" + path, "x"); }

    // Code: relative folder, file code and country of every map found.
    static std::map<std::string, std::string> Found(EScanFilter filter, const char* folder = "maps")
    {
        return Described(MapReader::ScanMapFiles(folder, filter));
    }
    static std::map<std::string, std::string> Described(const MapReader::TScanResult& scan)
    {
        std::map<std::string, std::string> found;
        for (const auto& [iso, map] : scan.m_maps)
            found[iso.GetText()] = std::string(map.m_relativeFolder.GetBuffer()) + " " + map.m_strFileCode.GetBuffer() +
                                   " " + map.m_countryIso.GetText();
        return found;
    }
};

TEST_F(MapFolderScanTest, FolderNamesAndFilesMakeMapFolders)
{
    Touch("wcl/wcl.l2g");
    Touch("xyz/xyz.l2g");
    Touch(".abc.1.2/abc.l2g");
    Touch("abc.def/abc.pak");
    Touch("aut.x.2018.06/aut.l2g.online");
    Touch("che.x.2018.06/che.nam");
    Touch("Fra.x.2018.06/Fra.l2g");
    Touch("bel.x.2018.06");  // a file, not a folder

    EXPECT_EQ(Found(EScanFilter::Offline), (std::map<std::string, std::string>{
                                               {"abc", "abc.def abc "},
                                               {"fra", "Fra.x.2018.06 Fra "},
                                               {"wcl", "wcl wcl "},
                                           }));
    EXPECT_EQ(Found(EScanFilter::Online), (std::map<std::string, std::string>{{"aut", "aut.x.2018.06 aut "}}));
    EXPECT_EQ(Found(EScanFilter::All).size(), 4u);
    // Files of a map without its level-2 file or package, which the offline scan names; the online marker is no
    // such folder.
    const MapReader::TScanResult offline = MapReader::ScanMapFiles("maps", EScanFilter::Offline);
    ASSERT_EQ(offline.m_withoutLevel2.size(), 1u);
    EXPECT_EQ(offline.m_withoutLevel2[0].first, Library::CIso("che"));
    EXPECT_EQ(std::string(offline.m_withoutLevel2[0].second.m_relativeFolder.GetBuffer()), "che.x.2018.06");
    EXPECT_TRUE(MapReader::ScanMapFiles("maps", EScanFilter::All).m_withoutLevel2.empty());
}

TEST_F(MapFolderScanTest, AFolderWithoutAValidCodeIsLoggedAndPassedOver)
{
    Touch("1x!.a.b.c/1x!.l2g");
    Touch("deu.x.2018.06/deu.l2g");
    CLogCapture log;

    EXPECT_EQ(Found(EScanFilter::Offline).size(), 1u);

    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"E Read invalid iso \"1x!\" from map folder \"maps/*.*\", map will be ignored, "
                                        "exception: INVALID ISO '1x!'"}));
}

TEST_F(MapFolderScanTest, RegionalMapsLieInCountryFoldersWithoutCountryFiles)
{
    Touch("deu.x.2018.06/deu01.x.2018.06/deu01.l2g");
    Touch("deu.x.2018.06/deu02/deu02.pak");
    Touch("deu.x.2018.06/deu03/deu03.nam");
    Touch("ita.x.2018.06/ita.l2g");
    Touch("ita.x.2018.06/ita01/ita01.l2g");
    Touch("fra.x.2018.06/fra01/fra01.l2g");
    Touch("fra.x.2018.06/fra.nam");  // beside its regional maps: a country folder, no map without its level-2 file

    const MapReader::TScanResult scan = MapReader::ScanMapFiles("maps", EScanFilter::Offline);
    EXPECT_TRUE(scan.m_withoutLevel2.empty());
    EXPECT_EQ(Found(EScanFilter::Offline), (std::map<std::string, std::string>{
                                               {"deu01", "deu.x.2018.06/deu01.x.2018.06 deu01 deu"},
                                               {"deu02", "deu.x.2018.06/deu02 deu02 deu"},
                                               {"fra01", "fra.x.2018.06/fra01 fra01 fra"},
                                               {"ita", "ita.x.2018.06 ita "},
                                           }));
}

TEST_F(MapFolderScanTest, OfTheFoldersOfACodeTheNewestVersionIsTheMap)
{
    struct TCase
    {
        const char* older;
        const char* newer;
    };
    const TCase cases[] = {
        {"aaa.x.2018.06", "aaa.x.2019.01"},
        {"bbb.x", "bbb.x.2017.01"},            // a folder without version is older than any with one
        {"ccc.x.2018.05", "ccc.x.2018.06.b"},  // parts after the month are not read
        {"ddd.x.2018.06", "ddd..2018.07"},     // an empty part counts as one
    };
    std::map<std::string, std::string> expected;
    for (const TCase& folders : cases)
    {
        const std::string code = std::string(folders.older).substr(0, 3);
        Touch(std::string(folders.older) + "/" + code + ".l2g");
        Touch(std::string(folders.newer) + "/" + code + ".l2g");
        expected[code] = std::string(folders.newer) + " " + code + " ";
    }

    EXPECT_EQ(Found(EScanFilter::Offline), expected);
}
// The folders of the maps to load are listed whole: they are found as the system finds them, and country maps and
// the world map keep their listing for the binding of their files.
TEST_F(MapFolderScanTest, ListedFoldersAreFoundAsWithoutListing)
{
    Touch("wcl/wcl.l2g");
    Touch("abc.def/abc.pak");
    Touch("aut.x.2018.06/aut.l2g.online");
    Touch("che.x.2018.06/che.nam");
    Touch("deu.x.2018.06/deu01.x.2018.06/deu01.l2g");
    Touch("fra.x.2018.06/fra.l2g");
    const std::vector<Library::CIso> codes{Library::CIso("wcl"), Library::CIso("abc"), Library::CIso("aut"),
                                           Library::CIso("che"), Library::CIso("deu"), Library::CIso("deu01")};
    for (const EScanFilter filter : {EScanFilter::All, EScanFilter::Offline, EScanFilter::Online})
    {
        const MapReader::TScanResult scan = MapReader::ScanMapFiles("maps", filter, codes);
        EXPECT_EQ(Described(scan), Found(filter));
        for (const auto& [iso, map] : scan.m_maps)
            EXPECT_EQ(map.m_names != nullptr, iso != Library::CIso("fra") && map.m_countryIso.IsEmpty())
                << iso.GetText();
    }
}

// The listing of a folder below the engine's root also holds the application's override of it, which the file
// tests of the scan do not see.
TEST_F(MapFolderScanTest, AListedFolderAnswersNotForItsOverride)
{
    WriteWritable("res/maps/deu.x.2018.06/deu.nam", "x");
    WriteWritable("app/maps/deu.x.2018.06/deu.l2g", "x");

    EXPECT_EQ(Described(MapReader::ScanMapFiles("res/maps", EScanFilter::Offline, {Library::CIso("deu")})),
              Found(EScanFilter::Offline, "res/maps"));
}
}  // namespace
