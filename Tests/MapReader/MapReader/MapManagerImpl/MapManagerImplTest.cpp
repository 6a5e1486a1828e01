/*
 * Runs the map manager against map folders written to disk and checks what it loads, what it
 * refuses and what it reports. The recorder turns the manager's signals into text lines, and Take
 * hands over those gathered so far and clears them, so each comparison covers the calls since the
 * last Take. A typical test writes folders, loads by code, compares the lines in their order and
 * then asks the manager for the maps. Codes without a map and maps that fail are reported without
 * stopping the others.
 */
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Codecs/BlockCodecs.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "Support/Library/GeoPrinters.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/WriterFixtures/CountryMapFolder.h"
#include "Support/WriterFixtures/NameMapFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
using Lines = std::vector<std::string>;
using MapReader::EMapReaderLoadStatus;

// A country map folder with its names file, as every map has one (a map without it is reported at its load).
MapWriter::MapFolder NamedCountryMap(const std::string& code, int year = 2018, int month = 6)
{
    MapWriter::MapFolder folder = MorvaTest::CountryMapFolder(code, year, month);
    // The name file is a valid one without any names.
    folder.files.files[MapWriter::EMapFileKind::Name] =
        MorvaTest::BlockCompressedMapFile(MapWriter::EncodeNameFile({}).content);
    return folder;
}

// Puts the codes into alphabetical order, so that comparisons do not depend on the order in which
// the manager returns its maps.
std::vector<std::string> Sorted(const std::vector<Library::CIso>& codes)
{
    std::vector<std::string> texts;
    for (const Library::CIso& iso : codes)
        texts.emplace_back(iso.GetText());
    std::sort(texts.begin(), texts.end());
    return texts;
}

// A map folder of the code whose level-2 file starts with header.
MapWriter::MapFolder WithHeader(const std::string& code, const MapWriter::MapHeader& header)
{
    MapWriter::MapFolder folder = NamedCountryMap(code);
    folder.files.files[MapWriter::EMapFileKind::Level2] = MorvaTest::CountryLevel2File(header);
    return folder;
}

MapWriter::MapFolder WorldMapFolder()
{
    MapWriter::MapFolder world = NamedCountryMap("wcl");
    // The world map's folder bears the bare code, unlike country folders such as deu.x.2018.06.
    world.folderName = "wcl";
    return world;
}

class MapManagerTest : public MorvaTest::MapManagerFixture
{
protected:
    // Gives -1 if the map is not loaded. Tests that write several folders for one code give each a
    // different left edge, and this value then tells which folder was loaded.
    int32_t LeftOf(const char* code) const
    {
        const std::shared_ptr<const MapReader::IMap> map = m_manager->GetMap(Library::CIso(code));
        return map ? map->GetMapRectangle().lLeft : -1;
    }
};

TEST_F(MapManagerTest, LoadMapsLoadsTheRequestedMapsAndTheWorldMap)
{
    Write(NamedCountryMap("deu"));
    Write(NamedCountryMap("aut"));
    Write(WorldMapFolder());

    // The world map is not among the codes, yet it is loaded along with them.
    EXPECT_TRUE(m_manager->LoadMaps({Library::CIso("deu"), Library::CIso("aut")}));

    EXPECT_EQ(m_recorder.Take(), (Lines{"failed:", "loaded: aut deu wcl", "status: Loaded"}));
    EXPECT_EQ(Sorted(m_manager->GetLoadedMaps()), (std::vector<std::string>{"aut", "deu", "wcl"}));
    const std::shared_ptr<const MapReader::IMap> germany = m_manager->GetMap(Library::CIso("deu"));
    ASSERT_TRUE(germany);
    EXPECT_EQ(germany->GetMapRectangle(), Library::LONGRECT(700000, 4750000, 800000, 4700000));
    EXPECT_FALSE(germany->IsOnline());
    EXPECT_TRUE(m_manager->GetMMFMap(Library::CIso("wcl"))->IsWCL());
    EXPECT_FALSE(m_manager->GetMap(Library::CIso("fra")));
}

