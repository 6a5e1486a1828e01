// The application's search records as the engine's searches read them: ids, removal, snapshots and the payload.
#include "Core/Search/Internal/DataProviderImpl.h"
#include "Core/Search/SearchDataConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;

// The titles an engine search would read now, in its order.
template <class Engine> std::vector<std::string> Titles(const std::shared_ptr<::Search::CDataProvider<Engine>>& kind)
{
    std::vector<std::string> titles;
    // The enumerator is a snapshot, so each call of this helper has to fetch a new one to see the
    // current records.
    const Root::Enumerator<const Engine*> records = kind->GetData();
    for (const Engine* record = records->GetNext(); record; record = records->GetNext())
        titles.emplace_back(record->m_title.GetBuffer());
    return titles;
}

using Titled = std::vector<std::string>;

class DataProvidersTest : public testing::Test
{
protected:
    // Must stay declared before m_engine, whose initializer calls it: members are initialized in
    // the order of declaration.
    DataProviderImpl m_data;
    // Fetched once and read after later changes, so adding, removing and clearing have to show
    // through these same providers.
    const std::shared_ptr<::Search::CSearchDataProviders> m_engine = m_data.GetDataProviders();
};

TEST_F(DataProvidersTest, IdsCountAcrossTheKindsFromOne)
{
    EXPECT_EQ(m_data.Add(HistoryData{.title = "Casino"}), 1);
    EXPECT_EQ(m_data.Add(ContactData{.title = "Anna Rossi"}), 2);
    // A batch returns one id for each record, in the order of the records, and continues the count
    // shared by all kinds.
    EXPECT_EQ(m_data.Add(std::vector<FavoritesData>{{.title = "Home"}, {.title = "Work"}}), (std::vector<int>{3, 4}));
    EXPECT_TRUE(m_data.Add(std::vector<CustomPoiData>{}).empty());
    m_data.Clear();
    // Clearing does not restart the count. Four ids were given and the empty batch used none, so
    // this record gets 5, and an old id can never name a new record.
    EXPECT_EQ(m_data.Add(CustomPoiData{.title = "Kiosk"}), 5);
    EXPECT_EQ(Titles(m_engine->m_customPois), Titled{"Kiosk"});
    EXPECT_TRUE(Titles(m_engine->m_favorites).empty());
}

TEST_F(DataProvidersTest, ARemovalTouchesItsKindOnly)
{
    const int contact = m_data.Add(ContactData{.title = "Anna Rossi"});
    const std::vector<int> favorites =
        m_data.Add(std::vector<FavoritesData>{{.title = "Home"}, {.title = "Work"}, {.title = "Gym"}});
    // The id exists, but as a contact, so the favorites' removal must leave it alone. The unknown
    // id in the next line is ignored as well.
    m_data.RemoveFavorite(contact);
    m_data.RemoveHistory(1000);
    EXPECT_EQ(Titles(m_engine->m_contacts), Titled{"Anna Rossi"});
    // The last id is given twice; its second removal finds nothing and must not take another
    // record with it.
    m_data.RemoveFavorites({favorites[0], favorites[2], favorites[2]});
    EXPECT_EQ(Titles(m_engine->m_favorites), Titled{"Work"});
    m_data.RemoveContact(contact);
    EXPECT_TRUE(Titles(m_engine->m_contacts).empty());
}

// The custom content's POIs stay through the application's clear, which takes every record it added; their content
// removes them.
TEST_F(DataProvidersTest, AClearLeavesTheContentsPois)
{
    // The returned ids are the only handle for removing these records later, so their owner has to
    // keep them.
    const std::vector<int> content = m_data.AddContentPois({{.title = "Kiosk Cup"}, {.title = "Kiosk Tea"}});
    m_data.Add(CustomPoiData{.title = "Own"});
    m_data.Add(FavoritesData{.title = "Home"});
    m_data.Clear();
    EXPECT_EQ(Titles(m_engine->m_customPois), (Titled{"Kiosk Cup", "Kiosk Tea"}));
    EXPECT_TRUE(Titles(m_engine->m_favorites).empty());
    m_data.RemoveContentPois(content);
    EXPECT_TRUE(Titles(m_engine->m_customPois).empty());
    // After the content has gone, the application's own records must still be recognized and
    // cleared as before.
    m_data.Add(CustomPoiData{.title = "Own"});
    m_data.Clear();
    EXPECT_TRUE(Titles(m_engine->m_customPois).empty());
}

