/*
 * Checks how the body of an autocomplete reply becomes search results, without any network. A
 * recorded reply shows which fields are read, what stands in for missing ones and which results
 * are dropped. Small bodies then separate JSON of an unexpected shape, which succeeds without
 * results, from text that is no JSON, which gives OnlineError4.
 */
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/AutocompleteReply.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchDataTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using Search::CMapSearchResult;
using Search::COnlineSearchResultId;

namespace
{
const CMapSearchResult& MapResult(const Search::CGeocoderSearchResult& answer, size_t index)
{
    // A missing index throws from at(), and a result of another class throws std::bad_cast, so a
    // wrong answer ends the test instead of being read as something else.
    return dynamic_cast<const CMapSearchResult&>(*answer.m_results.at(index));
}
const COnlineSearchResultId& OnlineId(const CMapSearchResult& result)
{
    // The id is held through its base class; the cast also proves that the result carries an
    // online id.
    return dynamic_cast<const COnlineSearchResultId&>(*result.m_id);
}
}  // namespace

// The recorded reply holds eight results: a full street, a POI without id, and six that break a rule (an empty
// name, no position, an unknown kind, no language, a position without degrees, a degree out of range).
TEST(AutocompleteReplyTest, RecordedReplyKeepsTheWholeResultsInReplyOrder)
{
    const Search::CGeocoderSearchResult answer = Online::ReadAutocompleteBody(RecordedReply("autocomplete.json").c_str());
    ASSERT_EQ(answer.m_state, Search::Success);
    // Stops here on a wrong count, because the checks below take results by index.
    ASSERT_EQ(answer.m_results.size(), 3u);

    const CMapSearchResult& street = MapResult(answer, 0);
    EXPECT_EQ(street.GetType(), Search::CSearchResult::Map);
    EXPECT_EQ(street.m_position, Library::LONGPOSITION(1710000, 4812345));
    EXPECT_EQ(street.m_names[Search::SearchData::City], "Bratislava");
    // The result is a street by its type, yet its street name is empty and the city name is set.
    // An empty name alone therefore does not cost a result its place.
    EXPECT_EQ(street.m_names[Search::SearchData::Street], "");
    EXPECT_EQ(street.m_nameLanguages[Search::SearchData::City], "sk");
    EXPECT_EQ(street.m_highlights[Search::SearchData::City],
              (CMapSearchResult::Highlights{{0, 3}, {5, 2}}));
    // A highlight entry of one number holds no pair.
    EXPECT_TRUE(street.m_highlights[Search::SearchData::Street].empty());
    EXPECT_EQ(street.m_rank, 0.8f);
    EXPECT_EQ(street.m_poiCategoryId, 51u);
    // The group is compared as a signed number: -1 in an unsigned 32-bit field is its largest
    // value, 4294967295.
    EXPECT_EQ(static_cast<int32_t>(street.m_poiGroupId), -1);
    const COnlineSearchResultId& streetId = OnlineId(street);
    EXPECT_TRUE(streetId.isOnline());
    EXPECT_EQ(streetId.m_resultId, "street/7Hq");
    EXPECT_EQ(streetId.m_type, Search::SearchData::Street);
    // The words the service matched and those it did not are kept apart, in two lists on the id
    // rather than on the result.
    EXPECT_EQ(streetId.m_matchedWords, (std::vector<Root::CString>{"brat", "sla"}));
    EXPECT_EQ(streetId.m_unmatchedWords, (std::vector<Root::CString>{"12"}));
    EXPECT_EQ(streetId.m_iso, Library::CIso("svk"));

    // Truncated toward zero: -1.9 becomes -1; a code that names no country leaves the code empty.
    const CMapSearchResult& kiosk = MapResult(answer, 1);
    EXPECT_EQ(kiosk.m_position, Library::LONGPOSITION(-1, 4820000));
    // A result without an id is still kept; its result id is empty, so callers cannot count on
    // having one to ask details with.
    EXPECT_EQ(OnlineId(kiosk).m_resultId, "");
    EXPECT_EQ(OnlineId(kiosk).m_type, Search::SearchData::Poi);
    EXPECT_EQ(OnlineId(kiosk).m_iso, Library::CIso());
    EXPECT_EQ(kiosk.m_rank, 0.0f);

    // A position entry without degrees is at 0°, 0°, which is valid.
    const CMapSearchResult& island = MapResult(answer, 2);
    EXPECT_EQ(island.m_names[Search::SearchData::Country], "Null Island");
    EXPECT_EQ(island.m_position, Library::LONGPOSITION(0, 0));
}

TEST(AutocompleteReplyTest, BodiesOfEveryShape)
{
    struct TCase
    {
        const char* name;
        std::string body;
        Search::ESearchResultState state;
        size_t results;
    };
    const std::string whole = RecordedReply("autocomplete.json");
    // The outcome depends on whether the whole text parses. An object, or an array of scalars, is
    // valid JSON with nothing usable in it, so the state stays Success. "[] x" starts with a valid
    // array but fails because of the rest. A result whose names are an array is dropped without
    // failing the reply.
    const TCase cases[] = {
        {"empty array", "[]", Search::Success, 0},
        {"object instead of array", R"({"type":"city"})", Search::Success, 0},
        {"array of scalars", R"([1, "city", null])", Search::Success, 0},
        {"empty body", "", Search::OnlineError4, 0},
        {"truncated", whole.substr(0, whole.size() / 2), Search::OnlineError4, 0},
        {"garbage", "<html>502</html>", Search::OnlineError4, 0},
        {"trailing garbage", "[] x", Search::OnlineError4, 0},
        {"names of the wrong shape",
         R"([{"type":"city","names":["Monaco"],"languages":{"city":"fr"},"approximate_possition":{}}])",
         Search::Success, 0},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const Search::CGeocoderSearchResult answer = Online::ReadAutocompleteBody(test.body.c_str());
        EXPECT_EQ(answer.m_state, test.state);
        EXPECT_EQ(answer.m_results.size(), test.results);
    }
}
