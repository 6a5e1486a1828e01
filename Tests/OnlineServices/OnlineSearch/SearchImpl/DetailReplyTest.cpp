/*
 * Checks how the body of a detail reply becomes one of several detail classes, chosen by the
 * reply's "type". Read parses a recorded body and Detail casts the answer to the class a test
 * expects, throwing when it is another one. The tests show what fields hold when the reply lacks
 * them, which differs by field: some stay invalid as created, others read as zero degrees.
 */
#include "OnlineServices/OnlineSearch/Source/Search/SearchImpl/DetailReply.h"

#include "OnlineServices/OnlineSearch/SearchImpl/RecordedReplies.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Search;

namespace
{
// The detail of a successful answer, of that class.
template <class TDetail> std::shared_ptr<const TDetail> Detail(const CGeocoderDetailResult& answer)
{
    // A failed state is reported but does not stop the function, since gtest's ASSERT macros need
    // a function returning void. The throw below ends the test when there is no usable detail.
    EXPECT_EQ(answer.m_state, Success);
    // Gives null both for an answer without a detail and for a detail of another class.
    auto detail = std::dynamic_pointer_cast<const TDetail>(answer.m_detail);
    if (!detail)
        throw std::runtime_error("no detail of the expected class");
    return detail;
}
CGeocoderDetailResult Read(const std::string& name)
{
    return Online::ReadDetailBody(RecordedReply(name).c_str());
}
}  // namespace

TEST(DetailReplyTest, CityWithoutPositionKeepsTheCreatedPlace)
{
    const auto city = Detail<CDetailCity>(Read("detail-city.json"));
    EXPECT_TRUE(city->m_bCapital);
    EXPECT_FALSE(city->m_bBuiltup);
    // With no position in the reply the place stays invalid. That is not the same as 0°, 0°, which
    // is a valid place.
    EXPECT_FALSE(city->getPosition().IsValid());
    EXPECT_EQ(city->getRectangle(), Library::LONGRECT::Invalid);
}

TEST(DetailReplyTest, PostalCodeHasItsCitiesPositionAndBoundary)
{
    const auto postal = Detail<CDetailPostal>(Read("detail-postal.json"));
    EXPECT_EQ(postal->m_cityNames, (std::vector<Root::CString>{"Monaco", "Monte-Carlo"}));
    // In hundred-thousandths of a degree, longitude first: 2° east and 1° north. The rectangle on
    // the next line runs left, top, right, bottom.
    EXPECT_EQ(postal->getPosition(), Library::LONGPOSITION(200000, 100000));
    EXPECT_EQ(postal->getRectangle(), Library::LONGRECT(1680000, 4820000, 1720000, 4800000));
}

TEST(DetailReplyTest, AddressPointWithoutEntryIsAtZeroDegrees)
{
    const auto address = Detail<CDetailAddressPoint>(Read("detail-address.json"));
    // A missing entry point reads as zero degrees here, so callers cannot tell it from a real
    // entry at 0°, 0° by asking whether it is valid.
    EXPECT_EQ(address->m_entryPosition, Library::LONGPOSITION(0, 0));
    EXPECT_EQ(address->m_matchedName, "");
}

TEST(DetailReplyTest, CategoryListsItsPoisInReplyOrder)
{
    const auto category = Detail<CDetailPoiCategory>(Read("detail-category.json"));
    ASSERT_EQ(category->m_pois.size(), 2u);
    EXPECT_EQ(category->m_pois[0]->m_nCategory, 5u);
    EXPECT_EQ(category->m_pois[0]->getPosition(), Library::LONGPOSITION(742000, 4373000));
    // The second POI has no category, group or position to read: the numbers fall back to 0 and
    // the position stays invalid, but the POI keeps its place in the list.
    EXPECT_EQ(category->m_pois[1]->m_nCategory, 0u);
    EXPECT_EQ(category->m_pois[1]->m_nGroup, 0u);
    EXPECT_FALSE(category->m_pois[1]->getPosition().IsValid());
}