TEST_F(MapManagerTest, ReloadAndUnloadReportInTheirOrder)
{
    Write(NamedCountryMap("deu"));
    Write(NamedCountryMap("aut"));
    Write(WorldMapFolder());
    const Library::CIso germany("deu");
    ASSERT_TRUE(m_manager->LoadMaps({germany}));
    m_recorder.Take();
    // Holding this pointer keeps the old map object alive after the unload. Its address therefore
    // cannot be reused, and the comparison after the second load really tells two objects apart.
    const std::shared_ptr<const MapReader::CMMFMap> first = m_manager->GetMMFMap(germany);

    // Everything wanted is loaded already, so the call returns false and reports two empty lists
    // without a status. A call without codes sends no signal at all.
    EXPECT_FALSE(m_manager->LoadMaps({germany}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"failed:", "loaded:"}));
    EXPECT_FALSE(m_manager->LoadMaps({}));
    EXPECT_TRUE(m_recorder.Take().empty());

    // One map released is enough for true, even though xyz is not loaded. The code given twice is
    // released and reported once, with the failure reported between the two release signals.
    EXPECT_TRUE(m_manager->UnloadMaps({germany, Library::CIso("xyz"), germany}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"will release: deu", "release failed: xyz", "did release: deu"}));
    EXPECT_FALSE(m_manager->IsLoaded(germany));
    EXPECT_TRUE(m_manager->IsLoaded(Library::CIso("wcl")));
    EXPECT_FALSE(m_manager->UnloadMaps({Library::CIso("xyz")}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"release failed: xyz"}));

    EXPECT_TRUE(m_manager->LoadMaps({germany}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"failed:", "loaded: deu", "status: Loaded"}));
    EXPECT_NE(m_manager->GetMMFMap(germany), first);

    // LoadOfflineMaps adds no world map and loads a code given twice once.
    const Library::CIso austria("aut");
    EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {austria, austria}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"failed:", "loaded: aut", "status: Loaded"}));
}

TEST_F(MapManagerTest, ACodeThatPacksLikeALoadedOneIsNotTakenForIt)
{
    Write(NamedCountryMap("usa"));
    Write(NamedCountryMap("usa00"));
    // Loaded first, because the next call has to find a loaded map whose code has the same packed
    // value as usa00. A lookup by that value alone would take usa00 for loaded and skip it.
    ASSERT_TRUE(m_manager->LoadMaps({Library::CIso("usa")}));
    m_recorder.Take();

    EXPECT_TRUE(m_manager->LoadMaps({Library::CIso("usa00")}));

    EXPECT_EQ(m_recorder.Take(), (Lines{"failed: wcl NotFound", "loaded: usa00", "status: Loaded"}));
}

TEST_F(MapManagerTest, DeinitializeReleasesEveryMap)
{
    Write(NamedCountryMap("deu"));
    // An empty list asks LoadOfflineMaps for every map of the folder, whereas LoadMaps takes it as
    // no request.
    ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {}));
    m_recorder.Take();

    m_manager->Deinitialize();

    EXPECT_EQ(m_recorder.Take(), (Lines{"will release: deu", "did release: deu"}));
    EXPECT_TRUE(m_manager->GetLoadedMaps().empty());
    m_manager->Initialize();
}

