// Equality of the public result ids and their conversions to and from the engine's ids.
#include "Core/Search/SearchResult.h"
#include "Core/Search/SearchResultIdConversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace
{
using namespace Morva::Search;
using EngineId = ::Search::CSearchResultId;
using EngineOffline = ::Search::COfflineSearchResultId;
using EngineOnline = ::Search::COnlineSearchResultId;

// The conversion is chosen by the two pointer types, here both of the base class. Whether an
// offline or an online id comes out therefore depends on the object at run time, which is why the
// tests cast the result dynamically.
std::shared_ptr<SearchResultId> ToPublic(const std::shared_ptr<EngineId>& id)
{
    return Morva::TypeLinkerTempl<std::shared_ptr<EngineId>, std::shared_ptr<SearchResultId>>()(id);
}

// Exchanging the two types selects the opposite direction. This one can throw, as the public codes
// are free text that may name no country or map.
std::shared_ptr<EngineId> ToEngine(const std::shared_ptr<SearchResultId>& id)
{
    return Morva::TypeLinkerTempl<std::shared_ptr<SearchResultId>, std::shared_ptr<EngineId>>()(id);
}

// Each call makes a new object with the same values, so a case can change its own copy while the
// base stays as it was.
std::shared_ptr<OfflineSearchResultId> Offline()
{
    auto id = std::make_shared<OfflineSearchResultId>();
    id->countryIso = "de";
    id->type = MapSearchResultType::Street;
    id->matchedWords = {"haupt", "strasse"};
    id->mapIso = "deu";
    id->offset = 42;
    id->parentOffset = 7;
    id->parentType = 2;
    return id;
}

TEST(SearchResultIdTest, IdsAreEqualOnlyInEveryFieldAndKind)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(OfflineSearchResultId&);
    };
    // Each case changes a single field, so a field left out of the comparison fails under its own
    // name.
    const Case differences[] = {
        {"another map of the country", [](OfflineSearchResultId& id) { id.mapIso = "deu05"; }},
        {"words in another order",
         [](OfflineSearchResultId& id) {
             // The same two words in another order make another id: the lists are compared in
             // sequence, not as sets.
             id.matchedWords = {"strasse", "haupt"};
         }},
        {"an unmatched word", [](OfflineSearchResultId& id) { id.unmatchedWords = {"7"}; }},
        {"another offset", [](OfflineSearchResultId& id) { id.offset = 43; }},
        {"another parent", [](OfflineSearchResultId& id) { id.parentOffset = 8; }},
        {"another parent type", [](OfflineSearchResultId& id) { id.parentType = 3; }},
        {"another type", [](OfflineSearchResultId& id) { id.type = MapSearchResultType::City; }},
        {"another country", [](OfflineSearchResultId& id) { id.countryIso = "at"; }},
    };
    const std::shared_ptr<SearchResultId> base = Offline();
    // Two separate objects are compared here, so equality must come from the values and not from
    // the address.
    EXPECT_TRUE(base->equals(Offline().get()));
    EXPECT_FALSE(base->equals(static_cast<const SearchResultId*>(nullptr)));
    for (const Case& c : differences)
    {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<OfflineSearchResultId> other = Offline();
        c.change(*other);
        EXPECT_FALSE(base->equals(static_cast<const SearchResultId*>(other.get())));
        // Equality is checked from both sides, since each side runs its own equals.
        EXPECT_FALSE(other->equals(base.get()));
    }

    // Same base fields, other kind: unequal both ways.
    auto online = std::make_shared<OnlineSearchResultId>();
    // Only the fields that both kinds share are copied, which leaves the kind as what tells the
    // two ids apart.
    online->countryIso = base->countryIso;
    online->type = base->type;
    online->matchedWords = base->matchedWords;
    EXPECT_FALSE(base->equals(static_cast<const SearchResultId*>(online.get())));
    EXPECT_FALSE(online->equals(base.get()));
    auto sameOnline = std::make_shared<OnlineSearchResultId>(*online);
    EXPECT_TRUE(online->equals(static_cast<const SearchResultId*>(sameOnline.get())));
    // The copy was equal a line earlier, so the service's id alone must be what makes it unequal
    // now.
    sameOnline->onlineId = "x1";
    EXPECT_FALSE(online->equals(static_cast<const SearchResultId*>(sameOnline.get())));
}

