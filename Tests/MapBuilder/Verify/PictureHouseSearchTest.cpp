#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// House numbers of a picture map searched by text: each result is a house of its own, at that house, and the typed
// number comes first, before its lettered siblings.
namespace
{
using MorvaTest::BuiltMaps::MapPicture;
using MorvaTest::BuiltMaps::PictureHouse;

// One street, its houses tagged in this order on its north side, each 23 m further east:
//
//   A-----------------------B      "Rue Longue": 32a 32 32b 132b 132a
const MapPicture kStreet{
    .picture = "A-----------------------B",
    .names = {{"AB", "Rue Longue"}},
    .houses = {{"AB", "32a", 0.1}, {"AB", "32", 0.2}, {"AB", "32b", 0.3}, {"AB", "132b", 0.5}, {"AB", "132a", 0.6}},
};

class PictureHouseSearchTest : public MorvaTest::MapManagerFixture
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        Library::CThreadPoolManager::Initialize();
    }
    void TearDown() override
    {
        if (m_search)
            m_search->Deinitialize();
        m_search.reset();
        MapManagerFixture::TearDown();
    }

    // The street's map, without the files of those extensions, loaded and searched.
    void Load(const std::vector<std::string>& removed = {})
    {
        const MapBuilder::MapBuild build = MorvaTest::BuiltMaps::BuildPictureMap(kStreet).build;
        Write(build.folder);
        const std::string folder = "maps/" + MapWriter::MapFolderName(build.folder) + "/deu";
        for (const std::string& extension : removed)
            std::filesystem::remove(m_roots.Writable(folder + extension));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
        m_search.emplace(*m_manager);
        m_search->Initialize();
    }

    // Per result: "number" for an exact address, "~number" for a sibling, with "@" when it stands elsewhere than
    // that house of the picture.
    std::vector<std::string> Found(const std::string& text)
    {
        const Search::CGeocoderSearchResult found =
            TakeInTime(m_search->GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text))));
        const MorvaTest::BuiltMaps::Drawing drawing = MorvaTest::BuiltMaps::ReadPicture(kStreet);
        std::vector<std::string> shown;
        for (const auto& result : found.m_results)
        {
            const auto& map = dynamic_cast<const Search::CMapSearchResult&>(*result);
            const std::string number = map.m_names[Search::SearchData::AddressPoint].GetBuffer();
            std::string text = (map.m_bApproximateAddress ? "~" : "") + number;
            for (const PictureHouse& house : kStreet.houses)
            {
                const MapBuilder::GeoPoint at = MorvaTest::BuiltMaps::HousePosition(drawing, house);
                if (house.number == number && !(map.m_position == Library::LONGPOSITION(at.x, at.y)))
                    text += "@";
            }
            shown.push_back(text);
        }
        return shown;
    }

    std::optional<Search::CSDKSearch> m_search;
};

TEST_F(PictureHouseSearchTest, TheTypedNumberComesFirstAndEachResultIsAHouseOfItsOwn)
{
    ASSERT_NO_FATAL_FAILURE(Load());
    const struct
    {
        const char* typed;
        std::vector<std::string> shown;
    } cases[] = {
        {"Rue Longue 32", {"32"}},
        {"Rue Longue 32a", {"32a"}},
        {"Rue Longue 32b", {"32b"}},
        // Without the number itself, its lettered siblings in their order, then a number one edit away; all near
        // addresses.
        {"Rue Longue 132", {"~132a", "~132b", "~32"}},
        {"Rue Longue 132b", {"132b"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Found(c.typed), c.shown);
    }
}
// Without a file the index points into, a search that needs it fails with what the map says of the file, and never
// answers empty or places a house elsewhere.
TEST_F(PictureHouseSearchTest, ASearchNeedingAMissingFileFailsWithItsReason)
{
    const struct
    {
        const char* removed;
        const char* failure;
    } cases[] = {
        {".fts", "deu: no search index file (.fts)"},
        {".nhn", "deu: no name-hierarchy file (.nhn)"},
        {".anh", "deu: no address-point file (.anh)"},
        // The house numbers' texts: without them no number is told from another.
        {".nam", "deu: no names file (.nam)"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.removed);
        ASSERT_NO_FATAL_FAILURE(Load({c.removed}));
        auto found = m_search->GetGeocoder()->Search(Search::CSearchRequest(Root::CString("Rue Longue 32")));
        AwaitInTime(found);
        EXPECT_EQ(found.HasException() ? MessageOf(found.GetException()) : "no failure", c.failure);
        m_search->Deinitialize();
        m_search.reset();
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    }
}

}  // namespace