TEST_F(MapManagerTest, MapsThatDoNotLoadAreReportedWithTheirReasonAndTheOthersStayUsable)
{
    const auto header = [](const char* country) { return MorvaTest::CountryMapHeader(country); };
    MapWriter::MapHeader noCode = header("ita");
    // The header text starts with something that is no country code, which must be refused as a
    // bad code and not as another country's.
    noCode.rawText = "1x!;R;K";
    MapWriter::MapHeader scrambled = header("prt");
    scrambled.form = MapWriter::EMapHeaderForm::Scrambled;
    MapWriter::MapHeader otherChunk = header("bel");
    otherChunk.levelChunk.tag = "XXXX";
    MapWriter::MapHeader shortHeader = header("esp");
    // Cuts the header short inside a container that is otherwise well formed, so the refusal
    // concerns the header and not the container.
    shortHeader.truncateTo = 300;
    MapWriter::MapFolder cut = NamedCountryMap("esp");
    cut.files.files[MapWriter::EMapFileKind::Level2] =
        MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map1, 4096).SetContent(EncodeMapHeader(shortHeader)).Build();
    MapWriter::MapFolder plain = NamedCountryMap("lux");
    // Plain bytes without a container header, so the opener refuses the file by its tag before any
    // map header is read.
    plain.files.files[MapWriter::EMapFileKind::Level2] = MapWriter::Bytes(500, 'p');
    MapWriter::MapFolder packageWithoutLevel2 = NamedCountryMap("che");
    packageWithoutLevel2.storage = MapWriter::EMapStorage::Package;
    // The package makes the folder a map for the scan, but it holds a names file alone. The
    // failure therefore comes when the files are bound, not as NotFound.
    packageWithoutLevel2.files.files = {{MapWriter::EMapFileKind::Name, MapWriter::Bytes(8, 'n')}};
    MapWriter::MapFolder level2IsAFolder = NamedCountryMap("nld");
    // No files are written here; a directory named nld.l2g is made further down. The scan takes
    // that name for the level-2 file, and the opening then fails.
    level2IsAFolder.files.files.clear();

    Write(NamedCountryMap("deu"));
    // The folder says fra but the header inside says deu.
    Write(WithHeader("fra", header("deu")));
    Write(WithHeader("ita", noCode));
    Write(cut);
    Write(WithHeader("prt", scrambled));
    Write(WithHeader("bel", otherChunk));
    Write(plain);
    Write(packageWithoutLevel2);
    Write(level2IsAFolder);
    std::filesystem::create_directories(m_roots.Writable("maps/nld.x.2018.06/nld.l2g"));

    // In the order LoadMaps takes the codes: by packed value, whose high bytes are the third letter.
    const struct
    {
        const char* code;
        EMapReaderLoadStatus status;
        std::string reason;
    } cases[] = {
        {"fra", EMapReaderLoadStatus::HeaderRefused, DescribeMapHeaderError(EMapHeaderError::OtherCountry)},
        {"ita", EMapReaderLoadStatus::HeaderRefused, DescribeMapHeaderError(EMapHeaderError::BadCountryCode)},
        {"nld", EMapReaderLoadStatus::HeaderRefused, "the level-2 road file (.l2g) does not open"},
        {"che", EMapReaderLoadStatus::FilesUnbound, "there is no level-2 file maps/che.x.2018.06/che.l2g"},
        {"bel", EMapReaderLoadStatus::HeaderRefused, DescribeMapHeaderError(EMapHeaderError::NotLevelChunk)},
        {"pol", EMapReaderLoadStatus::NotFound, ""},
        {"esp", EMapReaderLoadStatus::HeaderRefused, DescribeMapHeaderError(EMapHeaderError::TooShort)},
        {"prt", EMapReaderLoadStatus::HeaderRefused, DescribeMapHeaderError(EMapHeaderError::Scrambled)},
        {"lux", EMapReaderLoadStatus::HeaderRefused, "the level-2 road file (.l2g) has a header that has an unknown tag"},
    };
    std::vector<Library::CIso> codes = {Library::CIso("deu")};
    std::string failed = "failed:";
    std::string status = "status: Loaded";
    for (const auto& entry : cases)
    {
        codes.emplace_back(entry.code);
        // The first entry follows the colon directly and later ones a comma, as in "failed: fra
        // HeaderRefused, ita HeaderRefused".
        failed += (failed.back() == ':' ? " " : ", ") + std::string(entry.code) + " " +
                  MorvaTest::MapSignalRecorder::StatusName(entry.status);
        // pol has no folder and so no reason to give; it appears in the list of failures but not
        // in the status.
        if (!entry.reason.empty())
            status += "; " + MorvaTest::MapSignalRecorder::StatusName(entry.status) + " " + entry.code + ": " +
                      entry.reason;
    }
    // It stands last although its third letter, l, would place it near bel and pol in the packed
    // order.
    failed += ", wcl NotFound";  // the world map, which LoadMaps adds

    // A single map loaded out of all those requested still makes the call succeed.
    EXPECT_TRUE(m_manager->LoadMaps(codes));

    EXPECT_EQ(m_recorder.Take(), (Lines{failed, "loaded: deu", status}));
    EXPECT_EQ(Sorted(m_manager->GetLoadedMaps()), (std::vector<std::string>{"deu"}));
    const std::shared_ptr<const MapReader::CMMFMap> germany = m_manager->GetMMFMap(Library::CIso("deu"));
    ASSERT_TRUE(germany);
    EXPECT_TRUE(germany->GetMapFileInfo()->GetLvlHeader(MapReader::Lod(0)).GetValue());
}

