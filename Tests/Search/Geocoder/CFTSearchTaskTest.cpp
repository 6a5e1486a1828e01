#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include "Search/Source/Search/Geocoder/CGeocoderBase.h"
#include "Search/Source/Search/Geocoder/CGeocoderSet.h"
#include "Search/Source/Search/Geocoder/COnlineGeocoder.h"
#include "Search/Source/Search/Geocoder/IOnlineSearchProvider.h"
#include "Search/Source/Search/Geocoder/CoordinateGeocoder/CCoordinateGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

// The merge of the geocoders' answers, whether the map geocoder answers after the others or before one of them.
namespace
{
using namespace std::chrono_literals;
using Search::CGeocoderSearchResult;
using Answer = Library::CFuture<CGeocoderSearchResult>;

// Answers what its promise is given, or at once with one result titled by its name.
class FakeGeocoder final : public Search::CGeocoderBase
{
public:
    explicit FakeGeocoder(const char* title, bool later = false) : m_title(title), m_later(later) {}

    Answer Search(Search::CFTSearchTask&, const std::vector<Root::CString>&) override
    {
        ++m_asked;
        return m_later ? m_promise.GetFuture() : Library::MakeReadyFuture(Found(m_title));
    }
    bool Searches(const Search::CSearchRequest&) const override { return m_searches; }

    static CGeocoderSearchResult Found(const char* title, Search::ESearchResultState state = Search::Success)
    {
        auto result = std::make_shared<Search::CCoordinateSearchResult>();
        result->m_title = title;
        return {state, {result}};
    }