TEST(SearchResultIdTest, OfflineIdsComeBackFromTheEngine)
{
    auto engine = std::make_shared<EngineOffline>();
    engine->m_type = 4;
    // The engine id has one code where the public id has two. "mco" is kept as mapIso and also
    // gives the country "mc".
    engine->m_iso = Library::CIso("mco");
    engine->m_parentType = 3;
    engine->m_entryIndex = 1200;
    engine->m_parentIndex = 88;
    engine->m_matchedWords = {"grimaldi"};
    engine->m_unmatchedWords = {"12"};
    const auto id = std::dynamic_pointer_cast<OfflineSearchResultId>(ToPublic(engine));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->type, MapSearchResultType::AddressPoint);
    EXPECT_EQ(id->mapIso, "mco");
    EXPECT_EQ(id->countryIso, "mc");
    EXPECT_EQ(id->offset, 1200u);
    EXPECT_EQ(id->parentOffset, 88u);
    EXPECT_EQ(id->parentType, 3u);
    EXPECT_EQ(id->matchedWords, std::vector<std::string>{"grimaldi"});
    EXPECT_EQ(id->unmatchedWords, std::vector<std::string>{"12"});
    // The way back starts from the converted id, so a field dropped in either direction shows up
    // in the comparisons below.
    const auto back = std::dynamic_pointer_cast<EngineOffline>(ToEngine(id));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_iso, engine->m_iso);
    EXPECT_EQ(back->m_type, 4u);
    EXPECT_EQ(back->m_entryIndex, 1200u);
    EXPECT_EQ(back->m_parentIndex, 88u);
    EXPECT_EQ(back->m_parentType, 3u);
    EXPECT_EQ(back->m_matchedWords, engine->m_matchedWords);
    EXPECT_EQ(back->m_unmatchedWords, engine->m_unmatchedWords);
}

// The POI categories and groups are the same in every map: their ids name none.
TEST(SearchResultIdTest, AnIdWithoutCountryNamesNoMap)
{
    auto engine = std::make_shared<EngineOffline>();
    engine->m_type = 7;
    engine->m_entryIndex = 152;
    const auto id = std::dynamic_pointer_cast<OfflineSearchResultId>(ToPublic(engine));
    ASSERT_TRUE(id);
    EXPECT_TRUE(id->countryIso.empty());
    EXPECT_TRUE(id->mapIso.empty());
    id->mapIso = "mco";  // ignored without a country
    const auto back = std::dynamic_pointer_cast<EngineOffline>(ToEngine(id));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->m_iso.IsEmpty());
    EXPECT_EQ(back->m_entryIndex, 152u);
    // The parent index was never set, so this is the engine's default for no parent, which has to
    // survive both conversions.
    EXPECT_EQ(back->m_parentIndex, 0xFFFFFFFFu);
}

TEST(SearchResultIdTest, OnlineIdsKeepTheServicesId)
{
    auto engine = std::make_shared<EngineOnline>();
    engine->m_type = 8;
    // An online id is not given a map code, so the way back must rebuild "aut" from the country
    // "at" alone.
    engine->m_iso = Library::CIso("aut");
    engine->m_resultId = "here:af:streetsection:1";
    const auto id = std::dynamic_pointer_cast<OnlineSearchResultId>(ToPublic(engine));
    ASSERT_TRUE(id);
    EXPECT_EQ(id->countryIso, "at");
    EXPECT_EQ(id->onlineId, "here:af:streetsection:1");
    const auto back = std::dynamic_pointer_cast<EngineOnline>(ToEngine(id));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->m_iso, Library::CIso("aut"));
    EXPECT_STREQ(back->m_resultId.GetBuffer(), "here:af:streetsection:1");
    // Null stands for no id in both directions and passes through without an exception.
    EXPECT_EQ(ToPublic(nullptr), nullptr);
    EXPECT_EQ(ToEngine(nullptr), nullptr);
}

TEST(SearchResultIdTest, AnIdThatNamesNoCodeDoesNotConvert)
{
    auto online = std::make_shared<OnlineSearchResultId>();
    // An unknown country is refused with an exception, while an empty one, tried next, is valid
    // and gives an empty engine code.
    online->countryIso = "zz";
    EXPECT_THROW(ToEngine(online), std::invalid_argument);
    online->countryIso.clear();
    EXPECT_TRUE(std::static_pointer_cast<EngineOnline>(ToEngine(online))->m_iso.IsEmpty());
    auto offline = Offline();
    // The country "de" is valid here, so the map code is used and must itself be a code. Without a
    // country the same field would be ignored.
    offline->mapIso = "d";
    EXPECT_THROW(ToEngine(offline), std::invalid_argument);
}
}  // namespace