// A folder of a map's files without its level-2 file is no map the scan finds: every load says so, whichever maps it
// was asked for, and so does a load of every map of the folder that finds none.
TEST_F(MapManagerTest, AMapFolderWithoutItsLevel2FileIsSaidAtTheLoad)
{
    MapWriter::MapFolder withoutLevel2 = NamedCountryMap("aut");
    withoutLevel2.files.files.erase(MapWriter::EMapFileKind::Level2);
    Write(withoutLevel2);
    const std::string refusal = "FilesUnbound aut: there is no level-2 file maps/aut.x.2018.06/aut.l2g";

    EXPECT_FALSE(m_manager->LoadOfflineMaps(Root::CFilePath(), {}));
    // No map was asked for by code and none was found, so the lists of failed and loaded maps are
    // not reported, just the reason.
    EXPECT_EQ(m_recorder.Take(), (Lines{"status: " + refusal}));

    Write(NamedCountryMap("deu"));
    EXPECT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));
    EXPECT_EQ(m_recorder.Take(), (Lines{"failed: wcl NotFound", "loaded: deu", "status: Loaded; " + refusal}));
    EXPECT_EQ(Sorted(m_manager->GetAvailableOfflineMaps(Root::CFilePath())), (std::vector<std::string>{"deu"}));
}

TEST_F(MapManagerTest, AStorageFolderThatIsNotThereHasNoMaps)
{
    EXPECT_FALSE(m_manager->LoadMaps({Library::CIso("deu")}));

    // Nothing was loaded and there is no folder to complain about, so no status line follows the
    // two lists.
    EXPECT_EQ(m_recorder.Take(), (Lines{"failed: deu NotFound, wcl NotFound", "loaded:"}));
    EXPECT_TRUE(m_manager->GetAvailableOfflineMaps(Root::CFilePath()).empty());
}

// The folder's listing order is the file system's (reversed on a tmpfs, hashed on ext4); the maps found are not.
TEST_F(MapManagerTest, TheMapsOfAFolderAreFoundInCodeOrder)
{
    const std::vector<std::string> codes = {"and", "aut", "che", "deu", "esp", "lux", "mco", "smr"};
    // Written in reverse, so that a listing in order of creation would not pass by chance.
    for (auto code = codes.rbegin(); code != codes.rend(); ++code)
        Write(NamedCountryMap(*code));

    std::vector<std::string> found;
    for (const Library::CIso& iso : m_manager->GetAvailableOfflineMaps(Root::CFilePath()))
        found.emplace_back(iso.GetText());
    EXPECT_EQ(found, codes);
}

TEST_F(MapManagerTest, UpperCaseCodesLoadUnderTheSpellingOfTheirFolder)
{
    Write(NamedCountryMap("MCO"));
    MapWriter::MapFolder packed = NamedCountryMap("SMR");
    packed.storage = MapWriter::EMapStorage::Package;
    Write(packed);
    MapWriter::MapFolder otherSpelling = NamedCountryMap("and");
    // The folder is spelled AND while its files begin with and. The file code takes the folder's
    // spelling, so no matching level-2 file is found where file names are case sensitive. MCO and
    // SMR agree with their files and load under their lower-case codes.
    otherSpelling.folderName = "AND.x.2018.06";
    Write(otherSpelling);

    EXPECT_TRUE(m_manager->LoadMaps({Library::CIso("mco"), Library::CIso("smr"), Library::CIso("and")}));

    EXPECT_EQ(m_recorder.Take(), (Lines{"failed: and NotFound, wcl NotFound", "loaded: mco smr", "status: Loaded"}));
    EXPECT_EQ(Sorted(m_manager->GetAvailableOfflineMaps(Root::CFilePath())), (std::vector<std::string>{"mco", "smr"}));
    ASSERT_TRUE(m_manager->GetMMFMap(Library::CIso("mco")));
    EXPECT_TRUE(m_manager->GetMMFMap(Library::CIso("mco"))->GetFileHandle(MfpLevel2File));
}