    Library::CPromise<CGeocoderSearchResult> m_promise;
    bool m_searches = true;
    int m_asked = 0;

private:
    const char* m_title;
    const bool m_later;
};

struct Searched
{
    std::shared_ptr<Search::CGeocoderSet> geocoders = std::make_shared<Search::CGeocoderSet>();
    std::shared_ptr<Search::CFTSearchTask> task =
        std::make_shared<Search::CFTSearchTask>(Search::CSearchRequest(Root::CString("Monte Carlo")));
};

std::string Titles(const CGeocoderSearchResult& result)
{
    std::string titles;
    for (const auto& found : result.m_results)
        titles += std::string(found->m_title.GetBuffer()) + ";";
    return titles;
}

// The results' titles, whose order equal ranks leave open.
std::multiset<std::string> TitleSet(const CGeocoderSearchResult& result)
{
    std::multiset<std::string> titles;
    for (const auto& found : result.m_results)
        titles.insert(found->m_title.GetBuffer());
    return titles;
}

TEST(CFTSearchTaskTest, AMapAnswerAfterTheOthersIsMergedWithThemAndItsFailureFailsTheSearch)
{
    Searched searched;
    auto map = std::make_shared<FakeGeocoder>("map", true);
    searched.geocoders->m_map = map;
    searched.geocoders->m_history = std::make_shared<FakeGeocoder>("history");
    searched.geocoders->m_contacts = std::make_shared<FakeGeocoder>("contacts");
    Answer answer = searched.task->ExecuteAsync(searched.geocoders);
    EXPECT_FALSE(answer.IsReady());
    map->m_promise.SetValue(FakeGeocoder::Found("map", Search::Error));
    const CGeocoderSearchResult merged = TakeInTime(answer, 5s);
    EXPECT_EQ(merged.m_state, Search::Error);
    // All ranks are equal: the order of the merge is not asked for.
    EXPECT_EQ(merged.m_results.size(), 3u);

    Searched failing;
    auto broken = std::make_shared<FakeGeocoder>("map", true);
    failing.geocoders->m_map = broken;
    failing.geocoders->m_favorites = std::make_shared<FakeGeocoder>("favorites");
    Answer failed = failing.task->ExecuteAsync(failing.geocoders);
    broken->m_promise.SetException(std::make_exception_ptr(std::runtime_error("pack lies")));
    EXPECT_THROW(TakeInTime(failed, 5s), std::runtime_error);
}

TEST(CFTSearchTaskTest, AGeocoderAnsweringAfterTheMapIsWaitedFor)
{
    Searched searched;
    auto history = std::make_shared<FakeGeocoder>("history", true);
    searched.geocoders->m_map = std::make_shared<FakeGeocoder>("map");
    searched.geocoders->m_history = history;
    Answer answer = searched.task->ExecuteAsync(searched.geocoders);
    EXPECT_FALSE(answer.IsReady());
    history->m_promise.SetValue(FakeGeocoder::Found("history"));
    const CGeocoderSearchResult merged = TakeInTime(answer, 5s);
    EXPECT_EQ(merged.m_state, Search::Success);
    EXPECT_EQ(merged.m_results.size(), 2u);
    EXPECT_NE(Titles(merged).find("history;"), std::string::npos);
}
TEST(CFTSearchTaskTest, AGeocoderTheRequestGivesNothingToSearchIsNotAsked)
{
    Searched searched;
    searched.geocoders->m_map = std::make_shared<FakeGeocoder>("map");
    auto contacts = std::make_shared<FakeGeocoder>("contacts");
    contacts->m_searches = false;
    auto history = std::make_shared<FakeGeocoder>("history", true);
    history->m_searches = false;
    searched.geocoders->m_contacts = contacts;
    searched.geocoders->m_history = history;
    searched.geocoders->m_favorites = std::make_shared<FakeGeocoder>("favorites");
    // The history's answer would never come: the search does not wait for it.
    const CGeocoderSearchResult merged = TakeInTime(searched.task->ExecuteAsync(searched.geocoders), 5s);
    EXPECT_EQ(TitleSet(merged), (std::multiset<std::string>{"map", "favorites"}));
    EXPECT_EQ(contacts->m_asked + history->m_asked, 0);

    // Between geocoders that are asked, one that is not leaves the others' answers whole.
    Searched later;
    auto custom = std::make_shared<FakeGeocoder>("custom", true);
    later.geocoders->m_map = std::make_shared<FakeGeocoder>("map");
    auto laterContacts = std::make_shared<FakeGeocoder>("contacts", true);
    later.geocoders->m_contacts = laterContacts;
    later.geocoders->m_history = contacts;
    later.geocoders->m_customPois = custom;
    Answer answer = later.task->ExecuteAsync(later.geocoders);
    laterContacts->m_promise.SetValue(FakeGeocoder::Found("contacts"));
    EXPECT_FALSE(answer.IsReady());
    custom->m_promise.SetValue(FakeGeocoder::Found("custom"));
    EXPECT_EQ(TitleSet(TakeInTime(answer, 5s)), (std::multiset<std::string>{"map", "contacts", "custom"}));
}

// Two results, the lower rank first.
CGeocoderSearchResult LowThenHigh()
{
    CGeocoderSearchResult found = FakeGeocoder::Found("low");
    const CGeocoderSearchResult high = FakeGeocoder::Found("high");
    found.m_results.front()->m_rank = 1.0f;
    high.m_results.front()->m_rank = 2.0f;
    found.m_results.push_back(high.m_results.front());
    return found;
}

// Whichever answer comes last, the coordinate geocoder's, the map geocoder's or another's: the search orders the
// results by rank, and answers none when it was cancelled meanwhile.
TEST(CFTSearchTaskTest, EveryWayToTheAnswerOrdersItByRankOrEmptiesItWhenCancelled)
{
    enum class Last
    {
        Coordinate,
        Map,
        Other,
    };
    for (const Last last : {Last::Coordinate, Last::Map, Last::Other})
    {
        for (const bool cancelled : {false, true})
        {
            SCOPED_TRACE(static_cast<int>(last) * 2 + cancelled);
            Searched searched;
            auto coordinate = std::make_shared<FakeGeocoder>("coordinate", true);
            auto map = std::make_shared<FakeGeocoder>("map", true);
            auto history = std::make_shared<FakeGeocoder>("history", last == Last::Other);
            searched.geocoders->m_coordinate = coordinate;
            searched.geocoders->m_map = map;
            searched.geocoders->m_history = history;
            Answer answer = searched.task->ExecuteAsync(searched.geocoders);
            if (cancelled)
                searched.task->Cancel();
            coordinate->m_promise.SetValue(last == Last::Coordinate ? LowThenHigh() : CGeocoderSearchResult());
            if (last != Last::Coordinate)
                map->m_promise.SetValue(LowThenHigh());
            if (last == Last::Other)
                history->m_promise.SetValue(FakeGeocoder::Found("history"));
            const CGeocoderSearchResult result = TakeInTime(answer, 5s);
            EXPECT_EQ(result.m_state, cancelled ? Search::Cancelled : Search::Success);
            const std::string expected = last == Last::Coordinate ? "high;low;" : "high;low;history;";
            EXPECT_EQ(Titles(result), cancelled ? "" : expected);
        }
    }
}
// An online service that answers one result titled "online", with network access as it is told.
class FakeProvider final : public Search::IOnlineSearchProvider
{
public:
    FakeProvider(bool available, bool allowed) : m_available(available), m_allowed(allowed) {}

