#include "Support/BuiltMaps/MapPicture.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

// House numbers of a picture map searched by text: each result is a house of its own, at that house, and the typed
// number comes first, before its lettered siblings.
namespace
{
using MorvaTest::BuiltMaps::MapPicture;
using MorvaTest::BuiltMaps::PictureHouse;

// Two streets of near names. "Rue Longue" holds its even houses in this order on its north side, its odd ones on
// its south side; "Rue Longe" one house:
//
//   A-----------------------B-----------C      "Rue Longue" (AB): north 32a 32 32b 132b 132a, south 1 17b 17a 21
//                                              "Rue Longe" (BC): 13
const MapPicture kStreet{
    .picture = "A-----------------------B-----------C",
    .names = {{"AB", "Rue Longue"}, {"BC", "Rue Longe"}},
    .houses = {{"AB", "32a", 0.1},
               {"AB", "32", 0.2},
               {"AB", "32b", 0.3},
               {"AB", "132b", 0.5},
               {"AB", "132a", 0.6},
               {"AB", "1", 0.05, /*left=*/false},
               {"AB", "17b", 0.7, /*left=*/false},
               {"AB", "17a", 0.8, /*left=*/false},
               {"AB", "21", 0.9, /*left=*/false},
               {"BC", "13", 0.5}},
};

class PictureHouseSearchTest : public MorvaTest::EngineFixture
{
protected:
    PictureHouseSearchTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    // The street's map, without the files of those extensions, loaded and searched.
    void Load(const std::vector<std::string>& removed = {})
    {
        const MapBuilder::MapBuild build = MorvaTest::BuiltMaps::BuildPictureMap(kStreet).build;
        Write(build.folder);
        const std::string folder = "maps/" + MapWriter::MapFolderName(build.folder) + "/deu";
        for (const std::string& extension : removed)
            std::filesystem::remove(m_roots.Writable(folder + extension));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    // Per result: "number" for an exact address, "~number" for a sibling, with "@" when it stands elsewhere than
    // that house of the picture.
    std::vector<std::string> Found(const std::string& text)
    {
        const Search::CGeocoderSearchResult found =
            TakeInTime(Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString(text))));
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
        {"Rue Longue 132b", {"132b"}},
        // A number the street lacks: the houses of that number (its lettered forms) in their order, else the
        // street's nearest held number below and above it on the side of its parity, nearer first; all near
        // addresses. Never a number a text edit away ("13" as "1"), never the number on another street.
        {"Rue Longue 132", {"~132a", "~132b"}},
        {"Rue Longue 17", {"~17a", "~17b"}},
        {"Rue Longue 13", {"~17a", "~17b", "~1"}},
        {"Rue Longue 19", {"~17a", "~17b", "~21"}},
        {"Rue Longue 34", {"~32", "~32a", "~32b", "~132a", "~132b"}},
        {"Rue Longe 32", {"~13"}},
        // No street of that name: the house of a near name, as typed.
        {"Rue Longu 32", {"32"}},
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
        auto found = Search().GetGeocoder()->Search(Search::CSearchRequest(Root::CString("Rue Longue 32")));
        AwaitInTime(found);
        EXPECT_EQ(found.HasException() ? MessageOf(found.GetException()) : "no failure", c.failure);
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    }
}

}  // namespace