TEST_F(MapManagerTest, TheNewestFolderOfAMapIsLoaded)
{
    const struct
    {
        int year;
        int month;
        int32_t left;
    } versions[] = {{2018, 6, 1}, {2018, 9, 2}, {2017, 12, 3}};
    for (const auto& version : versions)
    {
        MapWriter::MapHeader header = MorvaTest::CountryMapHeader("deu");
        header.x = version.left;
        MapWriter::MapFolder folder = WithHeader("deu", header);
        folder.year = version.year;
        folder.month = version.month;
        Write(folder);
    }

    EXPECT_TRUE(m_manager->LoadMaps({Library::CIso("deu")}));

    EXPECT_EQ(m_recorder.Take(),
              (Lines{"status: Superseded deu, deu", "failed: wcl NotFound", "loaded: deu", "status: Loaded"}));
    EXPECT_EQ(LeftOf("deu"), 2);
}

TEST_F(MapManagerTest, RegionalMapsLoadFromTheNewestFolderAndKeepTheirCountry)
{
    // ita.x.2018.06/{ita01.x.2018.06, ita02}   ita.x.2018.09/ita01.x.2018.09
    // fra.x.2018.06/fra.l2g                    fra.x.2018.09/fra01
    const auto region = [](const char* code, int month, int left, const char* folderName = nullptr)
    {
        MapWriter::MapHeader header = MorvaTest::CountryMapHeader(code);
        header.x = left;
        MapWriter::MapFolder folder = WithHeader(code, header);
        folder.month = month;
        // Without a name of its own the folder gets the usual one made of code and version.
        if (folderName)
            folder.folderName = folderName;
        return folder;
    };
    const auto country = [](const char* code, int month, std::vector<MapWriter::MapFolder> regions)
    {
        MapWriter::MapFolder folder;
        folder.code = code;
        folder.month = month;
        folder.regions = std::move(regions);
        return folder;
    };
    Write(country("ita", 6, {region("ita01", 6, 1), region("ita02", 6, 2, "ita02")}));
    Write(country("ita", 9, {region("ita01", 9, 3)}));
    Write(region("fra", 6, 4));
    Write(country("fra", 9, {region("fra01", 9, 5, "fra01")}));
    Write(WorldMapFolder());
    const Library::CIso north("ita01");

    // Versions are compared map by map among the regions: ita01 comes from the September folder,
    // while ita02 exists in June alone and stays available. The country map fra of June gives way
    // to the newer fra01, so asking for fra finds nothing.
    EXPECT_TRUE(m_manager->LoadMaps({north, Library::CIso("ita02"), Library::CIso("fra"), Library::CIso("fra01")}));

    EXPECT_EQ(m_recorder.Take(), (Lines{"failed: ita01 Superseded", "status: Superseded fra", "failed: fra NotFound",
                                        "loaded: fra01 ita01 ita02 wcl", "status: Loaded"}));
    EXPECT_EQ(LeftOf("ita01"), 3);
    EXPECT_EQ(LeftOf("ita02"), 2);
    EXPECT_EQ(LeftOf("fra01"), 5);
    // The country of a region must still be known after its map is unloaded. A code the manager
    // has no region for, such as deu, is returned unchanged.
    ASSERT_TRUE(m_manager->UnloadMaps({north}));
    EXPECT_STREQ(m_manager->GetRegionCountryIso(north).GetText(), "ita");
    EXPECT_STREQ(m_manager->GetRegionCountryIso(Library::CIso("fra01")).GetText(), "fra");
    EXPECT_STREQ(m_manager->GetRegionCountryIso(Library::CIso("deu")).GetText(), "deu");
}