    void SetTimeout(int, int) override {}
    Answer Search(const Search::CSearchRequest&) override
    {
        ++m_asked;
        return Library::MakeReadyFuture(FakeGeocoder::Found("online"));
    }
    Library::CFuture<Search::CGeocoderDetailResult> GetDetail(const Search::CDetailRequest&) override
    {
        return Library::MakeReadyFuture(Search::CGeocoderDetailResult{});
    }
    bool IsNetworkAccessAllowed() const override { return m_allowed; }
    bool IsNetworkAccessAvailable() const override { return m_available; }

    int m_asked = 0;

private:
    const bool m_available;
    const bool m_allowed;
};

// The words go to the online service only for an online request while the service can be used, and then not to
// the maps; the other geocoders are asked either way.
TEST(CFTSearchTaskTest, TheWordsGoOnlineOrToTheMapsNeverToBoth)
{
    enum class Provider
    {
        None,
        Unavailable,
        NotAllowed,
        Usable,
    };
    struct Case
    {
        bool onlineRequest;
        Provider provider;
        std::multiset<std::string> titles;
    };
    const Case cases[] = {
        {true, Provider::Usable, {"online", "history"}},       {false, Provider::Usable, {"map", "history"}},
        {true, Provider::None, {"map", "history"}},            {true, Provider::Unavailable, {"map", "history"}},
        {true, Provider::NotAllowed, {"map", "history"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.provider) * 2 + c.onlineRequest);
        std::shared_ptr<FakeProvider> provider;
        if (c.provider != Provider::None)
            provider = std::make_shared<FakeProvider>(c.provider != Provider::Unavailable,
                                                      c.provider != Provider::NotAllowed);
        Search::CSearchRequest request(Root::CString("Monte Carlo"));
        request.SetOnline(c.onlineRequest);
        auto task = std::make_shared<Search::CFTSearchTask>(request, provider);
        auto geocoders = std::make_shared<Search::CGeocoderSet>();
        auto map = std::make_shared<FakeGeocoder>("map");
        geocoders->m_map = map;
        geocoders->m_online = std::make_shared<Search::COnlineGeocoder>();
        geocoders->m_history = std::make_shared<FakeGeocoder>("history");
        EXPECT_EQ(TitleSet(TakeInTime(task->ExecuteAsync(geocoders), 5s)), c.titles);
        const bool online = c.titles.count("online") != 0;
        EXPECT_EQ(map->m_asked, online ? 0 : 1);
        EXPECT_EQ(provider ? provider->m_asked : 0, online ? 1 : 0);
    }
}

TEST(CFTSearchTaskTest, TheOnlineGeocoderOfATaskWithoutProviderAnswersNotAvailable)
{
    Searched searched;
    Search::COnlineGeocoder online;
    const CGeocoderSearchResult answer = TakeInTime(online.Search(*searched.task, {Root::CString("MONTE")}), 5s);
    EXPECT_EQ(answer.m_state, Search::NotAvailable);
    EXPECT_TRUE(answer.m_results.empty());
}

// Text from outside is searched only so far: a word of a million letters becomes one of kMaxWordLength, and of a
// long text the words of its first kMaxInputLength characters remain, the last one cut where the text is.
TEST(CFTSearchTaskTest, TheWordsOfAnInputAreBoundedBeforeAnyIndexIsWalked)
{
    using Search::CSearchRequest;
    const std::vector<Root::CString> word = Search::CFTSearchTask::Tokens(Root::CString(std::string(1 << 20, 'a')));
    ASSERT_EQ(word.size(), 1u);
    EXPECT_EQ(std::string(word[0].GetBuffer()), std::string(CSearchRequest::kMaxWordLength, 'A'));

    std::string words;
    while (words.size() < 3 * CSearchRequest::kMaxInputLength)
        words += "\xC3\xA9t ";  // "ét": two code points, then a space
    const std::vector<Root::CString> tokens = Search::CFTSearchTask::Tokens(Root::CString(words));
    // 256 code points: 85 whole words of three, and the first letter of the 86th.
    ASSERT_EQ(tokens.size(), CSearchRequest::kMaxInputLength / 3 + 1);
    EXPECT_EQ(std::string(tokens.front().GetBuffer()), "ET");
    EXPECT_EQ(std::string(tokens.back().GetBuffer()), "E");
}

}  // namespace
