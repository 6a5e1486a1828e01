// The geocoder's requests in the engine's form, and the engine's results and details in the public form.
#include "Core/Search/Internal/SearchConversion.h"
#include "Core/Search/SearchDataConversion.h"

#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/ClientData/ClientDataResults.h"
#include "Search/Source/Search/Geocoder/CoordinateGeocoder/CCoordinateGeocoder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;

// This is the process-wide singleton, so a streaming setting made through it outlives the test
// that made it.
Library::COnlineMapManager& OnlineMaps()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
}

// Streaming as the test sets it, back off at the end.
class SearchConversionTest : public testing::Test
{
protected:
    // The reset sits in the destructor because that also runs when an ASSERT has left the test
    // body early, so streaming cannot stay on for the next test.
    ~SearchConversionTest() override { OnlineMaps().EnableStreaming(false); }
};

TEST_F(SearchConversionTest, RequestsReachTheEngineInItsUnits)
{
    // convertRequest takes no online flag, so the request can learn of streaming only from shared
    // state. Running the same checks with both settings shows that IsOnline follows the setting
    // and that nothing else in the request depends on it.
    for (const bool streaming : {false, true})
    {
        SCOPED_TRACE(streaming);
        OnlineMaps().EnableStreaming(streaming);
        const auto providers = std::make_shared<::Search::CSearchDataProviders>();
        const ::Search::CSearchRequest search = convertRequest(
            {.query = "Rue Grimaldi", .location = {43.73456, 7.41987}, .language = "fr", .maxResults = 3}, providers);
        EXPECT_STREQ(search.GetInput().GetBuffer(), "Rue Grimaldi");
        // The engine counts in 1e-5 degrees and puts longitude first, while the public location is
        // latitude first: 7.41987 becomes 741987 and 43.73456 becomes 4373456. Swapped axes would
        // fail here.
        EXPECT_EQ(search.GetPosition(), Library::LONGPOSITION(741987, 4373456));
        EXPECT_STREQ(search.GetLanguageTag().GetBuffer(), "fr");
        EXPECT_EQ(search.GetMaxResults(), 3u);
        EXPECT_EQ(search.IsOnline(), streaming);
        // Comparing shared pointers checks that the request holds the very object passed in, not a
        // copy of it.
        EXPECT_EQ(search.GetDataProviders(), providers);
        EXPECT_TRUE(search.GetId().IsEmpty());
        // A request without a location must give the engine's Invalid position, not 0, 0, which is
        // a real place. Null providers are accepted here too.
        EXPECT_EQ(convertRequest({.query = "x"}, nullptr).GetPosition(), Library::LONGPOSITION::Invalid);

        // The paging values differ from each other and from the index of the id, so fields mixed
        // up in the conversion would show.
        auto detail = std::make_shared<DetailRequest>(DetailPoiCategory::MUSEUM);
        detail->firstIndex = 20;
        detail->maxResults = 5;
        const ::Search::CDetailRequest engine = convertRequest(detail);
        const auto id = std::dynamic_pointer_cast<::Search::COfflineSearchResultId>(engine.GetResultId());
        ASSERT_TRUE(id);
        EXPECT_TRUE(id->m_iso.IsEmpty());
        EXPECT_EQ(id->m_type, 7u);
        // The number is the public category minus one, so Museum, with public value 3, travels as
        // entry 2. The parent stays at all ones, which stands for none.
        EXPECT_EQ(id->m_entryIndex, 2u);
        EXPECT_EQ(id->m_parentIndex, 0xFFFFFFFFu);
        EXPECT_EQ(engine.GetPosition(), Library::LONGPOSITION::Invalid);
        EXPECT_FALSE(engine.GetBoundary().IsValid());
        EXPECT_EQ(engine.GetFirstIndex(), 20);
        EXPECT_EQ(engine.GetMaxResults(), 5);
    }
}

