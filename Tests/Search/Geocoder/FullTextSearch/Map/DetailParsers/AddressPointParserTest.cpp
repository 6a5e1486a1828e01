#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieSearchData.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Container/MapFileWriter.h"
#include "MapWriter/Names/NameFile.h"
#include "MapWriter/Objects/AddressPoints.h"
#include "MapWriter/Search/SearchPackFile.h"
#include "MapWriter/Search/StreetRecords.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/RoadMapFixture.h"
#include "Support/Search/SearchSamples.h"
#include "Support/Search/StreetMaps.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The stored address points of a street of two ".anh" blocks, read back as the house number nearest the typed one,
// from a map whose files are whole or lie: a house number's text past the names file, the points file cut short.
namespace
{
using Detail = Search::CDetailParserAddressPoint::Detail;

const std::vector<std::string> kNumbers = {"12", "14", "16", "18", "20"};
constexpr size_t kFirstBlockPoints = 2;  // "12" and "14"; the second block holds the rest
constexpr size_t kRecordSize = 14;
constexpr size_t kCountSize = 2;

// What the map lies about.
struct Damage
{
    std::optional<size_t> unreadableNumber;    // the point whose number's text lies past the names file
    std::optional<size_t> cutIntoSecondBlock;  // bytes of the second block kept
};

class AddressPointParserTest : public MorvaTest::RoadMapFixture
{
protected:
    const MorvaTest::ScopedCommonPool m_commonPool;

    // The map "mco" with the sample index, whose added street names the two blocks, loaded and opened for search.
    void Open(const Damage& damage, const std::vector<std::string>& numbers = kNumbers)
    {
        MorvaTest::StreetNumbers street =
            MorvaTest::NumbersAlongAStreet(numbers, kFirstBlockPoints, damage.unreadableNumber);
        const MapWriter::WrittenNameFile& writtenNames = street.names;
        MapWriter::AddressPointFile& points = street.points;
        const size_t secondBlock = kCountSize + kFirstBlockPoints * kRecordSize;
        if (damage.cutIntoSecondBlock)
            points.truncateTo = secondBlock + *damage.cutIntoSecondBlock;
        const MapWriter::WrittenAddressPointFile writtenPoints = MapWriter::EncodeAddressPointFile(points);

        const MapWriter::WrittenStreetRecords streets = MapWriter::EncodeStreetRecords(
            {{0, {0}, writtenPoints.blockPositions[0]}, {0, {0}, writtenPoints.blockPositions[1]}});
        MorvaTest::StreetMap written = MorvaTest::WriteStreetMap(streets, writtenNames.content, IsCompressed());
        m_street = written.street;
        MapWriter::MapFolder& folder = written.folder;
        folder.files.files[MapWriter::EMapFileKind::Anh] = Stored(writtenPoints.content);
        Write(folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));

        const Library::CIso iso("mco");
        auto loaded = std::dynamic_pointer_cast<const MapReader::CMMFMap>(m_manager->GetMap(iso));
        ASSERT_TRUE(loaded);
        std::shared_ptr<Library::CFile> file = loaded->GetFileHandle(MfpFtsFile);
        m_search =
            Search::CFullTextSearch::Open(std::move(file), iso,
                                          Search::CMapDataAccess(m_manager->Facade(), std::move(loaded),
                                                                 Library::CThreadPoolManager::CommonThreadPool()));
    }

    // The file as the road maps store theirs: block-compressed or plain.
    static MapWriter::Bytes Stored(MapWriter::Bytes content)
    {
        return MorvaTest::StoredMapFile(std::move(content), IsCompressed());
    }

    Library::CFuture<Detail> Parse(const std::string& typed)
    {
        std::shared_ptr<Search::CSearchStreet> street =
            std::dynamic_pointer_cast<Search::CSearchStreet>(std::shared_ptr<Search::CTrieSearchData>(
                m_search->dataCache().getSearchType(Search::SearchData::Street, m_street)));
        return Search::CDetailParserAddressPoint::ParseAddressPoints(m_search, street, {Root::CString(typed.c_str())});
    }

    // "number at x, order n", or "none".
    static std::string Shown(const Detail& detail)
    {
        if (!detail)
            return "none";
        return std::string(detail->m_houseNumber.GetBuffer()) + " at " + std::to_string(detail->getPosition().lX) +
               ", order " + std::to_string(detail->m_nMatchOrder);
    }

    std::shared_ptr<Search::CFullTextSearch> m_search;
    uint32_t m_street = 0;
};

TEST_P(AddressPointParserTest, TheNearestStoredNumberComesAlsoWhereTheMapLiesAboutOthers)
{
    const struct
    {
        const char* what;
        Damage damage;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"a whole map", {}, "18", "18 at 742030, order 0"},
        // The batch read of the texts fails; read one at a time, the others still come.
        {"one text past the names file, another typed", {1, std::nullopt}, "18", "18 at 742030, order 0"},
        {"one text past the names file, that one typed", {1, std::nullopt}, "14", "12 at 742000, order 2000000"},
        // The block read whole fails; record by record, those before the cut stay.
        {"the second block cut inside its second record",
         {std::nullopt, kCountSize + kRecordSize + 5},
         "16",
         "16 at 742020, order 0"},
        {"the second block cut inside its second record, a lost one typed",
         {std::nullopt, kCountSize + kRecordSize + 5},
         "18",
         "16 at 742020, order 2000000"},
        {"the second block cut inside its count", {std::nullopt, 1}, "14", "14 at 742010, order 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open(c.damage));
        EXPECT_EQ(Shown(TakeInTime(Parse(c.typed))), c.shown);
        m_search.reset();
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("mco")}));
    }
}

// A street's block of more points than most, each with a text of its own: every point counts.
TEST_P(AddressPointParserTest, EveryPointOfALongBlockIsMeasured)
{
    std::vector<std::string> numbers;
    for (int number = 12; number <= 100; number += 2)
        numbers.push_back(std::to_string(number));
    ASSERT_NO_FATAL_FAILURE(Open({}, numbers));
    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"100", "100 at 742440, order 0"},
        {"99", "98 at 742430, order 1000000"},
        {"77", "76 at 742320, order 1000000"},
        {"14", "14 at 742010, order 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Shown(TakeInTime(Parse(c.typed))), c.shown);
    }
}

// The search object holds its map: a release waits for the reads already asked for, and the reads asked for after
// it find no map, which leaves every number's text empty.
TEST_P(AddressPointParserTest, AMapReleasedBeforeOrAfterTheReadsAreAskedForStillAnswers)
{
    ASSERT_NO_FATAL_FAILURE(Open({}));
    Library::CFuture<Detail> asked = Parse("18");
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("mco")}));
    EXPECT_EQ(Shown(TakeInTime(asked)), "18 at 742030, order 0");
    EXPECT_EQ(Shown(TakeInTime(Parse("18"))), " at 742000, order 9223372036854775807");
}

INSTANTIATE_TEST_SUITE_P(FileHandling, AddressPointParserTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
