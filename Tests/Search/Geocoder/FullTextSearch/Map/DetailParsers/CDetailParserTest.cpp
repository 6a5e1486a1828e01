#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"

#include "Library/Source/Async/CFuture.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Search/SearchPackFiles.h"
#include "Support/Search/SearchSamples.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

// The detail dispatch over the sample index of Monaco ("mco", client layout) and the same in the server layout
// ("srv"), opened without their maps' data: the details an index entry alone gives, and the answers to ids that
// name nothing.
namespace
{
using namespace std::chrono_literals;
namespace Type = Search::SearchData;

constexpr uint32_t kNoEntry = 0xFFFFFFFF;

class CDetailParserTest : public ::testing::Test
{
protected:
    const MorvaTest::ScopedCommonPool m_commonPool;

    void SetUp() override
    {
        m_maps = {Open("mco", MorvaTest::SampleMonacoPack()),
                  Open("srv", MorvaTest::SampleMonacoPack(0x1000000B, MapWriter::ESearchTrieFormat::Server))};
    }

    std::shared_ptr<Search::CFullTextSearch> Open(const char* code, const MapWriter::Bytes& pack)
    {
        return Search::CFullTextSearch::Open(
            MorvaTest::OpenWrittenFile(m_roots, std::string(code) + ".fts", pack), Library::CIso(code));
    }

    // "state N" with the detail's type, or "refused: reason".
    std::string Answer(const char* map, uint32_t type, uint32_t entry, const Search::SearchMaps& maps)
    {
        auto id = std::make_shared<Search::COfflineSearchResultId>();
        id->m_type = type;
        id->m_entryIndex = entry;
        if (*map != 0)
            id->m_iso = Library::CIso(map);
        Library::CFuture<Search::CGeocoderDetailResult> future =
            Search::CDetailParser::Parse(Search::CDetailRequest(id), maps);
        if (future.WaitFor(20s) != Library::EFutureStatus::Ready)
            return "no answer";
        try
        {
            const Search::CGeocoderDetailResult result = future.GetValue();
            m_detail = result.m_detail;
            return "state " + std::to_string(result.m_state) +
                   (result.m_detail ? " type " + std::to_string(result.m_detail->getType()) : "");
        }
        catch (const std::invalid_argument& error)
        {
            return std::string("refused: ") + error.what();
        }
        catch (const std::logic_error& error)
        {
            return std::string("failed: ") + error.what();
        }
    }

    MorvaTest::ScopedMorvaRoots m_roots;
    Search::SearchMaps m_maps;
    std::shared_ptr<Search::CMapSearchResultDetail> m_detail;
};

TEST_F(CDetailParserTest, AnIdIsAnsweredByTheParserOfItsTypeOrRefusedWithItsReason)
{
    const struct
    {
        const char* what;
        const char* map;
        uint32_t type;
        uint32_t entry;
        const char* answer;
    } cases[] = {
        {"a city", "mco", Type::City, 1, "state 0 type 2"},
        {"a postal code", "mco", Type::Postal, 0, "state 0 type 1"},
        {"a server street, from its entry", "srv", Type::Street, 1, "state 0 type 3"},
        // The street's records lie in its map's name-hierarchy file, which an index without its map lacks.
        {"a client street of an index opened without its map", "mco", Type::Street, 1,
         "failed: the search index was opened without its map's data"},
        // Read through the facade the index was opened with, never the process-wide one.
        {"a POI of an index opened without its map", "mco", Type::Poi, 0,
         "failed: the search index was opened without its map's data"},
        {"a map not loaded", "xyz", Type::City, 1, "state 2"},
        {"an entry past the type's", "mco", Type::City, 99,
         "refused: detail request refused: the index of mco holds no entry 99 of type 2"},
        // The sample holds no address point.
        {"an address point of an index without any", "mco", Type::AddressPoint, 0,
         "refused: detail request refused: the index of mco holds no entry 0 of type 4"},
        // A street's house found by its number has no entry of its own: its street names it, here none.
        {"an address point of index 0xFFFFFFFF", "mco", Type::AddressPoint, kNoEntry, "state 1"},
        {"a type past the table", "mco", 9, 0, "refused: detail request refused: type 9 is no index type"},
        {"a type on the merging path", "", 99, kNoEntry, "refused: detail request refused: type 99 is no index type"},
        {"a street on the merging path", "", Type::Street, kNoEntry, "state 1"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Answer(c.map, c.type, c.entry, m_maps), c.answer);
    }
    EXPECT_EQ(Answer("mco", Type::City, 1, {}), "state 2");
}

TEST_F(CDetailParserTest, ACityDetailHasItsEntrysPositionAndFlags)
{
    ASSERT_EQ(Answer("mco", Type::City, 0, m_maps), "state 0 type 2");
    const auto& city = dynamic_cast<const Search::CDetailCity&>(*m_detail);
    EXPECT_TRUE(city.getPosition().IsValid());
    EXPECT_EQ(city.m_bCapital, 1);
}

// The street's records, its points and its roads lie in the map's files: an index without them cannot place a house.
TEST_F(CDetailParserTest, AnAddressPointOfAnIndexWithoutItsMapFailsWithTheReason)
{
    auto id = std::make_shared<Search::COfflineSearchResultId>();
    id->m_type = Type::AddressPoint;
    id->m_parentIndex = 1;  // a street of the index, whose map's roads and points are not loaded
    Library::CFuture<Search::CGeocoderDetailResult> future =
        Search::CDetailParserAddressPoint().parse(m_maps.front(), nullptr, Search::CDetailRequest(id));
    ASSERT_EQ(future.WaitFor(20s), Library::EFutureStatus::Ready);
    EXPECT_EQ(MessageOf(future.GetException()), "the search index was opened without its map's data");
}

TEST_F(CDetailParserTest, AnIdThatIsNoOfflineIdIsRefused)
{
    Library::CFuture<Search::CGeocoderDetailResult> future =
        Search::CDetailParser::Parse(Search::CDetailRequest(nullptr), m_maps);
    ASSERT_TRUE(future.IsReady());
    EXPECT_THROW(future.GetValue(), std::invalid_argument);
}
}  // namespace