TEST_F(SearchConversionTest, EachKindOfResultKeepsItsFieldsAndOrder)
{
    auto map = std::make_shared<::Search::CMapSearchResult>();
    map->m_position = Library::LONGPOSITION(742460, 4373840);
    // Slot 3 of the engine's names is the one read back below as MapSearchResultType::Street. The
    // public arrays are indexed by that enum, so its values must stay in step with the engine's
    // slots.
    map->m_names[3] = "Avenue Princesse Grace";
    // A highlight is a start and a length: {0, 6} covers "Avenue" and {17, 5} covers "Grace",
    // which begins after 7 + 10 characters.
    map->m_highlights[3] = {{0, 6}, {17, 5}};
    // The engine's POI numbers are not the public enum values and have to be mapped: 28 comes out
    // as Camping_Ground and 305 as Tourism.
    map->m_poiCategoryId = 28;
    map->m_poiGroupId = 305;
    map->m_id = std::make_shared<::Search::COfflineSearchResultId>();
    // Only the title is set. The position keeps its default, which must arrive as an invalid
    // public coordinate.
    auto coordinate = std::make_shared<::Search::CCoordinateSearchResult>();
    coordinate->m_title = "43.7384, 7.4246";
    auto history = std::make_shared<::Search::CHistorySearchResult>();
    history->m_title = "Musée";
    history->m_timestamp = 1700000000;
    // A history entry carries its category as an EPoiType, where a map result carries a plain
    // number. Both have to end in the same public EPoiCategory.
    history->m_poiType = MapReader::EPoiType::Museum;
    const auto mine = std::make_shared<ObjectIdPayload>();
    auto favorite = std::make_shared<::Search::CFavoriteSearchResult>();
    // The engine sees the caller's payload only inside a CExtendedPayload. The conversion unwraps
    // it and must hand back the same object, which the pointer comparison with mine checks below.
    favorite->m_payload = std::make_shared<CExtendedPayload>(mine);
    favorite->m_subtitle = "Rue Grimaldi";
    favorite->m_subtitleHighlights = {{4, 8}};
    auto customPoi = std::make_shared<::Search::CCustomPoiSearchResult>();
    // A wrapper around null is a case of its own: the wrapper exists, yet the public payload must
    // be null.
    customPoi->m_payload = std::make_shared<CExtendedPayload>(nullptr);
    auto contact = std::make_shared<::Search::CContactSearchResult>();
    contact->m_subtitle = "Place du Casino";

    const SearchResults results = convertSearchResults({map, coordinate, history, favorite, customPoi, contact});
    // This has to be an ASSERT, as the code below indexes up to results[5].
    ASSERT_EQ(results.size(), 6u);
    const SearchResultType kinds[] = {SearchResultType::Map,       SearchResultType::Coordinate,
                                      SearchResultType::History,   SearchResultType::Favorite,
                                      SearchResultType::CustomPoi, SearchResultType::Contact};
    // The input holds one result of each kind in a known order, so this loop checks both the kind
    // and the place. The static_casts further down rely on these kinds.
    for (size_t index = 0; index < results.size(); ++index)
        EXPECT_EQ(results[index]->GetType(), kinds[index]) << index;

    const auto& publicMap = static_cast<const MapSearchResult&>(*results[0]);
    EXPECT_EQ(publicMap.names[size_t(MapSearchResultType::Street)], "Avenue Princesse Grace");
    EXPECT_EQ(publicMap.highlights[size_t(MapSearchResultType::Street)], (Highlights{{0, 6}, {17, 5}}));
    // Slots that the engine left unfilled stay present as empty entries, so a reader can index by
    // any type without checking the size.
    EXPECT_TRUE(publicMap.names[size_t(MapSearchResultType::Poi)].empty());
    EXPECT_TRUE(publicMap.highlights[size_t(MapSearchResultType::Poi)].empty());
    EXPECT_DOUBLE_EQ(publicMap.coordinate.latitude, 43.7384);
    EXPECT_EQ(publicMap.poiCategory, Morva::Places::EPoiCategory::Camping_Ground);
    EXPECT_EQ(publicMap.poiGroup, Morva::Places::EPoiGroup::Tourism);
    ASSERT_TRUE(publicMap.resultId);
    EXPECT_FALSE(publicMap.resultId->isOnline());

    EXPECT_EQ(static_cast<const CoordinateSearchResult&>(*results[1]).name, "43.7384, 7.4246");
    EXPECT_FALSE(results[1]->coordinate.IsValidGeo());
    const auto& publicHistory = static_cast<const HistorySearchResult&>(*results[2]);
    EXPECT_EQ(publicHistory.timestamp, 1700000000u);
    EXPECT_EQ(publicHistory.poiCategory, Morva::Places::EPoiCategory::Museum);
    EXPECT_EQ(publicHistory.names[size_t(CustomNames::Title)], "Musée");
    const auto& publicFavorite = static_cast<const FavoriteSearchResult&>(*results[3]);
    EXPECT_EQ(publicFavorite.payload, mine);
    EXPECT_EQ(publicFavorite.highlights[size_t(CustomNames::Subtitle)], (Highlights{{4, 8}}));
    EXPECT_EQ(static_cast<const CustomPoiSearchResult&>(*results[4]).payload, nullptr);
    EXPECT_EQ(static_cast<const ContactSearchResult&>(*results[5]).names[size_t(ContactNames::Address)],
              "Place du Casino");
    EXPECT_TRUE(convertSearchResults({}).empty());
}