TEST_F(MapManagerTest, ACountryMapNewerThanItsRegionalMapsSupersedesThem)
{
    Write(NamedCountryMap("aut", 2018, 9));
    MapWriter::MapFolder regions;
    regions.code = "aut";
    regions.regions = {NamedCountryMap("aut01"), NamedCountryMap("aut02")};
    Write(regions);

    EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("aut"), Library::CIso("aut01")}));

    const Lines lines = m_recorder.Take();
    ASSERT_EQ(lines.size(), 4u);
    // The order of the two superseded regions is not fixed, so either is accepted.
    EXPECT_TRUE(lines[0] == "failed: aut01 Superseded, aut02 Superseded" ||
                lines[0] == "failed: aut02 Superseded, aut01 Superseded")
        << lines[0];
    // aut01 is reported a second time because it was also asked for by code, and after the scan no
    // such map is left.
    EXPECT_EQ(Lines(lines.begin() + 1, lines.end()), (Lines{"failed: aut01 NotFound", "loaded: aut", "status: Loaded"}));
}

TEST_F(MapManagerTest, LoadOfflineMapsTakesEveryMapOfAFolderInEachForm)
{
    // Loose (deu), packed (aut), and Zstandard with a dictionary beside the loose file (che) or the package (LIE,
    // whose entries and dictionary are spelled like its folder).
    std::vector<MapWriter::Bytes> samples;
    // Training a Zstandard dictionary takes many similar samples, so 200 level-2 contents are made
    // that differ in their country code.
    for (int road = 0; road < 200; ++road)
        samples.push_back(MorvaTest::CountryLevel2Content(MorvaTest::CountryMapHeader("r" + std::to_string(road)))
                              .content);
    const MapWriter::Bytes dictionary = MapWriter::ZstdTrainDictionary(samples, 2048);
    const auto withDictionary = [&dictionary](const char* code, MapWriter::EMapStorage storage)
    {
        MapWriter::MapFolder folder = NamedCountryMap(code);
        folder.storage = storage;
        folder.files.files[MapWriter::EMapFileKind::Level2] =
            MapWriter::MapFileWriter(MapWriter::EMapFileTag::Map5, 4096)
                .SetDictionary(dictionary)
                .SetContent(MorvaTest::CountryLevel2Content(MorvaTest::CountryMapHeader(code)).content)
                .Build();
        // The dictionary used for compressing must also be stored with the map, because the blocks
        // cannot be decompressed without it.
        folder.files.dictionaries[MapWriter::EMapFileKind::Level2] = dictionary;
        return folder;
    };
    MapWriter::MapFolder packed = NamedCountryMap("aut");
    packed.storage = MapWriter::EMapStorage::Package;
    for (const MapWriter::MapFolder& folder : {NamedCountryMap("deu"), packed,
                                               withDictionary("che", MapWriter::EMapStorage::LooseFiles),
                                               withDictionary("LIE", MapWriter::EMapStorage::Package)})
        Write(folder, "elsewhere");

    EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath("elsewhere"), {}));

    const Lines lines = m_recorder.Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "failed:");
    // The line of loaded maps in between is not compared; the sorted codes below check the same
    // set.
    EXPECT_EQ(lines[2], "status: Loaded");
    EXPECT_EQ(Sorted(m_manager->GetLoadedMaps()), (std::vector<std::string>{"aut", "che", "deu", "lie"}));
    for (const char* code : {"aut", "che", "deu", "lie"})
    {
        SCOPED_TRACE(code);
        const std::shared_ptr<const MapReader::CMMFMap> map = m_manager->GetMMFMap(Library::CIso(code));
        ASSERT_TRUE(map);
        // Reading a level header needs the file's content, so for che and lie this also shows that
        // the dictionary was found and used.
        EXPECT_TRUE(map->GetMapFileInfo()->GetLvlHeader(MapReader::Lod(0)).GetValue());
    }
}

TEST_F(MapManagerTest, AnEmptyCodeIsLoggedAndFindsNothing)
{
    CLogCapture log;
    // An empty code is answered with null and an error in the log, not with an exception.
    EXPECT_FALSE(m_manager->GetMMFMap(Library::CIso()));
    EXPECT_EQ(log.Lines(), (Lines{"E Accessing non existing map [iso=]"}));
}
}  // namespace
