/*
 * Encodes search records with the map writer, decodes them with the reader and compares the
 * results, so both sides must agree on the layout that a version word selects. The first tests
 * work on single records: a factory built from the version creates an empty entry, which then
 * parses raw bytes. The later ones open a small pack and follow parent links through a cache,
 * where a link is either a direct index or a reference to a list. An index that leads to no entry
 * must end in null or false with an empty list, not in a partial answer.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchDataFactory.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieDataCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

#include "MapWriter/Search/SearchMultiparent.h"
#include "MapWriter/Search/SearchRecords.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace
{
using MapWriter::ESearchRecordLayout;
using Search::CSearchDataFactory;
namespace Type = Search::SearchData;

// The layout is looked up twice, by the writer from its table and by the factory from the version.
// The encoded bytes are gone when this returns, so an entry may not rely on a pointer into them.
std::shared_ptr<Search::CTrieSearchData> Decode(uint32_t version, Type::Type type,
                                                const MapWriter::SearchRecord& record)
{
    const CSearchDataFactory factory(version);
    const MapWriter::Bytes bytes =
        MapWriter::EncodeSearchRecord(MapWriter::SearchRecordLayoutsFor(version)[type], record);
    // The parse below is given a pointer without a length, so equal sizes are what keeps it inside
    // the buffer. A mismatch is reported but does not stop the decoding.
    EXPECT_EQ(bytes.size(), factory.getSearchTypeSize(type));
    auto entry = factory.createSearchType(type);
    entry->parse(bytes.data());
    return entry;
}

TEST(CSearchDataFactoryTest, TheVersionWordChoosesTheLayouts)
{
    // The high bits of the word count as well as the number in the low ones: 0x1000000B and
    // 0x0000000B share the 11, yet the fourth size is 36 against 28 and the last 26 against 18.
    const struct
    {
        uint32_t version;
        // The position in the array is the numeric value of the type, which the loop below casts
        // back, so a reordered enumeration would compare the wrong sizes.
        std::array<uint32_t, 9> sizes;  // Country .. Poi
    } cases[] = {
        {0x1000000B, {28, 16, 29, 36, 8, 16, 16, 20, 26}},  // server 11
        {0x1000000A, {28, 16, 29, 32, 8, 16, 16, 20, 26}},  // server 10
        {0x40000005, {28, 8, 29, 24, 8, 16, 16, 20, 24}},   // travel 5
        {0x40000007, {28, 8, 33, 24, 8, 16, 16, 20, 24}},   // travel 7
        {0x0000000B, {28, 16, 29, 28, 8, 16, 16, 20, 18}},  // 11
        {0x00000003, {20, 8, 29, 24, 8, 16, 16, 20, 18}},   // 3
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        const CSearchDataFactory factory(c.version);
        for (uint32_t type = 0; type < 9; ++type)
        {
            EXPECT_EQ(factory.getSearchTypeSize(static_cast<Type::Type>(type)), c.sizes[type]) << type;
            // The created entry has parsed nothing yet; its type has to be known from creation
            // alone.
            EXPECT_EQ(factory.createSearchType(static_cast<Type::Type>(type))->getType(), type);
        }
    }
}

TEST(CSearchDataFactoryTest, AParentIndexIsParsedFromARawRecordAndTheCursorMovesPastIt)
{
    MapWriter::SearchRecord city;
    city.postal = 17;
    const MapWriter::Bytes bytes = MapWriter::EncodeSearchRecord(ESearchRecordLayout::CityV0, city);
    const uint8_t* cursor = bytes.data();
    // The cursor is passed by reference and ends 29 bytes on, the size of a whole city record and
    // not just of the field read, so that a caller can walk from record to record.
    EXPECT_EQ(CSearchDataFactory(11).parseParentIdx(Type::City, Type::Postal, cursor), 17u);
    EXPECT_EQ(cursor, bytes.data() + 29);
    // The call before moved the cursor to the end of the only record; without this reset the next
    // one would read past the buffer.
    cursor = bytes.data();
    EXPECT_EQ(CSearchDataFactory(11).parseParentIdx(Type::City, Type::Country, cursor), 0u);
    cursor = bytes.data();
    // A street is no parent of a city, which gives the all-ones index. That differs from the 0
    // above, a real index that the unset country field holds.
    EXPECT_EQ(CSearchDataFactory(11).parseParentIdx(Type::City, Type::Street, cursor), 0xFFFFFFFFu);
}

TEST(CTrieSearchDataTest, PositionsOfTheLayouts)
{
    MapWriter::SearchRecord country;
    country.left = 1000000;
    country.top = 5000000;
    country.right = 2000000;
    country.bottom = 4000000;
    // The position is the middle of the rectangle: (1000000 + 2000000) / 2 = 1500000 and (5000000
    // + 4000000) / 2 = 4500000.
    EXPECT_EQ(Decode(3, Type::Country, country)->getPosition(), Library::LONGPOSITION(1500000, 4500000));
    country.left = 17900000;  // 179 east to 179 west: across the 180th meridian
    country.right = -17900000;
    // A plain mean of the two edges would be 0, on the far side of the globe. With left greater
    // than right the right edge counts a full turn further, -17900000 + 36000000 = 18100000, and
    // the middle is 18000000.
    EXPECT_EQ(Decode(3, Type::Country, country)->getPosition().lX, 18000000);
    auto v0 = Decode(3, Type::Country, country);
    // Only the position takes the crossing into account; the rectangle keeps left greater than
    // right as stored.
    EXPECT_EQ(dynamic_cast<Search::CSearchCountry&>(*v0).getRectangle(),
              Library::LONGRECT(17900000, 5000000, -17900000, 4000000));

    MapWriter::SearchRecord street;
    // Each corner packs two signed 16-bit numbers in steps of 2048, x in the high half and y in
    // the low. 0x0001FFFF is 1 and -1, so left 2048 and bottom -2048; 0x00020001 is 2 and 1, so
    // right 4096 and top 2048.
    street.southWest = 0x0001FFFF;
    street.northEast = 0x00020001;
    auto client = Decode(11, Type::Street, street);
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*client).getBoundary(), Library::LONGRECT(2048, 2048, 4096, -2048));
    EXPECT_EQ(client->getPosition(), Library::LONGPOSITION(3072, 0));
    // All ones in the south-west corner means that there is no boundary. It is not read as the
    // corner -1, -1, although the other corner is still set.
    street.southWest = 0xFFFFFFFF;
    client = Decode(11, Type::Street, street);
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*client).getBoundary(), Library::LONGRECT::Invalid);

    // The server layout does not use the packed corners. The rectangle comes back inside out, left
    // 1 beyond right -1 and top -1 below bottom 1.
    auto server = Decode(0x1000000B, Type::Street, street);  // no position
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*server).getBoundary(), Library::LONGRECT(1, -1, -1, 1));
    street.x = 742000;
    street.y = 4373000;
    // The extents are distances from the position in the order left, top, right, bottom: 742000 -
    // 100, 4373000 + 200, 742000 + 300 and 4373000 - 400.
    street.extents[0] = 100;
    street.extents[1] = 200;
    street.extents[2] = 300;
    street.extents[3] = 400;
    server = Decode(0x1000000B, Type::Street, street);
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*server).getBoundary(),
              Library::LONGRECT(741900, 4373200, 742300, 4372600));
    // The position is the stored point itself and not the middle of the rectangle, whose x would
    // be 742100.
    EXPECT_EQ(server->getPosition(), Library::LONGPOSITION(742000, 4373000));

    // The same record with x and y set: the plain layout has no room for them and the position is
    // invalid, while the server layout carries them.
    EXPECT_FALSE(Decode(11, Type::Poi, street)->getPosition().IsValid());
    EXPECT_TRUE(Decode(0x1000000B, Type::Poi, street)->getPosition().IsValid());
}

TEST(CTrieSearchDataTest, FieldsOfCitiesStreetsAndPois)
{
    MapWriter::SearchRecord record;
    // The two top bits are the flags for capital and built-up, and the remaining 30 bits hold the
    // index, here 3.
    record.upperCity = 0xC0000003;
    record.population = 9;
    // The first word is the low half of the 64-bit value and the second the high half.
    record.boundaryWords[0] = 1;
    record.boundaryWords[1] = 2;
    auto city = Decode(11, Type::City, record);
    auto& asCity = dynamic_cast<Search::CSearchCity&>(*city);
    EXPECT_TRUE(asCity.isCapital());
    EXPECT_TRUE(asCity.isBuiltup());
    EXPECT_EQ(asCity.getUpperCityIdx(), 3u);
    EXPECT_EQ(asCity.getPopulation(), 9u);
    EXPECT_EQ(asCity.getBoundaryCoords(), 0x0000000200000001u);
    // With both flags clear and all 30 index bits set there is no upper city. The answer is
    // widened to the usual 0xFFFFFFFF, so callers test for one value only.
    record.upperCity = 0x3FFFFFFF;
    EXPECT_EQ(dynamic_cast<Search::CSearchCity&>(*Decode(11, Type::City, record)).getUpperCityIdx(), 0xFFFFFFFFu);

    // Bit 30 marks the city centre and must be masked off before the rest, 0x123, serves as an
    // offset.
    record.rectangles = 0x40000123;
    record.postalAddresses = 77;
    auto street = Decode(11, Type::Street, record);
    EXPECT_TRUE(dynamic_cast<Search::CSearchStreet&>(*street).isCityCenter());
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*street).getRectanglesOffset(), 0x123u);
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*street).getPostalAddressesOffset(), 77u);
    // Layout 10 has no field for this offset, so the 77 in the record is not written and the
    // reader answers with all ones instead of 0, which could be an offset.
    EXPECT_EQ(dynamic_cast<Search::CSearchStreet&>(*Decode(10, Type::Street, record)).getPostalAddressesOffset(),
              0xFFFFFFFFu);

    record.originalOffset = 4242;
    record.group = 3;
    record.category = 12;
    record.city = 5;
    auto poi = Decode(11, Type::Poi, record);
    EXPECT_EQ(poi->getOriginalDataOffset(), 4242u);
    EXPECT_EQ(poi->getParentIndex(Type::PoiCategory), 12u);
    EXPECT_EQ(poi->getParentIndex(Type::PoiCategoryGroup), 3u);
    EXPECT_EQ(poi->getParentIndex(Type::City), 5u);
    // The same record again, in layouts without the field asked for: a missing offset is all ones
    // here too.
    EXPECT_EQ(Decode(0x40000005, Type::Poi, record)->getOriginalDataOffset(), 0xFFFFFFFFu);
    EXPECT_EQ(Decode(11, Type::AddressPoint, record)->getMultilangOffset(), 0xFFFFFFFFu);
}

// Cities 0 to 2, streets 0 to 4: street 0 has the city list [2, 0], street 1 the list [2, 7] whose 7 is no city;
// streets 2 to 4 a single city field: city 1, none (0xFFFFFFFF) and 9, which is no city.
class ParentsTest : public MorvaTest::SearchPackFixture
{
protected:
    // The lists come first because the street records store references to them. The cache is built
    // last, on the opened pack.
    void SetUp() override
    {
        MapWriter::SearchMultiparent lists;
        const uint32_t two = lists.Add({{2}, {0}});
        const uint32_t broken = lists.Add({{2}, {7}});
        MapWriter::SearchPackFile pack;
        // An entry's index is its place in the section, so three default records are enough to
        // make cities 0 to 2.
        for (int i = 0; i < 3; ++i)
            MapWriter::AppendBytes(pack.sections[2], MapWriter::EncodeSearchRecord(ESearchRecordLayout::CityV0, {}));
        for (const uint32_t list : {two, broken})
        {
            MapWriter::SearchRecord street;
            // The city field holds either a city index or, as here, a converted list reference;
            // the reader has to tell them apart by the value.
            street.city = MapWriter::MultiparentOffset(list);
            MapWriter::AppendBytes(pack.sections[3],
                                   MapWriter::EncodeSearchRecord(ESearchRecordLayout::StreetV11Client, street));
        }
        for (const uint32_t city : {1u, 0xFFFFFFFFu, 9u})
        {
            MapWriter::SearchRecord street;
            street.city = city;
            MapWriter::AppendBytes(pack.sections[3],
                                   MapWriter::EncodeSearchRecord(ESearchRecordLayout::StreetV11Client, street));
        }
        pack.sections[MapWriter::kSearchMultiparentSection] = lists.GetBytes();
        m_pack = OpenPack(pack);
        m_cache = std::make_unique<Search::CTrieDataCache>(*m_pack);
    }

    // Declared before the cache, so the cache, which is built on the pack, is destroyed first.
    std::unique_ptr<Search::CSearchPack> m_pack;
    std::unique_ptr<Search::CTrieDataCache> m_cache;
};

TEST_F(ParentsTest, ParentsOfOneTypeAndTheFirstOfThem)
{
    auto street = m_cache->getSearchType(Type::Street, 0);
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->m_index, 0u);
    std::vector<std::shared_ptr<Search::CTrieSearchData>> parents;
    EXPECT_TRUE(street->getParents(*m_cache, Type::City, parents));
    ASSERT_EQ(parents.size(), 2u);
    // The order is that of the stored list, 2 before 0, and not sorted by index. It matters
    // because getParent takes the first one.
    EXPECT_EQ(parents[0]->m_index, 2u);
    EXPECT_EQ(parents[1]->m_index, 0u);
    EXPECT_EQ(street->getParent(*m_cache, Type::City)->m_index, 2u);
    EXPECT_EQ(street->getParent(*m_cache, Type::Country), nullptr);

    auto city = m_cache->getSearchType(Type::City, 1);
    EXPECT_EQ(city->getParent(*m_cache, Type::Country), nullptr);  // no country entries in this index
    // The index is the raw field and is given even though no entry can be read for it, so a
    // valid-looking index does not promise a parent.
    EXPECT_EQ(city->getParentIndex(Type::Country), 0u);
}

TEST_F(ParentsTest, AParentThatCannotBeReadEmptiesTheList)
{
    auto street = m_cache->getSearchType(Type::Street, 1);
    // One city is put in beforehand, to show that a failure clears earlier contents too, along
    // with whatever the readable 2 gave.
    std::vector<std::shared_ptr<Search::CTrieSearchData>> parents{m_cache->getSearchType(Type::City, 0)};
    // The list [2, 7] names a city past the section: the answer is false, and nothing is kept.
    EXPECT_FALSE(street->getParents(*m_cache, Type::City, parents));
    EXPECT_TRUE(parents.empty());
    // 3 is the first index past the three cities, and all ones is the value for none.
    EXPECT_EQ(m_cache->getSearchType(Type::City, 3), nullptr);
    EXPECT_EQ(m_cache->getSearchType(Type::City, 0xFFFFFFFF), nullptr);
}

// Read as cities, the same parents; a known city stands for its entry, a known entry of another type for none.
TEST_F(ParentsTest, ParentCitiesReadAsCities)
{
    auto street = m_cache->getSearchType(Type::Street, 0);
    const std::shared_ptr<Search::CTrieSearchData> known = m_cache->getSearchType(Type::City, 2);
    for (const std::shared_ptr<Search::CTrieSearchData>& given :
         {std::shared_ptr<Search::CTrieSearchData>(), known, m_cache->getSearchType(Type::Street, 0)})
    {
        std::vector<std::shared_ptr<Search::CSearchCity>> cities;
        EXPECT_TRUE(street->getParents(*m_cache, Type::City, cities, given));
        ASSERT_EQ(cities.size(), 2u);
        EXPECT_EQ(cities[0]->m_index, 2u);
        EXPECT_EQ(cities[1]->m_index, 0u);
        // Pointers are compared, not indices: the known object itself is handed back exactly when
        // it was given. Otherwise city 2 comes as another object, so identity cannot stand for
        // equality.
        EXPECT_EQ(cities[0] == known, given == known);
    }
    std::vector<std::shared_ptr<Search::CSearchCity>> broken;
    EXPECT_FALSE(m_cache->getSearchType(Type::Street, 1)->getParents(*m_cache, Type::City, broken));
    EXPECT_TRUE(broken.empty());
}
// A single parent field is read as a list of one: appended, the known city standing for it; a field of none or of
// no city empties the list and answers false.
TEST_F(ParentsTest, ASingleParentIsAListOfOne)
{
    const std::shared_ptr<Search::CTrieSearchData> known = m_cache->getSearchType(Type::City, 1);
    for (const std::shared_ptr<Search::CTrieSearchData>& given : {std::shared_ptr<Search::CTrieSearchData>(), known})
    {
        // The city already in the list must survive a success, which appends; a failure, as below,
        // clears it.
        std::vector<std::shared_ptr<Search::CSearchCity>> cities{
            Search::EntryOfType<Search::CSearchCity>(m_cache->getSearchType(Type::City, 0))};
        EXPECT_TRUE(m_cache->getSearchType(Type::Street, 2)->getParents(*m_cache, Type::City, cities, given));
        ASSERT_EQ(cities.size(), 2u);
        EXPECT_EQ(cities[1]->m_index, 1u);
        EXPECT_EQ(cities[1] == known, given == known);
    }
    for (const uint32_t street : {3u, 4u})
    {
        std::vector<std::shared_ptr<Search::CTrieSearchData>> parents{m_cache->getSearchType(Type::City, 0)};
        EXPECT_FALSE(m_cache->getSearchType(Type::Street, street)->getParents(*m_cache, Type::City, parents));
        EXPECT_TRUE(parents.empty());
    }
}
}  // namespace