TEST_F(SearchConversionTest, DetailsKeepTheirPlaceAndTheFieldsOfTheirKind)
{
    // A null detail converts to null and does not throw.
    EXPECT_EQ(convertDetail(nullptr), nullptr);

    auto address = std::make_shared<::Search::CDetailAddressPoint>();
    address->setPosition({742460, 4373840});
    // The corners are given as left, top, right, bottom: longitude grows from 742400 to 742500 and
    // latitude falls from 4373900 to 4373800. The city below has left and right exchanged, which
    // makes its box invalid.
    address->setRectangle({742400, 4373900, 742500, 4373800});
    // The entry of an address is an offset from its position, longitude first: 742460 - 10 =
    // 742450 gives 7.4245, and 4373840 + 5 = 4373845 gives 43.73845.
    address->m_entryOffset[0] = -10;
    address->m_entryOffset[1] = 5;
    address->m_houseNumber = "12b";
    // Only the order 0 counts as an exact match in these checks. The same address is converted
    // again with 0 below to show the other side.
    address->m_nMatchOrder = 3;
    const auto publicAddress = std::dynamic_pointer_cast<DetailAddressPoint>(convertDetail(address));
    ASSERT_TRUE(publicAddress);
    EXPECT_FALSE(publicAddress->isExactMatch);
    EXPECT_EQ(publicAddress->houseNumber, "12b");
    EXPECT_DOUBLE_EQ(publicAddress->entryCoordinate.latitude, 43.73845);
    EXPECT_DOUBLE_EQ(publicAddress->entryCoordinate.longitude, 7.4245);
    EXPECT_TRUE(publicAddress->boundingBox.IsValid());
    address->m_nMatchOrder = 0;
    EXPECT_TRUE(std::static_pointer_cast<DetailAddressPoint>(convertDetail(address))->isExactMatch);

    // A rectangle out of order gives no box, the position stays.
    auto city = std::make_shared<::Search::CDetailCity>();
    city->setPosition({742460, 4373840});
    city->setRectangle({742500, 4373900, 742400, 4373800});
    city->m_bCapital = 1;
    city->m_nPopulation = 200;
    const auto publicCity = std::dynamic_pointer_cast<DetailCity>(convertDetail(city));
    ASSERT_TRUE(publicCity);
    EXPECT_FALSE(publicCity->boundingBox.IsValid());
    EXPECT_TRUE(publicCity->coordinate.IsValidGeo());
    EXPECT_FALSE(publicCity->isCapital);
    EXPECT_EQ(publicCity->population, 0);

    auto poi = std::make_shared<::Search::CDetailPoi>();
    poi->setPosition({742460, 4373840});
    // Unlike the offset of an address, the entry of a POI is a full position, so 4373850 becomes
    // 43.7385 with nothing added.
    poi->m_entryPoint = {742470, 4373850};
    poi->m_nCategory = 203;
    poi->m_nGroup = 301;
    poi->m_name = "Café de Paris";
    // The engine's three-letter code is shortened to the public two-letter one, from "mco" to
    // "mc".
    poi->m_iso = Library::CIso("mco");
    poi->m_details.SetAttribute(MapReader::EPoiAttribute::Phone, "+377 98 06 76 23");
    auto category = std::make_shared<::Search::CDetailPoiCategory>();
    // The same POI is listed twice on purpose: duplicates are kept, and the list has two entries.
    category->m_pois = {poi, poi};
    const auto publicCategory = std::dynamic_pointer_cast<DetailPoiCategory>(convertDetail(category));
    ASSERT_TRUE(publicCategory);
    ASSERT_EQ(publicCategory->pois.size(), 2u);
    const DetailPoi& publicPoi = *publicCategory->pois[0];
    EXPECT_EQ(publicPoi.category, Morva::Places::EPoiCategory::Restaurant);
    EXPECT_EQ(publicPoi.group, Morva::Places::EPoiGroup::Food_and_Drink);
    EXPECT_EQ(publicPoi.name, "Café de Paris");
    EXPECT_EQ(publicPoi.countryIso, "mc");
    EXPECT_DOUBLE_EQ(publicPoi.entryCoordinate.latitude, 43.7385);
    EXPECT_EQ(publicPoi.locationInfo.ValueForField(Morva::Places::ELocationInfoField::Phone),
              std::vector<std::string>{"+377 98 06 76 23"});
    // A group without POIs still converts to an object of its own kind with an empty list; null is
    // kept for a null detail.
    const auto empty = std::dynamic_pointer_cast<DetailPoiCategoryGroup>(
        convertDetail(std::make_shared<::Search::CDetailPoiCategoryGroup>()));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->pois.empty());
}