// A search walks the records as they were when it took them; the next one sees the changes.
TEST_F(DataProvidersTest, ARunningSearchKeepsWhatItTook)
{
    m_data.Add(std::vector<FavoritesData>{{.title = "Home"}, {.title = "Work"}});
    // Taken before the changes below, so it must go on showing Home and Work through additions, a
    // removal and a clear.
    const Root::Enumerator<const ::Search::CFavoritesData*> running = m_engine->m_favorites->GetData();
    const int added = m_data.Add(FavoritesData{.title = "Gym"});
    const int gone = m_data.Add(FavoritesData{.title = "Shop"});
    m_data.RemoveFavorite(gone);
    m_data.Clear();
    const int kept = m_data.Add(FavoritesData{.title = "Port"});
    // Ids keep rising across the clear between the two additions.
    EXPECT_LT(added, kept);
    EXPECT_EQ(running->GetCount(), 2u);
    std::vector<std::string> seen;
    for (const auto* record = running->GetNext(); record; record = running->GetNext())
        seen.emplace_back(record->m_title.GetBuffer());
    EXPECT_EQ(seen, (Titled{"Home", "Work"}));
    // Asking again after the end keeps returning null instead of starting over; only Reset goes
    // back to the first record.
    EXPECT_EQ(running->GetNext(), nullptr);
    running->Reset();
    // The record is still readable although it was cleared from the provider, so the enumerator
    // has to keep its records alive.
    EXPECT_STREQ(running->GetNext()->m_title.GetBuffer(), "Home");
    EXPECT_EQ(Titles(m_engine->m_favorites), Titled{"Port"});
}

TEST(SearchDataConversionTest, PositionsAreCutToEngineUnits)
{
    using ToEngine = Morva::TypeLinkerTempl<FavoritesData, ::Search::CFavoritesData>;
    struct Case
    {
        GeoCoordinates position;
        Library::LONGPOSITION engine;
    };
    // Engine units are degrees times 100000, longitude first, cut toward zero: 7.4246789 gives
    // 742467, and -0.000009 gives -0.9 and so 0, where rounding down would give -1. A latitude of
    // 91 is out of range, and it and an unset position both become Invalid.
    const Case cases[] = {
        {{43.7384567, 7.4246789}, {742467, 4373845}},
        {{-0.000009, 0.000019}, {1, 0}},
        {{91.0, 7.0}, Library::LONGPOSITION::Invalid},
        {{}, Library::LONGPOSITION::Invalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.position.latitude);
        EXPECT_EQ(ToEngine()(FavoritesData{.position = c.position}).m_position, c.engine);
    }
    // A contact without a position is still converted, with an invalid one, and its address
    // becomes the engine record's subtitle.
    const ::Search::CContactData contact = Morva::TypeLinkerTempl<ContactData, ::Search::CContactData>()(
        {.title = "Anna Rossi", .address = "Rue Grimaldi"});
    EXPECT_EQ(contact.m_position, Library::LONGPOSITION::Invalid);
    EXPECT_STREQ(contact.m_subtitle.GetBuffer(), "Rue Grimaldi");
}

// Every engine record carries the wrapper; the application's own object comes back out of it, or none.
TEST(SearchDataConversionTest, ThePayloadTravelsWrapped)
{
    const auto mine = std::make_shared<ObjectIdPayload>();
    const ::Search::CHistoryData history = Morva::TypeLinkerTempl<HistoryData, ::Search::CHistoryData>()(
        {.title = "Museum",
         .poiCategory = Morva::Places::EPoiCategory::Camping_Ground,
         .timestamp = 1700000000,
         .payload = mine});
    // Compares pointers: the very object the application passed in comes back, not a copy.
    EXPECT_EQ(PublicPayload(history.m_payload), mine);
    EXPECT_EQ(history.m_poiType, MapReader::EPoiType::Camping_Ground);
    EXPECT_EQ(history.m_timestamp, 1700000000u);
    const ::Search::CCustomPoiData bare = Morva::TypeLinkerTempl<CustomPoiData, ::Search::CCustomPoiData>()({});
    // The wrapper is there even when the application gave no payload, so a null answer comes from
    // its content.
    ASSERT_TRUE(bare.m_payload);
    EXPECT_EQ(PublicPayload(bare.m_payload), nullptr);
    // An engine payload that is not the wrapper holds no application object and gives null, as
    // does a null pointer.
    EXPECT_EQ(PublicPayload(std::make_shared<::Search::CPayload>()), nullptr);
    EXPECT_EQ(PublicPayload(nullptr), nullptr);
}
}  // namespace