TEST(DetailReplyTest, GroupListsItsPois)
{
    const auto group = Detail<CDetailPoiCategoryGroup>(Read("detail-group.json"));
    ASSERT_EQ(group->m_pois.size(), 1u);
    EXPECT_EQ(group->m_pois[0]->m_name, "Station Fontvieille");
    EXPECT_EQ(group->m_pois[0]->m_nGroup, 12u);
    EXPECT_EQ(group->m_pois[0]->getPosition(), Library::LONGPOSITION(742000, 4373000));
}

TEST(DetailReplyTest, PoiHasItsRecordAndAttributes)
{
    const auto poi = Detail<CDetailPoi>(Read("detail-poi.json"));
    EXPECT_EQ(poi->m_nCategory, 151u);
    EXPECT_EQ(poi->m_nGroup, 12u);
    EXPECT_EQ(poi->m_name, "Station Fontvieille");
    // The entry point and the POI's own position are separate values, here 20 and 10 units apart.
    EXPECT_EQ(poi->m_entryPoint, Library::LONGPOSITION(742020, 4373010));
    EXPECT_EQ(poi->getPosition(), Library::LONGPOSITION(742000, 4373000));
    EXPECT_EQ(poi->m_details.GetAttribute(MapReader::EPoiAttribute::Phone),
              (std::vector<Root::CString>{"+377 1", "+377 2"}));
    // A key that is no attribute number adds nothing.
    MapReader::CPoiDetail phoneOnly;
    phoneOnly.SetAttributes(MapReader::EPoiAttribute::Phone, {"+377 1", "+377 2"});
    EXPECT_EQ(poi->m_details, phoneOnly);
    EXPECT_EQ(poi->m_iso, Library::CIso("mco"));
}

TEST(DetailReplyTest, BodiesWithoutDetail)
{
    struct TCase
    {
        const char* name;
        std::string body;
        ESearchResultState state;
    };
    // Dropping two characters takes the closing brace even when one newline ends the recording, so
    // the JSON is left incomplete.
    const std::string poi = RecordedReply("detail-poi.json");
    // Valid JSON without a known kind is a Success with a null detail, so callers must test the
    // detail and not just the state. An array is not searched for a detail inside it.
    const TCase cases[] = {
        {"empty object", "{}", Success},
        {"unknown kind", R"({"type":"town","position":{"lat":1,"lon":2}})", Success},
        {"array", R"([{"type":"city"}])", Success},
        {"empty body", "", OnlineError4},
        {"truncated", poi.substr(0, poi.size() - 2), OnlineError4},
        {"garbage", "\x01\x02poi", OnlineError4},
    };
    for (const TCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const CGeocoderDetailResult answer = Online::ReadDetailBody(test.body.c_str());
        EXPECT_EQ(answer.m_state, test.state);
        EXPECT_EQ(answer.m_detail, nullptr);
    }
}

// A category without "pois", and parts of the wrong shape, keep what they lack as created.
TEST(DetailReplyTest, PartsOfTheWrongShapeReadAsAbsent)
{
    const auto category = Detail<CDetailPoiCategoryGroup>(
        Online::ReadDetailBody(R"({"type":"poi_category_group","boundary":{"left":"x","top":1e300}})"));
    // Neither a string nor a number far outside the range of a coordinate is taken as an edge, so
    // the rectangle stays invalid as a whole.
    EXPECT_TRUE(category->m_pois.empty());
    EXPECT_EQ(category->getRectangle(), Library::LONGRECT::Invalid);
    const auto postal = Detail<CDetailPostal>(
        Online::ReadDetailBody(R"({"type":"postal_code","city_names":{"a":"b"},"position":[1,2]})"));
    EXPECT_TRUE(postal->m_cityNames.empty());
    // The entry exists but is an array, so no degrees are found in it and it reads as 0°, 0°. A
    // reply without any position entry leaves the place invalid instead.
    EXPECT_EQ(postal->getPosition(), Library::LONGPOSITION(0, 0));
}