// A POI of a deprecated group (an old map's) has no public group: it is kept as Unknown, and the results and POIs
// beside it are not lost with it.
TEST_F(SearchConversionTest, APoiOfADeprecatedGroupIsKeptWithoutAGroup)
{
    auto deprecated = std::make_shared<::Search::CMapSearchResult>();
    // The field is unsigned, so the negative id is stored wrapped around: -9002 is held as
    // 4294958294. The conversion has to recognise it in that form.
    deprecated->m_poiGroupId = static_cast<uint32_t>(-9002);
    // The valid result stands after the deprecated one, so a conversion that gave up at the first
    // unknown group would lose it and fail the size check.
    auto food = std::make_shared<::Search::CMapSearchResult>();
    food->m_poiGroupId = 301;
    const SearchResults results = convertSearchResults({deprecated, food});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(std::static_pointer_cast<MapSearchResult>(results[0])->poiGroup, Morva::Places::EPoiGroup::Unknown);
    EXPECT_EQ(std::static_pointer_cast<MapSearchResult>(results[1])->poiGroup,
              Morva::Places::EPoiGroup::Food_and_Drink);

    // Details reach the group mapping through convertDetail instead of convertSearchResults, so
    // the same rule is checked there, with another deprecated id.
    auto old = std::make_shared<::Search::CDetailPoi>();
    old->m_nGroup = static_cast<uint32_t>(-9000);
    auto restaurant = std::make_shared<::Search::CDetailPoi>();
    restaurant->m_nGroup = 301;
    auto category = std::make_shared<::Search::CDetailPoiCategory>();
    category->m_pois = {old, restaurant};
    const auto pois = std::dynamic_pointer_cast<DetailPoiCategory>(convertDetail(category));
    ASSERT_TRUE(pois);
    ASSERT_EQ(pois->pois.size(), 2u);
    EXPECT_EQ(pois->pois[0]->group, Morva::Places::EPoiGroup::Unknown);
    EXPECT_EQ(pois->pois[1]->group, Morva::Places::EPoiGroup::Food_and_Drink);
}
}  // namespace
